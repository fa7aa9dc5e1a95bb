// The hero of the home page: the ride to ride next on its photo, its tag, name, place and
// facts and the way to ride it, with the greeting and the riders online along its top edge.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "HomeValues.js" as HomeValues

HomeImage {
    id: hero

    // The hero ride of the home backend.
    property var ride: ({})
    property string greeting: ""
    property bool loading: false
    property bool ridersOnlineShown: false
    property string ridersOnlineText: ""
    // What the parts of the tag are joined with.
    property string separator: ""
    // The home backend, for the flags it fetches.
    property var home: null
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize

    signal rideRequested(var rideId)

    // The tag above the name, in capitals: why this ride, and a new ride's release.
    function heroTag() {
        const reason = HomeValues.textOf(hero.ride, "reason")
        let tag = reason === "scheduled" ? qsTranslate("HomePage", "Up next")
                  : reason === "new" ? qsTranslate("HomePage", "New ride")
                  : qsTranslate("HomePage", "Top rated, not ridden yet")
        tag = tag.toUpperCase()
        const release = HomeValues.textOf(hero.ride, "releaseText")
        if (reason === "new" && release.length > 0)
            tag += hero.separator + release.toUpperCase()
        return tag
    }
    // The facts under the name: a value and its key each.
    function heroFacts() {
        const rating = HomeValues.textOf(hero.ride, "ratingText")
        const facts = []
        const add = (value, key) => {
            if (value.length > 0)
                facts.push({ value: value, key: key })
        }
        add(HomeValues.textOf(hero.ride, "distanceText"), qsTranslate("HomePage", "Distance"))
        add(HomeValues.textOf(hero.ride, "elevationText"), qsTranslate("HomePage", "Climbing"))
        add(HomeValues.textOf(hero.ride, "etaText"), qsTranslate("HomePage", "Est. time"))
        add(rating.length > 0 ? "\u2605 " + rating : "", qsTranslate("HomePage", "Rating"))
        return facts
    }

    cornerRadius: 22
    fullSize: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(0.03, 0.04, 0.07, 0.86) }
            GradientStop { position: 0.40; color: Qt.rgba(0.03, 0.04, 0.07, 0.55) }
            GradientStop { position: 0.72; color: Qt.rgba(0.03, 0.04, 0.07, 0.0) }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.03, 0.04, 0.07, 0.0) }
            GradientStop { position: 1.0; color: Qt.rgba(0.03, 0.04, 0.07, 0.55) }
        }
    }
    RowLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 26
        anchors.leftMargin: 36
        anchors.rightMargin: 28
        spacing: 12

        Label {
            objectName: "heroGreeting"
            Layout.fillWidth: true
            text: hero.greeting
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pointSize: hero.base + 1
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        BusyIndicator {
            objectName: "heroBusy"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            running: hero.loading
            visible: running
        }
        Label {
            objectName: "heroRiders"
            visible: hero.ridersOnlineShown
            text: hero.ridersOnlineText
            textFormat: Text.PlainText
            color: "white"
            font.pointSize: hero.base - 1
            leftPadding: 12
            rightPadding: 12
            topPadding: 5
            bottomPadding: 5
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(0.03, 0.04, 0.07, 0.55)
            }
        }
    }
    ColumnLayout {
        objectName: "heroBlock"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 36
        anchors.bottomMargin: 32
        width: Math.min(hero.width * 0.72, 900)
        spacing: 6

        Label {
            id: heroTag
            objectName: "heroTag"
            readonly property string reason: HomeValues.textOf(hero.ride, "reason")
            text: hero.heroTag()
            textFormat: Text.PlainText
            leftPadding: 13
            rightPadding: 13
            topPadding: 5
            bottomPadding: 5
            font.bold: true
            font.letterSpacing: 0.8
            color: reason === "topRated" ? "#1d273b" : "white"
            background: Rectangle {
                objectName: "heroTagBackground"
                radius: height / 2
                color: heroTag.reason === "new" ? "#2fb344" : heroTag.reason === "scheduled" ? "#206bc4" : "#f5c542"
            }
        }
        Label {
            objectName: "heroName"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: HomeValues.textOf(hero.ride, "rideName")
            textFormat: Text.PlainText
            color: "white"
            font.pointSize: hero.base + 22
            font.bold: true
            font.letterSpacing: -0.8
            // Two lines would push the tag into the greeting: smaller first, then cut.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: hero.base + 14
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        RowLayout {
            objectName: "heroPlace"
            spacing: 8
            visible: HomeValues.textOf(hero.ride, "country").length > 0

            HomeFlag {
                objectName: "heroFlag"
                flagHeight: 16
                country: HomeValues.textOf(hero.ride, "flagCountry")
                home: hero.home
            }
            Label {
                text: HomeValues.textOf(hero.ride, "country")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pointSize: hero.base + 2
            }
        }
        RowLayout {
            objectName: "heroFacts"
            Layout.topMargin: 14
            spacing: 34

            Repeater {
                model: hero.heroFacts()

                ColumnLayout {
                    required property var modelData
                    objectName: "heroFact"
                    spacing: 0

                    Label {
                        objectName: "factValue"
                        text: parent.modelData.value
                        textFormat: Text.PlainText
                        color: "white"
                        font.pointSize: hero.base + 9
                        font.weight: Font.DemiBold
                    }
                    Label {
                        objectName: "factKey"
                        text: parent.modelData.key
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.65)
                        font.pointSize: hero.base - 1
                    }
                }
            }
        }
        RowLayout {
            Layout.topMargin: 18
            spacing: 12

            PrimaryButton {
                objectName: "heroRide"
                implicitHeight: 42
                leftPadding: 22
                rightPadding: 22
                text: qsTranslate("HomePage", "Ride it")
                onClicked: hero.rideRequested(hero.ride.rideID)
            }
            HomeDifficultyPill {
                objectName: "heroPill"
                pillText: HomeValues.textOf(hero.ride, "difficultyText")
                pillColor: HomeValues.textOf(hero.ride, "difficultyColor")
            }
        }
    }
}
