// The call to action of a plan: the start form (the first day, the training days, what happens
// to a missed session), or the notice of a plan already running with the way to it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

CalmCard {
    id: startCard

    property var t: null
    // The plan shown, and whether the rider is on a plan already (this one or another).
    property var plan: ({})
    property bool onAPlan: false
    // The rider's start choices, which the view keeps: days from today, ISO weekdays, "skip"
    // or "keep"; the card only asks for a change.
    property int startOffset: 0
    property var days: []
    property string policy: "skip"
    property int minDays: 1
    property bool canStart: false

    readonly property color actionErrorColor: "#d63939"

    signal startOffsetPicked(int offset)
    signal daysPicked(var days)
    signal policyPicked(string policy)
    signal startRequested()
    signal myPlanRequested()

    pad: 24
    radius: 22
    spacing: 0

    PageLook {
        id: look
    }

    ColumnLayout {
        objectName: "startNotice"
        visible: startCard.onAPlan
        Layout.fillWidth: true
        spacing: 14

        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: look.pal.windowText
            text: startCard.t && startCard.t.myPlan && startCard.t.myPlan.planID === startCard.plan.planID
                  ? qsTranslate("TrainingPlanView", "You're on this plan.")
                  : qsTranslate("TrainingPlanView", "You're on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.")
                    .arg(startCard.t && startCard.t.myPlan ? Records.textOf(startCard.t.myPlan.name) : "")
        }
        SoftButton {
            objectName: "myPlanButton"
            labelOnly: true
            text: qsTranslate("TrainingPlanView", "My plan")
            onClicked: startCard.myPlanRequested()
        }
    }

    ColumnLayout {
        objectName: "startForm"
        visible: !startCard.onAPlan && !!startCard.t
        Layout.fillWidth: true
        spacing: 0

        Label {
            text: qsTranslate("TrainingPlanView", "Start this plan")
            color: look.pal.windowText
            font.pointSize: look.pt + 4
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.topMargin: 16
            text: qsTranslate("TrainingPlanView", "Start")
            color: look.mutedText
            font.weight: Font.DemiBold
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: 46
            radius: 12
            color: look.surface2

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                spacing: 0

                SettingsButton {
                    objectName: "earlierButton"
                    text: "‹"
                    Accessible.name: qsTranslate("TrainingPlanView", "Earlier")
                    Layout.preferredWidth: 40
                    implicitWidth: 40
                    leftPadding: 0
                    rightPadding: 0
                    font.pointSize: look.pt + 4
                    enabled: startCard.startOffset > 0
                    onClicked: startCard.startOffsetPicked(Math.max(0, startCard.startOffset - 1))
                }
                Label {
                    objectName: "startDateLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: look.pal.windowText
                    font.weight: Font.Medium
                    text: {
                        // Read again on every change of the plan: the view lives as long
                        // as the program, and today moves on.
                        void startCard.plan
                        // A backend on its way out (the program ends) has lost its functions
                        // while the plan it gave empties: nothing is asked of it then.
                        return startCard.t && typeof startCard.t.dateLabel === "function"
                               ? startCard.t.dateLabel(startCard.startOffset) : ""
                    }
                    textFormat: Text.PlainText
                }
                SettingsButton {
                    objectName: "laterButton"
                    text: "›"
                    Accessible.name: qsTranslate("TrainingPlanView", "Later")
                    Layout.preferredWidth: 40
                    implicitWidth: 40
                    leftPadding: 0
                    rightPadding: 0
                    font.pointSize: look.pt + 4
                    enabled: startCard.startOffset < 90
                    onClicked: startCard.startOffsetPicked(Math.min(90, startCard.startOffset + 1))
                }
            }
        }
        Label {
            objectName: "daysCaption"
            Layout.topMargin: 18
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTranslate("TrainingPlanView", "Training days · pick at least %n", "", startCard.minDays)
            textFormat: Text.PlainText
            color: look.mutedText
            font.weight: Font.DemiBold
        }
        TrainingDayPicker {
            objectName: "startDays"
            Layout.fillWidth: true
            Layout.topMargin: 8
            names: startCard.t ? startCard.t.dayNames().map(name => String(name).slice(0, 2)) : []
            minButtonWidth: 40
            accent: look.pal.highlight
            days: startCard.days
            onPicked: newDays => startCard.daysPicked(newDays)
        }
        Label {
            Layout.topMargin: 18
            text: qsTranslate("TrainingPlanView", "If you miss a session")
            color: look.mutedText
            font.weight: Font.DemiBold
        }
        RadioCard {
            objectName: "moveOnChoice"
            leftPadding: 12
            rightPadding: 12
            topPadding: 11
            bottomPadding: 11
            lineSpacing: 2
            Layout.topMargin: 8
            title: qsTranslate("TrainingPlanView", "Move on")
            detail: qsTranslate("TrainingPlanView", "Ends on time")
            selected: startCard.policy !== "keep"
            onClicked: startCard.policyPicked("skip")
        }
        RadioCard {
            objectName: "keepChoice"
            leftPadding: 12
            rightPadding: 12
            topPadding: 11
            bottomPadding: 11
            lineSpacing: 2
            Layout.topMargin: 8
            title: qsTranslate("TrainingPlanView", "Keep every session")
            detail: qsTranslate("TrainingPlanView", "Moves to your next training day")
            selected: startCard.policy === "keep"
            onClicked: startCard.policyPicked("keep")
        }
        PrimaryButton {
            objectName: "startButton"
            Layout.fillWidth: true
            Layout.topMargin: 22
            implicitHeight: 52
            font.pointSize: look.pt + 2
            text: "▶  " + qsTranslate("TrainingPlanView", "Start plan")
            enabled: startCard.canStart
            onClicked: startCard.startRequested()
        }
    }

    Label {
        objectName: "startError"
        visible: !!startCard.t && Records.textOf(startCard.t.actionError).length > 0
        Layout.fillWidth: true
        Layout.topMargin: 12
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: startCard.actionErrorColor
        text: startCard.t ? Records.textOf(startCard.t.actionError) : ""
    }
}
