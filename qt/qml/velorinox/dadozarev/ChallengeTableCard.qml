// A card of the challenge view's tables: a title row (and what its user puts beside the title),
// a hairline and a body column that takes the card's content in the order declared.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: tableCard

    property string title: ""
    default property alias content: tableBody.data
    property alias headerExtras: extrasRow.data

    Layout.fillWidth: true
    implicitHeight: tableColumn.implicitHeight
    radius: 18
    color: look.card

    ChallengeLook {
        id: look
    }

    ColumnLayout {
        id: tableColumn
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 18
            Layout.preferredHeight: 64
            spacing: 12

            Label {
                objectName: "tableTitle"
                text: tableCard.title
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.weight: Font.DemiBold
                font.pointSize: look.pt + 5
            }
            // The extras' row stands on an item of its own, not straight in the title's row: a
            // layout nested there is not arranged again when the card turns visible in the same
            // change that shows its extras, which would then all sit at its start, over the tabs.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The room the extras need, as the nested row asked for it.
                Layout.minimumWidth: implicitWidth
                implicitWidth: extrasRow.implicitWidth
                implicitHeight: extrasRow.implicitHeight

                RowLayout {
                    id: extrasRow
                    anchors.fill: parent
                    spacing: 12
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: look.hairline
        }
        ColumnLayout {
            id: tableBody
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 0
        }
    }
}
