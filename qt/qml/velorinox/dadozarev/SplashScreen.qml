// The start-up window: the program's name, its version and the step the start-up is at.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: root
    color: palette.window

    Column {
        anchors.centerIn: parent
        spacing: 16

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Velorinox"
            font.pixelSize: 56
            font.bold: true
            color: palette.highlight
        }
        Label {
            objectName: "version"
            anchors.horizontalCenter: parent.horizontalCenter
            text: splash.version
            color: palette.windowText
        }
    }

    Label {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: splash.message
        color: palette.windowText
    }
}
