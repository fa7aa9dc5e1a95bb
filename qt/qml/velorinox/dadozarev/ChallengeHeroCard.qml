// The hero card of a challenge: its logo, name, status, dates, description and figures, and
// beside them (below them when narrow) the rider's progress with the next ride to do.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "ChallengeRecords.js" as Records

Rectangle {
    id: hero

    // The challenges backend, and what the view reads of it.
    property var ch: null
    property var challenge: ({})
    property bool hasChallenge: false
    property bool live: false
    property bool upcoming: false
    property int rideCount: 0
    property var nextRide: null
    property var myDistanceRow: null
    readonly property bool sideBySide: width >= 1000
    readonly property bool showYours: hero.hasChallenge && !hero.upcoming && hero.challenge.totalRides > 0
    readonly property int done: Records.numberOf(hero.challenge.doneRides)
    readonly property int total: Records.numberOf(hero.challenge.totalRides)
    readonly property int ridesLeft: Math.max(0, total - Math.max(0, done))

    implicitHeight: heroGrid.implicitHeight
    radius: 22
    color: look.card

    ChallengeLook {
        id: look
    }

    GridLayout {
        id: heroGrid
        width: parent.width
        columns: hero.sideBySide ? 2 : 1
        columnSpacing: 0
        rowSpacing: 0

        RowLayout {
            objectName: "challengeSide"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 28
            Layout.bottomMargin: 28
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            spacing: 26

            Rectangle {
                objectName: "logoTile"
                readonly property int side: hero.width < 700 ? 96 : 148
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                Layout.alignment: Qt.AlignTop
                radius: 18
                color: look.logoGround

                HomeImage {
                    objectName: "heroLogo"
                    anchors.fill: parent
                    anchors.margins: 14
                    url: Records.textOf(hero.challenge.imageUrl)
                    fullSize: true
                    fillMode: Image.PreserveAspectFit
                    color: "transparent"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Label {
                        objectName: "heroName"
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        text: Records.textOf(hero.challenge.name)
                        textFormat: Text.PlainText
                        color: look.pal.windowText
                        font.bold: true
                        font.pointSize: look.pt + 12
                        wrapMode: Text.Wrap
                    }
                    RideFlagButton {
                        objectName: "websiteButton"
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 6
                        kind: "website"
                        size: 24
                        visible: hero.hasChallenge && Records.textOf(hero.challenge.websiteUrl).length > 0
                        onClicked: hero.ch.openUrl(hero.challenge.websiteUrl)
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10

                    ChallengeStatusPill {
                        objectName: "heroStatus"
                        text: hero.live ? qsTranslate("ChallengeView", "● LIVE NOW")
                              : hero.upcoming ? qsTranslate("ChallengeView", "Upcoming") : qsTranslate("ChallengeView", "Past")
                        live: hero.live
                        upcoming: hero.upcoming
                    }
                    Label {
                        objectName: "heroBadge"
                        visible: hero.challenge.hasBadge === true
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 3
                        bottomPadding: 3
                        text: qsTranslate("ChallengeView", "Badge earned")
                        color: look.gold
                        font.weight: Font.DemiBold
                        font.pointSize: look.pt - 1.5
                        background: Rectangle {
                            radius: height / 2
                            color: Qt.rgba(0.96, 0.77, 0.26, look.dark ? 0.16 : 0.2)
                        }
                    }
                    Label {
                        objectName: "heroDates"
                        topPadding: 3
                        text: {
                            const range = Records.textOf(hero.challenge.dateRangeText)
                            if (!hero.live || !(hero.challenge.daysLeft >= 0))
                                return range
                            const days = qsTranslate("ChallengeView", "%n day(s) left", "", hero.challenge.daysLeft)
                            return range + "  ·  " + days
                        }
                        textFormat: Text.PlainText
                        color: look.mutedText
                    }
                }
                Label {
                    objectName: "heroDescription"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: Records.textOf(hero.challenge.description)
                    textFormat: Text.PlainText
                    color: look.mutedText
                    font.pointSize: look.pt + 0.5
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                    lineHeightMode: Text.ProportionalHeight
                }
                Flow {
                    objectName: "heroFigures"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 38

                    Stat {
                        objectName: "ridesFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        value: String(hero.rideCount)
                        label: qsTranslate("ChallengeView", "Rides")
                    }
                    Stat {
                        objectName: "distanceFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        value: Records.textOf(hero.challenge.totalDistanceText)
                        label: qsTranslate("ChallengeView", "Total distance")
                    }
                    Stat {
                        objectName: "elevationFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        value: Records.textOf(hero.challenge.totalElevationText)
                        label: qsTranslate("ChallengeView", "Total elevation")
                    }
                    Stat {
                        objectName: "difficultyFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        value: Records.textOf(hero.challenge.totalDifficultyText).length > 0
                               ? Records.textOf(hero.challenge.totalDifficultyText) : String(Records.numberOf(hero.challenge.totalDifficulty))
                        label: qsTranslate("ChallengeView", "Difficulty")
                    }
                    Stat {
                        objectName: "elapsedFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        visible: hero.live
                        value: Math.round(Records.numberOf(hero.challenge.elapsed) * 100) + "%"
                        label: qsTranslate("ChallengeView", "Of the period gone")
                    }
                    Stat {
                        objectName: "startFigure"
                        valueSize: 9
                        captionSize: -1
                        captionColor: look.mutedText
                        visible: hero.upcoming
                        value: Records.textOf(hero.challenge.startText)
                        label: qsTranslate("ChallengeView", "Start date")
                    }
                }
            }
        }

        RoundedRect {
            id: progressPanel
            objectName: "progressPanel"
            visible: hero.showYours
            Layout.fillHeight: true
            Layout.fillWidth: !hero.sideBySide
            Layout.preferredWidth: hero.sideBySide ? 460 : -1
            implicitHeight: progCol.implicitHeight + 56
            color: look.card2
            topLeftRadius: 0
            topRightRadius: hero.sideBySide ? hero.radius : 0
            bottomRightRadius: hero.radius
            bottomLeftRadius: hero.sideBySide ? 0 : hero.radius

            ColumnLayout {
                id: progCol
                anchors.fill: parent
                anchors.topMargin: 28
                anchors.bottomMargin: 28
                anchors.leftMargin: 30
                anchors.rightMargin: 30
                spacing: 8

                Label {
                    text: qsTranslate("ChallengeView", "Your progress")
                    color: look.mutedText
                    font.weight: Font.DemiBold
                }
                RowLayout {
                    spacing: 8

                    Label {
                        objectName: "doneCount"
                        Layout.alignment: Qt.AlignBaseline
                        // A count the service left out is no count of rides done.
                        text: hero.challenge.doneRides >= 0 ? String(hero.challenge.doneRides) : "–"
                        textFormat: Text.PlainText
                        color: look.pal.windowText
                        font.weight: Font.Light
                        font.pointSize: look.pt + 24
                    }
                    Label {
                        objectName: "ofRides"
                        Layout.alignment: Qt.AlignBaseline
                        text: qsTranslate("ChallengeView", "of %n ride(s)", "", hero.total)
                        textFormat: Text.PlainText
                        color: look.mutedText
                        font.weight: Font.Medium
                        font.pointSize: look.pt + 2
                    }
                }
                ProgressStrip {
                    objectName: "heroBar"
                    Layout.fillWidth: true
                    implicitHeight: 10
                    progress: Records.numberOf(hero.challenge.progress)
                    fillColor: hero.live || hero.challenge.hasBadge === true ? look.green : look.grey
                }
                Label {
                    objectName: "progressLine"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: look.mutedText
                    text: {
                        let first
                        if (hero.challenge.hasBadge === true)
                            first = qsTranslate("ChallengeView", "All done")
                        else if (hero.live)
                            first = hero.challenge.daysLeft >= 0 ? qsTranslate("ChallengeView", "%1 to go in %n day(s)", "", hero.challenge.daysLeft).arg(hero.ridesLeft)
                                                         : qsTranslate("ChallengeView", "%1 to go").arg(hero.ridesLeft)
                        else
                            first = qsTranslate("ChallengeView", "Challenge ended")
                        const parts = [first]
                        const riders = hero.ch && hero.ch.distance ? Records.numberOf(hero.ch.distance.riders) : 0
                        if (hero.myDistanceRow && riders > 0)
                            parts.push(qsTranslate("ChallengeView", "Rank %1 of %2 by distance").arg(Records.textOf(hero.myDistanceRow.rank)).arg(riders))
                        return parts.join("  ·  ")
                    }
                    textFormat: Text.PlainText
                }
                Item {
                    Layout.fillHeight: true
                    Layout.minimumHeight: 6
                }
                Rectangle {
                    objectName: "nextHairline"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    visible: nextRow.visible
                    color: look.hairline
                }
                RowLayout {
                    id: nextRow
                    objectName: "nextRow"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    spacing: 14
                    visible: hero.live && hero.nextRide !== null

                    Rectangle {
                        Layout.preferredWidth: 88
                        Layout.preferredHeight: 52
                        radius: 10
                        color: look.card

                        HomeImage {
                            objectName: "nextPhoto"
                            anchors.fill: parent
                            url: hero.nextRide ? Records.textOf(hero.nextRide.imageUrl) : ""
                            cornerRadius: 10
                            color: "transparent"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            text: qsTranslate("ChallengeView", "Next up")
                            color: look.faintText
                            font.pointSize: look.pt - 1
                        }
                        Label {
                            objectName: "nextName"
                            Layout.fillWidth: true
                            text: hero.nextRide ? Records.textOf(hero.nextRide.rideName) : ""
                            textFormat: Text.PlainText
                            color: look.pal.windowText
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                    }
                    PrimaryButton {
                        objectName: "rideNext"
                        Layout.preferredHeight: 42
                        text: qsTranslate("ChallengeView", "Ride it")
                        onClicked: {
                            if (hero.nextRide && hero.ch)
                                hero.ch.openRide(hero.nextRide.rideID)
                        }
                    }
                }
            }
        }
    }
}
