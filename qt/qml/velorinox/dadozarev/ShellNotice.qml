// A short notice across the top of the shell's pages, as the shell's banners are: what has just
// happened (a ride saved and where it was uploaded), a line each, for the few seconds its
// backend keeps it; the rider can close it sooner. It lies over the pages and takes none of
// their room, so nothing under the rider's pointer moves when it comes or goes.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    // The notice's lines, "\n" between them; empty: nothing shows.
    property string text: ""

    signal dismissed()

    visible: text !== ""
    implicitHeight: visible ? row.implicitHeight + 2 * 8 : 0
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The accent tint over the window colour, as the dialogs' status notes wear it.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 10

        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: pal.windowText
            font.bold: true
        }
        ToolButton {
            objectName: "noticeClose"
            text: "\u2715"
            flat: true
            Accessible.name: qsTr("Close")
            onClicked: root.dismissed()
        }
    }
}
