// A short notice across the top of the shell's pages, as the shell's banners are: what has just
// happened (a ride saved and where it was uploaded), a line each, for the few seconds its
// backend keeps it; the rider can close it sooner. It lies over the pages and takes none of
// their room, so nothing under the rider's pointer moves when it comes or goes. Nor does it
// keep the rider from what it lies over: pointed at, it fades out of sight and takes no
// press, so the page's tabs and switches under it are seen and pressed; only its close
// button takes the pointer, and that stands in the pages' left margin, where they have
// nothing to press.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    // The notice's lines, "\n" between them; empty: nothing shows.
    property string text: ""
    // The least room every page keeps free along its left edge, which the close button fills.
    property real marginRoom: 20
    // The pointer is over the notice: the host tells, since a hover of the notice's own would
    // hide the pointer from what lies under it.
    property bool pointedAt: false

    signal dismissed()

    visible: text !== ""
    implicitHeight: visible ? row.implicitHeight + 2 * 8 : 0
    color: pal.window
    opacity: pointedAt && !closeButton.hovered ? 0.08 : 1

    Behavior on opacity {
        NumberAnimation {
            duration: 120
        }
    }


    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The accent tint over the window colour, as the dialogs' status notes wear it.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)
    }

    // The close button first, in the pages' left margin (their right one holds scroll bars);
    // the lines centred between it and as much room on the right.
    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: root.marginRoom + spacing
        spacing: 10

        ToolButton {
            id: closeButton
            objectName: "noticeClose"
            Layout.preferredWidth: root.marginRoom
            leftPadding: 0
            rightPadding: 0
            hoverEnabled: true
            text: "\u2715"
            flat: true
            Accessible.name: qsTr("Close")
            onClicked: root.dismissed()
        }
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
    }
}
