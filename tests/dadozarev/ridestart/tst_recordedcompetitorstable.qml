import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The recorded competitors table over a list and a selection handle that behaves as the
// backend's: selection kept by activity (not by row), a cap, a stable re-sort of the list and
// the own-rides filter hiding rows without unselecting them.
PageTestCase {
    id: test
    name: "RecordedCompetitorsTable"
    visible: true
    width: 1000
    height: 700

    Item {
        id: holder
        width: 1000
        height: 700
    }

    Component {
        id: listMaker
        ListModel {}
    }

    // The selection and sort handle: rows are the shown ones of `all`, in sort order.
    Component {
        id: handleMaker
        QtObject {
            id: handle
            property var model: null
            property var all: []
            property var selected: ({})
            property bool onlyMine: false
            property int selectionRevision: 0
            property int selectedCompetitorCount: 0
            readonly property int maxSelectedCompetitors: 15
            property int recordedSortColumn: 0
            property bool recordedSortAscending: true
            readonly property var keys: ["finish", "riderRole", "date", "finish", "power", "wkg", "speed"]

            function shown() {
                const rows = all.filter(r => !onlyMine || r.isOwnRiderRole)
                const key = keys[recordedSortColumn]
                const sorted = rows.map((r, i) => ({ r: r, i: i })).sort((a, b) => {
                    const d = a.r[key] < b.r[key] ? -1 : a.r[key] > b.r[key] ? 1 : 0
                    return (recordedSortAscending ? d : -d) || a.i - b.i
                })
                return sorted.map(x => x.r)
            }
            function refill() {
                model.clear()
                for (const r of shown())
                    model.append(r)
                ++selectionRevision
            }
            function toggleCompetitorSelection(row) {
                if (row < 0 || row >= model.count)
                    return
                const id = model.get(row).uid
                const next = Object.assign({}, selected)
                if (next[id])
                    delete next[id]
                else if (Object.keys(next).length < maxSelectedCompetitors)
                    next[id] = true
                else
                    return
                selected = next
                selectedCompetitorCount = Object.keys(next).length
                ++selectionRevision
            }
            function isCompetitorSelectedAtProxyRow(row) {
                return row >= 0 && row < model.count && !!selected[model.get(row).uid]
            }
            function toggleRecordedSort(column) {
                if (column === recordedSortColumn)
                    recordedSortAscending = !recordedSortAscending
                else {
                    recordedSortColumn = column
                    recordedSortAscending = true
                }
                refill()
            }
            function setOnlyMine(on) {
                onlyMine = on
                refill()
            }
        }
    }

    property var made: []

    function activity(uid, rider, finish, power, own) {
        return { uid: uid, rankRole: uid + 1, riderRole: rider, dateRole: "3 Mar 2024", finishTimeRole: " 5:0" + (finish % 10),
                 powerRole: power > 0 ? power + " W" : "-", wattPerKgRole: "3.1 W/Kg", speedRole: "30.1 km/h",
                 isOwnRiderRole: own, finish: finish, date: uid, power: power, wkg: uid, speed: uid }
    }
    function rows(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(activity(i, "Rider " + String.fromCharCode(90 - i), 300 + i, (i * 37) % 400, i % 4 === 0))
        return list
    }

    // A table of the given size over the rows (a handle unless told not to).
    function make(width, height, activities, noHandle) {
        const model = listMaker.createObject(test)
        made.push(model)
        let handle = null
        if (!noHandle) {
            handle = handleMaker.createObject(test, { model: model, all: activities || rows(6) })
            made.push(handle)
            handle.refill()
        } else {
            for (const r of activities || rows(6))
                model.append(r)
        }
        const table = PageHarness.createPage(PageHarness.document("RecordedCompetitorsTable.qml"), holder,
                                             { width: width, height: height, competitorsModel: model,
                                               selectionBackend: handle, filterEnabled: true, tcxButtonVisible: true })
        verify(table)
        made.push(table)
        waitForRendering(table)
        return table
    }
    function item(parent, name) {
        const found = findChild(parent, name)
        verify(found, name)
        return found
    }
    function row(table, index) {
        const list = item(table, "list")
        list.forceLayout()
        return list.itemAtIndex(index)
    }
    function cleanup() {
        for (const object of made.reverse())
            object.destroy()
        made = []
    }

    // The two forms at the 560 breakpoint and the intro or short label at the 380 one.
    function test_forms_data() {
        return [
            { tag: "559 x 380", width: 559, height: 380, compact: true, intro: true },
            { tag: "560 x 380", width: 560, height: 380, compact: false, intro: true },
            { tag: "559 x 379", width: 559, height: 379, compact: true, intro: false },
            { tag: "800 x 379", width: 800, height: 379, compact: false, intro: false }
        ]
    }
    function test_forms(data) {
        const table = make(data.width, data.height)
        compare(table.compact, data.compact)
        compare(item(table, "compactHeaders").visible, data.compact)
        compare(item(table, "wideHeaders").visible, !data.compact)
        compare(item(table, "introLabel").visible, data.intro)
        compare(item(table, "shortLabel").visible, !data.intro)
        const handle = table.selectionBackend
        for (let i = 0; i < 3; ++i)
            handle.toggleCompetitorSelection(i)
        const suffix = "  (3 selected)"
        if (data.intro)
            compare(item(table, "introLabel").text,
                    "Pick up to 15 activities to race against: your own rides and other riders'." + (data.compact ? suffix : ""))
        else
            compare(item(table, "shortLabel").text, "Pick activities to race" + (data.compact ? suffix : ""))
        const hint = item(table, "countHint")
        compare(hint.visible && hint.opacity > 0 && hint.width > 0, !data.compact)
        compare(hint.text, "3 of 15 selected")
        // Shown, the count stands at the row's end, clear of the chip and the label.
        if (!data.compact) {
            waitForRendering(table)
            const chip = item(table, "mineChip")
            const label = item(table, data.intro ? "mineChip" : "shortLabel")
            verify(hint.x >= chip.x + chip.width, "count hint clear of the chip")
            verify(hint.x >= label.x + label.width, "count hint clear of the label")
            fuzzyCompare(hint.x + hint.width, hint.parent.width, 1)
        }
        const compactRow = row(table, 0)
        verify(compactRow.height >= (data.compact ? 46 : 30))
    }

    // Picks made before the table has its size (the page lays it out after it is made), then
    // it widens past the short form: the count appears at the row's end, not over the chip.
    function test_countHintAfterWidening() {
        const table = make(0, 0)
        const handle = table.selectionBackend
        handle.toggleCompetitorSelection(0)
        handle.toggleCompetitorSelection(1)
        waitForRendering(table)
        table.width = 600
        table.height = 300
        waitForRendering(table)
        const hint = item(table, "countHint")
        verify(hint.visible)
        const label = item(table, "shortLabel")
        verify(hint.x >= label.x + label.width, "count hint clear of the label")
        fuzzyCompare(hint.x + hint.width, hint.parent.width, 1)
    }

    // Header taps sort through the handle; the arrow follows; the selection stays with its
    // activity through each re-sort.
    function test_sortKeepsSelection() {
        const table = make(900, 500)
        const handle = table.selectionBackend
        const uid = handle.model.get(2).uid
        mouseClick(row(table, 2))
        verify(row(table, 2).selected)
        const headers = item(table, "wideHeaders")
        const power = headers.children[4]
        mouseClick(power)
        compare(handle.recordedSortColumn, 4)
        verify(handle.recordedSortAscending)
        verify(findChild(power, "sortArrow").visible)
        compare(findChild(power, "sortArrow").text, "\u25B2")
        verify(!findChild(headers.children[0], "sortArrow").visible)
        mouseClick(power)
        compare(findChild(power, "sortArrow").text, "\u25BC")
        for (let i = 0; i < handle.model.count; ++i)
            compare(row(table, i).selected, handle.model.get(i).uid === uid, "row " + i)
    }

    // Past the cap a tap does nothing; the hint shows the cap; a tap on a selected row frees one.
    function test_cap() {
        const table = make(900, 600, rows(17))
        const handle = table.selectionBackend
        const hint = item(table, "countHint")
        for (let i = 0; i < 15; ++i)
            handle.toggleCompetitorSelection(i)
        compare(hint.text, "15 of 15 selected")
        verify(hint.font.bold)
        compare(hint.color, table.palette.highlight)
        const list = item(table, "list")
        list.positionViewAtIndex(15, ListView.Contain)
        mouseClick(row(table, 15))
        verify(!row(table, 15).selected)
        compare(handle.selectedCompetitorCount, 15)
        list.positionViewAtIndex(0, ListView.Beginning)
        mouseClick(row(table, 0))
        compare(handle.selectedCompetitorCount, 14)
        verify(!hint.font.bold)
    }

    // With the chip on, others' selected rows leave the view but still count; off, they return
    // selected.
    function test_mineChipHidesSelectedRows() {
        const table = make(900, 500)
        const handle = table.selectionBackend
        table.filterToggled.connect(on => handle.setOnlyMine(on))
        mouseClick(row(table, 1))
        mouseClick(row(table, 2))
        compare(handle.selectedCompetitorCount, 2)
        mouseClick(item(table, "mineChip"))
        verify(handle.onlyMine)
        for (let i = 0; i < handle.model.count; ++i)
            verify(!row(table, i).selected)
        compare(item(table, "countHint").text, "2 of 15 selected")
        mouseClick(item(table, "mineChip"))
        verify(row(table, 1).selected)
        verify(row(table, 2).selected)
    }

    // Zebra by display row, own tint under the selected one.
    function test_rowFills() {
        const table = make(900, 500)
        const pal = table.palette
        compare(row(table, 1).color, table.zebra)
        compare(row(table, 3).color, table.zebra)
        compare(row(table, 2).color, Qt.rgba(0, 0, 0, 0))
        const own = row(table, 4)
        verify(own.isOwnRiderRole)
        fuzzyCompare(own.color.a, 0.10, 0.01)
        mouseClick(own)
        fuzzyCompare(own.color.a, 0.30, 0.01)
    }

    // Tab brings focus to the list; arrows move the cursor; Space toggles the cursor's row;
    // a right click selects nothing.
    function test_keys() {
        const table = make(900, 500)
        const handle = table.selectionBackend
        const list = item(table, "list")
        mouseClick(row(table, 0), 10, 10, Qt.RightButton)
        compare(handle.selectedCompetitorCount, 0)
        list.forceActiveFocus()
        verify(item(table, "rowsFrame").border.width === 1)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        verify(row(table, 1).border.width === 1)
        keyClick(Qt.Key_Space)
        verify(row(table, 1).selected)
        keyClick(Qt.Key_Return)
        verify(!row(table, 1).selected)
    }

    // Without a handle: the cap reads 15, no arrow, taps select nothing.
    function test_withoutHandle() {
        const table = make(900, 500, rows(3), true)
        compare(table.maxSelected, 15)
        const headers = item(table, "wideHeaders")
        for (let i = 0; i < headers.children.length; ++i) {
            const arrow = findChild(headers.children[i], "sortArrow")
            if (arrow)
                verify(!arrow.visible)
        }
        mouseClick(row(table, 1))
        verify(!row(table, 1).selected)
        keyClick(Qt.Key_Space)
        verify(!item(table, "countHint").visible)
    }

    // The compact detail line drops missing and empty values and keeps "-".
    function test_detailLine() {
        const table = make(500, 500, [Object.assign(activity(0, "Ann", 300, 0, false), { dateRole: "" })])
        compare(findChild(row(table, 0), "detailLine").text, "-  \u00b7  3.1 W/Kg  \u00b7  30.1 km/h")
    }
}
