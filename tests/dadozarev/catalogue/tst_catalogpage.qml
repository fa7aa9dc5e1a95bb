import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import velorinox.test 1.0
import "cataloguesupport.js" as Support

// The rides page over two recording tabs of the real route list and proxy, the real details
// pane backend and the real ride queue (catalogue): its frame, the stored List or Map
// choice, the selection routing, Build a Queue mode, the compact master-detail flow and the
// tabs' empty states.
PageTestCase {
    id: test
    name: "CatalogPage"
    visible: true
    width: 1240
    height: 800

    Item {
        id: holder
        width: 1240
        height: 800
    }

    SignalSpy {
        id: plays
        signalName: "playRequested"
    }
    SignalSpy {
        id: browses
        signalName: "browseWebRides"
    }

    property var pages: []
    property var catalogue: null
    property var store: null

    // The test's own window, resized: a second window would take over the animation clock.
    // The window takes its new size with the next turn of the event loop.
    property var window: null
    property size windowSize
    property bool resized: false

    function resizeWindow(width, height) {
        window = holder.Window.window
        if (!resized)
            windowSize = Qt.size(window.width, window.height)
        resized = true
        window.width = width
        window.height = height
        wait(0)
    }

    function make(properties, contextValues) {
        const page = PageHarness.createPage(PageHarness.document("CatalogPage.qml"), holder,
                                            properties || {}, contextValues || {})
        verify(page)
        pages.push(page)
        return page
    }

    // A page over a web tab of `webCount` routes and a local tab of `localCount`, its
    // details pane and its queue; the page's own calls so far forgotten.
    function pageOf(webCount, localCount, extra) {
        const web = catalogue.tab(holder, true, Support.placed(webCount))
        web.applySortField(1)
        const local = catalogue.tab(holder, false, Support.routes(localCount, { local: true, name: "Local" }))
        const details = catalogue.detailsPane(holder)
        const queue = catalogue.queue(holder)
        const properties = { width: 1240, height: 800 }
        for (const key in extra)
            properties[key] = extra[key]
        const page = make(properties, { webBackend: web, localBackend: local, detailsBackend: details,
                                        queueBuilderBackend: queue })
        web.clearCalls()
        local.clearCalls()
        plays.target = details
        return { page: page, web: web, local: local, details: details, queue: queue }
    }

    function initPage() {
        const probe = make({})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        store = PageHarness.contextValue(probe, "store")
        Support.warmFlags(PageHarness.contextValue(probe, "pictures"), [{ country: "Italy" }])
    }

    function cleanupPage() {
        PageHarness.speak("")
        for (const page of pages)
            page.destroy()
        pages = []
        // The pages go, and save their choices, with the next turn of the event loop.
        wait(0)
        plays.clear()
        browses.clear()
        store.remove("catalog/mapMode")
        if (resized) {
            window.width = windowSize.width
            window.height = windowSize.height
            resized = false
            wait(0)
        }
    }

    // The program ends and starts again: the page goes, and saves its choices.
    function restart(rig) {
        rig.page.destroy()
        pages = []
        wait(0)
        return pageOf(3, 3)
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // The tab's map, which the tab builds in the background while it shows its list.
    function builtMap(tab) {
        tryVerify(() => tab.mapBuilt)
        return child(tab, "catalogMap")
    }

    function list(page, tabName) {
        return child(child(page, tabName || "webTab"), "catalogList")
    }

    function card(page, row, tabName) {
        const cards = list(page, tabName)
        cards.positionViewAtIndex(row, ListView.Contain)
        tryVerify(() => cards.itemAtIndex(row) !== null)
        return cards.itemAtIndex(row)
    }

    function tapCard(page, row, tabName) {
        const item = card(page, row, tabName)
        mouseClick(item, 30, 10)
    }

    function shownId(rig) {
        return rig.details.rlv.valid ? rig.details.rlv.id : -1
    }

    function rowId(backend, row) {
        return backend.model.data(backend.model.index(row, 0), Qt.UserRole + 1).id
    }

    // ---- frame

    function test_compactRule_data() {
        return [
            { tag: "519 high", height: 519, width: 1600, mobile: false, compact: true },
            { tag: "520 high", height: 520, width: 1000, mobile: false, compact: false },
            { tag: "mobile, 1399 wide", height: 1000, width: 1399, mobile: true, compact: true },
            { tag: "mobile, 1400 wide", height: 1000, width: 1400, mobile: true, compact: false },
            { tag: "desktop, 1399 wide", height: 1000, width: 1399, mobile: false, compact: false },
        ]
    }

    function test_compactRule(data) {
        resizeWindow(data.width, data.height)
        const rig = pageOf(3, 0, { mobilePlatform: data.mobile })
        compare(rig.page.compact, data.compact)
        const row = child(rig.page, "pageRow")
        compare(row.anchors.leftMargin, data.compact ? 8 : 20)
        compare(row.anchors.topMargin, data.compact ? 6 : 14)
        compare(row.anchors.bottomMargin, data.compact ? 6 : 16)
        compare(row.spacing, data.compact ? 8 : 20)
        // Compact shows one column at a time, the list first.
        verify(child(rig.page, "listSide").visible)
        compare(child(rig.page, "detailsSide").visible, !data.compact)
        rig.page.showingDetails = true
        compare(child(rig.page, "listSide").visible, !data.compact)
        verify(child(rig.page, "detailsSide").visible)
    }

    function test_outsideAWindowNeverCompact() {
        const loose = PageHarness.createPage(PageHarness.document("CatalogPage.qml"), null, {})
        verify(loose)
        verify(!loose.compact)
        loose.destroy()
    }

    // Growing out of compact shows both columns; going compact again shows the list.
    function test_growingOutOfCompact() {
        resizeWindow(1000, 400)
        const rig = pageOf(3, 0)
        tapCard(rig.page, 1)
        verify(rig.page.showingDetails)
        verify(!child(rig.page, "listSide").visible)
        resizeWindow(1000, 800)
        verify(!rig.page.showingDetails)
        verify(child(rig.page, "listSide").visible)
        verify(child(rig.page, "detailsSide").visible)
        resizeWindow(1000, 400)
        verify(!rig.page.showingDetails)
        verify(child(rig.page, "listSide").visible)
    }

    function test_columnsThreeToTwo() {
        const rig = pageOf(3, 0, { width: 1040 })
        const listSide = child(rig.page, "listSide")
        const detailsSide = child(rig.page, "detailsSide")
        compare(listSide.Layout.preferredWidth, 600)
        compare(detailsSide.Layout.preferredWidth, 400)
        compare(listSide.Layout.minimumWidth, 300)
        compare(detailsSide.Layout.minimumWidth, 360)
        // The split holds against the panes' own widths.
        fuzzyCompare(listSide.width / detailsSide.width, 1.5, 0.05)
        resizeWindow(1000, 400)
        compare(listSide.Layout.preferredWidth, 1040 - 16)
        compare(listSide.Layout.minimumWidth, 0)
        compare(detailsSide.Layout.minimumWidth, 0)
    }

    // One row while the list column holds the three natural widths + 72; any narrower, two.
    function test_tabRows() {
        resizeWindow(1000, 400)
        const rig = pageOf(3, 0)
        const row = child(rig.page, "tabRow")
        const bar = child(rig.page, "tabBar")
        const needed = bar.implicitWidth + child(rig.page, "viewSwitch").Layout.preferredWidth
                       + child(rig.page, "queueTile").Layout.preferredWidth + 72
        // Compact: the list column is the page less its margins of 8, in whole pixels.
        const whole = Math.ceil(needed)
        rig.page.width = whole + 16
        tryCompare(child(rig.page, "listSide"), "width", whole)
        verify(!row.twoRows)
        compare(row.columns, 4)
        compare(bar.Layout.row, 0)
        compare(child(rig.page, "viewSwitch").Layout.column, 2)
        compare(child(rig.page, "viewSwitch").Layout.bottomMargin, 6)
        rig.page.width = whole + 15
        tryVerify(() => row.twoRows)
        compare(row.columns, 3)
        compare(bar.Layout.row, 1)
        compare(bar.Layout.columnSpan, 3)
        compare(child(rig.page, "queueHint").Layout.column, 0)
        compare(child(rig.page, "viewSwitch").Layout.column, 1)
        compare(child(rig.page, "queueTile").Layout.column, 2)
        compare(child(rig.page, "queueTile").Layout.bottomMargin, 0)
        // The titles sit on the line under the tabs in both arrangements.
        waitForRendering(rig.page)
        const line = child(rig.page, "tabLine")
        fuzzyCompare(bar.mapToItem(rig.page, 0, bar.height).y, line.mapToItem(rig.page, 0, 0).y, 1)
    }

    // List or Map: the web tab in List on a first start; Map after choosing it and a restart,
    // for both tabs; the web tab again after every restart; picking the chosen half changes
    // nothing, so nothing is saved.
    function test_viewChoiceStored() {
        let rig = pageOf(3, 3)
        verify(!rig.page.mapMode)
        verify(child(rig.page, "listChoice").chosen)
        const changes = createTemporaryObject(spyComponent, test, { target: rig.page, signalName: "mapModeChanged" })
        mouseClick(child(rig.page, "listChoice"))
        compare(changes.count, 0)
        rig = restart(rig)
        verify(!rig.page.mapMode)

        mouseClick(child(rig.page, "localTabTitle"))
        mouseClick(child(rig.page, "mapChoice"))
        verify(rig.page.mapMode)
        verify(child(rig.page, "mapChoice").chosen)
        verify(!child(rig.page, "listChoice").chosen)
        rig = restart(rig)
        compare(store.value("catalog/mapMode"), true)
        verify(rig.page.mapMode)
        compare(child(rig.page, "tabBar").currentIndex, 0)
        verify(child(rig.page, "webTab").mapMode)
        // The local tab, built the first time it shows, comes up in the restored mode too.
        mouseClick(child(rig.page, "localTabTitle"))
        verify(child(rig.page, "localTab").mapMode)
        const again = createTemporaryObject(spyComponent, test, { target: rig.page, signalName: "mapModeChanged" })
        mouseClick(child(rig.page, "mapChoice"))
        compare(again.count, 0)

        mouseClick(child(rig.page, "listChoice"))
        rig = restart(rig)
        compare(store.value("catalog/mapMode"), false)
        verify(!rig.page.mapMode)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_tabTitles() {
        const rig = pageOf(3, 3)
        const web = child(rig.page, "webTabTitle")
        const local = child(rig.page, "localTabTitle")
        verify(web.current)
        verify(child(web, "underline").visible)
        verify(!child(local, "underline").visible)
        verify(!child(local, "focusRing").visible)
        local.forceActiveFocus(Qt.TabFocusReason)
        const ring = child(local, "focusRing")
        verify(ring.visible)
        compare(ring.anchors.margins, -4)
        compare(ring.border.width, 1)
        // The web title's ring, 4 outside its left edge, is not cut by the column's clip.
        web.forceActiveFocus(Qt.TabFocusReason)
        verify(web.mapToItem(child(rig.page, "listSide"), 0, 0).x >= 4)
        mouseClick(local)
        compare(child(rig.page, "tabBar").currentIndex, 1)
        verify(local.current && !web.current)
        compare(child(rig.page, "tabStack").currentIndex, 1)
        verify(child(rig.page, "localTab").visible)
        verify(!child(rig.page, "webTab").visible)
    }

    function test_withoutBackends() {
        const page = make({ width: 1000, height: 700 })
        compare(page.web, null)
        compare(page.queue, null)
        verify(child(page, "tabBar").visible)
        verify(child(page, "viewSwitch").visible)
        verify(!child(child(page, "webTab"), "emptyState").visible)
        page.buildQueueMode = true
        page.rideTapped()
        page.rideActivated()
        compare(page.pendingRlv, null)
        resizeWindow(1000, 400)
        const review = child(page, "reviewQueueButton")
        compare(review.text, "Queue is empty \u2014 tap rides to add")
        verify(!review.enabled)
        verify(!review.accent)
    }

    // ---- routing

    // The pane shows the highlighted ride at once when the page loads over a filled catalogue.
    function test_firstLoadReselects() {
        const web = catalogue.tab(holder, true, Support.placed(6))
        web.applySortField(1)
        web.selectRow(3)
        const details = catalogue.detailsPane(holder)
        const page = make({ width: 1240, height: 800 }, { webBackend: web, detailsBackend: details })
        compare(details.rlv.id, rowId(web, 3))
        compare(page.pendingRlv.id, rowId(web, 3))
    }

    // A tap adds the ride it selected only because the backend reports the selection before
    // selectRow returns, never on a later turn of the event loop.
    function test_rowSelectedArrivesInsideSelectRow() {
        const web = catalogue.tab(holder, true, Support.placed(4))
        let reported = -1
        const report = rlv => reported = rlv.id
        web.rowSelected.connect(report)
        web.selectRow(2)
        compare(reported, rowId(web, 2))
        // Also for the row already current.
        reported = -1
        web.selectRow(2)
        compare(reported, rowId(web, 2))
        web.rowSelected.disconnect(report)
    }

    function test_selectionsOnlyFromTheCurrentTab() {
        const rig = pageOf(5, 4)
        tapCard(rig.page, 2)
        const webRide = rowId(rig.web, 2)
        compare(shownId(rig), webRide)
        // To the local tab: its highlighted ride shows.
        mouseClick(child(rig.page, "localTabTitle"))
        compare(rig.local.calls(), ["selectRow(0)"])
        compare(shownId(rig), rowId(rig.local, 0))
        // The web tab re-selects its first row after a catalogue change: nothing changes.
        rig.web.selectRow(4)
        compare(shownId(rig), rowId(rig.local, 0))
        compare(rig.page.pendingRlv.id, rowId(rig.local, 0))
        // Back to the web tab: its highlighted ride (now row 4) shows.
        rig.web.clearCalls()
        mouseClick(child(rig.page, "webTabTitle"))
        compare(rig.web.calls(), ["selectRow(4)"])
        compare(shownId(rig), rowId(rig.web, 4))
        // A click on the current title re-selects nothing.
        rig.web.clearCalls()
        mouseClick(child(rig.page, "webTabTitle"))
        compare(rig.web.calls(), [])
    }

    function test_emptyTabKeepsThePane() {
        const rig = pageOf(3, 0)
        tapCard(rig.page, 1)
        const ride = rowId(rig.web, 1)
        mouseClick(child(rig.page, "localTabTitle"))
        compare(rig.local.calls(), ["selectRow(0)"])
        compare(shownId(rig), ride)
        compare(rig.page.pendingRlv.id, ride)
    }

    // A search that matches no ride leaves the pane with none, Select ride off and Enter
    // doing nothing; a search that matches again shows its first ride.
    function test_aSearchWithNoMatchShowsNoRide_data() {
        return [ { tag: "web tab", tab: "web" }, { tag: "local tab", tab: "local" } ]
    }
    function test_aSearchWithNoMatchShowsNoRide(data) {
        const rig = pageOf(3, 3)
        const backend = rig[data.tab]
        if (data.tab === "local")
            mouseClick(child(rig.page, "localTabTitle"))
        tapCard(rig.page, 1, data.tab + "Tab")
        verify(rig.details.selectRideEnabled)
        backend.applyNameFilter("nothing matches this")
        compare(backend.currentRow, -1)
        compare(shownId(rig), -1)
        verify(!rig.details.selectRideEnabled)
        verify(!child(rig.page, "selectRideButton").enabled)
        verify(child(rig.page, "noRideState").visible)
        verify(!child(rig.page, "detailFlick").visible)
        child(rig.page, data.tab + "Tab").rideActivated()
        compare(plays.count, 0)
        backend.applyNameFilter("")
        compare(shownId(rig), rowId(backend, 0))
        verify(rig.details.selectRideEnabled)
        verify(!child(rig.page, "noRideState").visible)
    }

    function test_aChangedFilterShowsTheFirstRide_data() {
        return [
            { tag: "the name filter" },
            { tag: "the sort" },
            { tag: "a chip" },
            { tag: "a reset" },
            { tag: "a preset from home" }
        ]
    }
    // Scrolled far down, the rider changes the filters or the sort: the backend selects the
    // first ride, and the list shows it at its top, not half hidden under the filter form.
    function test_aChangedFilterShowsTheFirstRide(data) {
        const rig = pageOf(60, 0)
        const rides = list(rig.page)
        rides.positionViewAtIndex(40, ListView.Beginning)
        verify(rides.contentY > 1000, "scrolled: " + rides.contentY)
        if (data.tag === "the name filter") {
            const field = child(rig.page, "searchField")
            field.text = "Route 1"
            field.textEdited()
            PageHarness.advance(300)
        } else if (data.tag === "the sort") {
            child(rig.page, "sortCombo").activated(2)
        } else if (data.tag === "a chip") {
            const chip = child(rig.page, "preDownloadCheck")
            chip.toggle()
            chip.toggled()
            chip.toggle()
            chip.toggled()
        } else if (data.tag === "a reset") {
            rig.web.resetFilters()
        } else {
            rig.web.showTopRatedNotCompleted()
        }
        wait(0)
        waitForRendering(rig.page)
        compare(rig.web.currentRow, 0)
        compare(rides.contentY, rides.originY, "the first ride at the top")
    }

    // Wherever the rider sizes the window, the page and its filter form lay out in one pass:
    // a layout that asked for another pass while it laid out would warn of a polish loop.
    function test_everyWidthLaysOutOnce() {
        const rig = pageOf(30, 2)
        PageHarness.captureLogs()
        for (let width = 900; width <= 1700; width += 9) {
            resizeWindow(width, width % 2 === 0 ? 700 : 800)
            rig.page.width = width
            rig.page.height = holder.Window.window.height
            waitForRendering(rig.page)
        }
        PageHarness.stopCapturingLogs()
        // Qt Quick Layouts says "Polish loop", the window "polish() loop".
        compare(PageHarness.loggedLines("Polish loop").concat(PageHarness.loggedLines("polish")), [])
        compare(PageHarness.loggedLines("Binding loop"), [])
    }

    function test_tapInNormalMode() {
        const rig = pageOf(4, 0)
        tapCard(rig.page, 2)
        compare(shownId(rig), rowId(rig.web, 2))
        verify(!rig.page.showingDetails)
        compare(rig.queue.count, 0)
    }

    // The details pane shows the picked ride from the real backend, and its Select ride asks
    // for the ride start page with the course chosen in it.
    function test_thePanePlaysThePickedRide() {
        const rig = pageOf(4, 0)
        tapCard(rig.page, 2)
        const pane = child(rig.page, "videoDetails")
        compare(child(pane, "rideName").text, rig.details.rlv.name)
        compare(child(child(pane, "distanceStat"), "statValue").text, rig.details.distanceText)
        const select = child(pane, "selectRideButton")
        verify(select.enabled)
        mouseClick(select)
        compare(plays.count, 1)
        compare(plays.signalArguments[0][0].id, rowId(rig.web, 2))
    }

    function test_tapOnACompactWindowOpensTheDetails() {
        resizeWindow(1000, 400)
        const rig = pageOf(4, 0)
        tapCard(rig.page, 3)
        compare(shownId(rig), rowId(rig.web, 3))
        verify(rig.page.showingDetails)
        verify(!child(rig.page, "listSide").visible)
        verify(!child(rig.page, "webTab").mapActive)
        const back = child(rig.page, "backToListButton")
        verify(back.visible)
        // The row gives the details the page's width in its next layout; a rider's click comes
        // after it, never on the places of the list beside them.
        waitForItemPolished(child(rig.page, "pageRow"))
        mouseClick(back)
        verify(!rig.page.showingDetails)
        verify(child(rig.page, "listSide").visible)
    }

    // Enter starts the shown ride only while the pane can, and never changes the layout.
    function test_enterSelectsTheRide() {
        resizeWindow(1000, 400)
        const rig = pageOf(3, 0)
        list(rig.page).forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(plays.count, 1)
        verify(!rig.page.showingDetails)
        // Nothing valid on show: nothing happens.
        const blank = catalogue.detailsPane(holder)
        const page = make({ width: 1240, height: 800 }, { detailsBackend: blank })
        plays.target = blank
        plays.clear()
        child(page, "webTab").rideActivated()
        compare(plays.count, 0)
    }

    function test_queueModeAddsOnTaps() {
        const rig = pageOf(6, 0)
        tapCard(rig.page, 1)
        const shown = rowId(rig.web, 1)
        mouseClick(child(rig.page, "buildQueueSwitch"))
        verify(rig.page.buildQueueMode)
        verify(child(rig.page, "queueBuilder").visible)
        verify(!child(rig.page, "videoDetails").visible)
        compare(child(rig.page, "queueHint").opacity, 1)
        // Switching the mode on adds nothing.
        compare(rig.queue.count, 0)
        tapCard(rig.page, 3)
        tapCard(rig.page, 3)
        compare(rig.queue.count, 2)
        const entries = child(rig.page, "queueList")
        tryCompare(entries, "count", 2)
        // Each entry is the ride's first course, over the whole ride.
        compare(rig.queue.data(rig.queue.index(0, 0), Qt.UserRole + 1), "Route " + rowId(rig.web, 3))
        // The ride pane kept its ride.
        compare(shownId(rig), shown)
        // The keys only move; Enter adds the selected ride.
        keyClick(Qt.Key_Down)
        compare(rig.web.currentRow, 4)
        compare(rig.queue.count, 2)
        keyClick(Qt.Key_Return)
        compare(rig.queue.count, 3)
        compare(rig.queue.data(rig.queue.index(2, 0), Qt.UserRole + 1), "Route " + rowId(rig.web, 4))
        compare(plays.count, 0)
        // A re-selection and a filter change by the backend add nothing.
        rig.web.selectRow(0)
        rig.web.applyNameFilter("Route 1")
        tryCompare(rig.web, "rowsRevision", rig.web.rowsRevision + 1)
        compare(rig.queue.count, 3)
        // Off again: the pane shows the ride of before, the queue keeps its rides.
        mouseClick(child(rig.page, "buildQueueSwitch"))
        verify(!rig.page.buildQueueMode)
        compare(shownId(rig), shown)
        compare(rig.queue.count, 3)
        mouseClick(child(rig.page, "buildQueueSwitch"))
        compare(rig.queue.count, 3)
        tryCompare(entries, "count", 3)
    }

    function test_reviewQueueOnACompactWindow() {
        resizeWindow(1000, 400)
        const rig = pageOf(4, 0)
        mouseClick(child(rig.page, "buildQueueSwitch"))
        const review = child(rig.page, "reviewQueueButton")
        verify(review.visible)
        compare(review.text, "Queue is empty \u2014 tap rides to add")
        verify(!review.enabled)
        verify(!review.accent)
        tapCard(rig.page, 0)
        tapCard(rig.page, 2)
        // The taps stayed on the list.
        verify(!rig.page.showingDetails)
        compare(review.text, "Review queue (2)  \u25B8")
        verify(review.enabled)
        verify(review.accent)
        mouseClick(review)
        verify(rig.page.showingDetails)
        verify(child(rig.page, "queueBuilder").visible)
        const more = child(rig.page, "addMoreRidesButton")
        verify(more.visible)
        compare(more.text, "\u25C0  Add more rides")
        // Laid out first: the queue pane stands where the button comes, and takes clicks.
        waitForRendering(rig.page)
        mouseClick(more)
        verify(!rig.page.showingDetails)
        verify(child(rig.page, "listSide").visible)
    }

    // "Show all" from Home while the local tab is current and a compact window shows a ride.
    function test_showAllFromHome() {
        resizeWindow(1000, 400)
        const rig = pageOf(3, 3)
        mouseClick(child(rig.page, "localTabTitle"))
        tapCard(rig.page, 1, "localTab")
        verify(rig.page.showingDetails)
        rig.web.showScheduledRides()
        compare(child(rig.page, "tabBar").currentIndex, 0)
        verify(!rig.page.showingDetails)
        verify(child(rig.page, "webTab").visible)
    }

    // "Ride again" from Home: the shell selects the ride on the web backend, then shows the
    // web tab and the details; the pane keeps the ride.
    function test_rideAgainFromHome() {
        resizeWindow(1000, 400)
        const rig = pageOf(5, 3)
        mouseClick(child(rig.page, "localTabTitle"))
        const ride = rowId(rig.web, 3)
        verify(rig.web.selectRide(ride))
        compare(shownId(rig), rowId(rig.local, 0))
        rig.page.showWebTab()
        if (rig.page.compact)
            rig.page.showingDetails = true
        compare(shownId(rig), ride)
        verify(child(rig.page, "detailsSide").visible)
        verify(!child(rig.page, "listSide").visible)
    }

    function test_mapActive() {
        const rig = pageOf(3, 3)
        const webTab = child(rig.page, "webTab")
        verify(webTab.mapActive)
        // The local tab, not shown yet, is not built, and no map of it runs.
        verify(!findChild(rig.page, "localTab"))
        rig.page.visible = false
        verify(!webTab.mapActive)
        rig.page.visible = true
        mouseClick(child(rig.page, "localTabTitle"))
        const localTab = child(rig.page, "localTab")
        verify(!webTab.mapActive)
        verify(localTab.mapActive)
        resizeWindow(1000, 400)
        verify(localTab.mapActive)
        rig.page.showingDetails = true
        verify(!localTab.mapActive)
    }

    function test_browseWebRides() {
        const rig = pageOf(4, 0)
        rig.web.selectRow(2)
        mouseClick(child(rig.page, "localTabTitle"))
        const button = child(child(rig.page, "localTab"), "emptyAction")
        compare(button.text, "Browse Web Rides")
        rig.web.clearCalls()
        rig.local.clearCalls()
        mouseClick(button)
        compare(child(rig.page, "tabBar").currentIndex, 0)
        compare(rig.web.calls(), ["selectRow(2)"])
        compare(rig.local.calls(), [])
        compare(shownId(rig), rowId(rig.web, 2))
    }

    // ---- the tabs

    function test_emptyStates_data() {
        return [
            { tag: "web loading", web: true, count: 0, timedOut: false, filter: false,
              title: "Loading rides\u2026",
              body: "The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.",
              action: "" },
            { tag: "web failed", web: true, count: 0, timedOut: true, filter: false,
              title: "Couldn't load rides",
              body: "Some ride data couldn't be downloaded. Check your internet connection and restart Velorinox to try again.",
              action: "" },
            { tag: "web filtered out", web: true, count: 1234, timedOut: true, filter: true,
              title: "No rides match your filters",
              body: "Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all 1234 available rides.",
              action: "Reset filters" },
            { tag: "no local files", web: false, count: 0, timedOut: false, filter: false,
              title: "No local video files yet",
              body: "This tab shows your own video files (such as RLV or MP4) from the folders in Settings \u2192 Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on \"Downloaded only\" to see them.",
              action: "Browse Web Rides" },
            { tag: "local filtered out", web: false, count: 1, timedOut: false, filter: true,
              title: "No rides match your filters",
              body: "You have 1 local video, but it doesn't match your current filters. Try widening the search criteria.",
              action: "Reset filters" },
            { tag: "local filtered out, two", web: false, count: 2, timedOut: false, filter: true,
              title: "No rides match your filters",
              body: "You have 2 local videos, but none match your current filters. Try widening the search criteria.",
              action: "Reset filters" },
        ]
    }

    // In English as the program speaks it, the counts with their own forms.
    function test_emptyStates(data) {
        verify(PageHarness.speak("en"))
        const backend = data.web ? catalogue.generatedTab(holder, data.count)
                                 : catalogue.tab(holder, false, Support.routes(data.count, { local: true }))
        catalogue.setImportTimedOut(backend, data.timedOut)
        const page = make({ width: 1240, height: 800 },
                          data.web ? { webBackend: backend } : { localBackend: backend })
        if (!data.web)
            mouseClick(child(page, "localTabTitle"))
        const tab = child(page, data.web ? "webTab" : "localTab")
        browses.target = tab
        if (data.filter) {
            backend.applyNameFilter("nothing matches this")
            tryCompare(backend, "ridesFound", 0)
        }
        const empty = child(tab, "emptyState")
        verify(empty.visible)
        verify(!child(tab, "catalogView").visible)
        verify(!builtMap(tab).visible)
        compare(child(empty, "emptyTitle").text, data.title)
        compare(child(empty, "emptyBody").text, data.body)
        const button = child(empty, "emptyAction")
        compare(button.visible, data.action.length > 0)
        compare(button.text, data.action)
        if (!button.visible)
            return
        backend.clearCalls()
        mouseClick(button)
        if (data.action === "Reset filters") {
            compare(backend.calls(), ["resetFilters()"])
            compare(browses.count, 0)
            tryVerify(() => backend.ridesFound > 0)
            verify(child(tab, "catalogView").visible)
            verify(!empty.visible)
        } else {
            compare(backend.calls(), [])
            compare(browses.count, 1)
        }
    }

    // Rides arriving end the loading state; a failed import no longer counts once rides are in.
    function test_webCatalogueArrives() {
        const backend = catalogue.tab(holder, true, [])
        catalogue.setImportTimedOut(backend, true)
        const page = make({ width: 1240, height: 800 }, { webBackend: backend })
        const tab = child(page, "webTab")
        compare(child(tab, "emptyTitle").text, "Couldn't load rides")
        catalogue.setRoutes(backend, Support.placed(3))
        tryVerify(() => child(tab, "catalogView").visible)
        verify(!child(tab, "emptyState").visible)
    }

    // With nobody signed in the empty web tab says what it waits for and leads to the account
    // pane; once someone signs in, it loads as usual.
    function test_webCatalogueWaitsForASignIn() {
        const backend = catalogue.tab(holder, true, [])
        catalogue.setSignInNeeded(backend, true)
        const page = make({ width: 1240, height: 800 }, { webBackend: backend })
        const tab = child(page, "webTab")
        compare(child(tab, "emptyTitle").text, "Sign in to see the rides")
        compare(child(tab, "emptyBody").text, "The ride catalog comes with your Velorinox account. Sign in, and it loads.")
        const asked = []
        page.settingsRequested.connect(key => asked.push(key))
        backend.clearCalls()
        mouseClick(child(tab, "emptyAction"))
        compare(asked, ["account"])
        compare(backend.calls(), [])
        catalogue.setSignInNeeded(backend, false)
        compare(child(tab, "emptyTitle").text, "Loading rides\u2026")
        verify(!child(tab, "emptyAction").visible)
    }

    function test_mapModeShowsTheMap() {
        const rig = pageOf(3, 0)
        mouseClick(child(rig.page, "mapChoice"))
        const tab = child(rig.page, "webTab")
        verify(child(tab, "catalogMap").visible)
        verify(child(tab, "catalogMap").active)
        verify(!child(tab, "catalogView").visible)
        verify(!child(tab, "emptyState").visible)
        rig.web.applyNameFilter("nothing matches this")
        tryCompare(rig.web, "ridesFound", 0)
        verify(!child(tab, "catalogMap").visible)
        verify(!child(tab, "catalogMap").active)
        verify(child(tab, "emptyState").visible)
    }

    // A pin tap in Build a Queue mode adds its ride, like a card.
    function test_pinTapAddsInQueueMode() {
        const rig = pageOf(3, 0)
        mouseClick(child(rig.page, "mapChoice"))
        mouseClick(child(rig.page, "buildQueueSwitch"))
        const map = child(child(rig.page, "webTab"), "catalogMap")
        tryVerify(() => findChild(map, "pinBox") !== null)
        wait(0)
        const pins = map.pins
        const target = pins[pins.length - 1]
        let box = null
        tryVerify(() => {
            for (const pin of findChildren(map, "pin")) {
                if (pin.modelData.row === target.row)
                    box = findChild(pin, "pinBox")
            }
            return box !== null
        })
        mouseClick(box)
        compare(rig.web.currentRow, target.row)
        compare(rig.queue.count, 1)
        compare(rig.queue.data(rig.queue.index(0, 0), Qt.UserRole + 1), target.name)
    }

    function test_emptyColumnWidth_data() {
        return [
            { tag: "wide", width: 1000, column: 480 },
            { tag: "narrow", width: 300, column: 260 },
        ]
    }

    function test_emptyColumnWidth(data) {
        const rig = pageOf(0, 0)
        const tab = child(rig.page, "webTab")
        const content = child(tab, "tabContent")
        content.Layout.fillWidth = false
        content.Layout.preferredWidth = data.width
        tryCompare(content, "width", data.width)
        compare(child(tab, "emptyState").width, data.column)
    }

    function findChildren(item, name) {
        const found = []
        const walk = node => {
            if (node.objectName === name)
                found.push(node)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }
}
