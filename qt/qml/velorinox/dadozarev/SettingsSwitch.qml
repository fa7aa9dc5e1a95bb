// The on/off toggle of a setting: a pill track with a white knob, at the right on the accent
// when on, at the left on a grey track when off. The knob's slide is its only motion. Only the
// look differs from the style's Switch.
import QtQuick
import QtQuick.Controls

Switch {
    id: control

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    padding: 0
    spacing: 10
    implicitWidth: Math.max(44, implicitContentWidth)
    implicitHeight: Math.max(24, implicitContentHeight)
    opacity: enabled ? 1.0 : 0.45

    Component.onCompleted: knobMotion.slides = true

    // The knob only slides once the switch exists: one that starts on shows it at the right.
    QtObject {
        id: knobMotion
        property bool slides: false
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 44
        implicitHeight: 24
        x: 0
        y: (control.height - height) / 2
        radius: height / 2
        // Off, a press shows no shade of its own: only the hover tint.
        color: control.checked ? (control.down ? Qt.darker(pal.highlight, 1.1) : pal.highlight)
                               : control.ink(control.hovered ? 0.30 : 0.22)
        border.width: control.visualFocus ? 2 : 0
        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.6)

        Rectangle {
            objectName: "switchKnob"
            // Follows checked alone: a drag decides the state on release, not the knob's place.
            x: control.checked ? parent.width - width - 3 : 3
            y: 3
            width: 18
            height: 18
            radius: 9
            color: "white"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.08)

            Behavior on x {
                enabled: knobMotion.slides
                NumberAnimation {
                    duration: 120
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    contentItem: Label {
        objectName: "switchLabel"
        leftPadding: control.text.length > 0 ? 44 + control.spacing : 44
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: pal.windowText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
