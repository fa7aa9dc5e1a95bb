// One button of a challenge table's pager; the page shown and the gaps take no clicks.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: pagerButton

    property string text: ""
    property bool current: false
    readonly property bool takesClicks: enabled && !current

    signal clicked()

    implicitWidth: Math.max(34, pagerLabel.implicitWidth + 18)
    implicitHeight: 34
    radius: 10
    color: current ? look.pal.highlight : pagerMouse.containsMouse && enabled ? look.hairline : "transparent"
    // A gap is no page to go to, but it is no dimmed button either.
    opacity: enabled || text === "…" ? 1 : 0.4
    border.width: activeFocus ? 1 : 0
    border.color: look.pal.highlight
    activeFocusOnTab: takesClicks
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (takesClicks) clicked()
    Keys.onEnterPressed: if (takesClicks) clicked()
    Keys.onSpacePressed: if (takesClicks) clicked()

    ChallengeLook {
        id: look
    }

    Label {
        id: pagerLabel
        anchors.centerIn: parent
        text: pagerButton.text
        textFormat: Text.PlainText
        color: pagerButton.current ? look.pal.highlightedText : look.pal.windowText
        font.weight: pagerButton.current ? Font.DemiBold : Font.Normal
    }
    MouseArea {
        id: pagerMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: pagerButton.takesClicks
        onClicked: pagerButton.clicked()
    }
}
