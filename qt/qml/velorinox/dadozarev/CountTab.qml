// A tab of a page's header whose title can carry a count in a small pill: an accent line under
// the chosen tab, a ring around the one with keyboard focus.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AbstractButton {
    id: tab

    property bool selected: false
    property string count: ""
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: tabRow.implicitWidth
    implicitHeight: tabRow.implicitHeight + 14
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    background: null
    contentItem: Item {}

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    RowLayout {
        id: tabRow
        anchors.top: parent.top
        anchors.left: parent.left
        spacing: 8

        Label {
            objectName: "tabTitle"
            text: tab.text
            textFormat: Text.PlainText
            font.pointSize: tab.application.font.pointSize + 1.5
            font.weight: Font.Medium
            color: tab.selected || tab.hovered ? pal.windowText : tab.ink(0.45)
        }
        Rectangle {
            objectName: "tabCount"
            visible: tab.count.length > 0
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: countLabel.implicitWidth + 14
            implicitHeight: countLabel.implicitHeight + 4
            radius: height / 2
            color: tab.ink(0.08)

            Label {
                id: countLabel
                anchors.centerIn: parent
                text: tab.count
                textFormat: Text.PlainText
                color: tab.ink(0.45)
                font.pointSize: tab.application.font.pointSize - 1.5
            }
        }
    }
    Rectangle {
        objectName: "tabUnderline"
        visible: tab.selected
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2
        radius: 1
        color: pal.highlight
    }
    Rectangle {
        visible: tab.visualFocus
        anchors.fill: parent
        anchors.margins: -3
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: pal.highlight
    }
}
