// This week at a glance: a circle for each day, marked by how its session went, and the next
// session after today's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText
import "TrainingRecords.js" as Records

CalmCard {
    id: weekCard
    objectName: "weekCard"

    // The seven days of this week from Monday, each {name, dayNum, iso, isToday, s: its session
    // or null}; today's or the next session; the first planned session after today, or null.
    property var days: []
    property var session: ({})
    property var after: null

    readonly property color red: "#e5484d"
    readonly property color amber: "#f59f00"

    spacing: 0
    visible: days.length === 7

    PageLook {
        id: look
    }

    Label {
        text: qsTranslate("TrainingPage", "This week")
        font.weight: Font.DemiBold
        color: look.mutedText
    }
    RowLayout {
        Layout.topMargin: 12
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: weekCard.days

            ColumnLayout {
                id: day
                objectName: "day" + index

                required property var modelData
                required property int index
                readonly property var s: modelData.s
                readonly property string dayState: !s ? "rest"
                    : s.status === "completed" ? "done"
                    : s.status === "missed" ? "missed"
                    : s.status === "skipped" ? "skipped"
                    : Records.hasCompletion(s) ? "part"
                    : modelData.isToday ? "today" : "planned"
                readonly property color dayColor: modelData.isToday ? look.pal.highlight : look.faintText

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 5

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: day.modelData.name
                    textFormat: Text.PlainText
                    color: day.dayColor
                    font.weight: day.modelData.isToday ? Font.DemiBold : Font.Normal
                    font.pointSize: look.pt - 1.5
                }
                Rectangle {
                    objectName: "dayCircle"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 17
                    color: day.dayState === "done" ? Qt.rgba(0.247, 0.749, 0.498, 0.16)
                         : day.dayState === "today" ? look.pal.highlight : "transparent"
                    border.width: day.dayState === "missed" || day.dayState === "skipped" ? 1
                                : day.dayState === "part" || day.dayState === "planned" ? 1.5 : 0
                    border.color: day.dayState === "missed" ? Qt.rgba(0.898, 0.282, 0.302, 0.6)
                                : day.dayState === "part" ? weekCard.amber : weekCard.ink(0.2)

                    Rectangle {
                        visible: day.dayState === "rest"
                        anchors.centerIn: parent
                        width: 5
                        height: 5
                        radius: 2.5
                        color: look.surface2
                    }
                    Label {
                        objectName: "dayMark"
                        anchors.centerIn: parent
                        visible: text.length > 0
                        text: day.dayState === "done" ? "✓"
                            : day.dayState === "missed" || day.dayState === "skipped" ? "–"
                            : day.dayState === "part" ? Records.numberOf(day.s.completionPct) + "%"
                            : day.dayState === "today" ? String(day.modelData.dayNum) : ""
                        textFormat: Text.PlainText
                        color: day.dayState === "done" ? "#7ee2a8" : day.dayState === "missed" ? weekCard.red
                             : day.dayState === "skipped" ? look.mutedText : day.dayState === "part" ? weekCard.amber
                             : look.pal.highlightedText
                        font.weight: day.dayState === "part" || day.dayState === "today" ? Font.DemiBold : Font.Normal
                        font.pointSize: day.dayState === "part" ? look.pt - 2.5 : look.pt
                    }
                    HoverHandler {
                        id: dayHover
                    }
                    ToolTip.visible: dayHover.hovered && !!day.s
                    ToolTip.delay: 300
                    ToolTip.text: day.s ? Records.textOf(day.s.name)
                                          + (Records.textOf(day.s.statusText).length > 0 ? " · " + day.s.statusText : "") : ""
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: String(day.modelData.dayNum)
                    textFormat: Text.PlainText
                    color: day.dayColor
                    font.weight: day.modelData.isToday ? Font.DemiBold : Font.Normal
                    font.pointSize: look.pt - 1.5
                }
            }
        }
    }
    Rectangle {
        Layout.topMargin: 16
        Layout.fillWidth: true
        implicitHeight: 1
        color: look.hairline
        visible: nextLine.visible
    }
    Label {
        id: nextLine
        objectName: "nextLine"
        Layout.topMargin: 12
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        visible: weekCard.session.isToday === true && weekCard.after !== null
        text: weekCard.after ? qsTranslate("TrainingPage", "Next: %1 · %2").arg("<b>" + StyledText.escaped(weekCard.after.dayText) + "</b>")
                                                      .arg(StyledText.escaped(weekCard.after.name)) : ""
        color: look.mutedText
    }
}
