import QtQuick
import QtTest
import velorinox.test 1.0
import "challengesupport.js" as Support

// The Challenges section over the fake backend: its grid by width, its bands, what shows in
// each state of the list, the retry, activation, the challenge opened in place, and the
// cards' forms, texts and clicks.
PageTestCase {
    id: test
    name: "ChallengesPage"
    visible: true
    width: 1600
    height: 1000

    Item {
        id: holder
        width: 1600
        height: 1000
    }

    property var pages: []

    function make(width, properties) {
        const page = PageHarness.createPage(PageHarness.document("ChallengesPage.qml"), holder,
                                            Object.assign({ width: width || 1264, height: 1000 }, properties || {}))
        verify(page)
        pages.push(page)
        return page
    }
    function backendOf(page) {
        return PageHarness.contextValue(page, "challengesBackend")
    }
    // A page whose backend shows these lists.
    function listing(width, live, upcoming, past) {
        const page = make(width)
        backendOf(page).showLists(live || [], upcoming || [], past || [])
        waitForRendering(page)
        return page
    }
    function cardsOf(page, group) {
        return Support.findAll(findChild(page, group), "challengeCard")
    }
    function within(card, name) {
        return findChild(card, name)
    }

    function cleanupPage() {
        for (const page of pages)
            page.destroy()
        pages = []
        PageHarness.setTheme("light")
    }

    // w is the content column: the page less its margins of 32, up to 1400.
    function test_columns_data() {
        return [
            { tag: "1000 has four", page: 1064, column: 1000, columns: 4, cardWidth: 236.5 },
            { tag: "999 has three", page: 1063, column: 999, columns: 3, cardWidth: 321 },
            { tag: "700 has three", page: 764, column: 700, columns: 3, cardWidth: 664 / 3 },
            { tag: "699 has two", page: 763, column: 699, columns: 2, cardWidth: 340.5 },
            { tag: "1464 reaches 1400", page: 1464, column: 1400, columns: 4, cardWidth: 336.5 },
            { tag: "wider stays 1400", page: 1600, column: 1400, columns: 4, cardWidth: 336.5 },
        ]
    }
    function test_columns(data) {
        const page = listing(data.page, [Support.card({ challengeID: 1 })])
        const column = findChild(page, "challengesColumn")
        compare(column.width, data.column)
        // Centred: the sides grow alike.
        compare(column.x, (data.page - data.column) / 2)
        const grid = findChild(findChild(page, "liveGroup"), "grid")
        compare(grid.columns, data.columns)
        tryVerify(() => Math.abs(cardsOf(page, "liveGroup")[0].width - data.cardWidth) < 0.01)
    }

    function test_aLastRowStartsAtTheLeft() {
        const live = []
        for (let i = 1; i <= 5; ++i)
            live.push(Support.card({ challengeID: i, name: "Challenge " + i }))
        const page = listing(1064, live)
        const cards = cardsOf(page, "liveGroup")
        compare(cards.length, 5)
        waitForRendering(page)
        for (let i = 1; i < 4; ++i)
            compare(cards[i].y, cards[0].y)
        verify(cards[4].y > cards[0].y)
        compare(cards[4].x, cards[0].x)
        compare(cards[4].width, cards[0].width)
        // In the service's order.
        compare(within(cards[4], "cardName").text, "Challenge 5")
    }

    function test_bands() {
        const page = listing(1264, [Support.card(), Support.card({ challengeID: 2 })], [],
                             [Support.card({ challengeID: 3, status: "past" })])
        const live = findChild(findChild(page, "liveGroup"), "band")
        const past = findChild(findChild(page, "pastGroup"), "band")
        verify(live.visible)
        verify(!findChild(page, "upcomingGroup").visible)
        verify(past.visible)
        compare(findChild(live, "bandCount").text, "2")
        compare(findChild(past, "bandCount").text, "1")
        compare(findChild(live, "bandTitle").text, "Current challenges")
        compare(findChild(live, "bandTitle").font.capitalization, Font.AllUppercase)
        verify(Qt.colorEqual(findChild(live, "bandCount").color, "white"))
        verify(Qt.colorEqual(findChild(past, "bandCount").color, "#1b2030"))
        verify(!findChild(live, "bandNote").visible)
        verify(findChild(past, "bandNote").visible)
        compare(findChild(past, "bandNote").text, "Ended in the last year")
        // The groups in their fixed order.
        verify(findChild(page, "liveGroup").y < findChild(page, "pastGroup").y)
    }

    // What shows below the header in each state of the list.
    function test_states_data() {
        return [
            { tag: "nothing asked yet", steps: [], busy: false, failure: false, empty: false, bands: false },
            { tag: "first load", steps: ["refresh"], busy: true, failure: false, empty: false, bands: false },
            { tag: "first load failed", steps: ["refresh", "fail"], busy: false, failure: true, empty: false, bands: false },
            { tag: "retry after a failure", steps: ["refresh", "fail", "refresh"], busy: true, failure: true, empty: false,
              bands: false },
            { tag: "loaded, all empty", steps: ["refresh", "empty"], busy: false, failure: false, empty: true, bands: false },
            { tag: "loaded", steps: ["refresh", "cards"], busy: false, failure: false, empty: false, bands: true },
            { tag: "reloading keeps the cards", steps: ["refresh", "cards", "refresh"], busy: true, failure: false,
              empty: false, bands: true },
            { tag: "a failed reload keeps the cards", steps: ["refresh", "cards", "refresh", "fail"], busy: false,
              failure: false, empty: false, bands: true },
            { tag: "a failed reload keeps the empty text", steps: ["refresh", "empty", "refresh", "fail"], busy: false,
              failure: false, empty: true, bands: false },
        ]
    }
    function test_states(data) {
        const page = make(1264)
        const backend = backendOf(page)
        for (const step of data.steps) {
            if (step === "refresh")
                backend.refresh()
            else if (step === "fail")
                backend.failList()
            else if (step === "empty")
                backend.answerList(Support.serviceList())
            else
                backend.answerList(Support.serviceList([{ challengeID: 12, name: "Alpine Spring" }]))
        }
        compare(findChild(page, "listBusy").visible, data.busy)
        compare(findChild(page, "listBusy").running, data.busy)
        compare(findChild(page, "failureRow").visible, data.failure)
        compare(findChild(page, "emptyText").visible, data.empty)
        compare(findChild(page, "liveGroup").visible, data.bands)
        if (data.bands)
            compare(within(cardsOf(page, "liveGroup")[0], "cardName").text, "Alpine Spring")
    }

    function test_tryAgain() {
        const page = make(1264)
        const backend = backendOf(page)
        backend.refresh()
        backend.failList()
        backend.clearCalls()
        const button = findChild(page, "tryAgain")
        compare(button.text, "Try again")
        mouseClick(button)
        compare(backend.calls, ["refresh()"])
        // While it runs the row stays, the busy indicator turns and a second click asks nothing more.
        verify(findChild(page, "failureRow").visible)
        verify(findChild(page, "listBusy").running)
        mouseClick(button)
        compare(backend.listRequests, 1)
        backend.answerList(Support.serviceList([], [{ challengeID: 15, name: "Gravel Summer" }]))
        verify(!findChild(page, "failureRow").visible)
        compare(cardsOf(page, "upcomingGroup").length, 1)
    }

    // Signed out nothing is asked for: the page says why and leads to the account pane.
    function test_signedOutPointsToSignIn() {
        const page = make(1264)
        const backend = backendOf(page)
        verify(!findChild(page, "signedOutRow").visible)
        backend.signedIn = false
        verify(findChild(page, "signedOutRow").visible)
        compare(findChild(page, "signedOutText").text, "Sign in to see the challenges and where you stand in them.")
        const asked = []
        page.settingsRequested.connect(key => asked.push(key))
        mouseClick(findChild(page, "signInButton"))
        compare(asked, ["account"])
        backend.signedIn = true
        verify(!findChild(page, "signedOutRow").visible)
    }

    function test_aNewListReplacesTheCards() {
        const page = listing(1264, [Support.card({ name: "Old" })])
        const before = cardsOf(page, "liveGroup")[0]
        backendOf(page).showLists([Support.card({ name: "New" }), Support.card({ name: "Newer" })], [], [])
        const after = cardsOf(page, "liveGroup")
        compare(after.length, 2)
        compare(within(after[0], "cardName").text, "New")
        verify(after[0] !== before)
    }

    function test_activation() {
        const page = make(1264)
        const backend = backendOf(page)
        // Told once it is complete, with the value it has then.
        compare(backend.calls, ["setActive(false)"])
        page.active = true
        page.active = false
        compare(backend.calls, ["setActive(false)", "setActive(true)", "setActive(false)"])
        const shown = make(1264, { active: true })
        compare(backendOf(shown).calls, ["setActive(true)"])
    }

    function test_withoutBackend() {
        const page = make(1264, { ch: null })
        const backend = backendOf(page)
        page.active = true
        backend.showLists([Support.card()], [], [])
        backend.openChallenge(12)
        compare(backend.calls, ["openChallenge(12)"])
        verify(findChild(page, "pageTitle").visible)
        verify(findChild(page, "pageSubtitle").visible)
        verify(!findChild(page, "listBusy").visible)
        verify(!findChild(page, "liveGroup").visible)
        verify(!findChild(page, "emptyText").visible)
        verify(!findChild(page, "challengeView").visible)
        verify(findChild(page, "challengesScroll").visible)
    }

    // The list hides under the open challenge, cards and scroll position kept for the way back.
    function test_challengeInPlace() {
        const live = []
        for (let i = 1; i <= 12; ++i)
            live.push(Support.card({ challengeID: i, name: "Challenge " + i }))
        const page = make(1264)
        const backend = backendOf(page)
        backend.showLists(live, [], [])
        const scroll = findChild(page, "challengesScroll")
        const flick = scroll.contentItem
        waitForRendering(page)
        verify(flick.contentHeight > flick.height)
        flick.contentY = 400
        const cards = cardsOf(page, "liveGroup")
        mouseClick(within(cards[5], "viewButton"))
        compare(backend.calls[backend.calls.length - 1], "openChallenge(6)")
        verify(page.detailOpen)
        verify(!scroll.visible)
        verify(findChild(page, "challengeView").visible)
        verify(findChild(page, "detailBusy").visible)
        compare(cardsOf(page, "liveGroup").length, 12)
        mouseClick(findChild(page, "backLink"))
        verify(scroll.visible)
        verify(!findChild(page, "challengeView").visible)
        compare(flick.contentY, 400)
        compare(cardsOf(page, "liveGroup")[0], cards[0])
    }

    // The card by status and counts; badge takes the count's place.
    function test_cardForms_data() {
        return [
            { tag: "live with rides", fields: { totalRides: 42, doneRides: 0, progress: 0 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Your progress", count: "0 / 42 rides",
              bar: 0, barColor: "#2fb344" },
            { tag: "live, more done than counted", fields: { totalRides: 42, doneRides: 45, progress: 1 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Your progress", count: "45 / 42 rides",
              bar: 1, barColor: "#2fb344" },
            { tag: "live without rides", fields: { totalRides: 0, elapsed: 0.125 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Challenge period elapsed", count: "13%",
              bar: 0.125, barColor: "#2fb344" },
            { tag: "live, rides unknown", fields: { totalRides: -1, elapsed: 0.005 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Challenge period elapsed", count: "1%",
              bar: 0.005, barColor: "#2fb344" },
            { tag: "live, a share rounding down", fields: { totalRides: 0, elapsed: 0.004 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Challenge period elapsed", count: "0%",
              bar: 0.004, barColor: "#2fb344" },
            { tag: "live with the badge", fields: { hasBadge: true, totalRides: 4, doneRides: 4, progress: 1 },
              pill: "● LIVE NOW", pillColor: "#2fb344", status: "Your progress", badge: true, bar: 1,
              barColor: "#2fb344" },
            { tag: "upcoming", fields: { status: "upcoming", elapsed: 0, totalRides: 3, doneRides: 2, progress: 0.67 },
              pill: "Upcoming", pillColor: "#206bc4", status: "Starts 3 Mar 2026", count: "", bar: 0,
              barColor: "#206bc4" },
            { tag: "past", fields: { status: "past", elapsed: 1 },
              pill: "Past", pillColor: Qt.rgba(0, 0, 0, 0.45), status: "Ended", count: "", bar: 1, barColor: "#adb5bd" },
            { tag: "past with the badge", fields: { status: "past", elapsed: 1, hasBadge: true },
              pill: "Past", pillColor: Qt.rgba(0, 0, 0, 0.45), status: "Ended", badge: true, bar: 1,
              barColor: "#adb5bd" },
        ]
    }
    function test_cardForms(data) {
        const page = listing(1264, [Support.card(data.fields)])
        const card = cardsOf(page, "liveGroup")[0]
        const pill = within(card, "statusPill")
        compare(pill.text, data.pill)
        verify(Qt.colorEqual(pill.background.color, data.pillColor))
        compare(pill.font.weight, data.pill === "● LIVE NOW" ? Font.Bold : Font.DemiBold)
        compare(within(card, "cardStatus").text, data.status)
        compare(within(card, "cardBadge").visible, data.badge === true)
        compare(within(card, "cardCount").visible, data.badge !== true)
        if (data.badge !== true)
            compare(within(card, "cardCount").text, data.count)
        else
            compare(within(card, "cardBadge").text, "Badge earned")
        const bar = within(card, "cardBar")
        compare(bar.progress, data.bar)
        verify(Qt.colorEqual(bar.fillColor, data.barColor))
    }

    function test_daysLeft_data() {
        return [
            { tag: "one day", status: "live", days: 1, text: "3 Mar – 28 Apr 2026  ·  1 day left" },
            { tag: "no day", status: "live", days: 0, text: "3 Mar – 28 Apr 2026  ·  0 days left" },
            { tag: "many days", status: "live", days: 15, text: "3 Mar – 28 Apr 2026  ·  15 days left" },
            { tag: "not given", status: "live", days: -1, text: "3 Mar – 28 Apr 2026" },
            { tag: "upcoming never", status: "upcoming", days: 10, text: "3 Mar – 28 Apr 2026" },
            { tag: "past never", status: "past", days: 3, text: "3 Mar – 28 Apr 2026" },
        ]
    }
    function test_daysLeft(data) {
        const page = listing(1264, [Support.card({ status: data.status, daysLeft: data.days })])
        compare(within(cardsOf(page, "liveGroup")[0], "cardDates").text, data.text)
    }

    function test_longTextsAreCutAndCardsLevel() {
        const longName = "A challenge whose name goes on and on over many words until no card can hold it all"
        const page = listing(1264, [
            Support.card({ name: longName, description: [longName, longName, longName, longName].join(" ") }),
            Support.card({ challengeID: 13, name: "Short", description: "" })
        ])
        const cards = cardsOf(page, "liveGroup")
        waitForRendering(page)
        const name = within(cards[0], "cardName")
        const description = within(cards[0], "cardDescription")
        compare(name.lineCount, 2)
        verify(name.truncated)
        compare(description.lineCount, 3)
        verify(description.truncated)
        verify(!within(cards[1], "cardDescription").visible)
        // One height for the row; the lower parts line up.
        compare(cards[1].height, cards[0].height)
        const buttonY = card => within(card, "viewButton").mapToItem(page, 0, 0).y
        compare(buttonY(cards[1]), buttonY(cards[0]))
        const datesY = card => within(card, "cardDates").mapToItem(page, 0, 0).y
        compare(datesY(cards[1]), datesY(cards[0]))
    }

    // The logo, the pill over it and the button open the challenge; the card does nothing else.
    function test_cardOpensItsChallenge_data() {
        return [{ tag: "logo", item: "logoPanel" }, { tag: "pill", item: "statusPill" }, { tag: "button", item: "viewButton" }]
    }
    function test_cardOpensItsChallenge(data) {
        const page = listing(1264, [Support.card({ challengeID: 31 })])
        const backend = backendOf(page)
        backend.clearCalls()
        const card = cardsOf(page, "liveGroup")[0]
        mouseClick(within(card, data.item))
        compare(backend.calls, ["openChallenge(31)"])
        backend.closeChallenge()
        backend.clearCalls()
        mouseClick(within(card, "cardName"))
        compare(backend.calls, [])
    }

    function test_hoverAndThemes() {
        const page = listing(1264, [Support.card({ hasBadge: true })])
        const card = cardsOf(page, "liveGroup")[0]
        verify(Qt.colorEqual(card.color, page.card))
        mouseMove(within(card, "cardName"))
        tryVerify(() => Qt.colorEqual(card.color, page.cardHover))
        verify(!Qt.colorEqual(page.card, page.cardHover))
        PageHarness.advance(100)
        verify(within(card, "cardLogo").scale > 1 && within(card, "cardLogo").scale < 1.04)
        PageHarness.advance(150)
        compare(within(card, "cardLogo").scale, 1.04)
        mouseMove(page, 5, 5)
        tryVerify(() => Qt.colorEqual(card.color, page.card))
        verify(Qt.colorEqual(within(card, "cardBadge").color, "#b8860b"))
        PageHarness.setTheme("dark_slate")
        tryVerify(() => page.dark)
        verify(Qt.colorEqual(within(card, "logoPanel").color, "#f0f4f8"))
        verify(Qt.colorEqual(within(card, "cardBadge").color, "#f5c542"))
        compare(within(card, "cardBadge").background.color.a, 0.16)
    }

    // The backend's own records of the service's list, through the real builders.
    function test_serviceList() {
        const page = make(1264)
        const backend = backendOf(page)
        backend.answerList(Support.serviceList(
            [{ challengeID: 12, name: "Alpine Spring", totalRides: 4, doneRides: 1, daysLeft: 1 }],
            [{ challengeID: 15, name: "Gravel Summer", startDate: "2031-07-01", lastDay: "2031-07-31" }],
            [{ challengeID: 9, name: "Winter Base", hasBadge: true }]))
        const live = cardsOf(page, "liveGroup")[0]
        compare(within(live, "cardCount").text, "1 / 4 rides")
        verify(within(live, "cardDates").text.endsWith("1 day left"))
        const upcoming = cardsOf(page, "upcomingGroup")[0]
        compare(within(upcoming, "cardStatus").text, "Starts 1 Jul 2031")
        compare(within(upcoming, "cardDates").text, "1 Jul – 31 Jul 2031")
        const past = cardsOf(page, "pastGroup")[0]
        verify(within(past, "cardBadge").visible)
        compare(within(past, "cardBar").progress, 1)
    }
}
