// One half of the challenge leaderboard's Fastest and Distance switch.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: headerTab

    property string text: ""
    property int index: 0
    // The board's tab shown.
    property int currentIndex: -1
    readonly property bool checked: currentIndex === index

    signal picked(int index)

    objectName: "headerTab"
    implicitWidth: tabLabel.implicitWidth + 32
    implicitHeight: 32
    radius: 9
    color: checked ? look.card : tabMouse.containsMouse ? look.hairline : "transparent"
    border.width: activeFocus ? 1 : 0
    border.color: look.pal.highlight
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Keys.onReturnPressed: picked(index)
    Keys.onEnterPressed: picked(index)
    Keys.onSpacePressed: picked(index)

    ChallengeLook {
        id: look
    }

    Label {
        id: tabLabel
        anchors.centerIn: parent
        text: headerTab.text
        textFormat: Text.PlainText
        color: headerTab.checked ? look.pal.windowText : look.mutedText
        font.weight: headerTab.checked ? Font.DemiBold : Font.Medium
    }
    MouseArea {
        id: tabMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: headerTab.picked(headerTab.index)
    }
}
