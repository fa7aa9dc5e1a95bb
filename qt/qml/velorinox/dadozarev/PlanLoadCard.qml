// A plan's load week by week as bars, the heavier half of the weeks darker.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

CalmCard {
    id: loadCard
    objectName: "loadCard"

    // The plan's weeks, each {week, tss}, and the largest load among them.
    property var weeks: []
    property real loadMax: 0

    pad: 20
    spacing: 12

    PageLook {
        id: look
    }

    Label {
        text: qsTranslate("TrainingPlanView", "Weekly load (TSS)")
        color: look.mutedText
    }
    RowLayout {
        objectName: "loadBars"
        Layout.fillWidth: true
        Layout.preferredHeight: 130
        spacing: loadCard.weeks.length > 8 ? 8 : 14

        Repeater {
            model: loadCard.weeks

            ColumnLayout {
                id: wbar

                required property var modelData
                readonly property real load: Records.numberOf(modelData ? modelData.tss : 0)

                objectName: "weekBar"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 5

                Item {
                    Layout.fillHeight: true
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: String(wbar.load)
                    textFormat: Text.PlainText
                    color: look.mutedText
                    font.pointSize: look.pt - 1.5
                }
                RoundedRect {
                    objectName: "bar"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(wbar.width, 64)
                    Layout.preferredHeight: Math.max(4, loadCard.loadMax > 0 ? wbar.load / loadCard.loadMax * 82 : 0)
                    topLeftRadius: 6
                    topRightRadius: 6
                    bottomLeftRadius: 3
                    bottomRightRadius: 3
                    color: look.pal.windowText
                    opacity: wbar.load < loadCard.loadMax / 2 ? 0.11 : 0.24
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("TrainingPlanView", "W%1").arg(Records.textOf(wbar.modelData ? wbar.modelData.week : ""))
                    textFormat: Text.PlainText
                    color: look.faintText
                    font.pointSize: look.pt - 1.5
                }
            }
        }
    }
}
