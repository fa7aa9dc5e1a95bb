// The titled card of the home page: a soft wash of the text colour, a title row with an
// optional quiet link at its right, and whatever the user declares inside stacked below it.
// The card opens nothing itself: its user answers actionTriggered.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: card

    property string title: ""
    property string actionText: ""
    // The link leads to a page of the website rather than a screen of the program.
    property bool actionExternal: false
    readonly property bool actionHovered: actionArea.containsMouse
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    default property alias content: body.data

    signal actionTriggered()

    implicitHeight: header.implicitHeight + body.implicitHeight + 56
    radius: 16
    border.width: 0
    color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    RowLayout {
        id: header
        objectName: "cardHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 20
        anchors.leftMargin: 22
        anchors.rightMargin: 20
        spacing: 12

        Label {
            objectName: "cardTitle"
            Layout.fillWidth: true
            text: card.title
            textFormat: Text.PlainText
            font.pointSize: card.application.font.pointSize + 6
            font.weight: Font.DemiBold
            color: pal.windowText
            elide: Text.ElideRight
        }
        Label {
            id: action
            objectName: "cardAction"
            visible: card.actionText.length > 0
            text: card.actionText + (card.actionExternal ? "  \u2197" : "  \u2192")
            textFormat: Text.PlainText
            color: pal.highlight
            font.weight: Font.Medium
            font.underline: actionArea.containsMouse

            ToolTip.visible: card.actionExternal && actionArea.containsMouse
            ToolTip.delay: 600
            ToolTip.text: qsTr("On the website")

            MouseArea {
                id: actionArea
                objectName: "cardActionArea"
                // A generous target: a click just beside the words still counts.
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: card.actionTriggered()
            }
        }
    }

    ColumnLayout {
        id: body
        objectName: "cardBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 14
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        spacing: 10
    }
}
