// The plan's settings as a sheet over the page: the training days, what happens to a missed
// session, and leaving the plan (asked once more). Nothing reaches the backend before Save.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

Popup {
    id: settingsSheet
    objectName: "settingsSheet"

    property var t: null
    // The rider's plan as the backend tells it.
    property var plan: ({})
    // The sheet works on copies of the plan's settings, taken from the backend's own record each
    // time it opens: the training days (ISO weekdays), "skip" or "keep", and whether the rider
    // asked to leave the plan.
    property var days: []
    property string policy: "skip"
    property bool confirmLeave: false
    // The day picker offers a week's seven days: a week with more sessions ahead (two a day)
    // is planned on all of them.
    readonly property int weekDays: 7
    readonly property int minDays: Math.min(weekDays, Math.max(1, Records.numberOf(plan.minDays)))
    readonly property bool canSave: !!t && !t.busy && days.length >= minDays

    readonly property bool dark: look.pal.window.hslLightness < 0.5
    readonly property color leaveRed: dark ? "#ff8a8a" : "#c92a2a"

    function seed() {
        const record = t ? t.myPlan : null
        days = record && record.trainingDays && record.trainingDays.length > 0 ? Array.from(record.trainingDays) : []
        // Only "keep" is kept: any other stored value shows as, and is sent back as, Move on.
        policy = record && record.missedPolicy === "keep" ? "keep" : "skip"
        confirmLeave = false
    }

    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 28
    font.family: "Inter"

    onAboutToShow: seed()

    PageLook {
        id: look
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, settingsSheet.dark ? 0.6 : 0.4)
    }
    background: Rectangle {
        radius: 22
        border.width: 1
        border.color: look.hairline
        color: Qt.tint(look.pal.window, look.ink(0.06))
    }

    contentItem: ColumnLayout {
        spacing: 0

        Label {
            text: qsTranslate("TrainingPage", "Plan settings")
            font.pointSize: look.pt + 7
            font.bold: true
            color: look.pal.windowText
        }
        Label {
            objectName: "sheetPlanLine"
            Layout.topMargin: 4
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Records.textOf(settingsSheet.plan.name) + "  ·  "
                  + qsTranslate("TrainingPage", "Week %1 of %2").arg(Records.numberOf(settingsSheet.plan.currentWeek) || 1).arg(Records.numberOf(settingsSheet.plan.weeks) || 1)
            color: look.mutedText
        }
        Label {
            Layout.topMargin: 22
            text: qsTranslate("TrainingPage", "Training days")
            font.weight: Font.DemiBold
            color: look.mutedText
        }
        TrainingDayPicker {
            objectName: "sheetDays"
            Layout.topMargin: 10
            Layout.fillWidth: true
            names: settingsSheet.t ? settingsSheet.t.dayNames() : ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
            days: settingsSheet.days
            accent: look.pal.highlight
            onPicked: (newDays) => settingsSheet.days = newDays
        }
        Label {
            objectName: "sheetHint"
            Layout.topMargin: 8
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTranslate("TrainingPage", "Pick at least %n. New days move your upcoming sessions, starting today.", "", settingsSheet.minDays)
            textFormat: Text.PlainText
            color: look.faintText
            font.pointSize: look.pt - 1
        }
        Label {
            Layout.topMargin: 22
            text: qsTranslate("TrainingPage", "If you miss a session")
            font.weight: Font.DemiBold
            color: look.mutedText
        }
        RadioCard {
            objectName: "policySkip"
            Layout.topMargin: 10
            title: qsTranslate("TrainingPage", "Move on")
            detail: qsTranslate("TrainingPage", "The plan keeps its dates and ends on time.")
            selected: settingsSheet.policy !== "keep"
            onClicked: settingsSheet.policy = "skip"
        }
        RadioCard {
            objectName: "policyKeep"
            Layout.topMargin: 8
            title: qsTranslate("TrainingPage", "Keep every session")
            detail: qsTranslate("TrainingPage", "Missed sessions move to your next training days.")
            selected: settingsSheet.policy === "keep"
            onClicked: settingsSheet.policy = "keep"
        }
        RowLayout {
            Layout.topMargin: 24
            Layout.fillWidth: true
            spacing: 8

            SoftButton {
                objectName: "sheetLeaveButton"
                visible: !settingsSheet.confirmLeave
                ghost: true
                textColor: settingsSheet.leaveRed
                text: qsTranslate("TrainingPage", "Leave plan")
                onClicked: settingsSheet.confirmLeave = true
            }
            Label {
                objectName: "sheetLeaveQuestion"
                visible: settingsSheet.confirmLeave
                text: qsTranslate("TrainingPage", "Leave this plan?")
                color: look.pal.windowText
            }
            SoftButton {
                objectName: "sheetLeaveConfirm"
                visible: settingsSheet.confirmLeave
                fill: "#d63939"
                text: qsTranslate("TrainingPage", "Leave")
                enabled: !!settingsSheet.t && !settingsSheet.t.busy
                onClicked: {
                    settingsSheet.confirmLeave = false
                    settingsSheet.close()
                    settingsSheet.t.stopPlan()
                }
            }
            SoftButton {
                objectName: "sheetLeaveCancel"
                visible: settingsSheet.confirmLeave
                ghost: true
                text: qsTranslate("TrainingPage", "Cancel")
                onClicked: settingsSheet.confirmLeave = false
            }
            Item {
                Layout.fillWidth: true
            }
            SoftButton {
                objectName: "sheetCancel"
                visible: !settingsSheet.confirmLeave
                ghost: true
                text: qsTranslate("TrainingPage", "Cancel")
                onClicked: settingsSheet.close()
            }
            PrimaryButton {
                objectName: "sheetSave"
                visible: !settingsSheet.confirmLeave
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                text: qsTranslate("TrainingPage", "Save")
                enabled: settingsSheet.canSave
                onClicked: {
                    settingsSheet.t.saveSettings(settingsSheet.policy, settingsSheet.days)
                    settingsSheet.close()
                }
            }
        }
    }
}
