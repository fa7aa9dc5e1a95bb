// One challenge of the Challenges section: its logo on a light panel with the status pill,
// name, description, dates, the rider's progress or the period's, and the way into it. The
// cards of a grid row are as tall as its tallest, their lower parts level.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: card

    // The challenge, and the challenges backend that opens it.
    property var challenge: ({})
    property var ch: null
    readonly property var m: challenge ? challenge : ({})
    readonly property bool live: m.status === "live"
    readonly property bool upcoming: m.status === "upcoming"
    readonly property bool showYours: live && m.totalRides > 0

    function open() {
        if (card.ch)
            card.ch.openChallenge(m.challengeID)
    }

    objectName: "challengeCard"
    implicitHeight: cardColumn.implicitHeight
    radius: 16
    color: hover.hovered ? look.cardHover : look.card

    ChallengeLook {
        id: look
    }
    HoverHandler {
        id: hover
    }

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent
        spacing: 0

        RoundedRect {
            id: logoPanel
            objectName: "logoPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            // Logos are drawn for a light ground, in dark themes too.
            color: "#f0f4f8"
            topLeftRadius: card.radius
            topRightRadius: card.radius

            HomeImage {
                objectName: "cardLogo"
                anchors.fill: parent
                anchors.margins: 12
                url: card.m.imageUrl || ""
                fullSize: true
                fillMode: Image.PreserveAspectFit
                color: "transparent"
                scale: hover.hovered ? 1.04 : 1.0

                Behavior on scale {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.Linear
                    }
                }
            }
            MouseArea {
                objectName: "logoArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.open()
            }
            // Over the logo's click area, which it lets the clicks through to.
            ChallengeStatusPill {
                objectName: "statusPill"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 10
                anchors.rightMargin: 10
                text: card.live ? qsTranslate("ChallengesPage", "● LIVE NOW")
                      : card.upcoming ? qsTranslate("ChallengesPage", "Upcoming") : qsTranslate("ChallengesPage", "Past")
                live: card.live
                upcoming: card.upcoming
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            Layout.topMargin: 14
            spacing: 6

            Label {
                objectName: "cardName"
                Layout.fillWidth: true
                text: card.m.name || ""
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.weight: Font.DemiBold
                font.pointSize: look.pt + 3
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                objectName: "cardDescription"
                Layout.fillWidth: true
                visible: text.length > 0
                text: card.m.description || ""
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: look.pt - 0.5
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                lineHeight: 1.1
                lineHeightMode: Text.ProportionalHeight
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
            Label {
                objectName: "cardDates"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: {
                    const range = card.m.dateRangeText || ""
                    if (!card.live || !(card.m.daysLeft >= 0))
                        return range
                    const days = qsTranslate("ChallengesPage", "%n day(s) left", "", card.m.daysLeft)
                    return range + "  ·  " + days
                }
                textFormat: Text.PlainText
                color: look.faintText
                font.pointSize: look.pt - 0.5
                // The days left go to a second line where the card is too narrow for both.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8

                Label {
                    objectName: "cardStatus"
                    Layout.fillWidth: true
                    text: card.showYours ? qsTranslate("ChallengesPage", "Your progress")
                        : card.live ? qsTranslate("ChallengesPage", "Challenge period elapsed")
                        : card.upcoming ? qsTranslate("ChallengesPage", "Starts %1").arg(card.m.startText || "")
                        : qsTranslate("ChallengesPage", "Ended")
                    textFormat: Text.PlainText
                    color: look.mutedText
                    font.weight: Font.DemiBold
                    font.pointSize: look.pt - 1
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "cardCount"
                    visible: card.m.hasBadge !== true
                    text: card.showYours ? qsTranslate("ChallengesPage", "%1 / %n ride(s)", "", card.m.totalRides).arg(card.m.doneRides)
                        : card.live ? Math.round((card.m.elapsed || 0) * 100) + "%"
                        : ""
                    textFormat: Text.PlainText
                    color: look.pal.windowText
                    font.weight: Font.DemiBold
                    font.pointSize: look.pt - 1
                }
                Label {
                    objectName: "cardBadge"
                    visible: card.m.hasBadge === true
                    leftPadding: 9
                    rightPadding: 9
                    topPadding: 2
                    bottomPadding: 2
                    text: qsTranslate("ChallengesPage", "Badge earned")
                    color: look.gold
                    font.weight: Font.DemiBold
                    font.pointSize: look.pt - 1.5
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.rgba(0.96, 0.77, 0.26, look.dark ? 0.16 : 0.2)
                    }
                }
            }
            ProgressStrip {
                objectName: "cardBar"
                Layout.fillWidth: true
                implicitHeight: 6
                progress: card.showYours ? (card.m.progress || 0) : (card.m.elapsed || 0)
                fillColor: card.live ? look.green : card.upcoming ? look.blue : look.grey
            }
            PrimaryButton {
                objectName: "viewButton"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.preferredHeight: 40
                text: qsTranslate("ChallengesPage", "View Challenge")
                onClicked: card.open()
            }
        }
    }
}
