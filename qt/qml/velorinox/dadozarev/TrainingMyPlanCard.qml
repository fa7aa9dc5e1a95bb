// The rider's plan: its category and level, name, week and dates, progress and counts, and
// the plan's settings, its page and leaving it (asked once more before the plan stops).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

CalmCard {
    id: planCard
    objectName: "planCard"

    property var t: null
    // The rider's plan as the backend tells it.
    property var plan: ({})
    // The rider asked to leave and is asked once more, in the card itself.
    property bool confirmLeave: false

    readonly property color leaveRed: look.pal.window.hslLightness < 0.5 ? "#ff8a8a" : "#c92a2a"

    signal settingsRequested()

    spacing: 0

    PageLook {
        id: look
    }

    RowLayout {
        spacing: 7

        Rectangle {
            objectName: "planDot"
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: Records.textOf(planCard.plan.color).length > 0 ? planCard.plan.color : look.faintText
        }
        Label {
            objectName: "planCategory"
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: [Records.lineTextOf(planCard.plan.categoryName), Records.lineTextOf(planCard.plan.levelName)]
                  .filter(part => part.length > 0).join(" · ")
            color: look.mutedText
            font.weight: Font.Medium
        }
    }
    Label {
        objectName: "planName"
        Layout.topMargin: 10
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: Records.textOf(planCard.plan.name)
        font.pointSize: look.pt + 5
        font.weight: Font.DemiBold
        color: look.pal.windowText
    }
    Label {
        objectName: "planWeekLine"
        Layout.topMargin: 4
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTranslate("TrainingPage", "Week %1 of %2").arg(Records.numberOf(planCard.plan.currentWeek) || 1).arg(Records.numberOf(planCard.plan.weeks) || 1)
              + "  ·  " + Records.textOf(planCard.plan.startText) + " – " + Records.textOf(planCard.plan.endText)
        color: look.mutedText
    }
    ProgressStrip {
        objectName: "planProgress"
        Layout.topMargin: 16
        Layout.fillWidth: true
        implicitHeight: 6
        progress: Records.numberOf(planCard.plan.progress)
        fillColor: look.pal.highlight
    }
    // The done count, and the missed and skipped ones at the right end; where a language's
    // words or a plan's numbers leave them no room beside each other, each wraps in its half.
    RowLayout {
        id: countsRow
        Layout.topMargin: 8
        Layout.fillWidth: true

        Label {
            objectName: "planDoneCount"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: qsTranslate("TrainingPage", "%1 of %n session(s) done", "", Records.numberOf(planCard.plan.total))
                      .arg("<b>" + Records.numberOf(planCard.plan.done) + "</b>")
            color: look.mutedText
            font.pointSize: look.pt - 0.5
        }
        Label {
            objectName: "planMissedCount"
            Layout.maximumWidth: (countsRow.width - countsRow.spacing) / 2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: [Records.numberOf(planCard.plan.missed) > 0 ? qsTranslate("TrainingPage", "%n missed", "", Records.numberOf(planCard.plan.missed)) : "",
                   Records.numberOf(planCard.plan.skipped) > 0 ? qsTranslate("TrainingPage", "%n skipped", "", Records.numberOf(planCard.plan.skipped)) : ""]
                  .filter(part => part.length > 0).join(" · ")
            color: look.mutedText
            font.pointSize: look.pt - 0.5
        }
    }
    // The actions wrap to a second line where a language's words
    // do not fit the card beside each other.
    Flow {
        Layout.topMargin: 16
        Layout.fillWidth: true
        spacing: 6

        SoftButton {
            objectName: "planSettingsButton"
            visible: !planCard.confirmLeave
            text: qsTranslate("TrainingPage", "Plan settings")
            onClicked: planCard.settingsRequested()
        }
        SoftButton {
            objectName: "aboutPlanButton"
            visible: !planCard.confirmLeave && Records.textOf(planCard.plan.slug).length > 0
            ghost: true
            text: qsTranslate("TrainingPage", "About this plan")
            onClicked: planCard.t.openPlan(Records.textOf(planCard.plan.slug))
        }
        SoftButton {
            objectName: "cardLeaveButton"
            visible: !planCard.confirmLeave
            ghost: true
            textColor: planCard.leaveRed
            text: qsTranslate("TrainingPage", "Leave plan")
            onClicked: planCard.confirmLeave = true
        }
        Label {
            objectName: "cardLeaveQuestion"
            visible: planCard.confirmLeave
            height: leaveConfirm.implicitHeight
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("TrainingPage", "Leave this plan?")
            color: look.pal.windowText
            font.weight: Font.DemiBold
        }
        SoftButton {
            id: leaveConfirm
            objectName: "cardLeaveConfirm"
            visible: planCard.confirmLeave
            fill: "#d63939"
            text: qsTranslate("TrainingPage", "Leave")
            enabled: !!planCard.t && !planCard.t.busy
            onClicked: {
                planCard.confirmLeave = false
                planCard.t.stopPlan()
            }
        }
        SoftButton {
            objectName: "cardLeaveCancel"
            visible: planCard.confirmLeave
            ghost: true
            text: qsTranslate("TrainingPage", "Cancel")
            onClicked: planCard.confirmLeave = false
        }
    }
}
