import QtQuick
import QtTest
import velorinox.test 1.0
import "cataloguesupport.js" as Support

// The catalogue list over the real route list and sort-filter proxy (catalogue): the
// selection keys, the mirrored current index, the reveal, focus and Enter.
PageTestCase {
    id: test
    name: "CatalogView"
    visible: true
    width: 1000
    height: 800

    Item {
        id: holder
        width: 1000
        height: 800
    }

    SignalSpy {
        id: activations
        signalName: "rideActivated"
    }
    SignalSpy {
        id: taps
        signalName: "rideTapped"
    }

    property var pages: []
    property var catalogue: null
    property var pictures: null

    function make(properties) {
        const page = PageHarness.createPage(PageHarness.document("CatalogView.qml"), holder, properties)
        verify(page)
        pages.push(page)
        return page
    }

    function listOf(count, height) {
        const routes = Support.routes(count)
        Support.warmFlags(pictures, routes)
        const backend = catalogue.tab(holder, true, routes)
        backend.applySortField(1)
        const view = make({ m: backend, width: 1000, height: height })
        activations.target = view
        taps.target = view
        const list = findChild(view, "catalogList")
        if (count > 0)
            tryVerify(() => list.itemAtIndex(0) !== null)
        list.forceActiveFocus()
        backend.clearCalls()
        return { backend: backend, view: view, list: list }
    }

    function initPage() {
        const probe = make({})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        pictures = PageHarness.contextValue(probe, "pictures")
    }

    function cleanupPage() {
        for (const page of pages)
            page.destroy()
        pages = []
        activations.clear()
        taps.clear()
    }

    function pageStep(tab) {
        const rowH = tab.list.contentHeight / tab.backend.ridesFound
        return Math.max(1, Math.floor(tab.list.height / rowH) - 1)
    }

    // from -1 stands for "no current row".
    function test_keys_data() {
        return [
            { tag: "Up on the first row", from: 0, key: Qt.Key_Up, to: 0, calls: 0 },
            { tag: "Down on the last row", from: 99, key: Qt.Key_Down, to: 99, calls: 0 },
            { tag: "Down", from: 10, key: Qt.Key_Down, to: 11, calls: 1 },
            { tag: "Up", from: 10, key: Qt.Key_Up, to: 9, calls: 1 },
            { tag: "Page Up near the top", from: 2, key: Qt.Key_PageUp, to: 0, calls: 1 },
            { tag: "Page Down near the bottom", from: 97, key: Qt.Key_PageDown, to: 99, calls: 1 },
            { tag: "Page Down", from: 10, key: Qt.Key_PageDown, to: "10+page", calls: 1 },
            { tag: "Page Up", from: 50, key: Qt.Key_PageUp, to: "50-page", calls: 1 },
            { tag: "Home", from: 50, key: Qt.Key_Home, to: 0, calls: 1 },
            { tag: "End", from: 50, key: Qt.Key_End, to: 99, calls: 1 },
            { tag: "no row: Up", from: -1, key: Qt.Key_Up, to: 0, calls: 1 },
            { tag: "no row: Home", from: -1, key: Qt.Key_Home, to: 0, calls: 1 },
            { tag: "no row: Down", from: -1, key: Qt.Key_Down, to: 1, calls: 1 },
            { tag: "no row: Page Down", from: -1, key: Qt.Key_PageDown, to: "0+page", calls: 1 },
            { tag: "no row: End", from: -1, key: Qt.Key_End, to: 99, calls: 1 },
            // Shift is not looked at.
            { tag: "Shift+Down", from: 3, key: Qt.Key_Down, modifiers: Qt.ShiftModifier, to: 4, calls: 1 },
        ]
    }

    function test_keys(data) {
        const tab = listOf(100, 800)
        if (data.from >= 0) {
            tab.backend.selectRow(data.from)
        } else {
            // The backend holds no row until the rider picks one.
            tab.backend.currentRow = -1
        }
        tab.backend.clearCalls()
        keyClick(data.key, data.modifiers || Qt.NoModifier)
        let to = data.to
        if (typeof to === "string") {
            const [start, step] = to.split(/[+-]/)
            to = Number(start) + (to.includes("+") ? 1 : -1) * pageStep(tab)
        }
        compare(tab.backend.currentRow, to)
        compare(tab.backend.calls().length, data.calls)
        compare(tab.list.currentIndex, to)
        // The row is in view.
        const card = tab.list.itemAtIndex(to)
        verify(card)
        verify(card.y >= tab.list.contentY - 1)
        verify(card.y + card.height <= tab.list.contentY + tab.list.height + 1)
        compare(activations.count, 0)
        compare(taps.count, 0)
    }

    // A page is the whole rows in view less one; a list shorter than two rows steps one.
    function test_pageStep() {
        const tab = listOf(100, 800)
        const rows = tab.list.height / (tab.list.itemAtIndex(0).height + 8)
        verify(pageStep(tab) >= Math.floor(rows) - 2 && pageStep(tab) <= Math.floor(rows) - 1)
        tab.backend.selectRow(10)
        keyClick(Qt.Key_PageDown)
        compare(tab.backend.currentRow, 10 + pageStep(tab))
        const shortList = listOf(100, 150)
        shortList.backend.selectRow(10)
        keyClick(Qt.Key_PageDown)
        compare(shortList.backend.currentRow, 11)
    }

    function test_enterOnlyWithRides() {
        const tab = listOf(3, 600)
        tab.backend.selectRow(2)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(activations.count, 2)
        compare(tab.backend.currentRow, 2)
        // No rides: the keys travel on and nothing is emitted.
        tab.backend.applyNameFilter("nothing matches this")
        tryCompare(tab.backend, "ridesFound", 0)
        tab.backend.clearCalls()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Down)
        compare(activations.count, 2)
        compare(tab.backend.calls(), [])
    }

    // After a filter the backend keeps row 0 (another ride now) without announcing it; the
    // list's index is put back on it all the same.
    function test_mirrorAfterAFilterKeepsTheRowNumber() {
        const tab = listOf(30, 600)
        compare(tab.backend.currentRow, 0)
        compare(tab.list.currentIndex, 0)
        tab.backend.applyNameFilter("Route 2")
        tryCompare(tab.backend, "ridesFound", 11)
        compare(tab.backend.currentRow, 0)
        compare(tab.list.currentIndex, 0)
        tab.backend.applyNameFilter("")
        tryCompare(tab.backend, "ridesFound", 30)
        compare(tab.list.currentIndex, 0)
        // A selection by the backend moves the mirror.
        tab.backend.selectRow(5)
        compare(tab.list.currentIndex, 5)
        // A re-sort moves the selection back to row 0 and the mirror with it.
        tab.backend.applySortField(5)
        compare(tab.backend.currentRow, 0)
        compare(tab.list.currentIndex, 0)
    }

    function test_revealAfterThePageShows() {
        const tab = listOf(100, 600)
        tab.view.visible = false
        verify(tab.backend.selectRide(80))
        // Nothing moves in the pass that asked; the row is centred once the page shows.
        tab.view.visible = true
        compare(tab.list.contentY, 0)
        const row = tab.backend.currentRow
        tryVerify(() => tab.list.itemAtIndex(row) !== null
                        && Math.abs(tab.list.itemAtIndex(row).y + tab.list.itemAtIndex(row).height / 2
                                    - tab.list.contentY - tab.list.height / 2) < 1)
        compare(tab.list.currentIndex, row)
    }

    function test_focusByClickAndTab() {
        const tab = listOf(3, 400)
        const ring = findChild(tab.view, "focusRing")
        const other = make({ y: 500, height: 100 })
        findChild(other, "catalogList").forceActiveFocus()
        verify(!ring.visible)
        mouseClick(tab.list.itemAtIndex(1), 30, 10)
        verify(tab.list.activeFocus)
        verify(ring.visible)
        compare(taps.count, 1)
        findChild(other, "catalogList").forceActiveFocus()
        verify(!ring.visible)
        // Back from the list after it in the tab order.
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryVerify(() => tab.list.activeFocus)
        verify(ring.visible)
        compare(ring.z, 2)
        compare(ring.radius, 16)
    }

    function test_noBackend() {
        const view = make({ width: 600, height: 400 })
        const list = findChild(view, "catalogList")
        compare(list.model, null)
        compare(list.count, 0)
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        list.moveSelection(3)
        list.syncCurrentIndex()
        compare(list.currentIndex, -1)
    }

    function test_scrollBar() {
        const tab = listOf(100, 600)
        const bar = findChild(tab.view, "catalogScrollBar")
        verify(bar.visible)
        compare(bar.width, 8)
        compare(bar.minimumSize, 0.08)
        verify(bar.size < 0.08)
        verify(bar.contentItem.height >= 0.08 * bar.height - 1)
        // The cards leave the bar its room.
        verify(tab.list.itemAtIndex(0).width + 8 < tab.list.width)
    }
}
