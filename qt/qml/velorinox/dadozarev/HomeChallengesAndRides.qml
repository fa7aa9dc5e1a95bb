// The challenges of the home page beside its recent rides: each challenge with its progress
// and the days left, each recent ride with its facts, its Rings and the way to ride it again.
// Side by side on a wide page, one over the other otherwise.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "HomeValues.js" as HomeValues

GridLayout {
    id: grid

    property var challenges: []
    property var recentRides: []
    readonly property bool hasRides: recentRides.length > 0
    property bool wide: false
    // The home backend, which rides a recent ride again.
    property var home: null
    // What the facts of a line are joined with.
    property string separator: ""

    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize

    // 0 for the list, else one challenge.
    signal challengesRequested(int challengeId)
    signal urlRequested(string url)

    // A recent ride's date, time, distance, climbing and power in one line.
    function recentFacts(ride) {
        // An empty text keeps its place: the line keeps its shape.
        const facts = []
        for (const key of ["dateText", "durationText", "distanceText", "elevationText"])
            facts.push(HomeValues.textOf(ride, key))
        if (HomeValues.numberOf(ride.avgPwr) > 0)
            facts.push(qsTranslate("HomePage", "%1 W").arg(HomeValues.numberOf(ride.avgPwr)))
        return facts.join(grid.separator)
    }

    columns: wide && challenges.length > 0 && hasRides ? 2 : 1
    columnSpacing: 24
    rowSpacing: 24

    PageLook {
        id: look
    }

    HomeCard {
        objectName: "challengesCard"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        visible: grid.challenges.length > 0
        title: qsTranslate("HomePage", "Your challenges")
        actionText: qsTranslate("HomePage", "All challenges")
        onActionTriggered: grid.challengesRequested(0)

        Repeater {
            objectName: "homeChallenges"
            model: grid.challenges

            ColumnLayout {
                id: challengeBlock
                required property var modelData
                required property int index
                readonly property int done: HomeValues.numberOf(modelData.doneRides)
                readonly property int total: HomeValues.numberOf(modelData.totalRides)
                readonly property real fraction: total > 0 ? Math.min(1, done / total) : 0
                readonly property bool badge: modelData.hasBadge === true

                objectName: "challengeBlock"
                Layout.fillWidth: true
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    implicitHeight: 1
                    visible: challengeBlock.index > 0
                    color: look.hairline
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    Rectangle {
                        implicitWidth: 56
                        implicitHeight: 56
                        radius: 12
                        color: "white"

                        HomeImage {
                            objectName: "challengeArt"
                            anchors.fill: parent
                            anchors.margins: 6
                            color: "transparent"
                            fillMode: Image.PreserveAspectFit
                            url: HomeValues.textOf(challengeBlock.modelData, "imageUrl")
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 6

                        Label {
                            objectName: "challengeName"
                            Layout.fillWidth: true
                            text: HomeValues.textOf(challengeBlock.modelData, "name")
                            textFormat: Text.PlainText
                            color: look.pal.windowText
                            font.weight: Font.DemiBold
                            font.pointSize: grid.base + 1
                            elide: Text.ElideRight

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: grid.challengesRequested(HomeValues.numberOf(challengeBlock.modelData.challengeID))
                            }
                        }
                        ProgressStrip {
                            objectName: "challengeBar"
                            Layout.fillWidth: true
                            progress: challengeBlock.fraction
                            fillColor: challengeBlock.badge ? "#2fb344" : look.pal.highlight
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            Label {
                                objectName: "challengeStatus"
                                Layout.fillWidth: true
                                text: challengeBlock.badge ? qsTranslate("HomePage", "\u2713 Badge earned")
                                                           : qsTranslate("HomePage", "%1 of %n ride(s)", "", challengeBlock.total).arg(challengeBlock.done)
                                textFormat: Text.PlainText
                                color: challengeBlock.badge ? "#2fb344" : look.mutedText
                                font.pointSize: grid.base - 1
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "challengeDays"
                                readonly property int days: HomeValues.numberOf(challengeBlock.modelData.daysLeft)
                                text: qsTranslate("HomePage", "%n day(s) left", "", days)
                                textFormat: Text.PlainText
                                color: look.mutedText
                                font.pointSize: grid.base - 1
                            }
                        }
                    }
                }
                Item {
                    implicitHeight: 12
                }
            }
        }
    }
    HomeCard {
        objectName: "recentRidesCard"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        visible: grid.hasRides
        title: qsTranslate("HomePage", "Recent rides")
        actionText: qsTranslate("HomePage", "All activities")
        actionExternal: true
        onActionTriggered: grid.urlRequested(VelorinWebsite.link("/user_rides"))

        Repeater {
            objectName: "homeRecentRides"
            model: grid.recentRides

            ColumnLayout {
                id: rideBlock
                required property var modelData
                required property int index
                readonly property bool hasRings: HomeValues.textOf(modelData, "ringsText").length > 0

                objectName: "recentRide"
                Layout.fillWidth: true
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    implicitHeight: 1
                    visible: rideBlock.index > 0
                    color: look.hairline
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14

                    HomeImage {
                        objectName: "recentPhoto"
                        Layout.preferredWidth: 84
                        Layout.preferredHeight: 56
                        cornerRadius: 10
                        url: HomeValues.textOf(rideBlock.modelData, "imageUrl")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 3

                        Label {
                            objectName: "recentName"
                            Layout.fillWidth: true
                            text: HomeValues.textOf(rideBlock.modelData, "rideName")
                            textFormat: Text.PlainText
                            color: look.pal.windowText
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "recentFacts"
                            Layout.fillWidth: true
                            text: grid.recentFacts(rideBlock.modelData)
                            textFormat: Text.PlainText
                            color: look.mutedText
                            font.pointSize: grid.base - 1
                            elide: Text.ElideRight
                        }
                    }
                    HomeDifficultyPill {
                        objectName: "ringsPill"
                        pillText: HomeValues.textOf(rideBlock.modelData, rideBlock.hasRings ? "ringsText" : "difficultyText")
                        pillColor: HomeValues.textOf(rideBlock.modelData, rideBlock.hasRings ? "ringsColor" : "difficultyColor")
                        pillTextColor: rideBlock.hasRings ? HomeValues.textOf(rideBlock.modelData, "ringsTextColor") || "white"
                                                          : "white"
                        tipText: rideBlock.hasRings ? HomeValues.textOf(rideBlock.modelData, "ringsTierText") : ""
                    }
                    RideFlagButton {
                        objectName: "activityLink"
                        kind: "website"
                        size: 24
                        offColor: look.pal.windowText
                        visible: HomeValues.textOf(rideBlock.modelData, "activityUrl").length > 0
                        onClicked: grid.urlRequested(HomeValues.textOf(rideBlock.modelData, "activityUrl"))
                    }
                    PrimaryButton {
                        objectName: "rideAgain"
                        text: qsTranslate("HomePage", "Ride again")
                        onClicked: {
                            if (grid.home)
                                grid.home.rideAgain(rideBlock.modelData.rideID)
                        }
                    }
                }
                Item {
                    implicitHeight: 12
                }
            }
        }
    }
}
