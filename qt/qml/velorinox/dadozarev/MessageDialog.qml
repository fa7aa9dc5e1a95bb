// One message box: its icon, title, text, a secondary line and the row of buttons.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: root
    implicitWidth: 460
    implicitHeight: Math.max(180, content.implicitHeight + 48)
    focus: true
    Keys.onEscapePressed: msgbox.clicked(-1)
    Keys.onReturnPressed: clickDefault()
    Keys.onEnterPressed: clickDefault()

    function clickDefault() {
        for (let i = 0; i < msgbox.buttons.length; ++i) {
            if (msgbox.buttons[i].isDefault) {
                msgbox.clicked(msgbox.buttons[i].value)
                return
            }
        }
    }

    // An in-app link closes the box before the program follows it.
    function follow(link) {
        if (link.startsWith("velorinox:"))
            msgbox.clicked(-1)
        Qt.openUrlExternally(link)
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 12
            Label {
                objectName: "icon"
                visible: msgbox.iconType !== 0
                text: ["", "i", "!", "\u00d7", "?"][msgbox.iconType] || ""
                font.pixelSize: 28
                font.bold: true
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: msgbox.title
                font.bold: true
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: "text"
            Layout.fillWidth: true
            text: msgbox.text
            textFormat: msgbox.richText ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            onLinkActivated: link => root.follow(link)
        }
        Label {
            objectName: "informativeText"
            Layout.fillWidth: true
            visible: msgbox.informativeText !== ""
            text: msgbox.informativeText
            textFormat: msgbox.richText ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            onLinkActivated: link => root.follow(link)
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Repeater {
                model: msgbox.buttons
                Button {
                    required property var modelData
                    text: modelData.text
                    highlighted: modelData.isDefault
                    onClicked: msgbox.clicked(modelData.value)
                }
            }
        }
    }
}
