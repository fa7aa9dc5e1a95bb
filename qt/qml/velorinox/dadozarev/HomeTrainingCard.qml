// The training card of the home page: the rider's plan in one line, and today's (or the
// next) session with its graph and the way to choose a ride for it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "HomeValues.js" as HomeValues

HomeCard {
    id: card

    // The training backend, and its next session (an empty map for none).
    property var training: null
    property var session: ({})
    property bool hasSession: false
    property string planLine: ""
    // The session's role, type, time and TSS in one line.
    property string facts: ""

    readonly property real base: application.font.pointSize

    title: hasSession && session.isToday === true ? qsTranslate("HomePage", "Today's training")
                                                  : qsTranslate("HomePage", "Your training")
    actionText: qsTranslate("HomePage", "My training")

    PageLook {
        id: look
    }

    Label {
        objectName: "planLine"
        Layout.fillWidth: true
        text: card.planLine
        textFormat: Text.PlainText
        color: look.mutedText
        elide: Text.ElideRight
    }
    RowLayout {
        objectName: "sessionRow"
        Layout.fillWidth: true
        visible: card.hasSession
        spacing: 20

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                objectName: "sessionDay"
                Layout.fillWidth: true
                text: card.session.isToday === true ? qsTranslate("HomePage", "Today")
                                                        : qsTranslate("HomePage", "Next \u2014 %1").arg(HomeValues.textOf(card.session, "dayText"))
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                color: look.mutedText
                elide: Text.ElideRight
            }
            Label {
                objectName: "sessionName"
                Layout.fillWidth: true
                text: HomeValues.textOf(card.session, "name")
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                font.pointSize: card.base + 5
                color: look.pal.windowText
                elide: Text.ElideRight
            }
            Label {
                objectName: "sessionFacts"
                Layout.fillWidth: true
                text: card.facts
                textFormat: Text.PlainText
                color: look.mutedText
                // On a narrow window the facts go on over a second line.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        WorkoutPowerGraph {
            objectName: "sessionGraph"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.preferredHeight: 70
            Layout.alignment: Qt.AlignVCenter
            raised: false
            powerSamples: HomeValues.listOf(card.session.samples)
            maxPowerWatts: HomeValues.numberOf(card.session.maxPower) || 1
            workoutDurationSeconds: HomeValues.numberOf(card.session.graphSeconds) || 1
            ftp: card.training ? HomeValues.numberOf(card.training.ftp) || 200 : 200
            ftpLineColor: look.pal.mid
        }
        PrimaryButton {
            objectName: "chooseRide"
            Layout.preferredWidth: 160
            Layout.alignment: Qt.AlignVCenter
            text: qsTranslate("HomePage", "Choose a Ride")
            enabled: card.training !== null && HomeValues.textOf(card.session, "key").length > 0
            onClicked: card.training.rideSession(card.session.userSessionID)
        }
    }
    Label {
        objectName: "nothingScheduled"
        Layout.fillWidth: true
        visible: !card.hasSession
        text: qsTranslate("HomePage", "Nothing scheduled ahead \u2014 open My training to see your plan.")
        color: look.mutedText
        wrapMode: Text.WordWrap
    }
}
