import QtQuick
import QtTest
import velorinox.test 1.0
import "workoutsupport.js" as Support

// The workouts pane's list, pager and selected-workout panel: paging and the selection that
// goes with it, the keys and the action, the columns by width, the forms by size, the texts
// of rows and panel, and the looks of focus, hover and disabled controls.
PageTestCase {
    id: test
    name: "WorkoutsList"
    visible: true
    width: 1300
    height: 900

    Item {
        id: holder
        width: 1300
        height: 900
    }

    Component {
        id: backendMaker
        FakeWorkoutChooser {}
    }

    // The application's font, as the list measures it.
    FontMetrics {
        id: metrics
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var made: []
    property int windowHeight: 0

    function initPage() {
        windowHeight = test.Window.window.height
    }
    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
        test.Window.window.height = windowHeight
        mouseMove(test, 1, 1)
    }

    function pane(rows, properties) {
        return Support.pane(test, PageHarness, holder, backendMaker, made, rows, properties)
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function all(item, name) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }
    // The rows the list shows, top down.
    function shownRows(item) {
        const list = part(item, "workoutList")
        return all(list.contentItem, "workoutRow").filter(row => row.visible).sort((a, b) => a.y - b.y)
    }
    function rideCalls(item) {
        return item.t.record().filter(call => call.startsWith("rideWorkout("))
    }
    function near(actual, expected) {
        return Math.abs(actual.r - expected.r) < 0.01 && Math.abs(actual.g - expected.g) < 0.01
            && Math.abs(actual.b - expected.b) < 0.01 && Math.abs(actual.a - expected.a) < 0.01
    }

    // From 8 pages on: the first, the current with a neighbour each side, the last, and a gap
    // wherever pages are left out, also for a single page.
    function test_pageButtons_data() {
        return [
            { tag: "7 pages", pages: 7, page: 3, buttons: [0, 1, 2, 3, 4, 5, 6] },
            { tag: "8 pages, first", pages: 8, page: 0, buttons: [0, 1, -1, 7] },
            { tag: "10 pages, page 2", pages: 10, page: 1, buttons: [0, 1, 2, -1, 9] },
            { tag: "10 pages, page 3", pages: 10, page: 2, buttons: [0, 1, 2, 3, -1, 9] },
            { tag: "10 pages, page 4", pages: 10, page: 3, buttons: [0, -1, 2, 3, 4, -1, 9] },
            { tag: "10 pages, page 8", pages: 10, page: 7, buttons: [0, -1, 6, 7, 8, 9] },
            { tag: "10 pages, last", pages: 10, page: 9, buttons: [0, -1, 8, 9] }
        ]
    }
    function test_pageButtons(data) {
        const item = pane(Support.numbered(data.pages * 10), { pageSize: 10 })
        item.goToPage(data.page)
        compare(item.pageButtons, data.buttons)
        const texts = all(part(item, "pageButtons"), "pageButton").map(button => button.text)
        compare(texts, data.buttons.map(page => page < 0 ? "…" : String(page + 1)))
        const current = all(part(item, "pageButtons"), "pageButton").filter(button => button.current)
        compare(current.length, 1)
        compare(current[0].text, String(data.page + 1))
        // A gap cannot be clicked, and shows faint.
        for (const button of all(part(item, "pageButtons"), "pageButton")) {
            compare(button.enabled, button.text !== "…")
            if (!button.enabled)
                verify(near(button.contentItem.color, item.faintText))
        }
    }

    // A library of thousands on a middle page, in the wide form from its narrowest: the page
    // buttons keep to the list's column, under the range when they do not fit beside it, and the
    // selected workout's panel stays in the pane with its button.
    function test_pagerKeepsToTheListColumn_data() {
        return [
            { tag: "900", width: 900, oneLine: false, firstPage: false },
            { tag: "1000", width: 1000, oneLine: false, firstPage: true },
            { tag: "1300", width: 1300, oneLine: true, firstPage: true },
        ]
    }
    function test_pagerKeepsToTheListColumn(data) {
        const item = pane(Support.numbered(3000), { width: data.width })
        item.goToPage(40)
        verify(item.wide)
        compare(item.pageButtons, [0, -1, 39, 40, 41, -1, 119])
        const column = part(item, "listColumn")
        const panel = part(item, "detailPanel")
        const pager = part(item, "pager")
        tryVerify(() => panel.x + panel.width <= item.width, 5000,
                  "the panel ends at " + (panel.x + panel.width) + " in a pane of " + item.width)
        tryCompare(pager, "oneLine", data.oneLine)
        waitForRendering(item)
        verify(panel.x + panel.width <= item.width)
        verify(column.x + column.width <= panel.x)
        verify(pager.width <= column.width)
        const range = part(pager, "rangeText")
        for (const button of all(pager, "pageButton").concat([part(pager, "previousPage"), part(pager, "nextPage")])) {
            const place = button.mapToItem(column, 0, 0)
            verify(place.x >= 0 && place.x + button.width <= column.width, button.text + " at " + place.x + " in a column of " + column.width)
            compare(place.y > range.mapToItem(column, 0, 0).y + range.height, !data.oneLine)
        }
        const action = part(panel, "actionButton")
        verify(action.mapToItem(item, 0, 0).x + action.width <= item.width)
        // Fewer buttons on the first page: one line again where they fit beside the range.
        item.goToPage(0)
        compare(item.pageButtons, [0, 1, -1, 119])
        tryCompare(pager, "oneLine", data.firstPage)
    }

    // What the pager shows for the number of workouts, at 25 a page.
    function test_pager_data() {
        return [
            { tag: "none", count: 0, pager: false, buttons: false, pages: 1, first: "", last: "" },
            { tag: "one page", count: 25, pager: true, buttons: false, pages: 1, first: "1–25 of 25", last: "1–25 of 25" },
            { tag: "26", count: 26, pager: true, buttons: true, pages: 2, first: "1–25 of 26", last: "26–26 of 26" },
            { tag: "83", count: 83, pager: true, buttons: true, pages: 4, first: "1–25 of 83", last: "76–83 of 83" }
        ]
    }
    function test_pager(data) {
        const item = pane(Support.numbered(data.count))
        compare(part(item, "pager").visible, data.pager)
        compare(part(item, "pagerLine").visible, data.pager)
        compare(part(item, "pageButtons").visible, data.buttons)
        compare(item.pageCount, data.pages)
        if (!data.pager) {
            compare(item.pageRows.length, 0)
            return
        }
        compare(part(item, "rangeText").text, data.first)
        verify(!part(item, "previousPage").enabled)
        item.goToPage(99)
        compare(item.page, data.pages - 1)
        compare(part(item, "rangeText").text, data.last)
        verify(!part(item, "nextPage").enabled)
        compare(part(item, "previousPage").enabled, data.pages > 1)
        compare(item.pageRows.length, data.count - (data.pages - 1) * 25)
        compare(part(item, "workoutList").count, item.pageRows.length)
    }

    // A page button selects its page's first workout, also the page already shown.
    function test_pageButtonSelectsItsFirstWorkout() {
        const rows = Support.numbered(60)
        const item = pane(rows)
        mouseClick(all(part(item, "pageButtons"), "pageButton")[1])
        compare(item.page, 1)
        compare(item.selectedKey, rows[25].key)
        compare(part(item, "rangeText").text, "26–50 of 60")
        item.selectedKey = rows[30].key
        mouseClick(all(part(item, "pageButtons"), "pageButton")[1])
        compare(item.selectedKey, rows[25].key)
        mouseClick(part(item, "nextPage"))
        compare(item.page, 2)
        compare(item.selectedKey, rows[50].key)
        mouseClick(part(item, "previousPage"))
        compare(item.selectedKey, rows[25].key)
    }

    // A new page size keeps the row that was first on the screen in view, and the selection.
    function test_pageSizeKeepsTheFirstRow_data() {
        return [
            { tag: "10", option: 0, page: 7, range: "71–80 of 120" },
            { tag: "100", option: 3, page: 0, range: "1–100 of 120" },
            { tag: "50", option: 2, page: 1, range: "51–100 of 120" }
        ]
    }
    function test_pageSizeKeepsTheFirstRow(data) {
        const rows = Support.numbered(120)
        const item = pane(rows)
        item.goToPage(3)
        compare(part(item, "rangeText").text, "76–100 of 120")
        item.selectedKey = rows[80].key
        const chip = part(item, "perPageChip")
        compare(findChild(chip, "chipValue").text, "25")
        mouseClick(chip)
        const menu = findChild(chip, "chipMenu")
        tryVerify(() => menu.opened)
        mouseClick(menu.itemAt(data.option))
        tryVerify(() => !menu.visible)
        compare(item.page, data.page)
        compare(part(item, "rangeText").text, data.range)
        compare(item.selectedKey, rows[80].key)
        // Never tinted as a filter.
        verify(!item.anyFilter)
    }

    // A sort or a filter takes the pager back to page 1 and keeps the selection, which then
    // shows on no row; Down goes on from the selected workout and shows its page.
    function test_listChangeReturnsToPageOne() {
        const rows = Support.numbered(60)
        const item = pane(rows, { pageSize: 10 })
        item.selectAt(15)
        compare(item.page, 1)
        const list = part(item, "workoutList")
        compare(list.currentIndex, 5)
        verify(shownRows(item)[5].isSelected)
        item.sortBy("duration")
        compare(item.page, 0)
        compare(item.selected.key, rows[15].key)
        compare(list.currentIndex, -1)
        verify(shownRows(item).every(row => !row.isSelected))
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(item.selected.key, rows[16].key)
        compare(item.page, 1)
        compare(list.currentIndex, 6)
        // A filter does the same.
        item.filterText = "w0"
        compare(item.page, 0)
        compare(item.selected.key, rows[16].key)
        compare(list.currentIndex, -1)
    }

    // Up and Down walk the whole filtered list across page edges, with no wrap; Page Down,
    // Home and End move nothing.
    function test_arrowKeys() {
        const rows = Support.numbered(30)
        const item = pane(rows)
        const list = part(item, "workoutList")
        mouseClick(shownRows(item)[3])
        verify(list.activeFocus)
        compare(item.selectedIndex, 3)
        // The last row of the page: scrolled into view as the selection moves to it.
        item.selectAt(24)
        compare(list.currentIndex, 24)
        PageHarness.advance(5000)
        tryVerify(() => list.currentItem && list.currentItem.y + list.currentItem.height <= list.contentY + list.height + 0.5)
        keyClick(Qt.Key_Down)
        compare(item.selectedIndex, 25)
        compare(item.page, 1)
        keyClick(Qt.Key_Up)
        compare(item.selectedIndex, 24)
        compare(item.page, 0)
        for (const key of [Qt.Key_PageDown, Qt.Key_End, Qt.Key_Home, Qt.Key_PageUp])
            keyClick(key)
        compare(item.selectedIndex, 24)
        item.selectAt(29)
        keyClick(Qt.Key_Down)
        compare(item.selectedIndex, 29)
        item.selectAt(0)
        keyClick(Qt.Key_Up)
        compare(item.selectedIndex, 0)
        compare(item.page, 0)
        item.selectAt(-1)
        item.selectAt(30)
        compare(item.selectedIndex, 0)
    }

    // Return rides the selected workout once, a double-click the row under the pointer once;
    // a click only selects.
    function test_rideOnce() {
        const rows = Support.numbered(5)
        const item = pane(rows)
        const list = part(item, "workoutList")
        // Focus by Tab before any click: the fallback selection, the first row.
        list.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(rideCalls(item), ["rideWorkout(" + rows[0].key + ")"])
        item.t.clearRecord()
        mouseClick(shownRows(item)[2])
        compare(rideCalls(item), [])
        compare(item.selectedKey, rows[2].key)
        mouseDoubleClickSequence(shownRows(item)[3])
        compare(rideCalls(item), ["rideWorkout(" + rows[3].key + ")"])
        compare(item.selectedKey, rows[3].key)
        item.t.clearRecord()
        mouseClick(part(item, "actionButton"))
        compare(rideCalls(item), ["rideWorkout(" + rows[3].key + ")"])
        // An empty list rides nothing.
        item.t.clearRecord()
        item.filterText = "none of them"
        list.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(rideCalls(item), [])
        verify(!part(item, "actionButton").visible)
    }

    // The profile column from a list wider than 640 px, the type column while the name keeps
    // room for sixteen average characters; the narrow form's list is as wide as the pane.
    function test_columnsByWidth_data() {
        return [
            { tag: "640", width: 640, thumbs: false },
            { tag: "641", width: 641, thumbs: true },
            { tag: "type just fits without thumbs", room: 362, thumbs: false, type: true },
            { tag: "type just too narrow without thumbs", room: 362, less: 1, thumbs: false, type: false },
            // Thumbnails leave the name enough room for the type at every width of this font.
            { tag: "thumbs and type at 641", width: 641, thumbs: true, type: true }
        ]
    }
    function test_columnsByWidth(data) {
        const item = pane(Support.numbered(3), { width: 860 })
        const average = metrics.averageCharacterWidth
        const width = data.width !== undefined ? data.width : Math.ceil(data.room + 16 * average) - (data.less || 0)
        verify((width > 640) === data.thumbs, "the default font's characters are too wide for this case: " + average)
        item.width = width
        tryCompare(part(item, "workoutList"), "width", width)
        waitForRendering(item)
        compare(item.showThumbs, data.thumbs)
        compare(part(item, "profileHeading").visible, data.thumbs)
        compare(shownRows(item)[0].contentItem.children[0].visible, data.thumbs)
        if (data.type !== undefined) {
            compare(item.showType, data.type)
            compare(part(item, "typeHeading").visible, data.type)
        }
        // The heading row is not narrowed for the scroll bar: the IF heading ends 14 px from
        // the list's right edge, the IF cells 26 px.
        const list = part(item, "workoutList")
        const heading = part(item, "ifHeading")
        compare(heading.mapToItem(list, heading.width, 0).x, width - 14)
        const cell = findChild(shownRows(item)[0], "rowIf")
        compare(cell.mapToItem(list, cell.width, 0).x, width - 26)
    }

    // Wide from a pane of 900 px: the panel beside the list, 456 px and the full height;
    // narrower, under it at 460 px; in a window under 520 px high, compact.
    function test_forms_data() {
        return [
            { tag: "900 wide", width: 900, window: 900, wide: true, compact: false },
            { tag: "899 narrow", width: 899, window: 900, wide: false, compact: false },
            { tag: "window 520 not compact", width: 1300, window: 520, wide: true, compact: false },
            { tag: "window 519 compact", width: 1300, window: 519, wide: false, compact: true }
        ]
    }
    function test_forms(data) {
        test.Window.window.height = data.window
        const item = pane(Support.numbered(3), { width: data.width, height: 640 })
        compare(item.compact, data.compact)
        compare(item.wide, data.wide)
        const panel = part(item, "detailPanel")
        waitForRendering(item)
        if (data.compact) {
            verify(!panel.visible)
            verify(part(item, "compactBar").visible)
            verify(!part(item, "filterRow").visible)
            verify(!part(item, "resultsLine").visible)
            return
        }
        verify(panel.visible)
        verify(!part(item, "compactBar").visible)
        if (data.wide) {
            compare(panel.width, 456)
            compare(panel.height, 640)
            compare(panel.x, data.width - 456)
        } else {
            compare(panel.width, data.width)
            compare(panel.height, 460)
            verify(panel.y > part(item, "listColumn").y)
        }
    }

    // Under the list, a panel whose tall graph tile and numbers need more than 460 px grows
    // instead of cutting off its button.
    function test_narrowPanelKeepsItsButton() {
        test.Window.window.height = 1100
        const item = pane(Support.numbered(3), { width: 800, height: 1000 })
        const panel = part(item, "detailPanel")
        const button = part(item, "actionButton")
        tryVerify(() => button.mapToItem(panel, 0, button.height).y <= panel.height - 24)
        verify(panel.height > 460)
        verify(button.height === 52)
    }

    // The compact form's master and detail: a click opens the details, the way back returns to
    // the same page and selection, and a taller window shows both sides again.
    function test_compactDetails() {
        test.Window.window.height = 500
        const rows = Support.numbered(40)
        const item = pane(rows, { height: 500 })
        verify(item.compact)
        item.goToPage(1)
        mouseClick(shownRows(item)[3])
        verify(item.showingDetails)
        verify(!part(item, "listColumn").visible)
        verify(part(item, "detailPanel").visible)
        compare(part(item, "detailName").text, rows[28].name)
        verify(part(item, "numbersLine").visible)
        verify(!part(item, "stats").visible)
        verify(!part(item, "ftpLabel").visible)
        tryCompare(part(item, "actionButton"), "height", 40)
        const back = part(item, "backButton")
        compare(back.text, "‹  All workouts")
        mouseClick(back)
        verify(!item.showingDetails)
        verify(part(item, "listColumn").visible)
        compare(item.page, 1)
        compare(item.selectedKey, rows[28].key)
        // The compact bar's count and filters.
        compare(part(item, "compactCount").text, "40 workouts")
        mouseClick(part(item, "filtersButton"))
        verify(item.filtersExpanded)
        verify(part(item, "filterRow").visible)
        verify(!part(item, "nameField").visible)
        compare(part(item, "filtersButton").text, "Done")
        mouseClick(part(item, "filtersButton"))
        verify(!part(item, "filterRow").visible)
        waitForRendering(item)
        mouseClick(shownRows(item)[0])
        verify(item.showingDetails)
        test.Window.window.height = 900
        tryVerify(() => !item.compact)
        verify(!item.showingDetails)
        verify(!item.filtersExpanded)
        verify(part(item, "listColumn").visible)
        verify(part(item, "detailPanel").visible)
    }

    // Details lost while they show (the library emptied): back to the list, not a dead end.
    function test_compactDetailsLost() {
        test.Window.window.height = 500
        const item = pane(Support.numbered(3), { height: 500 })
        mouseClick(shownRows(item)[1])
        verify(item.showingDetails)
        item.t.put("workouts", [])
        verify(!item.showingDetails)
        verify(part(item, "listColumn").visible)
        compare(part(item, "emptyListText").text, "Loading workouts…")
    }

    function test_counts_data() {
        return [
            { tag: "none", count: 0, results: "<b>0</b> workouts", compact: "0 workouts" },
            { tag: "one", count: 1, results: "<b>1</b> workout", compact: "1 workout" },
            { tag: "two", count: 2, results: "<b>2</b> workouts", compact: "2 workouts" }
        ]
    }
    function test_counts(data) {
        const item = pane(Support.numbered(data.count))
        compare(part(item, "resultsCount").text, data.results)
        compare(part(item, "compactCount").text, data.compact)
        compare(part(item, "emptyListText").visible, data.count === 0)
        compare(part(item, "resultsHint").text, "Click a heading to sort · double-click a workout to choose a ride")
    }

    // A row's cells and their fallbacks.
    function test_rowTexts_data() {
        return [
            { tag: "library row", fields: { name: "Sweet", summary: "Three blocks", typeName: "Sweet Spot", tss: 57.5,
                                            ifText: "0.88", durationSec: 3900 },
              texts: { rowSummary: "Three blocks", rowType: "Sweet Spot", rowTss: "58", rowIf: "0.88", rowTime: "1:05" },
              badge: false },
            { tag: "own file", fields: { name: "Mine", source: "mine", author: "Rider", durationSec: 29, tss: 0 },
              texts: { rowSummary: "Rider", rowType: "–", rowTss: "–", rowIf: "–", rowTime: "0:00" }, badge: true },
            { tag: "own file without author", fields: { name: "Mine", source: "mine", author: "", durationSec: 30, tss: 0.4 },
              texts: { rowSummary: "", rowType: "–", rowTss: "0", rowIf: "–", rowTime: "0:01" }, badge: true },
            { tag: "library row without summary", fields: { name: "Plain", author: "Velorinox", tss: 0.5, durationSec: undefined },
              texts: { rowSummary: "", rowTss: "1", rowTime: "0:00" }, badge: false }
        ]
    }
    function test_rowTexts(data) {
        const item = pane([Support.row(data.fields)])
        const row = shownRows(item)[0]
        compare(row.height, 62)
        for (const name in data.texts)
            compare(findChild(row, name).text, data.texts[name], name)
        compare(findChild(row, "mineBadge").visible, data.badge)
        compare(findChild(row, "rowSummary").visible, data.texts.rowSummary !== "")
        // A name alone is centred in the row.
        if (data.texts.rowSummary === "") {
            const name = findChild(row, "rowName")
            const middle = name.mapToItem(row, 0, name.height / 2).y
            verify(Math.abs(middle - 31) <= 1, middle)
        }
    }

    // A long name elides within its cell; the Mine badge follows right after it.
    function test_longNameElides() {
        const longName = "A very long workout name that goes on and on past every column of the list, and more"
        const item = pane([Support.row({ name: longName, source: "mine", author: "Rider" })], { width: 800 })
        const row = shownRows(item)[0]
        const name = findChild(row, "rowName")
        verify(name.truncated)
        verify(name.width < name.implicitWidth)
        const badge = findChild(row, "mineBadge")
        verify(badge.x + badge.width <= findChild(row, "rowTime").x)
        compare(badge.x, name.x + name.width + 8)
    }

    // A text of several lines (a file's description or name with its line breaks, the
    // service's type) keeps to its one line in the row, cut at its end, clear of the row's
    // other cells: the badge after the name, the time after the type.
    function test_textsOfSeveralLinesKeepToTheirLine_data() {
        const lines = "First line\nSecond line\nThird line"
        return [
            { tag: "summary", fields: { name: "Lines", summary: lines }, cell: "rowSummary" },
            { tag: "name", fields: { name: lines, source: "mine" }, cell: "rowName" },
            { tag: "type", fields: { name: "Lines", typeName: lines }, cell: "rowType" }
        ]
    }
    function test_textsOfSeveralLinesKeepToTheirLine(data) {
        const item = pane([Support.row(data.fields)], { width: 800 })
        const row = shownRows(item)[0]
        const text = findChild(row, data.cell)
        compare(text.lineCount, 1)
        verify(text.truncated)
        const bottom = text.mapToItem(row, 0, text.height).y
        verify(bottom <= row.height, bottom)
        compare(PageHarness.fitBreaches(row), [])
    }

    // Headings sort; the sorted one is drawn in the text colour with its arrow, the rest faint;
    // the Profile heading sorts nothing.
    function test_headings() {
        const item = pane([Support.row({ name: "a", tss: 20 }), Support.row({ name: "b", tss: 10 })])
        const name = part(item, "nameHeading")
        const tss = part(item, "tssHeading")
        compare(name.text, "Name ▲")
        verify(near(name.color, pal.windowText))
        verify(near(tss.color, item.faintText))
        mouseClick(tss)
        compare(tss.text, "TSS ▲")
        compare(name.text, "Name")
        compare(Support.names(item.rows), ["b", "a"])
        mouseClick(tss)
        compare(tss.text, "TSS ▼")
        compare(Support.names(item.rows), ["a", "b"])
        mouseClick(part(item, "profileHeading"))
        compare(item.sortKey, "tss")
        compare(item.sortAscending, false)
    }

    // The selected row's border is the stronger one while the list has the keyboard; a row
    // under the pointer is tinted; the action button is disabled without a backend.
    function test_looks() {
        const item = pane(Support.numbered(3))
        const rows = shownRows(item)
        const border = rows[0].background.border
        verify(rows[0].isSelected)
        compare(border.width, 1)
        verify(near(border.color, Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.4)))
        part(item, "workoutList").forceActiveFocus(Qt.TabFocusReason)
        verify(near(border.color, Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.75)))
        verify(near(rows[1].background.color, Qt.rgba(0, 0, 0, 0)))
        mouseMove(rows[1], 20, 20)
        tryVerify(() => near(rows[1].background.color, item.surface))
        verify(near(rows[0].background.color, item.accentSoft))
        item.t = null
        verify(!part(item, "actionButton").enabled)
        compare(part(item, "emptyPanelText").visible, true)
    }

    // The panel's texts and numbers for the selected workout, with their fallbacks.
    function test_panel_data() {
        return [
            { tag: "library workout", fields: { name: "Over-unders", author: "Velorinox", typeName: "Threshold", tss: 57.5,
                                                ifText: "0.91", durationText: "1 h 5 min", maxPower: 300, tags: ["threshold", "indoor"] },
              author: "By Velorinox · Threshold", stats: { timeStat: "1 h 5 min", tssStat: "58", ifStat: "0.91", powerStat: "300" },
              numbers: "1 h 5 min  ·  TSS 58  ·  IF 0.91", pills: 2 },
            { tag: "type, no author", fields: { name: "x", author: "", typeName: "Tempo", tss: 57.4, maxPower: 1, durationText: "30 min" },
              author: "Tempo", stats: { timeStat: "30 min", tssStat: "57" }, hidden: ["ifStat", "powerStat"],
              numbers: "30 min  ·  TSS 57", pills: 0 },
            { tag: "own file", fields: { name: "x", author: "", source: "mine", tss: 0, ifText: "", durationText: "45 min" },
              author: "", stats: { timeStat: "45 min" }, hidden: ["tssStat", "ifStat"], numbers: "45 min", pills: 0 }
        ]
    }
    function test_panel(data) {
        const item = pane([Support.row(data.fields)])
        compare(part(item, "detailName").text, data.fields.name)
        const author = part(item, "authorLine")
        compare(author.text, data.author)
        compare(author.visible, data.author !== "")
        for (const name in data.stats) {
            const stat = part(item, name)
            verify(stat.visible, name)
            compare(stat.value, data.stats[name], name)
        }
        for (const name of data.hidden || [])
            verify(!part(item, name).visible, name)
        compare(part(item, "powerStat").unit, "W")
        compare(part(item, "numbersLine").text, data.numbers)
        compare(all(part(item, "tagPills"), "").filter(pill => pill.text !== undefined && pill.visible).length, data.pills)
        compare(part(item, "tagPills").visible, data.pills > 0)
        compare(part(item, "actionButton").text, "▶  Choose a Ride")
    }

    // The FTP label sits 3 px above the dashed line, which follows the graph's own scale; no
    // label without an FTP.
    function test_ftpLabel_data() {
        return [
            { tag: "peak above FTP", ftp: 200, peak: 300, share: 200 / 330 },
            { tag: "FTP above the peak", ftp: 250, peak: 150, share: 1 / 1.1 },
            { tag: "no FTP", ftp: 0, peak: 150 }
        ]
    }
    function test_ftpLabel(data) {
        const item = pane([Support.row({ name: "x", maxPower: data.peak })])
        item.t.put("ftp", data.ftp)
        const label = part(item, "ftpLabel")
        const graph = part(item, "bigGraph")
        compare(graph.ftp, data.ftp)
        verify(graph.raised)
        compare(label.visible, data.ftp > 0)
        if (data.ftp === 0)
            return
        compare(label.text, "FTP " + data.ftp + " W")
        const line = graph.y + graph.height - graph.height * data.share
        verify(Math.abs(label.y + label.height + 3 - line) < 0.01, label.y + " " + line)
        compare(label.x + label.width, graph.x + graph.width)
        // The thumbnails get the FTP too, and no line.
        const thumb = findChild(shownRows(item)[0], "thumbGraph")
        compare(thumb.ftp, data.ftp)
        verify(!thumb.raised)
        verify(near(thumb.ftpLineColor, Qt.rgba(0, 0, 0, 0)))
    }

    // The graph tile takes 26 % of the pane's height, between 170 and 240 px.
    function test_graphTileHeight_data() {
        return [
            { tag: "500", height: 500, tile: 170 },
            { tag: "800", height: 800, tile: 208 },
            { tag: "1000", height: 1000, tile: 240 }
        ]
    }
    function test_graphTileHeight(data) {
        test.Window.window.height = 1100
        const item = pane(Support.numbered(2), { height: data.height })
        compare(part(item, "graphTile").height, data.tile)
    }

    // The description: Markdown, its links drawn and leading nowhere; a short one never drags.
    function test_description() {
        const item = pane([Support.row({ name: "x", description: "Two **bold** words and [a link](https://example.org)." })])
        const text = part(item, "descText")
        compare(text.textFormat, Text.MarkdownText)
        verify(text.hoveredLink === "")
        const flick = part(item, "descriptionFlick")
        verify(!flick.interactive)
        compare(flick.boundsBehavior, Flickable.StopAtBounds)
        PageHarness.clearLinks()
        mouseClick(text, 5, 5)
        compare(PageHarness.openedLinks, [])
        let longText = ""
        for (let i = 0; i < 80; ++i)
            longText += "A line of the description that wraps.\n\n"
        item.t.put("workouts", [Support.row({ name: "x", description: longText })])
        verify(flick.interactive)
    }

    // What a workout's file writes in the panel keeps to it: an author of several lines on the
    // author's one line, a description's run of letters without a blank wrapped within the panel.
    function test_outsideTextsKeepToThePanel() {
        const item = pane([Support.row({ name: "x", author: "First line\nSecond line of an author",
                                         description: "W".repeat(400) })], { width: 1264 })
        const author = part(item, "authorLine")
        compare(author.lineCount, 1)
        const text = part(item, "descText")
        const flick = part(item, "descriptionFlick")
        verify(text.contentWidth <= flick.width, text.contentWidth + " of " + flick.width)
        // A name of a file's paragraph keeps the panel's button in the panel.
        item.t.put("workouts", [Support.row({ name: "A name that runs on ".repeat(30) })])
        const name = part(item, "detailName")
        verify(name.lineCount <= 3, name.lineCount)
        verify(name.truncated)
    }

    // A file's or the service's most tags, each of the most letters a tag may have, under a
    // name of three lines: on the pane of a window of 720 px the button stays in the panel,
    // and the tags give way with the description, where they scroll.
    function test_mostTagsKeepTheButtonInThePanel_data() {
        const tags = []
        for (let i = 0; i < 20; ++i)
            tags.push(String.fromCharCode(65 + i) + "w".repeat(39))
        return [
            { tag: "two tags", tags: ["tempo", "threshold"] },
            { tag: "twenty tags of forty letters", tags: tags }
        ]
    }
    function test_mostTagsKeepTheButtonInThePanel(data) {
        const item = pane([Support.row({ name: "A name that runs on ".repeat(30), tags: data.tags })],
                          { width: 1164, height: 548 })
        const panel = part(item, "detailPanel")
        const button = part(item, "actionButton")
        verify(button.mapToItem(panel, 0, button.height).y <= panel.height - 24,
               button.mapToItem(panel, 0, button.height).y + " of " + panel.height)
        const pills = all(part(item, "tagPills"), "").filter(pill => pill.text !== undefined && pill.visible)
        compare(pills.length, data.tags.length)
        compare(PageHarness.fitBreaches(panel), [])
    }

    function test_emptyPanel() {
        const item = pane([Support.row({ name: "x" })])
        item.filterText = "nothing"
        verify(part(item, "emptyPanelText").visible)
        compare(part(item, "emptyPanelText").text, "Select a workout to see its details.")
        verify(!part(item, "detailColumn").visible)
    }
}
