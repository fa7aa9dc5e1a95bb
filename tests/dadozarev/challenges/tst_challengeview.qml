import QtQuick
import QtTest
import velorinox.test 1.0
import "challengesupport.js" as Support

// The challenge view over the fake backend: its state (sort, pages, board, what it picks for
// the hero), its widths, the frame with its pinned header, loading and failure, Esc, and the
// hero card in every status.
PageTestCase {
    id: test
    name: "ChallengeView"
    visible: true
    width: 1600
    height: 900

    Item {
        id: holder
        width: 1600
        height: 900
    }

    property var pages: []

    Component {
        id: keyboardTaker
        KeyboardTaker {}
    }

    // The view on a page of that width, its backend open on the challenge with these rides
    // and boards.
    function make(width, shown) {
        const view = PageHarness.createPage(PageHarness.document("ChallengeView.qml"), holder,
                                            { width: width || 1464, height: 900 })
        verify(view)
        pages.push(view)
        view.ch = backendOf(view)
        if (shown)
            open(view, shown)
        waitForRendering(view)
        return view
    }
    function backendOf(view) {
        return PageHarness.contextValue(view, "challengesBackend")
    }
    function open(view, shown) {
        const backend = backendOf(view)
        const record = Support.challenge(shown.challenge || {})
        backend.openChallenge(record.challengeID)
        backend.showChallenge(record, shown.rides || [], shown.fastest || {}, shown.distance || {})
    }
    function orders(list) {
        return list.map(ride => ride.sortOrder)
    }
    function press(item) {
        mouseClick(item)
    }

    function cleanupPage() {
        for (const view of pages)
            view.destroy()
        pages = []
        PageHarness.setTheme("light")
    }

    function test_withoutBackend() {
        const view = make()
        view.ch = null
        verify(!view.hasChallenge)
        verify(!view.live)
        verify(!view.upcoming)
        compare(view.rides, [])
        compare(view.sortedRides, [])
        compare(view.boardEntries, [])
        compare(Object.keys(view.board).length, 0)
        compare(view.nextRide, null)
        compare(view.myDistanceRow, null)
        verify(!findChild(view, "hero").visible)
        verify(!findChild(view, "detailBusy").visible)
        verify(!findChild(view, "detailFailure").visible)
    }

    function test_challengeOrNot_data() {
        return [
            { tag: "no name is no challenge", fields: { name: undefined }, has: false, live: false, upcoming: false },
            { tag: "live", fields: { status: "live" }, has: true, live: true, upcoming: false },
            { tag: "upcoming", fields: { status: "upcoming" }, has: true, live: false, upcoming: true },
            { tag: "past", fields: { status: "past" }, has: true, live: false, upcoming: false },
            { tag: "another status is past", fields: { status: "ended" }, has: true, live: false, upcoming: false },
        ]
    }
    function test_challengeOrNot(data) {
        const fields = Support.challenge(data.fields)
        if ("name" in data.fields)
            delete fields.name
        const view = make()
        backendOf(view).showChallenge(fields, Support.rides(2), Support.board(2, 2), {})
        compare(view.hasChallenge, data.has)
        compare(view.live, data.live)
        compare(view.upcoming, data.upcoming)
        compare(findChild(view, "hero").visible, data.has)
        compare(findChild(view, "boardCard").visible, data.has)
        if (!data.has) {
            compare(findChild(view, "hero").height, 0)
            compare(findChild(view, "challengeBody").y, 30)
        }
    }

    // The sort of the rides: raw values, ties in challenge order either way, then the
    // backend's order. The rides come in a shuffled order.
    function test_sort_data() {
        const r = Support.ride
        return [
            { tag: "challenge order by default", rides: [r(3), r(1), r(2)], key: "", orders: [1, 2, 3] },
            { tag: "distance descending", rides: [r(1, { distanceKm: 5 }), r(2, { distanceKm: 30 }), r(3, { distanceKm: 12 })],
              key: "distanceKm", desc: true, orders: [2, 3, 1] },
            { tag: "equal distances keep challenge order descending",
              rides: [r(3, { distanceKm: 8 }), r(1, { distanceKm: 8 }), r(2, { distanceKm: 20 })],
              key: "distanceKm", desc: true, orders: [2, 1, 3] },
            { tag: "by the raw number, not the text",
              rides: [r(1, { elevationM: 900, elevationText: "900 m" }), r(2, { elevationM: 1200, elevationText: "1,200 m" })],
              key: "elevationM", orders: [1, 2] },
            { tag: "names by the locale's collation",
              rides: [r(1, { rideName: "col du Galibier" }), r(2, { rideName: "Alpe d'Huez" }), r(3, { rideName: "Étretat" }),
                      r(4, { rideName: "Zoncolan" }), r(5, { rideName: "Bonette" })],
              key: "rideName", orders: [2, 5, 1, 3, 4] },
            { tag: "equal names keep challenge order descending",
              rides: [r(2, { rideName: "Stelvio" }), r(1, { rideName: "Stelvio" }), r(3, { rideName: "Alpe" })],
              key: "rideName", desc: true, orders: [1, 2, 3] },
            { tag: "no name comes first", rides: [r(1, { rideName: "Alpe" }), r(2, { rideName: undefined }), r(3, { rideName: "" })],
              key: "rideName", orders: [2, 3, 1] },
            { tag: "no name comes last descending",
              rides: [r(1, { rideName: "Alpe" }), r(2, { rideName: undefined }), r(3, { rideName: "Bonette" })],
              key: "rideName", desc: true, orders: [3, 1, 2] },
            { tag: "a missing number counts 0", rides: [r(1, { rating: 4 }), r(2, { rating: undefined }), r(3, { rating: 2 })],
              key: "rating", orders: [2, 3, 1] },
            { tag: "equal value and place keep the list's order",
              rides: [r(1, { rideID: 7, distanceKm: 5 }), r(1, { rideID: 8, distanceKm: 5 }), r(1, { rideID: 9, distanceKm: 5 })],
              key: "distanceKm", desc: true, ids: [7, 8, 9] },
        ]
    }
    function test_sort(data) {
        const rides = data.rides.map(ride => {
            const copy = Object.assign({}, ride)
            for (const key in copy) {
                if (copy[key] === undefined)
                    delete copy[key]
            }
            return copy
        })
        const view = make(1464, { rides: rides })
        if (data.key) {
            view.sortKey = data.key
            view.sortDesc = data.desc === true
        }
        if (data.ids)
            compare(view.sortedRides.map(ride => ride.rideID), data.ids)
        else
            compare(orders(view.sortedRides), data.orders)
        // The backend's list stays as it came.
        compare(orders(view.rides), orders(rides))
    }

    function test_sortBy() {
        const view = make(1464, { rides: Support.rides(25) })
        view.ridesPage = 2
        view.sortBy("distanceKm")
        compare([view.sortKey, view.sortDesc, view.ridesPage], ["distanceKm", false, 0])
        view.ridesPage = 1
        view.sortBy("distanceKm")
        compare([view.sortKey, view.sortDesc, view.ridesPage], ["distanceKm", true, 0])
        view.sortBy("distanceKm")
        compare(view.sortDesc, false)
        view.sortBy("distanceKm")
        view.sortBy("rating")
        compare([view.sortKey, view.sortDesc], ["rating", false])
    }

    function test_clampPage_data() {
        return [
            { tag: "no rows", page: 3, total: 0, shown: 0 },
            { tag: "a negative page", page: -2, total: 30, shown: 0 },
            { tag: "one full page", page: 1, total: 10, shown: 0 },
            { tag: "one row over", page: 1, total: 11, shown: 1 },
            { tag: "inside", page: 2, total: 39, shown: 2 },
            { tag: "over the end", page: 5, total: 39, shown: 3 },
        ]
    }
    function test_clampPage(data) {
        const view = make()
        compare(view.clampPage(data.page, data.total), data.shown)
    }

    function test_aPageLeftOverFromALongerList() {
        const view = make(1464, { rides: Support.rides(25) })
        view.ridesPage = 3
        compare(view.ridesPageShown, 2)
        backendOf(view).showChallenge(Support.challenge(), Support.rides(40), {}, {})
        compare(view.ridesPage, 3)
        compare(view.ridesPageShown, 3)
    }

    // A different challenge starts on the first pages in challenge order; the same one
    // reloaded in place after a ride keeps them, and the board tab stays either way.
    function test_stateByChallenge() {
        const view = make(1464, { challenge: { challengeID: 12 }, rides: Support.rides(39), fastest: Support.board(40, 40),
                                  distance: Support.board(40, 40) })
        const backend = backendOf(view)
        view.sortBy("rating")
        view.sortBy("rating")
        view.ridesPage = 3
        view.boardTab = 1
        view.boardPage = 2
        backend.showChallenge(Support.challenge({ challengeID: 12 }), Support.rides(39), Support.board(40, 40),
                              Support.board(40, 40))
        compare([view.sortKey, view.sortDesc, view.ridesPage, view.boardTab, view.boardPage], ["rating", true, 3, 1, 2])
        compare(view.shownChallengeId, 12)
        backend.closeChallenge()
        compare([view.sortKey, view.sortDesc, view.ridesPage, view.boardPage, view.shownChallengeId],
                ["sortOrder", false, 0, 0, 0])
        view.ridesPage = 2
        open(view, { challenge: { challengeID: 15 }, rides: Support.rides(39) })
        compare([view.ridesPage, view.boardTab, view.shownChallengeId], [0, 1, 15])
    }

    function test_openingAnotherChallengeDirectly() {
        const view = make(1464, { challenge: { challengeID: 12 }, rides: Support.rides(39) })
        view.ridesPage = 3
        view.sortBy("rideName")
        // Opened again from Home while A shows: the backend empties the view first.
        open(view, { challenge: { challengeID: 15 }, rides: Support.rides(39) })
        compare([view.sortKey, view.ridesPage], ["sortOrder", 0])
        // Two records without an id are the same nothing: no reset between them.
        backendOf(view).showChallenge(Support.challenge({ challengeID: 0 }), Support.rides(39), {}, {})
        view.ridesPage = 2
        backendOf(view).showChallenge(Support.challenge({ challengeID: 0 }), Support.rides(30), {}, {})
        compare(view.ridesPage, 2)
    }

    function test_boardSwitchShowsItsFirstPage() {
        const view = make(1464, { fastest: Support.board(50, 50), distance: Support.board(50, 50) })
        view.boardPage = 3
        mouseClick(findChild(view, "distanceTab"))
        compare(view.boardTab, 1)
        compare(view.boardPage, 0)
        verify(findChild(view, "distanceTab").checked)
        verify(!findChild(view, "fastestTab").checked)
        view.boardPage = 2
        mouseClick(findChild(view, "distanceTab"))
        compare(view.boardPage, 2)
        mouseClick(findChild(view, "fastestTab"))
        compare(view.boardPage, 0)
    }

    function test_nextRide_data() {
        const r = Support.ride
        return [
            { tag: "skips done and missing rides",
              rides: [r(1, { completed: true }), r(2, { inCatalogue: false }), r(3), r(4)], next: 3 },
            { tag: "the smallest place in a shuffled list", rides: [r(4), r(2), r(3)], next: 2 },
            { tag: "the first of equal places", rides: [r(2, { rideID: 7 }), r(2, { rideID: 8 })], nextId: 7 },
            { tag: "all done", rides: [r(1, { completed: true }), r(2, { completed: true })], next: null },
            { tag: "none in the catalogue", rides: [r(1, { inCatalogue: false })], next: null },
            { tag: "no rides", rides: [], next: null },
        ]
    }
    function test_nextRide(data) {
        const view = make(1464, { rides: data.rides })
        if (data.nextId !== undefined)
            compare(view.nextRide.rideID, data.nextId)
        else if (data.next === null)
            compare(view.nextRide, null)
        else
            compare(view.nextRide.sortOrder, data.next)
    }

    function test_myDistanceRow_data() {
        const own = Support.entry(57, { name: "Demo Rider", isYou: true })
        return [
            { tag: "among the entries first", distance: Support.board(30, 200, 12, own), rank: 13 },
            { tag: "the board's own row", distance: Support.board(30, 200, -1, own), rank: 57 },
            { tag: "neither", distance: Support.board(30, 200), rank: null },
            { tag: "no board", distance: null, rank: null },
        ]
    }
    function test_myDistanceRow(data) {
        const view = make(1464, { fastest: Support.board(10, 10, 3) })
        backendOf(view).showChallenge(Support.challenge(), [], Support.board(10, 10, 3), data.distance || {})
        if (data.rank === null)
            compare(view.myDistanceRow, null)
        else
            compare(view.myDistanceRow.rank, data.rank)
        // Whatever board shows.
        view.boardTab = 0
        compare(view.myDistanceRow ? view.myDistanceRow.rank : null, data.rank)
    }

    // page is the view's width: the column is that less 64, up to 1400.
    function test_widths_data() {
        return [
            { tag: "1600", page: 1600, column: 1400, narrow: false, oneLine: true },
            { tag: "900 gives 836", page: 900, column: 836, narrow: true, oneLine: true },
            { tag: "964 gives 900", page: 964, column: 900, narrow: false, oneLine: true },
            { tag: "963 gives 899", page: 963, column: 899, narrow: true, oneLine: true },
            { tag: "704 gives 640", page: 704, column: 640, narrow: true, oneLine: true },
            { tag: "703 gives 639", page: 703, column: 639, narrow: true, oneLine: false },
        ]
    }
    function test_widths(data) {
        const view = make(data.page, {})
        compare(findChild(view, "challengePage").columnWidth, data.column)
        compare(view.narrow, data.narrow)
        compare(view.boardOneLine, data.oneLine)
        compare(findChild(view, "hero").width, data.column)
        compare(findChild(view, "challengeBody").x, (data.page - data.column) / 2)
        compare(view.diffColWidth, view.pillWidth + 4)
        verify(view.pillWidth > 20)
    }

    function test_heroLayout_data() {
        return [
            { tag: "1000 side by side", page: 1064, sideBySide: true, logo: 148 },
            { tag: "999 stacked", page: 1063, sideBySide: false, logo: 148 },
            { tag: "700 keeps the large logo", page: 764, sideBySide: false, logo: 148 },
            { tag: "699 has the small logo", page: 763, sideBySide: false, logo: 96 },
        ]
    }
    function test_heroLayout(data) {
        const view = make(data.page, { rides: Support.rides(4) })
        const hero = findChild(view, "hero")
        const panel = findChild(view, "progressPanel")
        waitForRendering(view)
        compare(hero.sideBySide, data.sideBySide)
        compare(findChild(view, "logoTile").width, data.logo)
        verify(panel.visible)
        if (data.sideBySide) {
            compare(panel.width, 460)
            compare(panel.x + panel.width, hero.width)
            compare(panel.y, 0)
            compare(panel.height, hero.height)
            compare([panel.topLeftRadius, panel.topRightRadius, panel.bottomRightRadius, panel.bottomLeftRadius], [0, 22, 22, 0])
        } else {
            compare(panel.width, hero.width)
            compare(panel.y + panel.height, hero.height)
            verify(panel.y > 0)
            compare([panel.topLeftRadius, panel.topRightRadius, panel.bottomRightRadius, panel.bottomLeftRadius], [0, 0, 22, 22])
        }
        // The body follows the card.
        compare(findChild(view, "challengeBody").y, hero.y + hero.height + 22)
    }

    function test_heroByStatus_data() {
        return [
            { tag: "live", fields: { status: "live", daysLeft: 1, elapsed: 0.125 }, pill: "● LIVE NOW", pillColor: "#2fb344",
              dates: "3 Mar – 28 Apr 2026  ·  1 day left", elapsed: "13%", start: null, panel: true },
            { tag: "live on its last day", fields: { status: "live", daysLeft: 0, elapsed: 0.456 }, pill: "● LIVE NOW",
              pillColor: "#2fb344", dates: "3 Mar – 28 Apr 2026  ·  0 days left", elapsed: "46%", start: null, panel: true },
            { tag: "live without days", fields: { status: "live", daysLeft: -1 }, pill: "● LIVE NOW", pillColor: "#2fb344",
              dates: "3 Mar – 28 Apr 2026", elapsed: "50%", start: null, panel: true },
            { tag: "upcoming", fields: { status: "upcoming", daysLeft: 20, elapsed: 0, totalRides: 4, doneRides: 0 },
              pill: "Upcoming", pillColor: "#206bc4", dates: "3 Mar – 28 Apr 2026", elapsed: null, start: "3 Mar 2026",
              panel: false },
            { tag: "past", fields: { status: "past", elapsed: 1 }, pill: "Past", pillColor: Qt.rgba(0, 0, 0, 0.45),
              dates: "3 Mar – 28 Apr 2026", elapsed: null, start: null, panel: true },
            { tag: "live without rides to count", fields: { status: "live", totalRides: 0 }, pill: "● LIVE NOW",
              pillColor: "#2fb344", dates: "3 Mar – 28 Apr 2026  ·  10 days left", elapsed: "50%", start: null, panel: false },
        ]
    }
    function test_heroByStatus(data) {
        const view = make(1464, { challenge: data.fields, rides: Support.rides(4) })
        const pill = findChild(view, "heroStatus")
        compare(pill.text, data.pill)
        verify(Qt.colorEqual(pill.background.color, data.pillColor))
        compare(findChild(view, "heroDates").text, data.dates)
        compare(findChild(view, "heroName").text, "Alpine Spring")
        const figures = [["ridesFigure", "4", "Rides"], ["distanceFigure", "91.50 km", "Total distance"],
                         ["elevationFigure", "6,190 m", "Total elevation"], ["difficultyFigure", "5,650", "Difficulty"]]
        for (const [name, value, label] of figures) {
            const stat = findChild(view, name)
            verify(stat.visible)
            compare(findChild(stat, "statValue").text, value)
            compare(findChild(stat, "statLabel").text, label)
        }
        compare(findChild(view, "elapsedFigure").visible, data.elapsed !== null)
        if (data.elapsed !== null)
            compare(findChild(findChild(view, "elapsedFigure"), "statValue").text, data.elapsed)
        compare(findChild(view, "startFigure").visible, data.start !== null)
        if (data.start !== null)
            compare(findChild(findChild(view, "startFigure"), "statValue").text, data.start)
        compare(findChild(view, "progressPanel").visible, data.panel)
    }

    function test_heroTexts() {
        const view = make(1464, { challenge: { hasBadge: true, description: "", websiteUrl: "", totalDifficultyText: "",
                                               totalDifficulty: 42 } })
        verify(findChild(view, "heroBadge").visible)
        compare(findChild(view, "heroBadge").text, "Badge earned")
        verify(!findChild(view, "heroDescription").visible)
        verify(!findChild(view, "websiteButton").visible)
        compare(findChild(findChild(view, "difficultyFigure"), "statValue").text, "42")
        open(view, { challenge: { description: "Over the passes." } })
        verify(!findChild(view, "heroBadge").visible)
        verify(findChild(view, "heroDescription").visible)
        compare(findChild(view, "heroDescription").textFormat, Text.PlainText)
        const globe = findChild(view, "websiteButton")
        verify(globe.visible)
        backendOf(view).clearCalls()
        mouseClick(globe)
        compare(backendOf(view).calls, ["openUrl(https://www.velorinox.com/challenge/12)"])
    }

    // The progress panel's count, bar and summary.
    function test_progress_data() {
        const own = Support.entry(9, { isYou: true })
        return [
            { tag: "live, rank by distance", fields: { totalRides: 24, doneRides: 6, progress: 0.25, daysLeft: 61 },
              distance: Support.board(30, 187, -1, own), done: "6", of: "of 24 rides", bar: "#2fb344",
              line: "18 to go in 61 days  ·  Rank 9 of 187 by distance" },
            { tag: "live, one day", fields: { totalRides: 4, doneRides: 3, daysLeft: 1 }, done: "3", of: "of 4 rides",
              bar: "#2fb344", line: "1 to go in 1 day" },
            { tag: "live, days unknown", fields: { totalRides: 4, doneRides: 3, daysLeft: -1 }, done: "3", of: "of 4 rides",
              bar: "#2fb344", line: "1 to go" },
            { tag: "one ride", fields: { totalRides: 1, doneRides: 0, daysLeft: 5 }, done: "0", of: "of 1 ride",
              bar: "#2fb344", line: "1 to go in 5 days" },
            { tag: "more done than counted", fields: { totalRides: 4, doneRides: 6, progress: 1, daysLeft: 5 }, done: "6",
              of: "of 4 rides", bar: "#2fb344", line: "0 to go in 5 days" },
            { tag: "done count unknown", fields: { totalRides: 4, doneRides: -1, daysLeft: 5 }, done: "–", of: "of 4 rides",
              bar: "#2fb344", line: "4 to go in 5 days" },
            { tag: "past without the badge", fields: { status: "past", totalRides: 5, doneRides: 3 }, done: "3",
              of: "of 5 rides", bar: "#adb5bd", line: "Challenge ended" },
            { tag: "past with the badge", fields: { status: "past", totalRides: 5, doneRides: 5, hasBadge: true },
              distance: Support.board(30, 187, 2), done: "5", of: "of 5 rides", bar: "#2fb344",
              line: "All done  ·  Rank 3 of 187 by distance" },
            { tag: "no riders on the board", fields: { totalRides: 4, doneRides: 1, daysLeft: 2 },
              distance: Support.board(0, 0, -1, own), done: "1", of: "of 4 rides", bar: "#2fb344", line: "3 to go in 2 days" },
        ]
    }
    function test_progress(data) {
        const view = make(1464, { challenge: data.fields, rides: Support.rides(4), distance: data.distance })
        verify(findChild(view, "progressPanel").visible)
        compare(findChild(view, "doneCount").text, data.done)
        compare(findChild(view, "ofRides").text, data.of)
        verify(Qt.colorEqual(findChild(view, "heroBar").fillColor, data.bar))
        compare(findChild(view, "progressLine").text, data.line)
    }

    function test_nextUp_data() {
        const r = Support.ride
        return [
            { tag: "live with a ride to do", status: "live", rides: [r(1, { completed: true }), r(2, { rideName: "Galibier" })],
              shown: true },
            { tag: "live, all done", status: "live", rides: [r(1, { completed: true })], shown: false },
            { tag: "live, the rest not in the catalogue", status: "live",
              rides: [r(1, { completed: true }), r(2, { inCatalogue: false })], shown: false },
            { tag: "past", status: "past", rides: [r(1), r(2)], shown: false },
        ]
    }
    function test_nextUp(data) {
        const view = make(1464, { challenge: { status: data.status }, rides: data.rides })
        compare(findChild(view, "nextRow").visible, data.shown)
        compare(findChild(view, "nextHairline").visible, data.shown)
        if (!data.shown)
            return
        compare(findChild(view, "nextName").text, "Galibier")
        backendOf(view).clearCalls()
        mouseClick(findChild(view, "rideNext"))
        compare(backendOf(view).calls, ["openRide(102)"])
    }

    function test_loadingAndFailure() {
        const view = make(1464)
        const backend = backendOf(view)
        backend.openChallenge(12)
        verify(findChild(view, "detailBusy").visible)
        verify(findChild(view, "detailBusy").running)
        verify(!findChild(view, "hero").visible)
        verify(!findChild(view, "ridesCard").visible)
        verify(!findChild(view, "boardCard").visible)
        compare(findChild(view, "headerTitle").text, "")
        compare(findChild(view, "detailBusy").mapToItem(findChild(view, "challengePage"), 0, 0).y, 30)
        backend.failChallenge()
        verify(!findChild(view, "detailBusy").visible)
        verify(findChild(view, "detailFailure").visible)
        compare(findChild(view, "detailFailure").text, "This challenge couldn't be loaded.")
        verify(!findChild(view, "hero").visible)
        // A failed reload of a challenge shown keeps it, with no notice.
        open(view, { rides: Support.rides(3) })
        backend.failChallenge()
        verify(!findChild(view, "detailFailure").visible)
        verify(findChild(view, "hero").visible)
    }

    // The header's hairline and title follow the scroll: the title once the hero card is
    // gone but for its last 20 pixels.
    function test_headerByScroll() {
        const view = make(1464, { rides: Support.rides(10), fastest: Support.board(10, 10) })
        const flick = findChild(view, "challengeScroll").contentItem
        const hero = findChild(view, "hero")
        const hairline = findChild(view, "headerHairline")
        const title = findChild(view, "headerTitle")
        waitForRendering(view)
        verify(flick.contentHeight > flick.height + hero.height)
        verify(!hairline.visible)
        flick.contentY = 4
        verify(!hairline.visible)
        flick.contentY = 5
        verify(hairline.visible)
        const edge = hero.y + hero.height - 20
        flick.contentY = edge
        verify(!title.visible)
        flick.contentY = edge + 1
        verify(title.visible)
        compare(title.text, "Alpine Spring")
    }

    function test_backAndEscape() {
        const view = make(1464, { rides: Support.rides(3) })
        const backend = backendOf(view)
        backend.clearCalls()
        mouseClick(findChild(view, "backLink"))
        compare(backend.calls, ["closeChallenge()"])
        // The click area reaches beyond the text.
        open(view, {})
        backend.clearCalls()
        const link = findChild(view, "backLink")
        mouseClick(link, -6, link.height / 2)
        compare(backend.calls, ["closeChallenge()"])
        open(view, {})
        backend.clearCalls()
        keyClick(Qt.Key_Escape)
        compare(backend.calls, ["closeChallenge()"])
        // Hidden, Esc is someone else's.
        open(view, {})
        backend.clearCalls()
        view.visible = false
        keyClick(Qt.Key_Escape)
        compare(backend.calls, [])
    }

    // Esc closes the challenge only while nothing drawn over it holds the keyboard.
    function test_escapeUnderWhatHoldsTheKeyboard_data() {
        return [
            { tag: "the view has it", taker: "", closes: true },
            { tag: "a card over the view has it", taker: "card", closes: false },
            { tag: "an unopened link's notice has it", taker: "notice", closes: false },
        ]
    }
    function test_escapeUnderWhatHoldsTheKeyboard(data) {
        const view = make(1464, { rides: Support.rides(3) })
        view.forceActiveFocus()
        const taker = data.taker !== "" ? keyboardTaker.createObject(test, { kind: data.taker }) : null
        if (taker) {
            pages.push(taker)
            taker.take()
        }
        backendOf(view).clearCalls()
        keyClick(Qt.Key_Escape)
        compare(backendOf(view).calls, data.closes ? ["closeChallenge()"] : [])
        if (taker)
            compare(taker.heard, 1)
    }

    // A reply read by the real builders: the board's missing own row is no pinned row.
    function test_serviceChallenge() {
        const view = make(1464)
        const backend = backendOf(view)
        backend.setCatalogue([{ rideID: 2, imageUrl: "https://img.invalid/2.jpg" }])
        backend.openChallenge(12)
        backend.answerChallenge({ challenge: {
            challengeID: 12, name: "Alpine Spring", status: "live", totalRides: 2, doneRides: 1, daysLeft: 3,
            rides: [{ rideID: 2, rideName: "Passo dello Stelvio", sortOrder: 1, distanceKm: 24, difficulty: 1650, completed: true },
                    { rideID: 3, rideName: "Col du Galibier", sortOrder: 2, distanceKm: 18 }],
            leaderboards: { fastest: { riders: 2, entries: [{ rank: 1, name: "Ana" }, { rank: 2, name: "Demo", isYou: true }] } }
        } })
        compare(view.rides.length, 2)
        compare(view.nextRide, null)
        // No dates sent: the days left alone.
        compare(findChild(view, "heroDates").text, "  ·  3 days left")
        verify(!findChild(view, "pinnedRow").visible)
        verify(findChild(view, "myPosition").visible)
        compare(findChild(findChild(view, "ridesFigure"), "statValue").text, "2")
    }
}
