// A rounded label of the home page: a ride's difficulty, a recent ride's Rings, with an
// optional tip. It takes no room while it has nothing to say.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Label {
    id: pill

    property string pillText: ""
    property string pillColor: ""
    property string pillTextColor: "white"
    property string tipText: ""
    property int tipDelay: 400

    visible: pillText.length > 0
    text: pillText
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    leftPadding: 10
    rightPadding: 10
    topPadding: 3
    bottomPadding: 3
    font.weight: Font.DemiBold
    color: pillTextColor
    Layout.preferredWidth: implicitWidth

    ToolTip.visible: tipText.length > 0 && pillHover.hovered
    ToolTip.delay: tipDelay
    ToolTip.text: tipText

    HoverHandler {
        id: pillHover
    }
    background: Rectangle {
        radius: height / 2
        color: pill.pillColor.length > 0 ? pill.pillColor : "transparent"
    }
}
