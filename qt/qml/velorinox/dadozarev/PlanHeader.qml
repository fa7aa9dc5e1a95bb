// The head of a plan: the way back to the plans, the wait or the failure of its loading, then
// its category, title (with its page on the website), summary and figures.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

ColumnLayout {
    id: planHeader

    property var t: null
    // The plan shown, as the backend tells it.
    property var plan: ({})
    property bool hasPlan: false

    signal closeRequested()

    spacing: 0

    PageLook {
        id: look
    }

    Label {
        id: backLink
        objectName: "backLink"
        text: "‹  " + qsTranslate("TrainingPlanView", "Training plans")
        textFormat: Text.PlainText
        font.pointSize: look.pt + 0.5
        color: backArea.containsMouse || backLink.activeFocus ? look.pal.windowText : look.mutedText
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: qsTranslate("TrainingPlanView", "Training plans")
        Keys.onReturnPressed: planHeader.closeRequested()
        Keys.onEnterPressed: planHeader.closeRequested()
        Keys.onSpacePressed: planHeader.closeRequested()

        Rectangle {
            objectName: "backFocus"
            visible: backLink.activeFocus
            anchors.fill: parent
            anchors.margins: -4
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: look.pal.highlight
        }
        MouseArea {
            id: backArea
            objectName: "backArea"
            anchors.fill: parent
            anchors.margins: -6
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: planHeader.closeRequested()
        }
    }

    BusyIndicator {
        objectName: "planBusy"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 40
        visible: !!planHeader.t && planHeader.t.planLoading === true
        running: visible
    }

    Label {
        objectName: "planFailure"
        Layout.topMargin: 24
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        visible: !!planHeader.t && planHeader.t.planFailed === true
        text: qsTranslate("TrainingPlanView", "This plan couldn't be loaded.")
        color: look.mutedText
    }

    RowLayout {
        objectName: "categoryRow"
        visible: planHeader.hasPlan
        Layout.topMargin: 18
        Layout.fillWidth: true
        spacing: 7

        Rectangle {
            objectName: "categoryDot"
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: Records.textOf(planHeader.plan.color).length > 0 ? planHeader.plan.color : look.faintText
        }
        Label {
            objectName: "categoryLabel"
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: look.mutedText
            font.weight: Font.Medium
            text: [Records.lineTextOf(planHeader.plan.categoryName), Records.lineTextOf(planHeader.plan.levelName)]
                  .filter(part => part.length > 0).join(" · ")
        }
    }

    RowLayout {
        objectName: "titleRow"
        visible: planHeader.hasPlan
        Layout.topMargin: 8
        Layout.fillWidth: true
        spacing: 12

        // A wrapped label's implicit width follows the width it was given, so the
        // title's own width is measured apart: it takes just that, and wraps only
        // when the row is narrower.
        TextMetrics {
            id: titleMetrics
            font: planTitle.font
            text: planTitle.text
        }
        Label {
            id: planTitle
            objectName: "planTitle"
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(titleMetrics.advanceWidth) + 1
            Layout.maximumWidth: Math.ceil(titleMetrics.advanceWidth) + 1
            Layout.minimumWidth: 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Records.textOf(planHeader.plan.name)
            color: look.pal.windowText
            font.bold: true
            font.pointSize: look.pt + 18
        }
        RideFlagButton {
            objectName: "websiteButton"
            visible: Records.textOf(planHeader.plan.websiteUrl).length > 0
            kind: "website"
            size: 24
            offColor: look.faintText
            onClicked: {
                if (planHeader.t)
                    planHeader.t.openUrl(Records.textOf(planHeader.plan.websiteUrl))
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }

    Label {
        objectName: "planSummary"
        visible: planHeader.hasPlan && Records.textOf(planHeader.plan.summary).length > 0
        Layout.topMargin: 8
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: Records.textOf(planHeader.plan.summary)
        color: look.mutedText
        font.pointSize: look.pt + 2.5
    }

    Flow {
        objectName: "planFigures"
        visible: planHeader.hasPlan
        Layout.topMargin: 22
        Layout.fillWidth: true
        spacing: 40

        Stat {
            objectName: "weeksFigure"
            value: String(Records.numberOf(planHeader.plan.weeks))
            label: qsTranslate("TrainingPlanView", "Weeks")
        }
        Stat {
            objectName: "ridesFigure"
            value: String(Records.numberOf(planHeader.plan.ridesPerWeek))
            label: qsTranslate("TrainingPlanView", "Rides / week")
        }
        Stat {
            objectName: "hoursFigure"
            value: Records.textOf(planHeader.plan.hoursText).split(" ")[0]
            unit: qsTranslate("TrainingPlanView", "h")
            label: qsTranslate("TrainingPlanView", "Per week")
        }
        Stat {
            objectName: "workoutsFigure"
            value: String(Records.numberOf(planHeader.plan.sessions))
            label: qsTranslate("TrainingPlanView", "Workouts")
        }
    }
}
