// A heading of the wide rides table that sorts by its column: a first click ascending, every
// further one the other way. The table keeps the sort: the heading shows it and asks for it.
import QtQuick

Item {
    id: sortHeader

    property string text: ""
    property string key: ""
    // The table's sort.
    property string sortKey: ""
    property bool sortDesc: false
    readonly property bool active: sortKey === key

    signal sortRequested(string key)

    objectName: "sortHeader"
    implicitWidth: headerLabel.implicitWidth
    implicitHeight: headerLabel.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text
    Keys.onReturnPressed: sortRequested(key)
    Keys.onEnterPressed: sortRequested(key)
    Keys.onSpacePressed: sortRequested(key)

    ChallengeLook {
        id: look
    }

    ChallengeTableHeaderLabel {
        id: headerLabel
        width: parent.width
        text: sortHeader.text + (sortHeader.active ? (sortHeader.sortDesc ? " ▼" : " ▲") : "")
        color: sortHeader.active || headerMouse.containsMouse ? look.pal.windowText : look.mutedText
        font.underline: sortHeader.activeFocus
    }
    MouseArea {
        id: headerMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: sortHeader.sortRequested(sortHeader.key)
    }
}
