// The ride controller's message in the middle of the picture, with the video's buffering
// under it while the video fills.
import QtQuick
import QtQuick.Controls
import velorinox 1.0

Rectangle {
    id: messageRectangle

    property RideGuiControl guiControl: RideGuiControl {}
    property real guiScale: 1
    // The shortcut panel, which the message keeps clear of.
    property RideHelpMessage helpPanel: null

    // While the shortcut panel shows over the same columns, the message steps down
    // below it rather than lying under it (on a small window they meet).
    readonly property bool _besidePanel: messageRectangle.helpPanel !== null && messageRectangle.helpPanel.visible
        && (parent.width + width) / 2 > messageRectangle.helpPanel.drawnLeft
    readonly property real _panelBottom: messageRectangle.helpPanel ? messageRectangle.helpPanel.drawnBottom + 10 : 0

    objectName: "messageRectangle"
    z: 2
    anchors.centerIn: parent
    anchors.verticalCenterOffset: messageRectangle._besidePanel
        ? Math.max(0, messageRectangle._panelBottom - (parent.height - messageRectangle.height) / 2) : 0
    width: (messageText.width + 20) * 1.1
    height: (messageColumn.height + 20) * 1.5
    radius: 15
    color: messageRectangle.guiControl.metricsBackgroundColorVal
    opacity: messageRectangle.guiControl.messageOpacity
    visible: messageRectangle.opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: 1000
        }
    }

    Column {
        id: messageColumn

        anchors.centerIn: parent

        Text {
            id: messageText

            objectName: "messageText"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.AutoText
            text: messageRectangle.guiControl.messageText
            color: "#f5f5f5"
            font.family: "Roboto"
            font.styleName: "Medium"
            font.pixelSize: Math.max(1, Math.trunc(48 * messageRectangle.guiScale))
        }
        ProgressBar {
            id: messageProgressBar

            objectName: "messageProgressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: messageRectangle.guiControl.showVideoBufferPercentage
            width: messageText.width / 1.5
            from: 0
            to: 1
            value: messageRectangle.guiControl.initialBufferingPercentage / 100
        }
        Text {
            objectName: "bufferingPercentage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: messageRectangle.guiControl.showVideoBufferPercentage
            text: messageRectangle.guiControl.initialBufferingPercentage + "%"
            textFormat: Text.PlainText
            color: "#f5f5f5"
            font.family: "Roboto"
            font.styleName: "Medium"
            font.pixelSize: Math.max(1, Math.trunc(36 * messageRectangle.guiScale))
        }
    }
}
