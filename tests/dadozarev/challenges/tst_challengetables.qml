import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "challengesupport.js" as Support

// The challenge view's two tables over the fake backend: the rides table (its pages, its
// sorting in both forms, done rides, rides outside the catalogue, the ride button), the
// pager, and the leaderboard (medals, the rider's own row, its jump and its pinned row, the
// riders count and the three row forms).
PageTestCase {
    id: test
    name: "ChallengeTables"
    visible: true
    width: 1600
    height: 900

    Item {
        id: holder
        width: 1600
        height: 900
    }

    property var pages: []

    function make(width, shown) {
        const view = PageHarness.createPage(PageHarness.document("ChallengeView.qml"), holder,
                                            { width: width || 1464, height: 900 })
        verify(view)
        pages.push(view)
        view.ch = backendOf(view)
        const backend = backendOf(view)
        const record = Support.challenge(shown.challenge || {})
        backend.openChallenge(record.challengeID)
        backend.showChallenge(record, shown.rides || [], shown.fastest || {}, shown.distance || {})
        waitForRendering(view)
        return view
    }
    function backendOf(view) {
        return PageHarness.contextValue(view, "challengesBackend")
    }
    function rideRows(view) {
        return Support.shown(findChild(view, "ridesCard"), "rideRow")
    }
    function boardRows(view) {
        return Support.shown(findChild(view, "boardCard"), "boardRow")
    }
    // The form of a row that shows, and a cell of it.
    function form(row) {
        return ["wideForm", "narrowForm", "oneLineForm", "twoLineForm"].map(name => findChild(row, name))
            .find(item => item && item.visible)
    }
    function cell(row, name) {
        return findChild(form(row), name)
    }
    // Scrolls the view until the item shows, and clicks it or moves the pointer onto it.
    function reveal(view, item) {
        const flick = findChild(view, "challengeScroll").contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 200, flick.contentHeight - flick.height))
        return item
    }
    // A click may make rows anew: they are laid out before the test goes on.
    function click(view, item, x, y) {
        mouseClick(reveal(view, item), x, y)
        waitForRendering(view)
    }
    // From outside: an item scrolled to where the pointer was would see no move.
    function hover(view, item) {
        rest(view)
        mouseMove(reveal(view, item), item.width / 2, item.height / 2)
    }
    // The pointer over the header, where nothing reacts to it.
    function rest(view) {
        mouseMove(view, view.width - 2, 2)
    }
    function pagerTexts(pager) {
        return Support.shown(pager, "pagerNumber").map(button => button.text)
    }

    function cleanupPage() {
        for (const view of pages)
            view.destroy()
        pages = []
        PageHarness.setTheme("light")
    }

    function test_ridesCardOnlyWithRides() {
        const view = make(1464, { rides: [] })
        verify(!findChild(view, "ridesCard").visible)
        backendOf(view).showChallenge(Support.challenge(), Support.rides(1), {}, {})
        verify(findChild(view, "ridesCard").visible)
        compare(findChild(findChild(view, "ridesCard"), "tableTitle").text, "Challenge Rides")
    }

    function test_ridesPages_data() {
        return [
            { tag: "first page", count: 23, page: 0, rows: 10, first: 1, range: "1–10 of 23" },
            { tag: "last page", count: 23, page: 2, rows: 3, first: 21, range: "21–23 of 23" },
            { tag: "a page past the end shows the last", count: 25, page: 7, rows: 5, first: 21, range: "21–25 of 25" },
            { tag: "one page", count: 7, page: 0, rows: 7, first: 1, range: "1–7 of 7" },
        ]
    }
    function test_ridesPages(data) {
        const view = make(1464, { rides: Support.rides(data.count) })
        view.ridesPage = data.page
        const rows = rideRows(view)
        compare(rows.length, data.rows)
        compare(rows[0].ride.sortOrder, data.first)
        const pager = findChild(view, "ridesPager")
        compare(findChild(pager, "pagerRange").text, data.range)
    }

    function test_pagerButtons_data() {
        return [
            { tag: "no rows", total: 0, page: 0, visible: false },
            { tag: "one page", total: 7, page: 0, visible: true, buttons: [], previous: false, next: false },
            { tag: "seven pages", total: 70, page: 3, visible: true, buttons: ["1", "2", "3", "4", "5", "6", "7"],
              previous: true, next: true },
            { tag: "eight on the first", total: 80, page: 0, visible: true, buttons: ["1", "2", "3", "4", "…", "8"],
              previous: false, next: true },
            { tag: "eight on the third", total: 80, page: 2, visible: true, buttons: ["1", "2", "3", "4", "…", "8"],
              previous: true, next: true },
            { tag: "eight on the fourth", total: 80, page: 3, visible: true, buttons: ["1", "…", "3", "4", "5", "…", "8"],
              previous: true, next: true },
            { tag: "eight on the fifth", total: 80, page: 4, visible: true, buttons: ["1", "…", "4", "5", "6", "…", "8"],
              previous: true, next: true },
            { tag: "eight on the sixth", total: 80, page: 5, visible: true, buttons: ["1", "…", "5", "6", "7", "8"],
              previous: true, next: true },
            { tag: "eight on the last", total: 80, page: 7, visible: true, buttons: ["1", "…", "5", "6", "7", "8"],
              previous: true, next: false },
            { tag: "twelve on the seventh", total: 120, page: 6, visible: true, buttons: ["1", "…", "6", "7", "8", "…", "12"],
              previous: true, next: true },
            { tag: "four on the last", total: 39, page: 3, visible: true, buttons: ["1", "2", "3", "4"], previous: true,
              next: false },
        ]
    }
    function test_pagerButtons(data) {
        const view = make(1464, { rides: Support.rides(data.total) })
        view.ridesPage = data.page
        const pager = findChild(view, "ridesPager")
        compare(pager.visible, data.visible)
        if (!data.visible)
            return
        compare(pagerTexts(pager), data.buttons)
        const previous = findChild(pager, "pagerPrevious")
        const next = findChild(pager, "pagerNext")
        verify(previous.visible && next.visible)
        compare(previous.enabled, data.previous)
        compare(next.enabled, data.next)
        compare(previous.opacity, data.previous ? 1 : 0.4)
        compare(next.opacity, data.next ? 1 : 0.4)
        for (const button of Support.shown(pager, "pagerNumber")) {
            compare(button.current, button.text === String(data.page + 1))
            // A gap is disabled but drawn at full strength.
            compare(button.enabled, button.text !== "…")
            compare(button.opacity, 1)
        }
    }

    function test_pagerClicks() {
        const view = make(1464, { rides: Support.rides(80) })
        const pager = findChild(view, "ridesPager")
        click(view, findChild(pager, "pagerNext"))
        compare(view.ridesPage, 1)
        click(view, Support.shown(pager, "pagerNumber").find(button => button.text === "8"))
        compare(view.ridesPage, 7)
        click(view, findChild(pager, "pagerPrevious"))
        compare(view.ridesPage, 6)
        // The page shown and the gaps take no clicks, and the current one no hover.
        const current = Support.shown(pager, "pagerNumber").find(button => button.current)
        verify(Qt.colorEqual(current.color, view.palette.highlight))
        hover(view, current)
        verify(Qt.colorEqual(current.color, view.palette.highlight))
        click(view, current)
        click(view, Support.shown(pager, "pagerNumber").find(button => button.text === "…"))
        compare(view.ridesPage, 6)
        // At the end, the disabled arrow does nothing either.
        view.ridesPage = 7
        click(view, findChild(pager, "pagerNext"))
        compare(view.ridesPage, 7)
        // Enter on a focused button.
        const previous = findChild(pager, "pagerPrevious")
        previous.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(view.ridesPage, 6)
    }

    function test_sortHeadings() {
        const view = make(1464, { rides: Support.rides(25) })
        view.ridesPage = 2
        const header = Support.shown(findChild(view, "ridesCard"), "rideHeaderRow")[0]
        verify(header)
        const headings = Support.shown(header, "sortHeader")
        compare(headings.map(heading => heading.text),
                ["Order", "Ride name", "Distance", "Elevation gain", "Difficulty", "Popularity", "Rating"])
        const label = heading => heading.children[0].text
        compare(label(headings[0]), "Order ▲")
        compare(label(headings[2]), "Distance")
        click(view, headings[2])
        compare([view.sortKey, view.sortDesc, view.ridesPage], ["distanceKm", false, 0])
        compare(label(headings[2]), "Distance ▲")
        compare(label(headings[0]), "Order")
        click(view, headings[2])
        compare(label(headings[2]), "Distance ▼")
        compare(rideRows(view)[0].ride.sortOrder, 25)
        // The heading row never changes colour under the pointer.
        hover(view, header)
        verify(Qt.colorEqual(header.color, "transparent"))
    }

    function test_narrowSort() {
        const view = make(900, { rides: Support.rides(25) })
        verify(view.narrow)
        verify(Support.shown(findChild(view, "ridesCard"), "rideHeaderRow").length === 0)
        const choice = findChild(view, "sortChoice")
        const direction = findChild(view, "sortDirection")
        verify(choice.visible && direction.visible)
        compare(choice.displayText, "Challenge order")
        compare(direction.text, "▲")
        view.sortBy("distanceKm")
        view.sortBy("distanceKm")
        view.ridesPage = 2
        compare(choice.displayText, "Distance")
        compare(direction.text, "▼")
        // Choosing the key again sorts it ascending from the first page.
        choice.activated(2)
        compare([view.sortKey, view.sortDesc, view.ridesPage], ["distanceKm", false, 0])
        compare(direction.text, "▲")
        view.ridesPage = 1
        click(view, direction)
        compare([view.sortDesc, view.ridesPage], [true, 0])
        choice.activated(1)
        compare([view.sortKey, view.sortDesc], ["rideName", false])
        compare(choice.currentIndex, 1)
        // Wide, the title row holds only the title.
        const wide = make(1464, { rides: Support.rides(2) })
        verify(!findChild(wide, "sortChoice").visible)
        verify(!findChild(wide, "sortDirection").visible)
    }

    function test_rideRows_data() {
        const r = Support.ride
        return [
            { tag: "to ride", ride: r(1), done: false, enabled: true, text: "Ride it", link: true },
            { tag: "done", ride: r(1, { completed: true }), done: true, enabled: true, text: "✓ Ride again", link: true },
            { tag: "not in the catalogue", ride: r(1, { inCatalogue: false }), done: false, enabled: false, text: "Ride it",
              link: false },
            { tag: "done, not in the catalogue", ride: r(1, { completed: true, inCatalogue: false }), done: true,
              enabled: false, text: "✓ Ride again", link: false },
        ]
    }
    function test_rideRows(data) {
        for (const width of [1464, 900]) {
            const view = make(width, { rides: [data.ride] })
            rest(view)
            const row = rideRows(view)[0]
            compare(row.done, data.done)
            verify(Qt.colorEqual(row.color, data.done ? view.doneRow : "transparent"))
            compare(findChild(row, "doneEdge").visible, data.done)
            const button = Support.shown(row, "rideButton")[0]
            verify(button)
            compare(button.text, data.text)
            compare(button.enabled, data.enabled)
            const background = findChild(button, "rideButtonBackground")
            compare(background.opacity, data.enabled ? 1 : 0.4)
            // The text keeps its colour on a dimmed button.
            verify(Qt.colorEqual(button.contentItem.color, data.done ? "white" : view.link))
            verify(Qt.colorEqual(background.color, data.done ? view.green : "transparent"))
            const name = cell(row, width > 900 ? "rideName" : "narrowName")
            verify(Qt.colorEqual(name.color, data.link ? view.link : view.palette.windowText))
            backendOf(view).clearCalls()
            click(view, name)
            click(view, button)
            compare(backendOf(view).calls, data.enabled ? ["openRide(101)", "openRide(101)"] : [])
            if (width > 900) {
                compare(findChild(row, "orderTick").visible, data.done)
                compare(findChild(row, "orderRing").border.width, data.done ? 0 : 1.5)
                compare(findChild(row, "rideNameArea").enabled, data.link)
                // Hovered.
                hover(view, row)
                tryVerify(() => Qt.colorEqual(row.color, data.done ? view.doneRowHover : view.hairline))
                rest(view)
            }
        }
    }

    // A ride the catalogue does not hold tells why under the pointer, after the hover delay;
    // one that opens has no such tip.
    function test_whyARideCannotBeOpened_data() {
        return [ { tag: "not in the catalogue", inCatalogue: false }, { tag: "in the catalogue", inCatalogue: true } ]
    }
    function test_whyARideCannotBeOpened(data) {
        const view = make(1464, { rides: [Support.ride(1, { inCatalogue: data.inCatalogue })] })
        const button = Support.shown(rideRows(view)[0], "rideButton")[0]
        hover(view, button)
        PageHarness.advance(499)
        verify(!button.ToolTip.visible)
        PageHarness.advance(1)
        compare(button.ToolTip.visible, !data.inCatalogue)
        compare(button.ToolTip.text, "This ride is not in your catalogue yet.")
        rest(view)
        verify(!button.ToolTip.visible)
    }

    function test_rideButtonHover() {
        const view = make(1464, { rides: [Support.ride(1), Support.ride(2, { completed: true })] })
        const rows = rideRows(view)
        const plain = Support.shown(rows[0], "rideButton")[0]
        const done = Support.shown(rows[1], "rideButton")[0]
        // Hover effects are off on the offscreen platform.
        plain.hoverEnabled = true
        done.hoverEnabled = true
        hover(view, plain)
        tryVerify(() => Qt.colorEqual(findChild(plain, "rideButtonBackground").color,
                                      Qt.rgba(view.link.r, view.link.g, view.link.b, 0.12)))
        hover(view, done)
        tryVerify(() => Qt.colorEqual(findChild(done, "rideButtonBackground").color, Qt.darker(view.green, 1.1)))
    }

    function test_rideCells() {
        const r = Support.ride
        const view = make(1464, { rides: [r(1, { difficultyText: "", difficultyColor: "" }),
                                          r(2, { rideName: "A ride whose name is far too long for the name column of this table, ".repeat(3) })] })
        const rows = rideRows(view)
        // No pill, and the column keeps its width.
        compare(Support.shown(rows[0], "difficultyPill").length, 0)
        const pill = Support.shown(rows[1], "difficultyPill")[0]
        compare(pill.width, view.pillWidth)
        compare(pill.text, "400 (Moderate)")
        compare(cell(rows[0], "rideDistance").x, cell(rows[1], "rideDistance").x)
        compare(cell(rows[0], "rideRating").mapToItem(view, 0, 0).x, cell(rows[1], "rideRating").mapToItem(view, 0, 0).x)
        verify(cell(rows[1], "rideName").truncated)
        compare(cell(rows[1], "ridePopularity").text, "50")
        compare(cell(rows[1], "rideRating").text, "4.50")
        compare(rows[0].height, 66)
    }

    function test_narrowRows() {
        const r = Support.ride
        const view = make(900, { rides: [r(1), r(2, { ratingText: "" }), r(3, { rating: 0, ratingText: "0.00" })] })
        const rows = rideRows(view)
        compare(rows[0].height, 56)
        compare(cell(rows[0], "narrowName").text, "1.  Ride 1")
        compare(cell(rows[0], "narrowFacts").text, "11.00 km  ·  100 m  ·  ★ 4.50")
        compare(cell(rows[1], "narrowFacts").text, "12.00 km  ·  200 m")
        compare(cell(rows[2], "narrowFacts").text, "13.00 km  ·  300 m  ·  ★ 0.00")
        verify(Support.shown(rows[0], "difficultyPill")[0])
    }

    function test_boardBasics() {
        const view = make(1464, { fastest: Support.board(4, 187), distance: Support.board(0, 0) })
        const card = findChild(view, "boardCard")
        compare(findChild(card, "tableTitle").text, "Challenge Leaderboard")
        const rows = boardRows(view)
        compare(rows.map(row => cell(row, "rank").text), ["🥇", "🥈", "🥉", "4"])
        // The medals in the colour face, the ranks in the page's own.
        compare(rows.map(row => cell(row, "rank").font.family),
                ["Noto Color Emoji", "Noto Color Emoji", "Noto Color Emoji", Qt.application.font.family])
        compare(cell(rows[0], "rank").font.pointSize, view.pt + 3)
        compare(cell(rows[3], "rank").font.pointSize, view.pt)
        verify(!cell(rows[0], "rank").font.bold)
        compare(cell(rows[0], "athlete").text, "Rider 1")
        compare(findChild(view, "ridersCount").text, "187 riders")
        verify(findChild(view, "ridersCount").visible)
        verify(!findChild(view, "myPosition").visible)
        verify(!findChild(view, "pinnedRow").visible)
        verify(Support.shown(card, "boardHeaderRow")[0])
        compare(findChild(findChild(view, "boardPager"), "pagerRange").text, "1–4 of top 4 · 187 riders")
        // Distance has nothing yet: only the message.
        click(view, findChild(view, "distanceTab"))
        verify(findChild(view, "boardEmpty").visible)
        compare(findChild(view, "boardEmpty").text, "No leaderboard data yet -- be the first.")
        compare(boardRows(view).length, 0)
        compare(Support.shown(card, "boardHeaderRow").length, 0)
        verify(!findChild(view, "boardPager").visible)
        verify(!findChild(view, "ridersCount").visible)
        verify(!findChild(view, "myPosition").visible)
    }

    function test_ranks_data() {
        return [
            { tag: "a rank of 0", rank: 0, text: "0" },
            { tag: "no rank", rank: undefined, text: "" },
            { tag: "rank 11", rank: 11, text: "11" },
        ]
    }
    function test_ranks(data) {
        const entry = Support.entry(1)
        if (data.rank === undefined)
            delete entry.rank
        else
            entry.rank = data.rank
        const view = make(1464, { fastest: { riders: 1, entries: [entry] } })
        compare(cell(boardRows(view)[0], "rank").text, data.text)
        compare(findChild(view, "ridersCount").text, "1 rider")
    }

    function test_ownRowAndItsPage() {
        const view = make(1464, { fastest: Support.board(50, 187, 22) })
        const button = findChild(view, "myPosition")
        verify(button.visible)
        compare(button.myIndex, 22)
        view.boardPage = 4
        verify(button.visible)
        click(view, button)
        compare(view.boardPageShown, 2)
        const own = boardRows(view).find(row => row.you)
        verify(own)
        compare(cell(own, "athlete").text, "Demo Rider (you)")
        verify(cell(own, "rank").font.bold)
        const tint = Qt.rgba(view.palette.highlight.r, view.palette.highlight.g, view.palette.highlight.b, 0.22)
        verify(Qt.colorEqual(own.color, tint))
        hover(view, own)
        verify(Qt.colorEqual(own.color, tint))
        const other = boardRows(view).find(row => !row.you)
        hover(view, other)
        tryVerify(() => Qt.colorEqual(other.color, view.hairline))
        click(view, button)
        compare(view.boardPageShown, 2)
        compare(findChild(findChild(view, "boardPager"), "pagerRange").text, "21–30 of top 50 · 187 riders")
        compare(pagerTexts(findChild(view, "boardPager")), ["1", "2", "3", "4", "5"])
    }

    // The board's header as the challenge arrives with the rider on the board: the tabs at the
    // start, the riders count and My position at the end of the row, each clear of the others,
    // so a click on a tab picks the tab.
    function test_boardHeaderAsTheChallengeArrives_data() {
        return [
            { tag: "wide", page: 1464, count: true },
            { tag: "narrow", page: 900, count: false },
        ]
    }
    function test_boardHeaderAsTheChallengeArrives(data) {
        const view = make(data.page, { fastest: Support.board(30, 187, 3), distance: Support.board(30, 187, 3) })
        const tray = findChild(view, "tabTray")
        const count = findChild(view, "ridersCount")
        const button = findChild(view, "myPosition")
        const row = tray.parent
        compare(count.visible, data.count)
        verify(button.visible)
        compare(button.x + button.width, row.width)
        const trayEnd = tray.x + tray.width
        verify(button.x > trayEnd, "My position at " + button.x + " over the tabs ending at " + trayEnd)
        if (data.count) {
            verify(count.x > trayEnd, "the riders count at " + count.x + " over the tabs ending at " + trayEnd)
            verify(count.x + count.width <= button.x, "the riders count under My position")
        }
        view.boardTab = 1
        click(view, findChild(view, "fastestTab"))
        compare(view.boardTab, 0)
        compare(view.boardPageShown, 0)
    }

    // The rider below the top entries is pinned under every page.
    function test_pinnedRow() {
        const own = Support.entry(57, { name: "Demo Rider", isYou: true })
        const view = make(1464, { fastest: Support.board(30, 214, -1, own) })
        const pinned = findChild(view, "pinnedRow")
        for (const page of [0, 2]) {
            view.boardPage = page
            verify(pinned.visible)
            verify(findChild(view, "pinnedGap").visible)
            compare(cell(pinned, "rank").text, "57")
            compare(cell(pinned, "athlete").text, "Demo Rider (you)")
            verify(pinned.you)
            // Under the rows, above the pager.
            verify(pinned.y > boardRows(view).filter(row => row !== pinned).pop().y)
            verify(pinned.y < findChild(view, "boardPager").y)
        }
        verify(!findChild(view, "myPosition").visible)
        // An own row the service did not flag is an ordinary row.
        backendOf(view).showChallenge(Support.challenge(), [], Support.board(3, 3, -1, Support.entry(2, { name: "Someone" })),
                                      {})
        verify(pinned.visible)
        verify(!pinned.you)
        compare(cell(pinned, "athlete").text, "Someone")
        verify(Qt.colorEqual(pinned.color, "transparent"))
        // With no entries: the message, the gap line and the pinned row, and the count.
        backendOf(view).showChallenge(Support.challenge(), [], Support.board(0, 5, -1, own), {})
        verify(findChild(view, "boardEmpty").visible)
        verify(pinned.visible)
        verify(findChild(view, "pinnedGap").visible)
        verify(findChild(view, "ridersCount").visible)
        verify(!findChild(view, "boardPager").visible)
        compare(Support.shown(findChild(view, "boardCard"), "boardHeaderRow").length, 0)
    }

    function test_pagerTotals_data() {
        return [
            { tag: "the top of many", entries: 50, riders: 187, page: 1, range: "11–20 of top 50 · 187 riders" },
            { tag: "everyone listed", entries: 37, riders: 37, page: 0, range: "1–10 of 37" },
            { tag: "twenty-three listed", entries: 23, riders: 23, page: 2, range: "21–23 of 23" },
        ]
    }
    function test_pagerTotals(data) {
        const view = make(1464, { fastest: Support.board(data.entries, data.riders) })
        view.boardPage = data.page
        compare(findChild(findChild(view, "boardPager"), "pagerRange").text, data.range)
    }

    function test_completeBar_data() {
        return [
            { tag: "done", percent: 100, fill: 1, green: true, text: "100%" },
            { tag: "over", percent: 130, fill: 1, green: true, text: "130%" },
            { tag: "nearly", percent: 99, fill: 0.99, green: false, text: "99%" },
            { tag: "none given", percent: undefined, fill: 0, green: false, text: "" },
        ]
    }
    function test_completeBar(data) {
        const entry = Support.entry(4, { percent: data.percent })
        if (data.percent === undefined)
            delete entry.percent
        const view = make(1464, { fastest: { riders: 1, entries: [entry] } })
        const row = boardRows(view)[0]
        const bar = cell(row, "completeBar")
        const fill = findChild(bar, "progressFill")
        compare(fill.width, Math.round(bar.width * data.fill * 100) / 100)
        verify(Qt.colorEqual(bar.fillColor, data.green ? view.green : view.palette.highlight))
        compare(cell(row, "completePercent").text, data.text)
    }

    // The rows' forms by the column width: wide from 900, one line from 640, two lines below.
    function test_boardForms_data() {
        return [
            { tag: "900 is wide", page: 964, form: "wideForm", height: 44, heading: true, count: true },
            { tag: "899 is one line", page: 963, form: "oneLineForm", height: 44, heading: true, count: false },
            { tag: "640 is one line", page: 704, form: "oneLineForm", height: 44, heading: true, count: false },
            { tag: "639 is two lines", page: 703, form: "twoLineForm", height: 54, heading: false, count: false },
        ]
    }
    function test_boardForms(data) {
        const view = make(data.page, { fastest: Support.board(3, 187, 1) })
        const rows = boardRows(view)
        compare(form(rows[0]).objectName, data.form)
        compare(rows[0].height, data.height)
        const heading = Support.shown(findChild(view, "boardCard"), "boardHeaderRow")
        compare(heading.length, data.heading ? 1 : 0)
        if (data.heading)
            compare(heading[0].height, 38)
        compare(findChild(view, "ridersCount").visible, data.count)
        // My position in every width.
        verify(findChild(view, "myPosition").visible)
        compare(cell(rows[1], "athlete").text, "Demo Rider (you)")
    }

    function test_wideHeadings() {
        const view = make(1464, { fastest: Support.board(2, 2) })
        const heading = Support.shown(findChild(view, "boardCard"), "boardHeaderRow")[0]
        const names = ["rank", "athlete", "rides", "rideTime", "distance", "elevation"]
        compare(names.map(name => cell(heading, name).text), ["Rank", "Athlete", "Rides", "Ride time", "Distance", "Ele gain"])
        verify(cell(heading, "athlete").font.bold)
        for (const name of ["rank", "rides", "rideTime", "distance", "elevation"]) {
            verify(!cell(heading, name).font.bold)
            compare(cell(heading, name).font.pointSize, view.pt - 2)
        }
        compare(findChild(heading, "completeHeading").text, "Complete")
        compare(findChild(heading, "completeHeading").font.pointSize, view.pt - 1)
        // The columns share the width 5:2:2:2:2:3, the same in every row.
        const row = boardRows(view)[0]
        const widths = ["athlete", "rides", "rideTime", "distance", "elevation", "complete"].map(name => cell(row, name).width)
        const unit = widths.reduce((sum, width) => sum + width, 0) / 16
        const shares = [5, 2, 2, 2, 2, 3]
        for (let i = 0; i < shares.length; ++i)
            verify(Math.abs(widths[i] - shares[i] * unit) <= 1, "column " + i + ": " + widths[i])
        compare(cell(heading, "distance").x, cell(row, "distance").x)
        // Heading row: no hover.
        hover(view, heading)
        verify(Qt.colorEqual(heading.color, "transparent"))
    }

    function test_oneLineRow() {
        const view = make(800, { fastest: Support.board(2, 2) })
        const heading = Support.shown(findChild(view, "boardCard"), "boardHeaderRow")[0]
        const row = boardRows(view)[0]
        const order = ["rank", "athlete", "rides", "distance", "elevation", "rideTime", "done"]
        const xs = order.map(name => cell(row, name).x)
        compare(xs.slice().sort((a, b) => a - b), xs)
        compare(order.map(name => cell(heading, name).text), ["Rank", "Athlete", "Rides", "Distance", "Ele gain", "Ride time", "Done"])
        for (const name of order)
            verify(!cell(heading, name).font.bold)
        compare(order.map(name => cell(row, name).font.bold), [false, true, false, false, false, true, false])
        compare(cell(row, "done").text, "100%")
    }

    function test_twoLineRows_data() {
        return [
            { tag: "one ride", rides: 1, facts: "1 ride  ·  91.50 km  ·  6,190 m" },
            { tag: "no ride", rides: 0, facts: "0 rides  ·  91.50 km  ·  6,190 m" },
            { tag: "two rides", rides: 2, facts: "2 rides  ·  91.50 km  ·  6,190 m" },
        ]
    }
    function test_twoLineRows(data) {
        const view = make(700, { fastest: { riders: 1, entries: [Support.entry(2, { rides: data.rides, percent: 87 })] } })
        const row = boardRows(view)[0]
        compare(cell(row, "facts").text, data.facts)
        compare(cell(row, "rideTime").text, "6:04:00")
        verify(cell(row, "rideTime").font.bold)
        compare(cell(row, "done").text, "87%")
        compare(cell(row, "rank").text, "🥈")
    }

    function test_longNamesElide() {
        const longName = "A rider whose display name is much too long for any column of this leaderboard, ".repeat(3)
        for (const page of [1464, 800, 700]) {
            const view = make(page, { fastest: { riders: 1, entries: [Support.entry(5, { name: longName })] } })
            waitForRendering(view)
            verify(cell(boardRows(view)[0], "athlete").truncated, "width " + page)
        }
    }

    function test_keyboard() {
        const view = make(1464, { rides: Support.rides(25), fastest: Support.board(2, 2), distance: Support.board(2, 2) })
        const tab = findChild(view, "distanceTab")
        tab.forceActiveFocus()
        compare(tab.border.width, 1)
        keyClick(Qt.Key_Space)
        compare(view.boardTab, 1)
        const heading = Support.shown(Support.shown(findChild(view, "ridesCard"), "rideHeaderRow")[0], "sortHeader")[1]
        heading.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(view.sortKey, "rideName")
        const back = findChild(view, "backLink")
        back.forceActiveFocus()
        verify(back.font.underline)
        backendOf(view).clearCalls()
        keyClick(Qt.Key_Return)
        compare(backendOf(view).calls, ["closeChallenge()"])
    }
}
