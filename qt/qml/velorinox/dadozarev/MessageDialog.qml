// The program's one message box: information, warnings, errors, questions and choices
// between the caller's own buttons. It shows what its model `msgbox` holds and reports the
// rider's choice through it, as a card over the shell (with the title as its heading and a
// rounded frame) or in a window of its own, whose title bar carries the title.
//
// The window host reads the implicit size before it shows the window: every width that
// decides it comes from the constants below and the buttons' own captions, never from a
// layout that fills. It grows only with the notice of a link no browser opened, which a box
// in a window of its own shows below its buttons; the window follows.
import QtQuick
import QtQuick.Controls
import velorinox 1.0

Rectangle {
    id: root

    property var m: typeof msgbox !== "undefined" ? msgbox : null
    readonly property int pad: 24
    readonly property int iconSize: 40
    readonly property int gap: 16
    readonly property int dlgWidth: 460
    readonly property bool iconShown: m !== null && m.iconType > 0
    readonly property int textWidth: dlgWidth - pad - (iconShown ? iconSize + gap : 0) - pad
    readonly property bool inShell: parent !== null && parent.objectName === "overlayContent"
    readonly property int topOffset: heading.visible ? Math.floor(heading.height + 14) : 0
    readonly property color mutedText: ink(0.65)
    readonly property color severityColor: !m ? pal.highlight
                                              : m.iconType === 2 ? "#E0A33B"
                                                                 : m.iconType === 3 ? "#D64541" : pal.highlight
    readonly property bool rich: m !== null && m.richText === true
    property Item defaultButton: null

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // A rich text's links in the theme's link colour, which rich text does not take from the palette.
    function shown(text) {
        const plain = text === undefined || text === null ? "" : text
        return rich ? ThemeColors.links(plain, ThemeColors.link) : plain
    }

    function dismiss() {
        if (m)
            m.clicked(-1)
        else
            Window.window.close()
    }

    // An in-app link ends the box first, as Esc does; the main window then opens what it names.
    function follow(link) {
        if (m && link.startsWith("velorinox:"))
            m.clicked(-1)
        LinkOpener.open(link)
    }

    implicitWidth: Math.max(dlgWidth, buttonRow.width + 2 * pad)
    implicitHeight: buttonRow.y + buttonRow.height + pad
                    + (linkNotice.visible ? linkNotice.height + linkNotice.anchors.bottomMargin : 0)
    focus: true
    color: pal.window
    radius: inShell ? 22 : 0
    border.width: inShell ? 1 : 0
    border.color: ink(0.09)

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    // The shell focuses the root once the card is up: Return must still find the default button.
    onActiveFocusChanged: {
        if (activeFocus && defaultButton)
            defaultButton.forceActiveFocus()
    }
    Keys.onEscapePressed: event => {
        event.accepted = true
        dismiss()
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The application's default font, whose point size the title starts from.
    FontMetrics {
        id: appFont
    }

    Pane {
        anchors.fill: parent
        padding: 0
        background: null
        font.family: "Inter"

        Label {
            id: heading
            objectName: "heading"
            x: root.pad
            y: root.pad
            width: root.implicitWidth - 2 * root.pad
            visible: root.inShell && root.m !== null && root.m.title !== ""
            text: root.m ? root.m.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: pal.windowText
            font.weight: Font.DemiBold
            font.pointSize: appFont.font.pointSize + 3
        }

        Rectangle {
            id: disc
            objectName: "iconDisc"
            x: root.pad
            y: root.pad + root.topOffset
            width: root.iconSize
            height: root.iconSize
            radius: root.iconSize / 2
            visible: root.iconShown
            color: Qt.rgba(root.severityColor.r, root.severityColor.g, root.severityColor.b, 0.16)

            Label {
                objectName: "iconGlyph"
                anchors.centerIn: parent
                text: !root.m ? "" : root.m.iconType === 2 ? "!" : root.m.iconType === 3 ? "\u00d7"
                                   : root.m.iconType === 4 ? "?" : "i"
                textFormat: Text.PlainText
                color: root.severityColor
                font.bold: true
                font.pointSize: root.m && root.m.iconType === 3 ? 20 : 16
            }
        }

        Column {
            id: textColumn
            objectName: "textColumn"
            x: root.pad + (root.iconShown ? root.iconSize + root.gap : 0)
            y: root.pad + root.topOffset
            width: root.textWidth
            spacing: 8

            Label {
                id: mainText
                objectName: "text"
                width: root.textWidth
                text: root.shown(root.m ? root.m.text : "")
                textFormat: root.rich ? Text.RichText : Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.1
                color: pal.windowText
                onLinkActivated: link => root.follow(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: mainText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            Label {
                id: informative
                objectName: "informativeText"
                width: root.textWidth
                visible: text !== ""
                text: root.shown(root.m ? root.m.informativeText : "")
                textFormat: root.rich ? Text.RichText : Text.PlainText
                wrapMode: Text.Wrap
                color: root.mutedText
                onLinkActivated: link => root.follow(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: informative.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        Row {
            id: buttonRow
            objectName: "buttonRow"
            x: root.width - root.pad - width
            y: root.pad + root.topOffset + Math.max(root.iconShown ? root.iconSize : 0, textColumn.height) + 24
            spacing: 8

            Repeater {
                model: root.m && root.m.buttons ? root.m.buttons : []

                SettingsButton {
                    required property var modelData
                    required property int index

                    objectName: "button" + index
                    text: modelData.text
                    implicitHeight: 38
                    leftPadding: 18
                    rightPadding: 18
                    // The focused button carries the accent, the default one when the box opens.
                    accent: activeFocus
                    onClicked: {
                        if (root.m)
                            root.m.clicked(modelData.value)
                    }
                    Component.onCompleted: {
                        if (modelData.isDefault === true && !root.defaultButton) {
                            root.defaultButton = this
                            forceActiveFocus()
                        }
                    }
                }
            }
        }
    }

    // A box in a window of its own stands over a modal window or a ride, where the main
    // window's notice is out of reach: a link of it that no browser opened is told here.
    UnopenedLinkNotice {
        id: linkNotice
        visible: !root.inShell && address !== ""
    }
}
