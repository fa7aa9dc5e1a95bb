// The plan's schedule: the weeks gone by, folded into one line each until the rider opens one,
// then a card for each week to come, every session a row.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

ColumnLayout {
    id: schedule
    objectName: "schedule"

    property var t: null
    // The plan's weeks, each {week, sessions}, and the ones the rider unfolded, by week number.
    property var weeks: []
    property var openWeeks: ({})
    property string todayIso: ""
    property bool narrow: false

    readonly property color green: "#2fb344"
    readonly property color red: "#e5484d"
    readonly property color amber: "#f59f00"

    signal weekToggled(int week)
    signal outdoorsRequested(int userSessionId, var name)

    function hoursOf(seconds) {
        return qsTranslate("TrainingPage", "%1 h").arg(Number(Records.numberOf(seconds) / 3600).toLocaleString(Qt.locale(), "f", 1))
    }
    function weekIsPast(week) {
        const sessions = Records.sessionsOf(week)
        if (sessions.length === 0 || todayIso.length === 0)
            return false
        return Records.textOf(sessions[sessions.length - 1].dateIso) < todayIso
    }
    function weekRange(week) {
        const sessions = Records.sessionsOf(week)
        if (sessions.length === 0)
            return ""
        if (sessions.length === 1)
            return Records.textOf(sessions[0].shortDate)
        return Records.textOf(sessions[0].shortDate) + " – " + Records.textOf(sessions[sessions.length - 1].shortDate)
    }
    function weekSeconds(week) {
        return Records.sessionsOf(week).reduce((sum, s) => sum + Records.numberOf(s.durationSec), 0)
    }
    function weekTss(week) {
        return Records.rounded(Records.sessionsOf(week).reduce((sum, s) => sum + Records.numberOf(s.tss), 0))
    }
    function weekDone(week) {
        return Records.sessionsOf(week).filter(s => s.status === "completed").length
    }
    function dotColor(session) {
        if (session.status === "completed")
            return green
        if (session.status === "missed")
            return red
        if (session.status === "skipped")
            return look.surface2
        if (Records.hasCompletion(session))
            return amber
        return look.hairline
    }

    spacing: 16

    PageLook {
        id: look
    }

    // The rows of one week's sessions.
    component WeekRows: ColumnLayout {
        id: rows

        required property var week

        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: Records.sessionsOf(rows.week)

            TrainingSessionRow {
                objectName: "sessionRow"
                t: schedule.t
                narrow: schedule.narrow
                onOutdoorsRequested: (userSessionId, name) => schedule.outdoorsRequested(userSessionId, name)
            }
        }
    }

    Label {
        text: qsTranslate("TrainingPage", "Schedule")
        font.pointSize: look.pt + 6
        font.weight: Font.DemiBold
        color: look.pal.windowText
    }
    CalmCard {
        objectName: "pastWeeks"
        pad: 0
        spacing: 0
        visible: schedule.weeks.some(week => schedule.weekIsPast(week))

        Item {
            implicitHeight: 6
        }
        Repeater {
            id: pastRepeater
            model: schedule.weeks.filter(week => schedule.weekIsPast(week))

            ColumnLayout {
                id: pastWeek
                objectName: "pastWeek" + index

                required property var modelData
                required property int index
                readonly property bool open: schedule.openWeeks[modelData.week] === true

                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: look.hairline
                    visible: pastWeek.index > 0
                }
                AbstractButton {
                    objectName: "foldLine"
                    Layout.fillWidth: true
                    implicitHeight: 46
                    background: null
                    Accessible.name: qsTranslate("TrainingPage", "Week %1").arg(pastWeek.modelData.week)
                    onClicked: schedule.weekToggled(pastWeek.modelData.week)

                    contentItem: RowLayout {
                        spacing: 18

                        Label {
                            Layout.preferredWidth: 70
                            text: qsTranslate("TrainingPage", "Week %1").arg(pastWeek.modelData.week)
                            textFormat: Text.PlainText
                            font.weight: Font.DemiBold
                            color: look.pal.windowText
                        }
                        Label {
                            objectName: "pastRange"
                            Layout.preferredWidth: 130
                            visible: !schedule.narrow
                            text: schedule.weekRange(pastWeek.modelData)
                            textFormat: Text.PlainText
                            color: look.mutedText
                        }
                        Row {
                            spacing: 5
                            Repeater {
                                model: Records.sessionsOf(pastWeek.modelData)
                                Rectangle {
                                    objectName: "pastDot"
                                    required property var modelData
                                    width: 9
                                    height: 9
                                    radius: 4.5
                                    color: schedule.dotColor(modelData)
                                }
                            }
                        }
                        Label {
                            objectName: "pastDone"
                            text: qsTranslate("TrainingPage", "%1 of %n done", "", Records.sessionsOf(pastWeek.modelData).length)
                                      .arg(schedule.weekDone(pastWeek.modelData))
                            textFormat: Text.PlainText
                            color: look.mutedText
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "pastTotals"
                            visible: !schedule.narrow
                            text: schedule.hoursOf(schedule.weekSeconds(pastWeek.modelData)) + "  ·  "
                                  + qsTranslate("TrainingPage", "TSS %1").arg(schedule.weekTss(pastWeek.modelData))
                            textFormat: Text.PlainText
                            color: look.mutedText
                        }
                        CalmChevron {
                            objectName: "pastChevron"
                            up: pastWeek.open
                            color: look.faintText
                        }
                    }
                }
                WeekRows {
                    visible: pastWeek.open
                    week: pastWeek.modelData
                    Layout.bottomMargin: 8
                }
            }
        }
        Item {
            implicitHeight: 6
        }
    }
    Repeater {
        objectName: "upcomingWeeks"
        model: schedule.weeks.filter(week => !schedule.weekIsPast(week))

        CalmCard {
            id: weekCard
            objectName: "weekCard" + modelData.week

            required property var modelData

            pad: 22
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 14

                Label {
                    text: qsTranslate("TrainingPage", "Week %1").arg(weekCard.modelData.week)
                    textFormat: Text.PlainText
                    font.pointSize: look.pt + 2
                    font.weight: Font.DemiBold
                    color: look.pal.windowText
                }
                Label {
                    text: schedule.weekRange(weekCard.modelData)
                    textFormat: Text.PlainText
                    color: look.mutedText
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "weekSummary"
                    readonly property int rides: Records.sessionsOf(weekCard.modelData).length
                    visible: !schedule.narrow
                    text: qsTranslate("TrainingPage", "%n ride(s)", "", rides) + "  ·  "
                          + schedule.hoursOf(schedule.weekSeconds(weekCard.modelData)) + "  ·  "
                          + qsTranslate("TrainingPage", "TSS %1").arg(schedule.weekTss(weekCard.modelData))
                    textFormat: Text.PlainText
                    color: look.mutedText
                }
            }
            WeekRows {
                week: weekCard.modelData
            }
        }
    }
}
