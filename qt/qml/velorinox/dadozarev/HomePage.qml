// The rider's start screen: what to ride next. A scrolling column of sections fed by the
// home, training and shell-status backends (the hero ride, notices that need the rider, the
// rider's progress, today's training, news, scheduled rides, challenges and recent rides, top
// rated rides not yet ridden); each section fills in when its data arrives and hides while it
// has nothing to show. Every ride is one click from its start page, and a news post is read in
// place: the column is only hidden meanwhile, so Back finds it at the same scroll position.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "HomeValues.js" as HomeValues
import "StyledText.js" as StyledText

Rectangle {
    id: root

    // Set by the host: true while Home is the page on screen.
    property bool active: false

    // The backends, or null: a page without its host shows the greeting alone.
    readonly property var home: typeof homeBackend !== "undefined" ? homeBackend : null
    readonly property var training: typeof trainingBackend !== "undefined" ? trainingBackend : null
    readonly property var status: typeof shellStatus !== "undefined" ? shellStatus : null

    readonly property var myPlan: training && training.myPlan ? training.myPlan : ({})
    readonly property var nextSession: training && training.nextSession ? training.nextSession : ({})
    readonly property bool onPlan: Object.keys(myPlan).length > 0 && myPlan.completed !== true
    readonly property bool hasNextSession: Object.keys(nextSession).length > 0
    readonly property var recentRides: HomeValues.listOf(home ? home.recentRides : undefined)
    readonly property var challenges: HomeValues.listOf(home ? home.challenges : undefined)
    readonly property var posts: HomeValues.listOf(home ? home.posts : undefined)
    readonly property bool loaded: home ? home.loaded === true : false
    readonly property bool hasRides: recentRides.length > 0
    readonly property var scheduledRides: HomeValues.listOf(home ? home.scheduledRides : undefined)
    readonly property var topRatedNotDone: HomeValues.listOf(home ? home.topRatedNotDone : undefined)
    readonly property var heroRide: home && home.heroRide ? home.heroRide : ({})
    readonly property bool hasHero: heroRide.rideID !== undefined
    readonly property int cardColumns: wide ? 4 : 2
    readonly property var upNext: withoutHero(scheduledRides, cardColumns)
    readonly property var topRatedCards: withoutHero(topRatedNotDone, cardColumns)
    readonly property var level: home && home.level ? home.level : ({})
    readonly property var explorer: home && home.explorer ? home.explorer : ({})
    readonly property bool hasLevel: level.index !== undefined
    readonly property bool hasExplorer: explorer.available !== undefined
    readonly property color levelColor: level.color ? level.color : "#868e96"
    readonly property color explorerColor: "#4299e1"
    readonly property bool wide: content.width >= 1100
    readonly property bool articleOpen: home ? home.articleOpen === true : false

    readonly property color mutedText: ink(0.65)
    readonly property string separator: "  \u00b7  "
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize
    readonly property alias contentColumn: content
    readonly property alias scrollView: scroll

    signal trainingRequested()
    signal browseRidesRequested()
    // "scheduled" or "topRated".
    signal ridesRequested(string preset)
    // 0 for the list, else one challenge.
    signal challengesRequested(int challengeId)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // The catalogue list without the hero's ride, cut to one row of cards.
    // From the content column, which the grid fills: the grid's own width follows its cells.
    function cellWidthOf(grid) {
        return (content.width - grid.columnSpacing * (grid.columns - 1)) / grid.columns
    }
    function withoutHero(list, n) {
        const heroId = hasHero ? heroRide.rideID : -1
        const kept = []
        for (let i = 0; i < list.length && kept.length < n; ++i) {
            if (list[i].rideID !== heroId)
                kept.push(list[i])
        }
        return kept
    }
    function levelName(i) {
        switch (i) {
        case 0: return qsTr("Grey")
        case 1: return qsTr("Bronze")
        case 2: return qsTr("Silver")
        case 3: return qsTr("Gold")
        case 4: return qsTr("Diamond")
        case 5: return qsTr("Royal")
        case 6: return qsTr("Legend")
        case 7: return qsTr("Immortal")
        case 8: return qsTr("Transcendent")
        case 9: return qsTr("Eternal")
        default: return ""
        }
    }
    function fmt(n) {
        return HomeValues.numberOf(n).toLocaleString(Qt.locale(), "f", 0)
    }
    function ridersOnlineText() {
        if (!status)
            return ""
        const online = HomeValues.numberOf(status.ridersOnline)
        let text = qsTr("%n rider(s) online", "", online)
        const riding = HomeValues.numberOf(status.ridersRiding)
        if (riding > 0)
            text += separator + qsTr("%n riding now", "", riding)
        return text
    }
    readonly property bool ridersOnlineShown: status !== null && HomeValues.numberOf(status.ridersOnline) > 0
    function greeting() {
        const name = home ? HomeValues.textOf(home, "riderName") : ""
        return name.length > 0 ? qsTr("Welcome back, %1").arg(name) : qsTr("Welcome back")
    }
    function openUrl(url) {
        if (home)
            home.openUrl(url)
    }
    function openRide(rideId) {
        if (home)
            home.openRide(rideId)
    }
    function openArticle(slug) {
        if (home)
            home.openArticle(slug)
    }

    // ---- Progress texts, from the service's figures alone.

    readonly property bool hasNextLevel: HomeValues.present(level.nextIndex)
    readonly property int starsPerLevel: HomeValues.numberOf(level.starsPerLevel) > 0 ? HomeValues.numberOf(level.starsPerLevel) : 5
    readonly property int stars: HomeValues.numberOf(level.stars)

    function roundedCount(value) {
        return Math.floor(HomeValues.numberOf(value) + 0.5)
    }
    function starRow() {
        return stars > 0 ? "\u2605".repeat(stars) + "\u2606".repeat(Math.max(0, starsPerLevel - stars)) : ""
    }
    // The service's colour only when it is one: a text that is none takes the line's own.
    function safeColor(text, fallback) {
        const value = HomeValues.textOf({ v: text }, "v")
        return /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(value) ? value : String(fallback)
    }
    function progressLine() {
        if (!hasNextLevel)
            return qsTr("The highest level \u2014 the equivalent of riding our entire catalogue.")
        const levelPart = qsTr("<b>%1</b> to <font color=\"%2\"><b>%3</b></font>")
                              .arg(fmt(level.toNextLevel)).arg(safeColor(level.nextColor, pal.windowText))
                              .arg(StyledText.escaped(levelName(level.nextIndex)))
        if (!HomeValues.present(level.stars) || stars >= starsPerLevel)
            return levelPart
        //: The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.
        return qsTr("<b>%1</b> Ring(s) to the next star", "", roundedCount(level.toNextStar))
                   .arg(fmt(level.toNextStar)) + " \u00b7 " + levelPart
    }
    function weekLine() {
        //: The rider level tile: Rings earned this week; %1 is the count with digit grouping.
        let text = qsTr("This week: %1 Ring(s)", "", roundedCount(level.thisWeek)).arg(fmt(level.thisWeek))
        if (HomeValues.present(level.weekDeltaPct)) {
            const delta = HomeValues.numberOf(level.weekDeltaPct)
            text += "  " + qsTr("%1 %2% vs last week").arg(delta >= 0 ? "\u25B2" : "\u25BC").arg(Math.abs(delta))
        }
        if (!hasNextLevel)
            return text
        const next = levelName(level.nextIndex)
        if (HomeValues.present(level.etaRides))
            //: %1 is the next level's name.
            return text + " \u00b7 " + qsTr("At your recent pace: %1 in about %n ride(s)", "", HomeValues.numberOf(level.etaRides)).arg(next)
        if (HomeValues.present(level.etaWeeks)) {
            const weeks = HomeValues.numberOf(level.etaWeeks)
            if (weeks <= 10)
                //: %1 is the next level's name.
                return text + " \u00b7 " + qsTr("At your recent pace: %1 in about %n week(s)", "",
                                                Math.max(1, Math.ceil(weeks))).arg(next)
            //: %1 is the next level's name.
            return text + " \u00b7 " + qsTr("At your recent pace: %1 in about %n month(s)", "",
                                            Math.floor(weeks / 4.345 + 0.5)).arg(next)
        }
        return text
    }
    function levelHelp() {
        const thresholds = ["", "100", "500", "2,000", "7,500", "20,000", "40,000", "80,000", "160,000", "320,000"]
        const levels = []
        for (let i = 0; i < 10; ++i)
            levels.push(levelName(i) + (thresholds[i].length > 0 ? " " + thresholds[i] : ""))
        return qsTr("Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.")
               + "\n\n" + levels.join(" \u00b7 ")
    }
    function explorerLine() {
        // The share is shown as the service sends it, but only as a number.
        const pct = typeof explorer.pct === "number" && isFinite(explorer.pct) ? String(explorer.pct) : "0"
        return qsTr("<font size=\"5\" color=\"%4\"><b>%1</b></font> of %2 ride(s) completed \u00b7 <b>%3%</b>", "",
                    HomeValues.numberOf(explorer.available))
                   .arg(fmt(explorer.completed)).arg(fmt(explorer.available)).arg(pct).arg(String(explorerColor))
    }

    // ---- Training texts.

    function planLine() {
        const week = HomeValues.numberOf(myPlan.currentWeek) || 1
        const weeks = HomeValues.numberOf(myPlan.weeks) || 1
        return HomeValues.textOf(myPlan, "name") + separator + qsTr("Week %1 of %2").arg(week).arg(weeks) + separator
               + qsTr("%1 of %n session(s) done", "", HomeValues.numberOf(myPlan.total)).arg(HomeValues.numberOf(myPlan.done))
    }
    // The texts of those keys of the map that are there, joined.
    function joinedTexts(map, keys, transform) {
        const texts = []
        for (const key of keys) {
            const text = HomeValues.textOf(map, key)
            if (text.length > 0)
                texts.push(transform ? transform(text) : text)
        }
        return texts.join(separator)
    }
    function sessionFacts() {
        return joinedTexts(nextSession, ["roleText", "typeName", "durationText", "tssText"])
    }

    // ---- Card texts.

    function rideFacts(ride) {
        let line = joinedTexts(ride, ["distanceText", "elevationText", "etaText"], StyledText.escaped)
        const rating = HomeValues.textOf(ride, "ratingText")
        if (rating.length > 0)
            line += separator + "<font color=\"#f59f00\">\u2605</font> " + StyledText.escaped(rating)
        return line
    }

    // Each change, and the first state too: a page made on screen loads at once.
    function tellBackends() {
        if (home)
            home.setActive(active)
        if (training)
            training.setHomeActive(active)
    }
    onActiveChanged: tellBackends()
    Component.onCompleted: tellBackends()

    objectName: "HomePage"
    color: pal.window

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // ---- The page.

    ScrollView {
        id: scroll
        objectName: "homeScroll"
        anchors.fill: parent
        visible: !root.articleOpen
        clip: true
        contentWidth: availableWidth
        font.family: "Inter"

        Item {
            width: scroll.availableWidth
            implicitHeight: content.implicitHeight + 64

            ColumnLayout {
                id: content
                objectName: "homeContent"
                width: Math.min(parent.width - 64, 1400)
                x: (parent.width - width) / 2
                y: 28
                spacing: 32

                // 1. The hero ride on its photo, the greeting on its top edge.
                HomeHero {
                    id: hero
                    objectName: "hero"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(340, Math.min(440, content.width * 0.32))
                    visible: root.hasHero
                    url: root.hasHero ? HomeValues.textOf(root.heroRide, "imageUrl") : ""
                    ride: root.heroRide
                    greeting: root.greeting()
                    loading: root.home ? root.home.loading === true : false
                    ridersOnlineShown: root.ridersOnlineShown
                    ridersOnlineText: root.ridersOnlineText()
                    separator: root.separator
                    home: root.home
                    onRideRequested: rideId => root.openRide(rideId)
                }

                // 2. The plain greeting while there is no hero.
                RowLayout {
                    objectName: "greetingRow"
                    Layout.fillWidth: true
                    visible: !root.hasHero
                    spacing: 12

                    Label {
                        objectName: "greeting"
                        Layout.fillWidth: true
                        text: root.greeting()
                        textFormat: Text.PlainText
                        font.pointSize: root.base + 10
                        font.bold: true
                        color: pal.windowText
                        elide: Text.ElideRight
                    }
                    BusyIndicator {
                        objectName: "greetingBusy"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        running: root.home ? root.home.loading === true : false
                        visible: running
                    }
                    Label {
                        objectName: "greetingRiders"
                        visible: root.ridersOnlineShown
                        text: root.ridersOnlineText()
                        textFormat: Text.PlainText
                        color: root.mutedText
                    }
                }

                // 3. Rides saved here whose upload has not finished.
                Rectangle {
                    objectName: "uploadsNotice"
                    Layout.fillWidth: true
                    visible: root.status ? root.status.retryUploadsVisible === true : false
                    implicitHeight: uploadsRow.implicitHeight + 24
                    radius: 14
                    color: Qt.rgba(1.0, 0.70, 0.18, 0.14)

                    RowLayout {
                        id: uploadsRow
                        anchors.fill: parent
                        anchors.leftMargin: 18
                        anchors.rightMargin: 12
                        spacing: 12

                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Some rides haven't been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.")
                            wrapMode: Text.WordWrap
                            color: pal.windowText
                        }
                        SoftButton {
                            objectName: "retryUploads"
                            implicitHeight: 34
                            labelOnly: true
                            text: qsTr("Retry now")
                            enabled: root.status ? root.status.retryUploadsEnabled === true : false
                            onClicked: root.status.retryFailedUploads()
                        }
                    }
                }

                // 4. Nothing was ever loaded.
                RowLayout {
                    objectName: "failedNotice"
                    Layout.fillWidth: true
                    visible: root.home ? root.home.failed === true : false
                    spacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Your Home screen couldn't be loaded. Your rides are still one click away under Rides.")
                        wrapMode: Text.WordWrap
                        color: root.mutedText
                    }
                    SoftButton {
                        objectName: "tryAgain"
                        implicitHeight: 34
                        labelOnly: true
                        text: qsTr("Try again")
                        onClicked: root.home.refresh()
                    }
                }

                // 5. A rider with no rides and no plan yet.
                HomeCard {
                    objectName: "welcomeCard"
                    Layout.fillWidth: true
                    visible: root.loaded && !root.hasRides && !root.onPlan
                    title: qsTr("Welcome to Velorinox")

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.")
                        wrapMode: Text.WordWrap
                        color: pal.windowText
                    }
                    PrimaryButton {
                        objectName: "browseRides"
                        text: qsTr("Browse rides")
                        onClicked: root.browseRidesRequested()
                    }
                }

                // 6. Rider level and Explorer.
                HomeProgress {
                    objectName: "progressSection"
                    Layout.fillWidth: true
                    visible: root.hasLevel || root.hasExplorer
                    level: root.level
                    explorer: root.explorer
                    hasLevel: root.hasLevel
                    hasExplorer: root.hasExplorer
                    hasNextLevel: root.hasNextLevel
                    stars: root.stars
                    levelColor: root.levelColor
                    explorerColor: root.explorerColor
                    levelName: root.levelName(root.level.index)
                    starRow: root.starRow()
                    levelHelp: root.levelHelp()
                    rings: root.fmt(root.level.rings)
                    progressLine: root.progressLine()
                    weekLine: root.weekLine()
                    explorerLine: root.explorerLine()
                    roomForTwo: content.width >= 760
                    onUrlRequested: url => root.openUrl(url)
                    onNotRiddenRequested: root.ridesRequested("topRated")
                }

                // 7. Today's (or the next) session of the rider's plan.
                HomeTrainingCard {
                    id: trainingCard
                    objectName: "trainingCard"
                    Layout.fillWidth: true
                    visible: root.onPlan
                    training: root.training
                    session: root.nextSession
                    hasSession: root.hasNextSession
                    planLine: root.planLine()
                    facts: root.sessionFacts()
                    onActionTriggered: root.trainingRequested()
                }

                // 8. The newest posts.
                ColumnLayout {
                    objectName: "newsSection"
                    Layout.fillWidth: true
                    visible: root.posts.length > 0
                    spacing: 16

                    HomeSectionHeader {
                        objectName: "newsHeader"
                        title: qsTr("What's new")
                        actionText: qsTr("All news")
                        actionExternal: true
                        onActionTriggered: root.openUrl(VelorinWebsite.link("/news"))
                    }
                    GridLayout {
                        id: newsGrid
                        objectName: "newsGrid"
                        Layout.fillWidth: true
                        columns: root.wide ? 3 : 2
                        columnSpacing: 20
                        rowSpacing: 20

                        Repeater {
                            objectName: "homePosts"
                            model: root.posts

                            HomePostTile {
                                cellWidth: root.cellWidthOf(newsGrid)
                                home: root.home
                                onRideRequested: rideId => root.openRide(rideId)
                                onArticleRequested: slug => root.openArticle(slug)
                            }
                        }
                    }
                }

                // 9. The rider's scheduled rides.
                ColumnLayout {
                    objectName: "upNextSection"
                    Layout.fillWidth: true
                    visible: root.upNext.length > 0
                    spacing: 16

                    HomeSectionHeader {
                        objectName: "upNextHeader"
                        readonly property int count: root.home ? HomeValues.numberOf(root.home.scheduledCount) : 0
                        title: qsTr("Up next")
                        actionText: count > 1 ? qsTr("All %n scheduled ride(s)", "", count) : ""
                        onActionTriggered: root.ridesRequested("scheduled")
                    }
                    GridLayout {
                        id: upNextGrid
                        objectName: "upNextGrid"
                        Layout.fillWidth: true
                        columns: root.cardColumns
                        columnSpacing: 20
                        rowSpacing: 20

                        Repeater {
                            objectName: "homeUpNext"
                            model: root.upNext

                            HomeRideTile {
                                cellWidth: root.cellWidthOf(upNextGrid)
                                facts: root.rideFacts(modelData)
                                home: root.home
                                onRideRequested: rideId => root.openRide(rideId)
                            }
                        }
                    }
                }

                // 10. Challenges beside the recent rides.
                HomeChallengesAndRides {
                    objectName: "challengesAndRides"
                    Layout.fillWidth: true
                    visible: root.challenges.length > 0 || root.hasRides
                    challenges: root.challenges
                    recentRides: root.recentRides
                    wide: root.wide
                    home: root.home
                    separator: root.separator
                    onChallengesRequested: challengeId => root.challengesRequested(challengeId)
                    onUrlRequested: url => root.openUrl(url)
                }

                // 11. Top rated rides the rider has not done.
                ColumnLayout {
                    objectName: "topRatedSection"
                    Layout.fillWidth: true
                    visible: root.topRatedCards.length > 0
                    spacing: 16

                    HomeSectionHeader {
                        objectName: "topRatedHeader"
                        title: qsTr("Top rated rides you haven't done")
                        actionText: qsTr("Show all")
                        onActionTriggered: root.ridesRequested("topRated")
                    }
                    GridLayout {
                        id: topRatedGrid
                        objectName: "topRatedGrid"
                        Layout.fillWidth: true
                        columns: root.cardColumns
                        columnSpacing: 20
                        rowSpacing: 20

                        Repeater {
                            objectName: "homeTopRated"
                            model: root.topRatedCards

                            HomeRideTile {
                                cellWidth: root.cellWidthOf(topRatedGrid)
                                facts: root.rideFacts(modelData)
                                home: root.home
                                onRideRequested: rideId => root.openRide(rideId)
                            }
                        }
                    }
                }
            }
        }
    }

    // The article read in place; the column above is only hidden meanwhile.
    Pane {
        objectName: "articlePane"
        anchors.fill: parent
        visible: root.articleOpen
        padding: 0
        font.family: "Inter"
        background: Item {}

        ArticleView {
            anchors.fill: parent
            home: root.home
        }
    }
}
