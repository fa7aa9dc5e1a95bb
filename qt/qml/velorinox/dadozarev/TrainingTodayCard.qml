// The session of today, or the next one: its day and role, name and summary, its figures and
// power graph against the rider's FTP, its description, and the ride, done-outdoors and skip
// actions.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText
import "TrainingRecords.js" as Records

CalmCard {
    id: todayCard
    objectName: "todayCard"

    property var t: null
    // The session of today or the next one, as the backend tells it.
    property var session: ({})

    signal outdoorsRequested(int userSessionId, var name)

    pad: 28
    radius: 22
    spacing: 0

    PageLook {
        id: look
    }

    RowLayout {
        spacing: 10

        TrainingStatusBadge {
            objectName: "todayBadge"
            tint: look.pal.highlight
            text: (todayCard.session.isToday === true ? qsTranslate("TrainingPage", "Today · %1") : qsTranslate("TrainingPage", "Next · %1"))
                  .arg(Records.textOf(todayCard.session.dayText))
        }
        RoleTag {
            objectName: "todayRole"
            text: Records.textOf(todayCard.session.roleText)
            roleId: Records.numberOf(todayCard.session.role)
        }
    }
    Label {
        objectName: "todayName"
        Layout.topMargin: 12
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: Records.textOf(todayCard.session.name)
        font.pointSize: look.pt + 14
        font.bold: true
        color: look.pal.windowText
    }
    Label {
        objectName: "todaySummary"
        Layout.topMargin: 4
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: Records.textOf(todayCard.session.summary) || Records.textOf(todayCard.session.typeName)
        visible: text.length > 0
        font.pointSize: look.pt + 1
        color: look.mutedText
    }
    Flow {
        objectName: "todayStats"
        Layout.topMargin: 18
        Layout.fillWidth: true
        spacing: 34

        Stat {
            objectName: "statTime"
            value: Records.textOf(todayCard.session.durationText)
            label: qsTranslate("TrainingPage", "Time")
        }
        Stat {
            objectName: "statTss"
            visible: Records.numberOf(todayCard.session.tss) > 0
            value: String(Records.rounded(todayCard.session.tss))
            label: qsTranslate("TrainingPage", "TSS")
        }
        Stat {
            objectName: "statIntensity"
            visible: Records.textOf(todayCard.session.ifText).length > 0
            value: Records.textOf(todayCard.session.ifText)
            label: qsTranslate("TrainingPage", "Intensity")
        }
        Stat {
            objectName: "statHardest"
            readonly property int riderFtp: todayCard.t ? Records.numberOf(todayCard.t.ftp) : 0
            visible: Records.numberOf(todayCard.session.maxPower) > 1 && riderFtp > 0
            value: String(Records.numberOf(todayCard.session.maxPower))
            unit: "W"
            label: qsTranslate("TrainingPage", "Hardest effort · %1% FTP")
                   .arg(riderFtp > 0 ? Records.rounded(100 * Records.numberOf(todayCard.session.maxPower) / riderFtp) : 0)
        }
    }
    Item {
        id: graphArea
        objectName: "todayGraphArea"
        Layout.topMargin: 20
        Layout.fillWidth: true
        Layout.preferredHeight: 170

        TrainingSessionGraph {
            id: todayGraph
            objectName: "todayGraph"
            anchors.fill: parent
            row: todayCard.session
            backend: todayCard.t
            raised: true
            ftpLineColor: todayCard.ink(0.55)
        }
        Label {
            objectName: "todayFtpLabel"
            readonly property real scaleTop: Math.max(todayGraph.maxPowerWatts, todayGraph.ftp) * 1.1
            anchors.right: parent.right
            y: graphArea.height - graphArea.height * todayGraph.ftp / Math.max(1, scaleTop) - height - 3
            visible: todayGraph.ftp > 0 && scaleTop > 0
            text: qsTranslate("TrainingPage", "FTP %1 W").arg(todayGraph.ftp)
            textFormat: Text.PlainText
            color: look.mutedText
            font.pointSize: look.pt - 2
            leftPadding: 6
            rightPadding: 6
            topPadding: 1
            bottomPadding: 1
            background: Rectangle {
                radius: 5
                color: Qt.rgba(look.pal.window.r, look.pal.window.g, look.pal.window.b, 0.8)
            }
        }
    }
    Text {
        objectName: "todayDescription"
        Layout.topMargin: 16
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.MarkdownText
        text: StyledText.markdown(Records.textOf(todayCard.session.description))
        visible: Records.textOf(todayCard.session.description).trim().length > 0
                 && Records.textOf(todayCard.session.description).trim() !== Records.textOf(todayCard.session.summary).trim()
        font.family: "Inter"
        font.pointSize: look.pt + 0.5
        color: look.mutedText
    }
    RowLayout {
        Layout.topMargin: 20
        Layout.fillWidth: true
        spacing: 6

        PrimaryButton {
            objectName: "todayRide"
            Layout.preferredWidth: 190
            Layout.preferredHeight: 46
            text: qsTranslate("TrainingPage", "Choose a Ride")
            enabled: !!todayCard.t && !todayCard.t.busy && Records.textOf(todayCard.session.key).length > 0
            onClicked: todayCard.t.rideSession(Records.numberOf(todayCard.session.userSessionID))
        }
        Item {
            Layout.fillWidth: true
        }
        SoftButton {
            objectName: "todayOutdoors"
            ghost: true
            glyph: "\ueb30"
            text: qsTranslate("TrainingPage", "Done outdoors")
            enabled: !!todayCard.t && !todayCard.t.busy
            onClicked: todayCard.outdoorsRequested(Records.numberOf(todayCard.session.userSessionID), todayCard.session.name)
        }
        SoftButton {
            objectName: "todaySkip"
            ghost: true
            glyph: "\ued49"
            text: qsTranslate("TrainingPage", "Skip")
            enabled: !!todayCard.t && !todayCard.t.busy
            onClicked: todayCard.t.skipSession(Records.numberOf(todayCard.session.userSessionID))
        }
    }
}
