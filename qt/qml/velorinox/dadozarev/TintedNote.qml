// A note set off from a dialog's text: a rounded box in the accent tint with a word-wrapped
// plain text 14 px in from its sides, as high as the text and 10 px above and below it.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: note

    property alias text: label.text
    // The label itself, for its object name and alignment.
    property alias label: label

    implicitHeight: label.implicitHeight + 20
    radius: 12
    color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.12)

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Label {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: pal.windowText
    }
}
