// The save of a finished ride as the rider watches it: a title, the bar of the whole work
// (the local file and the uploads) and the latest step. The page starts the save once it is
// made; it offers no control, and the window closes by itself when the save is done.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    property var m: typeof srd !== "undefined" ? srd : null
    // Derived from the text colour: the palette's mid stays dark and unreadable on dark themes.
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)

    width: 440
    height: 130
    color: pal.window

    // A window of its own inherits no palette from the shell.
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

    Component.onCompleted: {
        if (m)
            m.start()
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

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 22
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Saving Activity")
                color: pal.windowText
                font.weight: Font.DemiBold
                font.pointSize: appFont.font.pointSize + 2
                wrapMode: Text.Wrap
            }

            ProgressBar {
                id: bar
                objectName: "bar"
                Layout.fillWidth: true
                from: 0
                to: 100
                value: root.m ? root.m.progress : 0
                indeterminate: false

                background: Rectangle {
                    objectName: "track"
                    implicitHeight: 6
                    radius: 3
                    color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.10)
                }
                contentItem: Item {
                    implicitHeight: 6

                    Rectangle {
                        objectName: "fill"
                        width: bar.visualPosition * parent.width
                        height: parent.height
                        radius: 3
                        color: pal.highlight
                    }
                }
            }

            Label {
                objectName: "step"
                Layout.fillWidth: true
                text: root.m ? root.m.message : ""
                textFormat: Text.PlainText
                color: root.mutedText
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
    }
}
