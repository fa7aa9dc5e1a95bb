// Two or three short choices side by side on one track, the chosen one an accent pill, one
// click to change. Every segment gets an equal share of controlWidth, so a column of settings
// rows lines up like a table; when a label does not fit its share the control shows the calm
// dropdown with the same choices instead, so a word is never cut. The control never changes
// currentIndex itself: the owner writes its setting on activated and the new value comes back
// through its binding.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: control

    property var options: []
    property int currentIndex: 0
    property int controlWidth: 300

    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property int count: options ? options.length : 0
    readonly property real segmentWidth: (controlWidth - 6) / Math.max(1, count)
    // Labels are measured in the chosen segment's bold weight whichever is chosen, so a choice
    // never switches the control between its two views.
    readonly property bool fits: {
        // Read, so that a font arriving from the page measures the labels again.
        void fm.font
        if (count < 2)
            return false
        for (let i = 0; i < count; ++i) {
            if (fm.advanceWidth(String(options[i])) + 20 > segmentWidth)
                return false
        }
        return true
    }

    signal activated(int index)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    implicitWidth: controlWidth
    implicitHeight: 36
    Layout.preferredWidth: controlWidth
    opacity: enabled ? 1.0 : 0.45

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // Only tells which font a label gets at this place in the page.
    Label {
        id: probe
        objectName: "fontProbe"
        visible: false
    }
    FontMetrics {
        id: fm
        font.family: probe.font.family
        font.pointSize: probe.font.pointSize
        font.weight: Font.DemiBold
    }

    Rectangle {
        id: track
        objectName: "segmentTrack"
        anchors.fill: parent
        visible: control.fits
        radius: 10
        // A little deeper than the card it sits on, so the chosen pill stands out of it.
        color: control.ink(control.dark ? 0.06 : 0.08)

        Row {
            id: segments
            anchors.fill: parent
            anchors.margins: 3

            Repeater {
                model: control.fits ? control.count : 0

                AbstractButton {
                    id: segment

                    required property int index
                    readonly property bool chosen: index === control.currentIndex
                    readonly property string label: String(control.options[index])

                    objectName: "segment" + index
                    width: control.segmentWidth
                    height: segments.height
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus

                    Accessible.role: Accessible.RadioButton
                    Accessible.name: label
                    Accessible.checked: chosen

                    onClicked: {
                        if (!chosen)
                            control.activated(index)
                    }

                    background: Rectangle {
                        radius: 8
                        color: segment.chosen ? pal.highlight : segment.hovered ? control.ink(0.06) : "transparent"
                        border.width: segment.visualFocus ? 2 : 0
                        border.color: segment.chosen ? pal.highlightedText : pal.highlight
                    }
                    contentItem: Label {
                        text: segment.label
                        textFormat: Text.PlainText
                        font.weight: segment.chosen ? Font.DemiBold : Font.Normal
                        color: segment.chosen ? pal.highlightedText : control.ink(0.62)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    PrefComboBox {
        id: dropdown
        objectName: "segmentDropdown"
        anchors.fill: parent
        visible: !control.fits
        model: control.options
        onActivated: index => control.activated(index)
        // A pick shows at once, as the base control does; the owner's value wins again
        // whenever it changes, and over the reset that new options make.
        onModelChanged: currentIndex = control.currentIndex
        Component.onCompleted: currentIndex = control.currentIndex

        Connections {
            target: control
            function onCurrentIndexChanged() {
                dropdown.currentIndex = control.currentIndex
            }
        }
    }
}
