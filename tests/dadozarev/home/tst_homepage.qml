import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "homesupport.js" as Rows

// The home page over fakes of its three backends: activation, the width rules, the sections'
// rules of showing, their texts and forms, what each control calls, and the article pane.
PageTestCase {
    id: test
    name: "HomePage"
    visible: true
    width: 1600
    height: 1000

    Item {
        id: holder
        width: 1600
        height: 1000
    }

    Component {
        id: homeFake
        FakeHomeBackend {}
    }
    Component {
        id: trainingFake
        FakeTrainingBackend {}
    }
    Component {
        id: statusFake
        FakeShellStatus {}
    }

    property var made: []
    property var home: null
    property var training: null
    property var status: null
    readonly property string sep: "  \u00b7  "

    // A page over fresh fakes (those named, all three unless told), with the fakes' members
    // set before the page is made.
    function make(width, values, names, pageProperties) {
        home = homeFake.createObject(test)
        training = trainingFake.createObject(test)
        status = statusFake.createObject(test)
        made.push(home, training, status)
        const v = values || {}
        for (const key in v.home || {})
            home[key] = v.home[key]
        for (const key in v.training || {})
            training[key] = v.training[key]
        for (const key in v.status || {})
            status[key] = v.status[key]
        const context = {}
        const wanted = names || ["homeBackend", "trainingBackend", "shellStatus"]
        if (wanted.indexOf("homeBackend") >= 0)
            context.homeBackend = home
        if (wanted.indexOf("trainingBackend") >= 0)
            context.trainingBackend = training
        if (wanted.indexOf("shellStatus") >= 0)
            context.shellStatus = status
        const page = PageHarness.createPage(PageHarness.document("HomePage.qml"), holder,
                                            Object.assign({ width: width || 1264, height: 1000 }, pageProperties || {}),
                                            context)
        verify(page)
        made.push(page)
        waitForRendering(page)
        return page
    }
    function item(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }
    function all(parent, name) {
        const found = []
        const walk = (node) => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(parent)
        return found
    }
    function shown(parent, name) {
        return all(parent, name).filter(one => one.visible)
    }

    function cleanupPage() {
        for (const one of made.reverse())
            one.destroy()
        made = []
        home = training = status = null
        PageHarness.setTheme("light")
    }

    // ---- Frame

    function test_activationReachesBothBackends() {
        const page = make()
        compare(home.callsOf("setActive"), [false])
        compare(training.callsOf("setHomeActive"), ["false"])
        page.active = true
        page.active = false
        page.active = true
        compare(home.callsOf("setActive"), [false, true, false, true])
        compare(training.callsOf("setHomeActive"), ["false", "true", "false", "true"])

        // Made on screen: the backends hear so at once, and never that it is hidden.
        make(1264, {}, undefined, { active: true })
        verify(home.callsOf("setActive").length > 0)
        compare(home.callsOf("setActive").indexOf(false), -1)
        verify(training.callsOf("setHomeActive").length > 0)
        compare(training.callsOf("setHomeActive").indexOf("false"), -1)
    }

    function test_withoutBackendsOnlyTheGreeting() {
        const page = make(1264, {}, [])
        compare(item(page, "greeting").text, "Welcome back")
        verify(item(page, "greeting").visible)
        verify(!item(page, "greetingBusy").visible)
        verify(!item(page, "greetingRiders").visible)
        for (const name of ["hero", "uploadsNotice", "failedNotice", "welcomeCard", "progressSection",
                            "trainingCard", "newsSection", "upNextSection", "challengesAndRides",
                            "topRatedSection", "articlePane"])
            verify(!item(page, name).visible, name)
        page.active = true
    }

    function test_widthRules_data() {
        return [
            { tag: "1099 is narrow", page: 1163, column: 1099, wide: false, columns: 2 },
            { tag: "1100 is wide", page: 1164, column: 1100, wide: true, columns: 4 },
            { tag: "1464 reaches 1400", page: 1464, column: 1400, wide: true, columns: 4 },
            { tag: "wider stays 1400, centred", page: 1600, column: 1400, wide: true, columns: 4 },
        ]
    }
    function test_widthRules(data) {
        const page = make(data.page)
        const column = item(page, "homeContent")
        compare(column.width, data.column)
        compare(column.x, (data.page - data.column) / 2)
        compare(page.wide, data.wide)
        compare(page.cardColumns, data.columns)
    }

    function test_closingAnArticleKeepsTheScrollPosition() {
        const posts = []
        for (let i = 0; i < 9; ++i)
            posts.push(Rows.post({ slug: "post-" + i, title: "Post " + i }))
        const page = make(1264, { home: { loaded: true, posts: posts, recentRides: [Rows.recentRide()],
                                          scheduledRides: Rows.rides([5, 6]), topRatedNotDone: Rows.rides([7, 8]) } })
        const flick = item(page, "homeScroll").contentItem
        tryVerify(() => flick.contentHeight > page.height)
        flick.contentY = flick.contentHeight - flick.height
        const bottom = flick.contentY
        verify(bottom > 0)
        home.openArticle("post-8")
        verify(item(page, "articlePane").visible)
        verify(!item(page, "homeScroll").visible)
        home.closeArticle()
        verify(item(page, "homeScroll").visible)
        compare(flick.contentY, bottom)
    }

    // ---- Hero

    function test_heroSize_data() {
        return [
            { tag: "900 keeps 340", page: 964, height: 340, block: 648 },
            { tag: "1000", page: 1064, height: 340, block: 720 },
            { tag: "1200 is 32 %", page: 1264, height: 384, block: 864 },
            { tag: "1400 caps at 440 and 900", page: 1464, height: 440, block: 900 },
        ]
    }
    function test_heroSize(data) {
        const page = make(data.page, { home: { heroRide: Rows.hero() } })
        const hero = item(page, "hero")
        verify(hero.visible)
        verify(!item(page, "greetingRow").visible)
        compare(hero.height, data.height)
        compare(item(page, "heroBlock").width, data.block)
    }

    function test_heroTag_data() {
        return [
            { tag: "new with a date", hero: { reason: "new", releaseText: "9 Nov" }, text: "NEW RIDE  \u00b7  9 NOV",
              fill: "#2fb344", ink: "#ffffff" },
            { tag: "new without a date", hero: { reason: "new", releaseText: "" }, text: "NEW RIDE",
              fill: "#2fb344", ink: "#ffffff" },
            { tag: "scheduled", hero: { reason: "scheduled" }, text: "UP NEXT", fill: "#206bc4", ink: "#ffffff" },
            { tag: "top rated", hero: { reason: "topRated" }, text: "TOP RATED, NOT RIDDEN YET",
              fill: "#f5c542", ink: "#1d273b" },
            { tag: "no reason", hero: { reason: undefined }, text: "TOP RATED, NOT RIDDEN YET",
              fill: "#f5c542", ink: "#ffffff" },
        ]
    }
    function test_heroTag(data) {
        const page = make(1264, { home: { heroRide: Rows.hero(data.hero) } })
        const tag = item(page, "heroTag")
        compare(tag.text, data.text)
        verify(Qt.colorEqual(tag.background.color, data.fill))
        verify(Qt.colorEqual(tag.color, data.ink))
    }

    function test_heroFacts_data() {
        return [
            { tag: "all four", hero: {}, values: ["24.0 km", "1,800 m", "~1:30", "\u2605 4.63"],
              keys: ["Distance", "Climbing", "Est. time", "Rating"] },
            { tag: "no rating", hero: { ratingText: "" }, values: ["24.0 km", "1,800 m", "~1:30"],
              keys: ["Distance", "Climbing", "Est. time"] },
            { tag: "no estimate, no rating", hero: { ratingText: "", etaText: "" }, values: ["24.0 km", "1,800 m"],
              keys: ["Distance", "Climbing"] },
        ]
    }
    function test_heroFacts(data) {
        const page = make(1264, { home: { heroRide: Rows.hero(data.hero) } })
        const facts = all(item(page, "heroFacts"), "heroFact")
        compare(facts.map(f => findChild(f, "factValue").text), data.values)
        compare(facts.map(f => findChild(f, "factKey").text), data.keys)
    }

    function test_heroLongNameShrinksThenElides() {
        const page = make(1264, { home: { heroRide: Rows.hero({ rideName: "Col du Galibier" }) } })
        const name = item(page, "heroName")
        const base = Qt.application.font.pointSize
        fuzzyCompare(name.fontInfo.pointSize, base + 22, 0.5)
        verify(!name.truncated)
        home.heroRide = Rows.hero({ rideName: "Col du Galibier par le Col du Télégraphe et Valloire" })
        waitForRendering(page)
        verify(name.fontInfo.pointSize < base + 21)
        verify(name.fontInfo.pointSize >= base + 13.5)
        compare(name.lineCount, 1)
        home.heroRide = Rows.hero({ rideName: "Col du Galibier par le Col du Télégraphe, Valloire, Saint-Michel-de-Maurienne et le Lautaret, aller et retour" })
        waitForRendering(page)
        fuzzyCompare(name.fontInfo.pointSize, base + 14, 0.5)
        verify(name.truncated)
    }

    function test_heroRideItAndPlace() {
        const page = make(1264, { home: { heroRide: Rows.hero({ rideID: 31 }), riderName: "Ana" } })
        compare(item(page, "heroGreeting").text, "Welcome back, Ana")
        mouseClick(item(page, "heroRide"))
        compare(home.callsOf("openRide"), [31])
        verify(item(page, "heroPlace").visible)
        verify(item(page, "heroPill").visible)
        home.heroRide = Rows.hero({ country: "", difficultyText: "" })
        verify(!item(page, "heroPlace").visible)
        verify(!item(page, "heroPill").visible)
    }

    function test_ridersOnline_data() {
        return [
            { tag: "alone", online: 1, riding: 0, text: "1 rider online" },
            { tag: "riding", online: 5, riding: 2, text: "5 riders online  \u00b7  2 riding now" },
            { tag: "twelve", online: 12, riding: 3, text: "12 riders online  \u00b7  3 riding now" },
            { tag: "none", online: 0, riding: 0, text: "" },
        ]
    }
    function test_ridersOnline(data) {
        for (const withHero of [true, false]) {
            const page = make(1264, { home: { heroRide: withHero ? Rows.hero() : {} },
                                      status: { ridersOnline: data.online, ridersRiding: data.riding } })
            const label = item(page, withHero ? "heroRiders" : "greetingRiders")
            compare(label.visible, data.text.length > 0)
            if (data.text.length > 0)
                compare(label.text, data.text)
        }
    }

    // ---- Notices

    function test_retryNowWaitsForTheUploadRun() {
        const page = make(1264, { status: { retryUploadsVisible: true } })
        const notice = item(page, "uploadsNotice")
        verify(notice.visible)
        const retry = item(page, "retryUploads")
        verify(retry.enabled)
        mouseClick(retry)
        compare(status.retries, 1)
        verify(!retry.enabled)
        mouseClick(retry)
        compare(status.retries, 1)
        status.uploadRunEnded(true)
        verify(retry.enabled)
        verify(notice.visible)
        status.uploadRunEnded(false)
        verify(!notice.visible)
    }

    function test_noticesByState_data() {
        return [
            { tag: "before a first load", home: { loading: true }, training: {}, failed: false, welcome: false, busy: true },
            { tag: "never loaded", home: { failed: true }, training: {}, failed: true, welcome: false, busy: false },
            { tag: "loaded, no rides, no plan", home: { loaded: true }, training: {}, failed: false, welcome: true, busy: false },
            { tag: "loaded with rides", home: { loaded: true, recentRides: [Rows.recentRide()] }, training: {},
              failed: false, welcome: false, busy: false },
            { tag: "no rides, on a plan", home: { loaded: true }, training: { myPlan: Rows.plan() },
              failed: false, welcome: false, busy: false },
            { tag: "no rides, plan completed", home: { loaded: true }, training: { myPlan: Rows.plan({ completed: true }) },
              failed: false, welcome: true, busy: false },
        ]
    }
    function test_noticesByState(data) {
        const page = make(1264, { home: data.home, training: data.training })
        compare(item(page, "failedNotice").visible, data.failed)
        compare(item(page, "welcomeCard").visible, data.welcome)
        compare(item(page, "greetingBusy").visible, data.busy)
        if (data.failed) {
            mouseClick(item(page, "tryAgain"))
            compare(home.callsOf("refresh").length, 1)
        }
    }

    function test_welcomeCardBrowsesRides() {
        const page = make(1264, { home: { loaded: true } })
        const browse = []
        page.browseRidesRequested.connect(() => browse.push(true))
        mouseClick(item(page, "browseRides"))
        compare(browse.length, 1)
    }

    // ---- Training card

    function test_trainingCard_data() {
        return [
            { tag: "no plan", plan: {}, session: {}, visible: false },
            { tag: "plan completed", plan: Rows.plan({ completed: true }), session: Rows.session(), visible: false },
            { tag: "today", plan: Rows.plan(), session: Rows.session(), visible: true, title: "Today's training",
              day: "Today", line: "Base Builder  \u00b7  Week 2 of 8  \u00b7  5 of 32 sessions done",
              facts: "Key  \u00b7  Sweet spot  \u00b7  1 h  \u00b7  TSS 62" },
            { tag: "next", plan: Rows.plan(), session: Rows.session({ isToday: false }), visible: true,
              title: "Your training", day: "Next \u2014 Tuesday 3 March" },
            { tag: "nothing ahead", plan: Rows.plan(), session: {}, visible: true, title: "Your training",
              nothing: true },
            { tag: "plan fallbacks", plan: { currentWeek: 0 }, session: Rows.session({ roleText: "", typeName: "" }),
              visible: true, line: "  \u00b7  Week 1 of 1  \u00b7  0 of 0 sessions done", facts: "1 h  \u00b7  TSS 62" },
        ]
    }
    function test_trainingCard(data) {
        const page = make(1264, { training: { myPlan: data.plan, nextSession: data.session } })
        const card = item(page, "trainingCard")
        compare(card.visible, data.visible)
        if (!data.visible)
            return
        if (data.title)
            compare(card.title, data.title)
        if (data.day)
            compare(item(page, "sessionDay").text, data.day)
        if (data.line)
            compare(item(page, "planLine").text, data.line)
        if (data.facts)
            compare(item(page, "sessionFacts").text, data.facts)
        compare(item(page, "sessionRow").visible, !data.nothing)
        compare(item(page, "nothingScheduled").visible, !!data.nothing)
        if (!data.nothing) {
            const graph = item(page, "sessionGraph")
            compare(graph.powerSamples, data.session.samples)
            compare(graph.maxPowerWatts, 180)
            compare(graph.workoutDurationSeconds, 3600)
            compare(graph.ftp, 200)
            verify(!graph.raised)
            compare(graph.height, 70)
        }
    }

    function test_graphFallbacks() {
        const page = make(1264, { training: { myPlan: Rows.plan(), ftp: 250,
                                              nextSession: Rows.session({ samples: undefined, maxPower: 0, graphSeconds: undefined }) } })
        const graph = item(page, "sessionGraph")
        compare(graph.powerSamples, [])
        compare(graph.maxPowerWatts, 1)
        compare(graph.workoutDurationSeconds, 1)
        compare(graph.ftp, 250)
        verify(Qt.colorEqual(graph.ftpLineColor, page.palette.mid))
    }

    function test_chooseARide() {
        const page = make(1264, { training: { myPlan: Rows.plan(), nextSession: Rows.session({ key: "" }) } })
        const choose = item(page, "chooseRide")
        verify(!choose.enabled)
        training.nextSession = Rows.session({ userSessionID: 78 })
        verify(choose.enabled)
        mouseClick(choose)
        compare(training.callsOf("rideSession"), ["78"])
        const asked = []
        page.trainingRequested.connect(() => asked.push(true))
        mouseClick(findChild(item(page, "trainingCard"), "cardAction"))
        compare(asked.length, 1)
    }

    // ---- Progress

    function test_levelLines_data() {
        return [
            { tag: "stars to go", level: {}, progress: "<b>685</b> Rings to the next star \u00b7 <b>3,685</b> to <font color=\"#ae3ec9\"><b>Diamond</b></font>",
              week: "This week: 120 Rings" },
            { tag: "one ring", level: { toNextStar: 1.4, thisWeek: 1 }, progress: "<b>1</b> Ring to the next star \u00b7 <b>3,685</b> to <font color=\"#ae3ec9\"><b>Diamond</b></font>",
              week: "This week: 1 Ring" },
            { tag: "half picks the plural", level: { toNextStar: 1.5, thisWeek: 12230 }, progress: "<b>2</b> Rings to the next star \u00b7 <b>3,685</b> to <font color=\"#ae3ec9\"><b>Diamond</b></font>",
              week: "This week: 12,230 Rings" },
            { tag: "all stars", level: { stars: 5 }, progress: "<b>3,685</b> to <font color=\"#ae3ec9\"><b>Diamond</b></font>" },
            { tag: "highest level", level: { nextIndex: null, etaWeeks: 3 },
              progress: "The highest level \u2014 the equivalent of riding our entire catalogue.", week: "This week: 120 Rings" },
            { tag: "down on last week", level: { weekDeltaPct: -8 }, week: "This week: 120 Rings  \u25BC 8% vs last week" },
            { tag: "level with last week", level: { weekDeltaPct: 0 }, week: "This week: 120 Rings  \u25B2 0% vs last week" },
            { tag: "one ride away", level: { etaRides: 1, etaWeeks: 3 },
              week: "This week: 120 Rings \u00b7 At your recent pace: Diamond in about 1 ride" },
            { tag: "a third of a week", level: { etaWeeks: 0.3 }, week: "This week: 120 Rings \u00b7 At your recent pace: Diamond in about 1 week" },
            { tag: "ten weeks", level: { etaWeeks: 10 }, week: "This week: 120 Rings \u00b7 At your recent pace: Diamond in about 10 weeks" },
            { tag: "ten and a half weeks", level: { etaWeeks: 10.5 }, week: "This week: 120 Rings \u00b7 At your recent pace: Diamond in about 2 months" },
            { tag: "thirty weeks", level: { etaWeeks: 30 }, week: "This week: 120 Rings \u00b7 At your recent pace: Diamond in about 7 months" },
            // The service's colour goes into styled text only when it is one.
            { tag: "a colour that is none", level: { nextColor: "red\"><b>x</b><font color=\"red" },
              progress: "<b>685</b> Rings to the next star \u00b7 <b>3,685</b> to <font color=\"#000000\"><b>Diamond</b></font>" },
        ]
    }
    function test_levelLines(data) {
        const page = make(1264, { home: { level: Rows.level(data.level) } })
        if (data.progress)
            compare(item(page, "levelProgress").text, data.progress.replace("#000000", String(page.palette.windowText)))
        if (data.week)
            compare(item(page, "levelWeek").text, data.week)
    }

    function test_levelBadgeStarsAndBar_data() {
        return [
            { tag: "no stars", level: { stars: 0 }, stars: "", bar: true },
            { tag: "three of five by default", level: { stars: 3, starsPerLevel: undefined }, stars: "\u2605\u2605\u2605\u2606\u2606", bar: true },
            { tag: "top level", level: { nextIndex: null }, stars: "\u2605\u2605\u2606\u2606\u2606", bar: false },
        ]
    }
    function test_levelBadgeStarsAndBar(data) {
        const page = make(1264, { home: { level: Rows.level(data.level) } })
        compare(item(page, "levelName").text, "GOLD")
        compare(item(page, "levelStars").visible, data.stars.length > 0)
        if (data.stars.length > 0)
            compare(item(page, "levelStars").text, data.stars)
        compare(item(page, "levelBar").visible, data.bar)
        compare(item(page, "levelRings").text, "12,315")
    }

    function test_levelHelpListsEveryLevel() {
        const page = make(1264, { home: { level: Rows.level() } })
        const help = item(page, "levelHelp")
        mouseMove(help)
        PageHarness.advance(250)
        verify(!help.ToolTip.toolTip.visible)
        PageHarness.advance(100)
        tryVerify(() => help.ToolTip.toolTip.visible)
        const parts = help.ToolTip.text.split("\n\n")
        compare(parts.length, 2)
        verify(parts[0].endsWith("Each level up to Transcendent has 5 stars."))
        compare(parts[1], "Grey \u00b7 Bronze 100 \u00b7 Silver 500 \u00b7 Gold 2,000 \u00b7 Diamond 7,500 \u00b7 Royal 20,000 \u00b7 "
                          + "Legend 40,000 \u00b7 Immortal 80,000 \u00b7 Transcendent 160,000 \u00b7 Eternal 320,000")
    }

    function test_levelNamesAndFmt() {
        const page = make()
        compare(page.levelName(6), "Legend")
        compare(page.levelName(10), "")
        compare(page.levelName(-1), "")
        compare(page.levelName(undefined), "")
        compare(page.fmt(12230), "12,230")
        compare(page.fmt(undefined), "0")
        compare(page.fmt(null), "0")
    }

    function test_progressTiles_data() {
        return [
            { tag: "759 stacks", page: 823, level: true, explorer: true, columns: 1 },
            { tag: "760 side by side", page: 824, level: true, explorer: true, columns: 2 },
            { tag: "explorer alone spans", page: 1464, level: false, explorer: true, columns: 1 },
        ]
    }
    function test_progressTiles(data) {
        const page = make(data.page, { home: { level: data.level ? Rows.level() : {},
                                               explorer: data.explorer ? { available: 13, completed: 1, pct: 8 } : {} } })
        const grid = item(page, "progressGrid")
        compare(grid.columns, data.columns)
        const explorer = item(page, "explorerTile")
        const levelTile = item(page, "levelTile")
        const column = item(page, "homeContent").width
        if (data.columns === 2) {
            compare(levelTile.width, explorer.width)
            compare(levelTile.height, explorer.height)
            compare(levelTile.width, (column - 24) / 2)
        } else {
            compare(explorer.width, column)
            if (data.level)
                verify(levelTile.y < explorer.y)
        }
    }

    function test_explorer_data() {
        return [
            { tag: "one of thirteen", explorer: { available: 13, completed: 1, pct: 8 }, fill: 0.08, button: true,
              line: "<font size=\"5\" color=\"#4299e1\"><b>1</b></font> of 13 rides completed \u00b7 <b>8%</b>" },
            { tag: "all done, over the top", explorer: { available: 1200, completed: 1200, pct: 130 }, fill: 1, button: false,
              line: "<font size=\"5\" color=\"#4299e1\"><b>1,200</b></font> of 1,200 rides completed \u00b7 <b>130%</b>" },
            // A share that is no number never reaches the styled text.
            { tag: "share as text", explorer: { available: 10, completed: 2, pct: "<b>9</b>" }, fill: 0, button: true,
              line: "<font size=\"5\" color=\"#4299e1\"><b>2</b></font> of 10 rides completed \u00b7 <b>0%</b>" },
        ]
    }
    function test_explorer(data) {
        const page = make(1264, { home: { explorer: data.explorer } })
        compare(item(page, "explorerLine").text, data.line)
        const strip = item(page, "explorerStrip")
        const fill = findChild(strip, "progressFill")
        compare(fill.width, strip.width * data.fill)
        const bar = item(page, "explorerBar")
        const dividers = all(bar, "explorerDivider")
        compare(dividers.map(d => d.x + d.width / 2), [bar.width / 4, bar.width / 2, bar.width * 3 / 4])
        const button = item(page, "notRiddenYet")
        compare(button.visible, data.button)
        if (data.button) {
            const presets = []
            page.ridesRequested.connect(p => presets.push(p))
            mouseClick(button)
            compare(presets, ["topRated"])
        }
    }

    function test_dashboardOpensOnTheWebsite() {
        const page = make(1264, { home: { level: Rows.level() } })
        mouseClick(item(page, "progressHeader").children[1])
        compare(home.callsOf("openUrl").length, 1)
        verify(home.callsOf("openUrl")[0].endsWith("/dashboard"))
    }

    // ---- News

    function test_newsGrid_data() {
        return [
            { tag: "seven wide", page: 1264, count: 7, columns: 3 },
            { tag: "three narrow", page: 964, count: 3, columns: 2 },
        ]
    }
    function test_newsGrid(data) {
        const posts = []
        for (let i = 0; i < data.count; ++i)
            posts.push(Rows.post({ slug: "p" + i, subtitle: i === 1 ? "One two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five twenty-six twenty-seven twenty-eight" : "Short." }))
        const page = make(data.page, { home: { posts: posts } })
        compare(item(page, "newsGrid").columns, data.columns)
        const tiles = all(item(page, "newsGrid"), "postTile")
        compare(tiles.length, data.count)
        // Equal heights whatever the subtitle; a short last row keeps the columns' width.
        for (const tile of tiles) {
            compare(tile.height, tiles[0].height)
            fuzzyCompare(tile.width, tiles[0].width, 1)
        }
        const subtitle = findChild(tiles[1], "postSubtitle")
        tryVerify(() => subtitle.truncated)
        tryCompare(subtitle, "lineCount", 2)
    }

    function test_postForms() {
        const page = make(1264, { home: { posts: [
            Rows.post({ label: "News", slug: "odd-type" }),
            Rows.post({ isRide: true, label: "New ride", labelColor: "#2fb344", rideID: 9, flagCountry: "Switzerland",
                        difficultyText: "Easy 120", difficultyColor: "#2fb344" })] } })
        const tiles = all(item(page, "newsGrid"), "postTile")
        compare(findChild(tiles[0], "postLabel").text, "NEWS")
        verify(findChild(tiles[0], "postRead").visible)
        verify(!findChild(tiles[0], "postRide").visible)
        verify(!findChild(tiles[0], "postPill").visible)
        compare(findChild(tiles[1], "postLabel").text, "NEW RIDE")
        verify(findChild(tiles[1], "postPill").visible)
        tryVerify(() => findChild(tiles[1], "postFlag").visible)
        compare(findChild(tiles[1], "postFlag").width, 21)
        mouseClick(findChild(tiles[1], "postRide"))
        compare(home.callsOf("openRide"), [9])
        mouseClick(findChild(tiles[0], "postRead"))
        compare(home.callsOf("openArticle"), ["odd-type"])
    }

    // A post that names no article (the service left its slug out) offers nothing to read.
    function test_postWithoutArticle() {
        const page = make(1264, { home: { posts: [Rows.post({ label: "News", slug: "" }), Rows.post({ label: "News", slug: "a" })] } })
        const tiles = all(item(page, "newsGrid"), "postTile")
        verify(!findChild(tiles[0], "postRead").enabled)
        verify(findChild(tiles[1], "postRead").enabled)
    }

    // ---- Ride photo cards

    function test_upNext_data() {
        return [
            { tag: "hero first of five, wide", page: 1264, hero: 1, scheduled: [1, 2, 3, 4, 5], count: 5, shown: [2, 3, 4, 5],
              action: "All 5 scheduled rides" },
            { tag: "hero first of five, narrow", page: 964, hero: 1, scheduled: [1, 2, 3, 4, 5], count: 5, shown: [2, 3],
              action: "All 5 scheduled rides" },
            { tag: "only the hero", page: 1264, hero: 1, scheduled: [1], count: 1, shown: [] },
            { tag: "one, not the hero", page: 1264, hero: 9, scheduled: [3], count: 1, shown: [3], action: "" },
            { tag: "no hero, cut to the row", page: 964, hero: 0, scheduled: [1, 2, 3], count: 12, shown: [1, 2],
              action: "All 12 scheduled rides" },
        ]
    }
    function test_upNext(data) {
        const page = make(data.page, { home: { heroRide: data.hero ? Rows.hero({ rideID: data.hero }) : {},
                                               scheduledRides: Rows.rides(data.scheduled), scheduledCount: data.count } })
        const section = item(page, "upNextSection")
        compare(section.visible, data.shown.length > 0)
        if (!section.visible)
            return
        const tiles = all(item(page, "upNextGrid"), "rideTile")
        compare(tiles.map(t => t.modelData.rideID), data.shown)
        // One card a column, however few the row holds.
        const column = item(page, "homeContent").width
        tryVerify(() => Math.abs(tiles[0].width - (column - 20 * (page.cardColumns - 1)) / page.cardColumns) < 1)
        const action = findChild(item(page, "upNextHeader"), "sectionAction")
        compare(action.visible, data.action.length > 0)
        if (data.action.length > 0) {
            compare(action.text, data.action + "  \u2192")
            const presets = []
            page.ridesRequested.connect(p => presets.push(p))
            mouseClick(action)
            compare(presets, ["scheduled"])
        }
    }

    function test_rideTileFacts_data() {
        return [
            { tag: "all", ride: {}, facts: "24.0 km  \u00b7  1,800 m  \u00b7  ~1:30  \u00b7  <font color=\"#f59f00\">\u2605</font> 4.63" },
            { tag: "no estimate, no rating", ride: { etaText: "", ratingText: "" }, facts: "24.0 km  \u00b7  1,800 m" },
            { tag: "rated, no estimate", ride: { etaText: "" }, facts: "24.0 km  \u00b7  1,800 m  \u00b7  <font color=\"#f59f00\">\u2605</font> 4.63" },
            { tag: "outside text escaped", ride: { etaText: "", ratingText: "", distanceText: "<b>2</b> km" },
              facts: "&lt;b&gt;2&lt;/b&gt; km  \u00b7  1,800 m" },
        ]
    }
    function test_rideTileFacts(data) {
        const page = make(1264, { home: { topRatedNotDone: [Rows.ride(Object.assign({ rideID: 4 }, data.ride))] } })
        const tile = all(item(page, "topRatedGrid"), "rideTile")[0]
        compare(findChild(tile, "tileFacts").text, data.facts)
    }

    function test_rideTileTapOpensTheRide() {
        const page = make(1264, { home: { topRatedNotDone: Rows.rides([4, 6]) } })
        const tiles = all(item(page, "topRatedGrid"), "rideTile")
        compare(tiles[0].width, tiles[1].width)
        mouseClick(findChild(tiles[1], "tileName"))
        compare(home.callsOf("openRide"), [6])
        tiles[0].forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(home.callsOf("openRide"), [6, 4])
        mouseMove(findChild(tiles[0], "tilePhoto"))
        tryCompare(findChild(tiles[0], "tilePhoto"), "opacity", 0.88)
        const presets = []
        page.ridesRequested.connect(p => presets.push(p))
        mouseClick(findChild(item(page, "topRatedHeader"), "sectionAction"))
        compare(presets, ["topRated"])
    }

    function test_flagAsksAgainWhenItLands() {
        ignoreWarning(/Failed to get image from provider: image:\/\/flags\/Norway/)
        const page = make(1264, { home: { topRatedNotDone: [Rows.ride({ rideID: 4, country: "Norway", flagCountry: "Norway" })] } })
        const flag = findChild(all(item(page, "topRatedGrid"), "rideTile")[0], "tileFlag")
        tryVerify(() => flag.status !== Image.Loading)
        verify(!flag.visible)
        PageHarness.contextValue(page, "flagShelf").warm("Norway")
        home.flagReady("Sweden")
        wait(0)
        verify(!flag.visible)
        home.flagReady("Norway")
        tryVerify(() => flag.visible)
        // 12 px high, as wide as its picture's sides give.
        tryCompare(flag, "width", 18)
    }

    // ---- Challenges and recent rides

    function test_challengesBesideRecentRides_data() {
        return [
            { tag: "both, 1100", page: 1164, challenges: true, rides: true, columns: 2 },
            { tag: "both, 1099", page: 1163, challenges: true, rides: true, columns: 1 },
            { tag: "rides alone, wide", page: 1464, challenges: false, rides: true, columns: 1 },
            { tag: "neither", page: 1464, challenges: false, rides: false, columns: 1 },
        ]
    }
    function test_challengesBesideRecentRides(data) {
        const page = make(data.page, { home: { challenges: data.challenges ? [Rows.challenge()] : [],
                                               recentRides: data.rides ? [Rows.recentRide()] : [] } })
        const row = item(page, "challengesAndRides")
        compare(row.visible, data.challenges || data.rides)
        compare(row.columns, data.columns)
        const column = item(page, "homeContent").width
        const cards = [item(page, "challengesCard"), item(page, "recentRidesCard")].filter(c => c.visible)
        for (const card of cards)
            compare(card.width, data.columns === 2 ? (column - 24) / 2 : column)
        if (data.columns === 1 && cards.length === 2)
            verify(cards[0].y < cards[1].y)
    }

    function test_challengeBlock_data() {
        return [
            { tag: "seven of ten", row: {}, fill: 0.7, accent: true, status: "7 of 10 rides", days: "15 days left" },
            { tag: "over the top", row: { doneRides: 12 }, fill: 1, accent: true, status: "12 of 10 rides" },
            { tag: "no rides asked", row: { doneRides: 0, totalRides: 0 }, fill: 0, status: "0 of 0 rides" },
            { tag: "badge", row: { hasBadge: true, daysLeft: 1 }, fill: 0.7, accent: false, status: "\u2713 Badge earned",
              days: "1 day left" },
            { tag: "last day", row: { daysLeft: 0 }, days: "0 days left" },
        ]
    }
    function test_challengeBlock(data) {
        const page = make(1264, { home: { challenges: [Rows.challenge(data.row)] } })
        const block = all(item(page, "challengesCard"), "challengeBlock")[0]
        const bar = findChild(block, "challengeBar")
        if (data.fill !== undefined)
            compare(findChild(bar, "progressFill").width, bar.width * data.fill)
        if (data.accent !== undefined)
            verify(Qt.colorEqual(bar.fillColor, data.accent ? page.palette.highlight : "#2fb344"))
        if (data.status)
            compare(findChild(block, "challengeStatus").text, data.status)
        if (data.days)
            compare(findChild(block, "challengeDays").text, data.days)
    }

    function test_challengeNameOpensTheChallenge() {
        const page = make(1264, { home: { challenges: [Rows.challenge(), Rows.challenge({ challengeID: 7, name: "Gravel" })] } })
        const asked = []
        page.challengesRequested.connect(id => asked.push(id))
        const blocks = all(item(page, "challengesCard"), "challengeBlock")
        mouseClick(findChild(blocks[1], "challengeName"))
        mouseClick(findChild(blocks[0], "challengeArt"))
        mouseClick(findChild(item(page, "challengesCard"), "cardAction"))
        compare(asked, [7, 0])
    }

    function test_recentRide_data() {
        return [
            { tag: "rings, no power", row: {}, facts: "3 Mar 2026  \u00b7  2 h 3 min  \u00b7  24.00 km  \u00b7  1800 m",
              pill: "12,230 Rings", pillInk: "#1a1a1a", tip: "Epic ride", globe: true },
            { tag: "power, no date", row: { avgPwr: 185, dateText: "" },
              facts: "  \u00b7  2 h 3 min  \u00b7  24.00 km  \u00b7  1800 m  \u00b7  185 W", pill: "12,230 Rings", globe: true },
            { tag: "difficulty without rings", row: { ringsText: undefined, difficultyText: "Hard 934", difficultyColor: "#d63939", activityUrl: "" },
              pill: "Hard 934", pillInk: "#ffffff", tip: "", globe: false },
            { tag: "neither", row: { ringsText: undefined, difficultyText: undefined }, pill: "", globe: true },
        ]
    }
    function test_recentRide(data) {
        const page = make(1264, { home: { recentRides: [Rows.recentRide(data.row)] } })
        const block = all(item(page, "recentRidesCard"), "recentRide")[0]
        if (data.facts)
            compare(findChild(block, "recentFacts").text, data.facts)
        const pill = findChild(block, "ringsPill")
        compare(pill.visible, data.pill.length > 0)
        if (data.pill.length > 0) {
            compare(pill.text, data.pill)
            if (data.pillInk)
                verify(Qt.colorEqual(pill.color, data.pillInk))
            if (data.tip !== undefined)
                compare(pill.tipText, data.tip)
        }
        const globe = findChild(block, "activityLink")
        compare(globe.visible, data.globe)
        if (data.globe) {
            mouseClick(globe)
            compare(home.callsOf("openUrl"), ["https://www.velorinox.com/activity/9001"])
        }
        mouseClick(findChild(block, "rideAgain"))
        compare(home.callsOf("rideAgain"), [2])
    }

    function test_ringsTooltipAfterItsDelay() {
        const page = make(1264, { home: { recentRides: [Rows.recentRide()] } })
        const pill = findChild(all(item(page, "recentRidesCard"), "recentRide")[0], "ringsPill")
        mouseMove(pill)
        PageHarness.advance(300)
        verify(!pill.ToolTip.visible || !pill.ToolTip.toolTip.visible)
        PageHarness.advance(200)
        tryVerify(() => pill.ToolTip.toolTip.visible)
        compare(pill.ToolTip.toolTip.text, "Epic ride")
    }

    function test_allActivitiesOnTheWebsite() {
        const page = make(1264, { home: { recentRides: [Rows.recentRide()] } })
        const action = findChild(item(page, "recentRidesCard"), "cardAction")
        compare(action.text, "All activities  \u2197")
        mouseClick(action)
        verify(home.callsOf("openUrl")[0].endsWith("/user_rides"))
    }

    // ---- Looks

    function test_softButtonLooks() {
        const page = make(1264, { status: { retryUploadsVisible: true }, home: { failed: true } })
        const retry = item(page, "retryUploads")
        // The offscreen platform turns hover off by default; the desktop has it on.
        retry.hoverEnabled = true
        const background = findChild(retry, "softBackground")
        verify(Qt.colorEqual(background.color, page.ink(0.08)))
        mouseMove(retry)
        tryVerify(() => Qt.colorEqual(background.color, page.ink(0.13)))
        status.retryUploadsEnabled = false
        compare(retry.contentItem.opacity, 0.45)
        const tryAgain = item(page, "tryAgain")
        tryAgain.forceActiveFocus(Qt.TabFocusReason)
        compare(findChild(tryAgain, "softBackground").border.width, 2)
    }
}
