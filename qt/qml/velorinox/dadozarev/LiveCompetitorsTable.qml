// The riders on this route live right now, with the distance each has covered: for reading
// only (no selection, no sort), laid out like the recorded table so the two tabs line up.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: root

    property var competitorsModel: null

    readonly property bool compact: width < 560
    readonly property int distanceColWidth: compact ? 90 : 140
    readonly property color mutedText: ink(0.65)
    readonly property color zebra: ink(0.03)
    readonly property color hairline: ink(0.09)

    function ink(alpha) {
        return Qt.rgba(sys.windowText.r, sys.windowText.g, sys.windowText.b, alpha)
    }

    SystemPalette {
        id: sys
        colorGroup: SystemPalette.Active
    }
    palette.window: sys.window
    palette.windowText: sys.windowText
    palette.base: sys.base
    palette.alternateBase: sys.alternateBase
    palette.text: sys.text
    palette.button: sys.button
    palette.buttonText: sys.buttonText
    palette.highlight: sys.highlight
    palette.highlightedText: sys.highlightedText
    palette.mid: sys.mid

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Rectangle {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            color: "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 24
                spacing: 8
                Label {
                    objectName: "nameHeader"
                    Layout.fillWidth: true
                    text: qsTr("Name")
                    font.weight: Font.Medium
                    color: root.mutedText
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "distanceHeader"
                    Layout.preferredWidth: root.distanceColWidth
                    horizontalAlignment: Text.AlignRight
                    text: root.compact ? qsTr("Distance") : qsTr("Current Distance")
                    textFormat: Text.PlainText
                    font.weight: Font.Medium
                    color: root.mutedText
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: root.hairline
            }
        }

        Rectangle {
            objectName: "rowsFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            color: "transparent"
            radius: 10
            border.width: list.activeFocus ? 1 : 0
            border.color: Qt.rgba(sys.highlight.r, sys.highlight.g, sys.highlight.b, 0.5)

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: root.competitorsModel
                activeFocusOnTab: true
                keyNavigationEnabled: true
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var nameRole
                    required property var distanceRole

                    objectName: "row" + index
                    width: ListView.view.width
                    height: 30
                    radius: 8
                    color: index % 2 === 1 ? root.zebra : "transparent"
                    border.width: list.activeFocus && ListView.isCurrentItem ? 1 : 0
                    border.color: sys.highlight

                    TapHandler {
                        acceptedButtons: Qt.LeftButton
                        onTapped: {
                            list.currentIndex = row.index
                            list.forceActiveFocus()
                        }
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 24
                        spacing: 8
                        Label {
                            objectName: "nameCell"
                            Layout.fillWidth: true
                            text: row.nameRole === undefined ? "" : String(row.nameRole)
                            textFormat: Text.PlainText
                            color: sys.text
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.preferredWidth: root.distanceColWidth
                            horizontalAlignment: Text.AlignRight
                            text: row.distanceRole === undefined ? "" : String(row.distanceRole)
                            textFormat: Text.PlainText
                            color: sys.text
                            elide: Text.ElideRight
                        }
                    }
                }

                Label {
                    objectName: "emptyHint"
                    visible: list.count === 0
                    anchors.centerIn: parent
                    width: list.width - 24
                    text: qsTr("No riders are currently on this ride.")
                    opacity: 0.7
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
