// The rider's start screen: what to ride next. A scrolling column of sections fed by the
// home, training and shell-status backends (the hero ride, notices that need the rider, the
// rider's progress, today's training, news, scheduled rides, challenges and recent rides, top
// rated rides not yet ridden); each section fills in when its data arrives and hides while it
// has nothing to show. Every ride is one click from its start page, and a news post is read in
// place: the column is only hidden meanwhile, so Back finds it at the same scroll position.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import velorinox 1.0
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
    readonly property var recentRides: listOf(home ? home.recentRides : undefined)
    readonly property var challenges: listOf(home ? home.challenges : undefined)
    readonly property var posts: listOf(home ? home.posts : undefined)
    readonly property bool loaded: home ? home.loaded === true : false
    readonly property bool hasRides: recentRides.length > 0
    readonly property var scheduledRides: listOf(home ? home.scheduledRides : undefined)
    readonly property var topRatedNotDone: listOf(home ? home.topRatedNotDone : undefined)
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
    readonly property color faintText: ink(0.45)
    readonly property color surface: ink(0.045)
    readonly property color hairline: ink(0.09)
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
    function listOf(value) {
        return value && value.length !== undefined ? value : []
    }
    function textOf(map, key) {
        const value = map ? map[key] : undefined
        return value === undefined || value === null ? "" : String(value)
    }
    function present(value) {
        return value !== undefined && value !== null
    }
    function numberOf(value) {
        const n = Number(value)
        return value === null || value === undefined || !isFinite(n) ? 0 : n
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
        return numberOf(n).toLocaleString(Qt.locale(), "f", 0)
    }
    function ridersOnlineText() {
        if (!status)
            return ""
        const online = numberOf(status.ridersOnline)
        let text = online === 1 ? qsTr("1 rider online") : qsTr("%1 riders online").arg(online)
        const riding = numberOf(status.ridersRiding)
        if (riding > 0)
            text += separator + qsTr("%1 riding now").arg(riding)
        return text
    }
    readonly property bool ridersOnlineShown: status !== null && numberOf(status.ridersOnline) > 0
    function greeting() {
        const name = home ? textOf(home, "riderName") : ""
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

    // ---- Progress texts, from the service's figures alone.

    readonly property bool hasNextLevel: present(level.nextIndex)
    readonly property int starsPerLevel: numberOf(level.starsPerLevel) > 0 ? numberOf(level.starsPerLevel) : 5
    readonly property int stars: numberOf(level.stars)

    function roundedCount(value) {
        return Math.floor(numberOf(value) + 0.5)
    }
    function starRow() {
        return stars > 0 ? "\u2605".repeat(stars) + "\u2606".repeat(Math.max(0, starsPerLevel - stars)) : ""
    }
    // The service's colour only when it is one: a text that is none takes the line's own.
    function safeColor(text, fallback) {
        const value = textOf({ v: text }, "v")
        return /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(value) ? value : String(fallback)
    }
    function progressLine() {
        if (!hasNextLevel)
            return qsTr("The highest level \u2014 the equivalent of riding our entire catalogue.")
        const levelPart = qsTr("<b>%1</b> to <font color=\"%2\"><b>%3</b></font>")
                              .arg(fmt(level.toNextLevel)).arg(safeColor(level.nextColor, pal.windowText))
                              .arg(StyledText.escaped(levelName(level.nextIndex)))
        if (!present(level.stars) || stars >= starsPerLevel)
            return levelPart
        //: The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.
        return qsTr("<b>%1</b> Ring(s) to the next star", "", roundedCount(level.toNextStar))
                   .arg(fmt(level.toNextStar)) + " \u00b7 " + levelPart
    }
    function weekLine() {
        //: The rider level tile: Rings earned this week; %1 is the count with digit grouping.
        let text = qsTr("This week: %1 Ring(s)", "", roundedCount(level.thisWeek)).arg(fmt(level.thisWeek))
        if (present(level.weekDeltaPct)) {
            const delta = numberOf(level.weekDeltaPct)
            text += "  " + qsTr("%1 %2% vs last week").arg(delta >= 0 ? "\u25B2" : "\u25BC").arg(Math.abs(delta))
        }
        if (!hasNextLevel)
            return text
        const next = levelName(level.nextIndex)
        if (present(level.etaRides))
            //: %1 is the next level's name.
            return text + " \u00b7 " + qsTr("At your recent pace: %1 in about %n ride(s)", "", numberOf(level.etaRides)).arg(next)
        if (present(level.etaWeeks)) {
            const weeks = numberOf(level.etaWeeks)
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
        return qsTr("<font size=\"5\" color=\"%4\"><b>%1</b></font> of %2 rides completed \u00b7 <b>%3%</b>")
                   .arg(fmt(explorer.completed)).arg(fmt(explorer.available)).arg(pct).arg(String(explorerColor))
    }

    // ---- Training texts.

    function planLine() {
        const week = numberOf(myPlan.currentWeek) || 1
        const weeks = numberOf(myPlan.weeks) || 1
        return textOf(myPlan, "name") + separator + qsTr("Week %1 of %2").arg(week).arg(weeks) + separator
               + qsTr("%1 of %2 sessions done").arg(numberOf(myPlan.done)).arg(numberOf(myPlan.total))
    }
    // The texts of those keys of the map that are there, joined.
    function joinedTexts(map, keys, transform) {
        const texts = []
        for (const key of keys) {
            const text = textOf(map, key)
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
        const rating = textOf(ride, "ratingText")
        if (rating.length > 0)
            line += separator + "<font color=\"#f59f00\">\u2605</font> " + StyledText.escaped(rating)
        return line
    }
    function recentFacts(ride) {
        // An empty text keeps its place: the line keeps its shape.
        const facts = []
        for (const key of ["dateText", "durationText", "distanceText", "elevationText"])
            facts.push(textOf(ride, key))
        if (numberOf(ride.avgPwr) > 0)
            facts.push(qsTr("%1 W").arg(numberOf(ride.avgPwr)))
        return facts.join(separator)
    }
    function heroTag() {
        const reason = textOf(heroRide, "reason")
        let tag = reason === "scheduled" ? qsTr("Up next") : reason === "new" ? qsTr("New ride")
                                                                              : qsTr("Top rated, not ridden yet")
        tag = tag.toUpperCase()
        const release = textOf(heroRide, "releaseText")
        if (reason === "new" && release.length > 0)
            tag += separator + release.toUpperCase()
        return tag
    }
    function heroFacts() {
        const rating = textOf(heroRide, "ratingText")
        const facts = []
        const add = (value, key) => {
            if (value.length > 0)
                facts.push({ value: value, key: key })
        }
        add(textOf(heroRide, "distanceText"), qsTr("Distance"))
        add(textOf(heroRide, "elevationText"), qsTr("Climbing"))
        add(textOf(heroRide, "etaText"), qsTr("Est. time"))
        add(rating.length > 0 ? "\u2605 " + rating : "", qsTr("Rating"))
        return facts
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
    // The widest pill text, so that uniform pills line up.
    TextMetrics {
        id: pillMetrics
        font.bold: true
        text: "Very Hard 8888"
    }

    // ---- The page's own small components.

    // The quiet button of every action that is not riding.
    component SoftButton: Button {
        id: soft

        property color fill: "transparent"
        readonly property bool coloured: fill.a > 0

        implicitHeight: 34
        leftPadding: 16
        rightPadding: 16
        font.weight: Font.DemiBold

        contentItem: Label {
            text: soft.text
            textFormat: Text.PlainText
            font: soft.font
            color: soft.coloured ? "white" : pal.windowText
            opacity: soft.enabled ? 1.0 : 0.45
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            objectName: "softBackground"
            radius: 10
            border.width: soft.visualFocus ? 2 : 0
            border.color: pal.highlight
            color: soft.coloured ? (soft.pressed ? Qt.darker(soft.fill, 1.15) : soft.hovered ? Qt.lighter(soft.fill, 1.08) : soft.fill)
                                 : root.ink(soft.pressed ? 0.18 : soft.hovered ? 0.13 : 0.08)
        }
    }

    // The title row of a section that stands without a card.
    component SectionHeader: RowLayout {
        id: sectionHeader

        property string title: ""
        property string actionText: ""
        property bool actionExternal: false
        readonly property alias actionHovered: headerArea.containsMouse

        signal actionTriggered()

        Layout.fillWidth: true
        spacing: 12

        Label {
            objectName: "sectionTitle"
            Layout.fillWidth: true
            text: sectionHeader.title
            textFormat: Text.PlainText
            font.pointSize: root.base + 6
            font.weight: Font.DemiBold
            color: pal.windowText
            elide: Text.ElideRight
        }
        Label {
            objectName: "sectionAction"
            visible: sectionHeader.actionText.length > 0
            text: sectionHeader.actionText + (sectionHeader.actionExternal ? "  \u2197" : "  \u2192")
            textFormat: Text.PlainText
            color: pal.highlight
            font.weight: Font.Medium
            font.underline: headerArea.containsMouse

            ToolTip.visible: sectionHeader.actionExternal && headerArea.containsMouse
            ToolTip.delay: 600
            ToolTip.text: qsTr("On the website")

            MouseArea {
                id: headerArea
                objectName: "sectionActionArea"
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: sectionHeader.actionTriggered()
            }
        }
    }

    // A rounded label: a ride's difficulty, a recent ride's Rings.
    component DifficultyPill: Label {
        id: pill

        property string pillText: ""
        property string pillColor: ""
        property string pillTextColor: "white"
        property bool uniform: true
        property string tipText: ""
        property int tipDelay: 400

        visible: pillText.length > 0
        text: pillText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        leftPadding: 10
        rightPadding: 10
        topPadding: 3
        bottomPadding: 3
        font.weight: Font.DemiBold
        color: pillTextColor
        Layout.preferredWidth: uniform ? pillMetrics.width + 20 : implicitWidth

        ToolTip.visible: tipText.length > 0 && pillHover.hovered
        ToolTip.delay: tipDelay
        ToolTip.text: tipText

        HoverHandler {
            id: pillHover
        }
        background: Rectangle {
            radius: height / 2
            color: pill.pillColor.length > 0 ? pill.pillColor : "transparent"
        }
    }

    // A country's flag from the flags provider; it takes no room until its picture is there.
    component Flag: Image {
        id: flag

        property string country: ""
        property real flagHeight: 13

        function flagSource() {
            return country.length > 0 ? "image://flags/" + country : ""
        }

        source: flagSource()
        asynchronous: true
        cache: true
        fillMode: Image.PreserveAspectFit
        visible: status === Image.Ready
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredHeight: flagHeight
        Layout.preferredWidth: visible && sourceSize.height > 0
                               ? Math.floor(flagHeight * sourceSize.width / sourceSize.height + 0.5) : 0

        // The provider fetches a flag it lacks in the background and names it when it lands.
        Connections {
            target: root.home
            ignoreUnknownSignals: true

            function onFlagReady(readyCountry) {
                if (String(readyCountry) !== flag.country)
                    return
                flag.source = ""
                flag.source = Qt.binding(() => flag.flagSource())
            }
        }
    }

    // A catalogue ride on its photo; a tap anywhere opens its start page.
    component RideTile: ColumnLayout {
        id: tile

        // A cell's share of its grid: a short row keeps the columns of a full one.
        property real cellWidth: Infinity

        required property var modelData
        readonly property bool hovered: tileHover.hovered

        objectName: "rideTile"
        Layout.maximumWidth: cellWidth
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        spacing: 4
        // Reached with Tab like a button, and opened with the keys that press one.
        activeFocusOnTab: true
        Keys.onSpacePressed: root.openRide(modelData.rideID)
        Keys.onReturnPressed: root.openRide(modelData.rideID)
        Keys.onEnterPressed: root.openRide(modelData.rideID)

        HoverHandler {
            id: tileHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: root.openRide(tile.modelData.rideID)
        }

        HomeImage {
            objectName: "tilePhoto"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 10 / 16
            cornerRadius: 14
            url: root.textOf(tile.modelData, "imageUrl")
            fullSize: true
            opacity: tile.hovered ? 0.88 : 1.0

            DifficultyPill {
                objectName: "tilePill"
                x: 10
                y: 10
                uniform: false
                pillText: root.textOf(tile.modelData, "difficultyText")
                pillColor: root.textOf(tile.modelData, "difficultyColor")
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.width: tile.activeFocus ? 2 : 0
                border.color: pal.highlight
            }
        }
        Label {
            objectName: "tileName"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: root.textOf(tile.modelData, "rideName")
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
            font.pointSize: root.base + 1
            color: pal.windowText
            elide: Text.ElideRight
        }
        RowLayout {
            objectName: "tilePlace"
            Layout.fillWidth: true
            spacing: 6
            visible: root.textOf(tile.modelData, "country").length > 0

            Flag {
                objectName: "tileFlag"
                flagHeight: 12
                country: root.textOf(tile.modelData, "flagCountry")
            }
            Label {
                Layout.fillWidth: true
                text: root.textOf(tile.modelData, "country")
                textFormat: Text.PlainText
                color: root.mutedText
                font.pointSize: root.base - 1
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: "tileFacts"
            Layout.fillWidth: true
            Layout.topMargin: 2
            textFormat: Text.StyledText
            text: root.rideFacts(tile.modelData)
            color: root.mutedText
            font.pointSize: root.base - 1
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    // A news post: a ride announcement rides, every other post reads in place.
    component PostTile: Rectangle {
        id: post

        // A cell's share of its grid: a short row keeps the columns of a full one.
        property real cellWidth: Infinity

        required property var modelData
        readonly property bool isRide: modelData.isRide === true

        objectName: "postTile"
        Layout.maximumWidth: cellWidth
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        implicitHeight: postColumn.implicitHeight
        radius: 16
        color: root.surface

        TextMetrics {
            id: subtitleMetrics
            font: subtitle.font
            text: "Ag"
        }

        ColumnLayout {
            id: postColumn
            width: parent.width
            spacing: 0

            HomeImage {
                objectName: "postPhoto"
                Layout.fillWidth: true
                Layout.preferredHeight: width * 9 / 16
                cornerRadius: 16
                topCornersOnly: true
                url: root.textOf(post.modelData, "imageUrl")
                fullSize: true

                Label {
                    objectName: "postLabel"
                    x: 12
                    y: 12
                    text: root.textOf(post.modelData, "label").toUpperCase()
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: Font.DemiBold
                    font.pointSize: root.base - 2
                    font.letterSpacing: 0.6
                    leftPadding: 9
                    rightPadding: 9
                    topPadding: 3
                    bottomPadding: 3
                    background: Rectangle {
                        radius: height / 2
                        color: root.textOf(post.modelData, "labelColor") || "#206bc4"
                    }
                }
                DifficultyPill {
                    objectName: "postPill"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 12
                    uniform: false
                    pillText: post.isRide ? root.textOf(post.modelData, "difficultyText") : ""
                    pillColor: root.textOf(post.modelData, "difficultyColor")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 4

                Label {
                    objectName: "postDate"
                    Layout.fillWidth: true
                    text: root.textOf(post.modelData, "dateText")
                    textFormat: Text.PlainText
                    color: root.faintText
                    font.pointSize: root.base - 1
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Flag {
                        objectName: "postFlag"
                        flagHeight: 14
                        country: post.isRide ? root.textOf(post.modelData, "flagCountry") : ""
                    }
                    Label {
                        objectName: "postTitle"
                        Layout.fillWidth: true
                        text: root.textOf(post.modelData, "title")
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        font.pointSize: root.base + 1
                        color: pal.windowText
                        elide: Text.ElideRight
                    }
                }
                Label {
                    id: subtitle
                    objectName: "postSubtitle"
                    Layout.fillWidth: true
                    // Always two lines, so that the cards of a row end level.
                    // Whole pixels: a height a fraction short of two lines would show only one.
                    Layout.preferredHeight: 2 * Math.ceil(subtitleMetrics.height)
                    text: root.textOf(post.modelData, "subtitle")
                    textFormat: Text.PlainText
                    color: root.mutedText
                    font.pointSize: root.base - 1
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignTop
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6

                    Item {
                        Layout.fillWidth: true
                    }
                    PrimaryButton {
                        objectName: "postRide"
                        visible: post.isRide
                        text: qsTr("Ride it")
                        onClicked: root.openRide(post.modelData.rideID)
                    }
                    SoftButton {
                        objectName: "postRead"
                        visible: !post.isRide
                        text: qsTr("Read more")
                        onClicked: {
                            if (root.home)
                                root.home.openArticle(root.textOf(post.modelData, "slug"))
                        }
                    }
                }
            }
        }
    }

    // A progress tile's frame.
    component ProgressTile: Rectangle {
        id: progressTile

        default property alias tileContent: tileColumn.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        implicitHeight: tileColumn.implicitHeight + 40
        radius: 16

        ColumnLayout {
            id: tileColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 22
            anchors.rightMargin: 20
            anchors.topMargin: 20
            spacing: 8
        }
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
                HomeImage {
                    id: hero
                    objectName: "hero"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(340, Math.min(440, content.width * 0.32))
                    visible: root.hasHero
                    cornerRadius: 22
                    url: root.hasHero ? root.textOf(root.heroRide, "imageUrl") : ""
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
                            text: root.greeting()
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.85)
                            font.pointSize: root.base + 1
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                        BusyIndicator {
                            objectName: "heroBusy"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            running: root.home ? root.home.loading === true : false
                            visible: running
                        }
                        Label {
                            objectName: "heroRiders"
                            visible: root.ridersOnlineShown
                            text: root.ridersOnlineText()
                            textFormat: Text.PlainText
                            color: "white"
                            font.pointSize: root.base - 1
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
                            readonly property string reason: root.textOf(root.heroRide, "reason")
                            text: root.heroTag()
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
                            text: root.textOf(root.heroRide, "rideName")
                            textFormat: Text.PlainText
                            color: "white"
                            font.pointSize: root.base + 22
                            font.bold: true
                            font.letterSpacing: -0.8
                            // Two lines would push the tag into the greeting: smaller first, then cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: root.base + 14
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        RowLayout {
                            objectName: "heroPlace"
                            spacing: 8
                            visible: root.textOf(root.heroRide, "country").length > 0

                            Flag {
                                objectName: "heroFlag"
                                flagHeight: 16
                                country: root.textOf(root.heroRide, "flagCountry")
                            }
                            Label {
                                text: root.textOf(root.heroRide, "country")
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.8)
                                font.pointSize: root.base + 2
                            }
                        }
                        RowLayout {
                            objectName: "heroFacts"
                            Layout.topMargin: 14
                            spacing: 34

                            Repeater {
                                model: root.heroFacts()

                                ColumnLayout {
                                    required property var modelData
                                    objectName: "heroFact"
                                    spacing: 0

                                    Label {
                                        objectName: "factValue"
                                        text: parent.modelData.value
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.pointSize: root.base + 9
                                        font.weight: Font.DemiBold
                                    }
                                    Label {
                                        objectName: "factKey"
                                        text: parent.modelData.key
                                        textFormat: Text.PlainText
                                        color: Qt.rgba(1, 1, 1, 0.65)
                                        font.pointSize: root.base - 1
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
                                text: qsTr("Ride it")
                                onClicked: root.openRide(root.heroRide.rideID)
                            }
                            DifficultyPill {
                                objectName: "heroPill"
                                uniform: false
                                pillText: root.textOf(root.heroRide, "difficultyText")
                                pillColor: root.textOf(root.heroRide, "difficultyColor")
                            }
                        }
                    }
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
                ColumnLayout {
                    objectName: "progressSection"
                    Layout.fillWidth: true
                    visible: root.hasLevel || root.hasExplorer
                    spacing: 16

                    SectionHeader {
                        objectName: "progressHeader"
                        title: qsTr("Your progress")
                        actionText: qsTr("Your dashboard")
                        actionExternal: true
                        onActionTriggered: root.openUrl(VelorinWebsite.link("/dashboard"))
                    }
                    GridLayout {
                        id: progressGrid
                        objectName: "progressGrid"
                        readonly property bool sideBySide: content.width >= 760 && root.hasLevel && root.hasExplorer
                        Layout.fillWidth: true
                        columns: sideBySide ? 2 : 1
                        columnSpacing: 24
                        rowSpacing: 24

                        ProgressTile {
                            objectName: "levelTile"
                            visible: root.hasLevel
                            Layout.fillHeight: progressGrid.sideBySide
                            color: Qt.rgba(root.levelColor.r, root.levelColor.g, root.levelColor.b, 0.10)

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 10

                                ColumnLayout {
                                    spacing: 6

                                    Label {
                                        text: qsTr("RIDER LEVEL")
                                        color: root.levelColor
                                        font.weight: Font.DemiBold
                                        font.letterSpacing: 1
                                        font.pointSize: root.base - 2
                                    }
                                    RowLayout {
                                        spacing: 8

                                        Rectangle {
                                            objectName: "levelBadge"
                                            implicitWidth: badgeRow.implicitWidth + 26
                                            implicitHeight: badgeRow.implicitHeight + 8
                                            radius: height / 2
                                            color: root.levelColor

                                            Row {
                                                id: badgeRow
                                                anchors.centerIn: parent
                                                spacing: 6
                                                readonly property color ink: root.textOf(root.level, "textColor") || "white"

                                                Label {
                                                    objectName: "levelIcon"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    visible: text.length > 0
                                                    text: root.textOf(root.level, "iconGlyph")
                                                    textFormat: Text.PlainText
                                                    font.family: "tabler-icons"
                                                    font.pointSize: root.base + 3
                                                    color: badgeRow.ink
                                                }
                                                Label {
                                                    objectName: "levelName"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: root.levelName(root.level.index).toUpperCase()
                                                    textFormat: Text.PlainText
                                                    font.bold: true
                                                    font.pointSize: root.base + 2
                                                    color: badgeRow.ink
                                                }
                                            }
                                        }
                                        Label {
                                            objectName: "levelStars"
                                            visible: root.stars > 0
                                            text: root.starRow()
                                            textFormat: Text.PlainText
                                            color: root.levelColor
                                            font.pointSize: root.base + 3
                                        }
                                        // The circled i drawn here: the bundled faces lack the sign's glyph.
                                        Rectangle {
                                            objectName: "levelHelp"
                                            implicitWidth: Math.round(helpLetter.implicitHeight * 1.1)
                                            implicitHeight: implicitWidth
                                            radius: width / 2
                                            color: "transparent"
                                            border.width: 1.5
                                            border.color: root.mutedText
                                            ToolTip.visible: helpHover.hovered
                                            ToolTip.delay: 300
                                            ToolTip.text: root.levelHelp()

                                            Label {
                                                id: helpLetter
                                                anchors.centerIn: parent
                                                text: "i"
                                                color: root.mutedText
                                                font.bold: true
                                                font.pointSize: root.base - 2
                                            }
                                            HoverHandler {
                                                id: helpHover
                                            }
                                        }
                                    }
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                                RowLayout {
                                    Layout.alignment: Qt.AlignTop
                                    spacing: 6

                                    Label {
                                        objectName: "levelRings"
                                        text: root.fmt(root.level.rings)
                                        textFormat: Text.PlainText
                                        color: pal.windowText
                                        font.weight: Font.Light
                                        font.pointSize: root.base + 14
                                    }
                                    Label {
                                        Layout.alignment: Qt.AlignBottom
                                        Layout.bottomMargin: 6
                                        text: qsTr("RINGS")
                                        color: root.mutedText
                                        font.weight: Font.DemiBold
                                        font.pointSize: root.base - 2
                                    }
                                }
                            }
                            ProgressStrip {
                                objectName: "levelBar"
                                Layout.fillWidth: true
                                visible: root.hasNextLevel
                                fillColor: root.levelColor
                                progress: Math.max(0, Math.min(100, root.numberOf(root.level.starPct))) / 100
                            }
                            Label {
                                objectName: "levelProgress"
                                Layout.fillWidth: true
                                textFormat: Text.StyledText
                                text: root.progressLine()
                                wrapMode: Text.WordWrap
                                color: pal.windowText
                            }
                            Label {
                                objectName: "levelWeek"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: root.weekLine()
                                wrapMode: Text.WordWrap
                                color: root.mutedText
                            }
                        }
                        ProgressTile {
                            objectName: "explorerTile"
                            visible: root.hasExplorer
                            Layout.fillHeight: progressGrid.sideBySide
                            color: Qt.rgba(0.259, 0.600, 0.882, 0.10)

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12

                                Shape {
                                    objectName: "compass"
                                    Layout.preferredWidth: 36
                                    Layout.preferredHeight: 36
                                    Layout.alignment: Qt.AlignVCenter
                                    antialiasing: true
                                    layer.enabled: true
                                    layer.samples: 4

                                    ShapePath {
                                        strokeColor: root.explorerColor
                                        strokeWidth: 2
                                        fillColor: "transparent"
                                        capStyle: ShapePath.RoundCap
                                        joinStyle: ShapePath.RoundJoin
                                        scale: Qt.size(1.5, 1.5)

                                        PathSvg {
                                            path: "M8 16l2 -6l6 -2l-2 6l-6 2 M12 3a9 9 0 0 1 0 18a9 9 0 0 1 0 -18 M12 3l0 2 M12 19l0 2 M3 12l2 0 M19 12l2 0"
                                        }
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 4

                                    Label {
                                        text: qsTr("EXPLORER")
                                        color: root.explorerColor
                                        font.weight: Font.DemiBold
                                        font.letterSpacing: 1
                                        font.pointSize: root.base - 2
                                    }
                                    Label {
                                        objectName: "explorerLine"
                                        Layout.fillWidth: true
                                        textFormat: Text.StyledText
                                        text: root.explorerLine()
                                        wrapMode: Text.WordWrap
                                        color: root.mutedText
                                    }
                                }
                                SoftButton {
                                    objectName: "notRiddenYet"
                                    Layout.alignment: Qt.AlignTop
                                    visible: root.numberOf(root.explorer.completed) < root.numberOf(root.explorer.available)
                                    fill: root.explorerColor
                                    text: qsTr("Not ridden yet \u2192")
                                    onClicked: root.ridesRequested("topRated")
                                }
                            }
                            Item {
                                id: explorerBar
                                objectName: "explorerBar"
                                Layout.fillWidth: true
                                implicitHeight: 8

                                ProgressStrip {
                                    objectName: "explorerStrip"
                                    anchors.fill: parent
                                    fillColor: root.explorerColor
                                    progress: Math.max(0, Math.min(100, root.numberOf(root.explorer.pct))) / 100
                                }
                                Repeater {
                                    model: [25, 50, 75]

                                    Rectangle {
                                        required property int modelData
                                        objectName: "explorerDivider"
                                        x: explorerBar.width * modelData / 100 - 1
                                        width: 2
                                        height: explorerBar.height
                                        color: Qt.rgba(pal.window.r, pal.window.g, pal.window.b, 0.8)
                                    }
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 0

                                Repeater {
                                    model: ["0%", "25%", "50%", "75%", "100%"]

                                    Label {
                                        required property string modelData
                                        required property int index
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 1
                                        text: modelData
                                        textFormat: Text.PlainText
                                        horizontalAlignment: index === 0 ? Text.AlignLeft : index === 4 ? Text.AlignRight : Text.AlignHCenter
                                        color: root.mutedText
                                        font.pointSize: root.base - 3
                                    }
                                }
                            }
                        }
                    }
                }

                // 7. Today's (or the next) session of the rider's plan.
                HomeCard {
                    id: trainingCard
                    objectName: "trainingCard"
                    Layout.fillWidth: true
                    visible: root.onPlan
                    title: root.hasNextSession && root.nextSession.isToday === true ? qsTr("Today's training")
                                                                                     : qsTr("Your training")
                    actionText: qsTr("My training")
                    onActionTriggered: root.trainingRequested()

                    Label {
                        objectName: "planLine"
                        Layout.fillWidth: true
                        text: root.planLine()
                        textFormat: Text.PlainText
                        color: root.mutedText
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        objectName: "sessionRow"
                        Layout.fillWidth: true
                        visible: root.hasNextSession
                        spacing: 20

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 2

                            Label {
                                objectName: "sessionDay"
                                Layout.fillWidth: true
                                text: root.nextSession.isToday === true ? qsTr("Today")
                                                                        : qsTr("Next \u2014 %1").arg(root.textOf(root.nextSession, "dayText"))
                                textFormat: Text.PlainText
                                font.weight: Font.DemiBold
                                color: root.mutedText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "sessionName"
                                Layout.fillWidth: true
                                text: root.textOf(root.nextSession, "name")
                                textFormat: Text.PlainText
                                font.weight: Font.DemiBold
                                font.pointSize: root.base + 5
                                color: pal.windowText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "sessionFacts"
                                Layout.fillWidth: true
                                text: root.sessionFacts()
                                textFormat: Text.PlainText
                                color: root.mutedText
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
                            powerSamples: root.listOf(root.nextSession.samples)
                            maxPowerWatts: root.numberOf(root.nextSession.maxPower) || 1
                            workoutDurationSeconds: root.numberOf(root.nextSession.graphSeconds) || 1
                            ftp: root.training ? root.numberOf(root.training.ftp) || 200 : 200
                            ftpLineColor: pal.mid
                        }
                        PrimaryButton {
                            objectName: "chooseRide"
                            Layout.preferredWidth: 160
                            Layout.alignment: Qt.AlignVCenter
                            text: qsTr("Choose a Ride")
                            enabled: root.training !== null && root.textOf(root.nextSession, "key").length > 0
                            onClicked: root.training.rideSession(root.nextSession.userSessionID)
                        }
                    }
                    Label {
                        objectName: "nothingScheduled"
                        Layout.fillWidth: true
                        visible: !root.hasNextSession
                        text: qsTr("Nothing scheduled ahead \u2014 open My training to see your plan.")
                        color: root.mutedText
                        wrapMode: Text.WordWrap
                    }
                }

                // 8. The newest posts.
                ColumnLayout {
                    objectName: "newsSection"
                    Layout.fillWidth: true
                    visible: root.posts.length > 0
                    spacing: 16

                    SectionHeader {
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

                            PostTile {
                                cellWidth: root.cellWidthOf(newsGrid)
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

                    SectionHeader {
                        objectName: "upNextHeader"
                        readonly property int count: root.home ? root.numberOf(root.home.scheduledCount) : 0
                        title: qsTr("Up next")
                        actionText: count > 1 ? qsTr("All %1 scheduled rides").arg(count) : ""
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

                            RideTile {
                                cellWidth: root.cellWidthOf(upNextGrid)
                            }
                        }
                    }
                }

                // 10. Challenges beside the recent rides.
                GridLayout {
                    objectName: "challengesAndRides"
                    Layout.fillWidth: true
                    visible: root.challenges.length > 0 || root.hasRides
                    columns: root.wide && root.challenges.length > 0 && root.hasRides ? 2 : 1
                    columnSpacing: 24
                    rowSpacing: 24

                    HomeCard {
                        objectName: "challengesCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 0
                        Layout.alignment: Qt.AlignTop
                        visible: root.challenges.length > 0
                        title: qsTr("Your challenges")
                        actionText: qsTr("All challenges")
                        onActionTriggered: root.challengesRequested(0)

                        Repeater {
                            objectName: "homeChallenges"
                            model: root.challenges

                            ColumnLayout {
                                id: challengeBlock
                                required property var modelData
                                required property int index
                                readonly property int done: root.numberOf(modelData.doneRides)
                                readonly property int total: root.numberOf(modelData.totalRides)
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
                                    color: root.hairline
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
                                            url: root.textOf(challengeBlock.modelData, "imageUrl")
                                        }
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 0
                                        spacing: 6

                                        Label {
                                            objectName: "challengeName"
                                            Layout.fillWidth: true
                                            text: root.textOf(challengeBlock.modelData, "name")
                                            textFormat: Text.PlainText
                                            color: pal.windowText
                                            font.weight: Font.DemiBold
                                            font.pointSize: root.base + 1
                                            elide: Text.ElideRight

                                            MouseArea {
                                                anchors.fill: parent
                                                cursorShape: Qt.PointingHandCursor
                                                onClicked: root.challengesRequested(root.numberOf(challengeBlock.modelData.challengeID))
                                            }
                                        }
                                        ProgressStrip {
                                            objectName: "challengeBar"
                                            Layout.fillWidth: true
                                            progress: challengeBlock.fraction
                                            fillColor: challengeBlock.badge ? "#2fb344" : pal.highlight
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true

                                            Label {
                                                objectName: "challengeStatus"
                                                Layout.fillWidth: true
                                                text: challengeBlock.badge ? qsTr("\u2713 Badge earned")
                                                                           : qsTr("%1 of %2 rides").arg(challengeBlock.done).arg(challengeBlock.total)
                                                textFormat: Text.PlainText
                                                color: challengeBlock.badge ? "#2fb344" : root.mutedText
                                                font.pointSize: root.base - 1
                                                elide: Text.ElideRight
                                            }
                                            Label {
                                                objectName: "challengeDays"
                                                readonly property int days: root.numberOf(challengeBlock.modelData.daysLeft)
                                                text: days === 1 ? qsTr("1 day left") : qsTr("%1 days left").arg(days)
                                                textFormat: Text.PlainText
                                                color: root.mutedText
                                                font.pointSize: root.base - 1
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
                        visible: root.hasRides
                        title: qsTr("Recent rides")
                        actionText: qsTr("All activities")
                        actionExternal: true
                        onActionTriggered: root.openUrl(VelorinWebsite.link("/user_rides"))

                        Repeater {
                            objectName: "homeRecentRides"
                            model: root.recentRides

                            ColumnLayout {
                                id: rideBlock
                                required property var modelData
                                required property int index
                                readonly property bool hasRings: root.textOf(modelData, "ringsText").length > 0

                                objectName: "recentRide"
                                Layout.fillWidth: true
                                spacing: 0

                                Rectangle {
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 12
                                    implicitHeight: 1
                                    visible: rideBlock.index > 0
                                    color: root.hairline
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 14

                                    HomeImage {
                                        objectName: "recentPhoto"
                                        Layout.preferredWidth: 84
                                        Layout.preferredHeight: 56
                                        cornerRadius: 10
                                        url: root.textOf(rideBlock.modelData, "imageUrl")
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 0
                                        spacing: 3

                                        Label {
                                            objectName: "recentName"
                                            Layout.fillWidth: true
                                            text: root.textOf(rideBlock.modelData, "rideName")
                                            textFormat: Text.PlainText
                                            color: pal.windowText
                                            font.weight: Font.DemiBold
                                            elide: Text.ElideRight
                                        }
                                        Label {
                                            objectName: "recentFacts"
                                            Layout.fillWidth: true
                                            text: root.recentFacts(rideBlock.modelData)
                                            textFormat: Text.PlainText
                                            color: root.mutedText
                                            font.pointSize: root.base - 1
                                            elide: Text.ElideRight
                                        }
                                    }
                                    DifficultyPill {
                                        objectName: "ringsPill"
                                        uniform: false
                                        pillText: root.textOf(rideBlock.modelData, rideBlock.hasRings ? "ringsText" : "difficultyText")
                                        pillColor: root.textOf(rideBlock.modelData, rideBlock.hasRings ? "ringsColor" : "difficultyColor")
                                        pillTextColor: rideBlock.hasRings ? root.textOf(rideBlock.modelData, "ringsTextColor") || "white"
                                                                          : "white"
                                        tipText: rideBlock.hasRings ? root.textOf(rideBlock.modelData, "ringsTierText") : ""
                                    }
                                    RideFlagButton {
                                        objectName: "activityLink"
                                        kind: "website"
                                        size: 24
                                        offColor: pal.windowText
                                        visible: root.textOf(rideBlock.modelData, "activityUrl").length > 0
                                        onClicked: root.openUrl(root.textOf(rideBlock.modelData, "activityUrl"))
                                    }
                                    PrimaryButton {
                                        objectName: "rideAgain"
                                        text: qsTr("Ride again")
                                        onClicked: {
                                            if (root.home)
                                                root.home.rideAgain(rideBlock.modelData.rideID)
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

                // 11. Top rated rides the rider has not done.
                ColumnLayout {
                    objectName: "topRatedSection"
                    Layout.fillWidth: true
                    visible: root.topRatedCards.length > 0
                    spacing: 16

                    SectionHeader {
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

                            RideTile {
                                cellWidth: root.cellWidthOf(topRatedGrid)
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
