import QtQuick
import QtTest
import velorinox.test 1.0
import "workoutsupport.js" as Support

// The workouts pane's state: search, Show, Type and Tag filters, the sort, the selection rule,
// the time, TSS and intensity ranges with their bounds, and the filter row's chips.
PageTestCase {
    id: test
    name: "WorkoutsFilters"
    visible: true
    width: 1300
    height: 800

    Item {
        id: holder
        width: 1300
        height: 800
    }

    Component {
        id: backendMaker
        FakeWorkoutChooser {}
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    function pane(rows, properties) {
        return Support.pane(test, PageHarness, holder, backendMaker, made, rows, properties)
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    readonly property var searchRows: [
        Support.row({ name: "Ramp test", typeName: "Test", tags: ["test"] }),
        Support.row({ name: "Big Ramp" }),
        Support.row({ name: "Easy spin", typeName: "Endurance", tags: ["endurance"] }),
        Support.row({ name: "Blocks", typeName: "Sweet Spot", tags: ["sweet", "spot"] }),
        Support.row({ name: "Tempo blocks", typeName: "Tempo", tags: ["spot", "sweet"] })
    ]

    // Search over the name, the type and the tags joined by blanks; lower-cased, not trimmed.
    function test_search_data() {
        return [
            { tag: "empty keeps all", text: "", names: ["Big Ramp", "Blocks", "Easy spin", "Ramp test", "Tempo blocks"] },
            { tag: "by type alone", text: "endurance", names: ["Easy spin"] },
            { tag: "tags in their order", text: "sweet spot", names: ["Blocks"] },
            { tag: "a trailing blank counts", text: "ramp ", names: ["Ramp test"] },
            { tag: "upper case finds lower", text: "RAMP", names: ["Big Ramp", "Ramp test"] },
            { tag: "never across name and type", text: "spin endurance", names: [] },
            { tag: "a leading blank counts", text: " ramp", names: ["Big Ramp"] }
        ]
    }
    function test_search(data) {
        const item = pane(searchRows)
        item.filterText = data.text
        compare(Support.names(item.rows), data.names)
    }

    // The two search fields show one search: an edit in either sets the filter and the other
    // field; Reset filters empties both and hides itself.
    function test_searchFieldsMirror() {
        const item = pane(searchRows)
        const field = part(item, "nameField")
        field.forceActiveFocus()
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_L)
        compare(item.filterText, "bl")
        compare(part(item, "compactName").text, "bl")
        compare(Support.names(item.rows), ["Blocks", "Tempo blocks"])
        const reset = part(item, "resetChip")
        verify(reset.visible)
        mouseClick(reset)
        compare(field.text, "")
        compare(part(item, "compactName").text, "")
        compare(item.filterText, "")
        verify(!reset.visible)
        compare(item.rows.length, 5)
    }

    readonly property var sortRows: [
        Support.row({ name: "cherry", typeName: "Tempo", durationSec: 1200, tss: 40, ifText: "0.80" }),
        Support.row({ name: "Banana", typeName: "", durationSec: 3600, tss: 40, ifText: "" }),
        Support.row({ name: "apple", typeName: "Endurance", durationSec: 2400, tss: 55, ifText: "0.70" }),
        Support.row({ name: "date", typeName: "Tempo", durationSec: 1200, tss: 20, ifText: "abc" })
    ]

    // A new key starts ascending, the same key again reverses; ties read A to Z by name in both
    // directions; names by the locale's collation (apple before Banana), an empty type as "~".
    function test_sort_data() {
        return [
            { tag: "name at first", taps: [], names: ["apple", "Banana", "cherry", "date"], arrow: ["name", " ▲"] },
            { tag: "name once reverses", taps: ["name"], names: ["date", "cherry", "Banana", "apple"], arrow: ["name", " ▼"] },
            { tag: "name twice", taps: ["name", "name"], names: ["apple", "Banana", "cherry", "date"], arrow: ["name", " ▲"] },
            { tag: "tss ascending, ties by name", taps: ["tss"], names: ["date", "Banana", "cherry", "apple"], arrow: ["tss", " ▲"] },
            { tag: "tss descending, ties still A to Z", taps: ["tss", "tss"], names: ["apple", "Banana", "cherry", "date"], arrow: ["tss", " ▼"] },
            { tag: "duration, ties by name", taps: ["duration"], names: ["cherry", "date", "apple", "Banana"], arrow: ["duration", " ▲"] },
            { tag: "duration descending", taps: ["duration", "duration"], names: ["Banana", "apple", "cherry", "date"], arrow: ["duration", " ▼"] },
            // The locale puts "~" before the letters.
            { tag: "type, none as ~", taps: ["type"], names: ["Banana", "apple", "cherry", "date"], arrow: ["type", " ▲"] },
            { tag: "type descending", taps: ["type", "type"], names: ["cherry", "date", "apple", "Banana"], arrow: ["type", " ▼"] },
            { tag: "if, no number as none", taps: ["if"], names: ["Banana", "date", "apple", "cherry"], arrow: ["if", " ▲"] },
            { tag: "another key starts ascending", taps: ["tss", "tss", "if"], names: ["Banana", "date", "apple", "cherry"], arrow: ["if", " ▲"] }
        ]
    }
    function test_sort(data) {
        const item = pane(sortRows)
        for (const key of data.taps)
            item.sortBy(key)
        compare(Support.names(item.rows), data.names)
        compare(item.arrow(data.arrow[0]), data.arrow[1])
        compare(item.arrow(data.arrow[0] === "name" ? "tss" : "name"), "")
    }

    // Rows equal on their key and their name keep the library's order, whatever the number of
    // them (the engine's own sort is not stable past a few).
    function test_sortTiesKeepTheLibraryOrder() {
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push(Support.row({ name: "Same", key: "k" + i, tss: i % 2 }))
        const item = pane(rows)
        item.sortBy("tss")
        const keys = item.rows.map(r => r.key)
        const expected = []
        for (let i = 0; i < 40; i += 2)
            expected.push("k" + i)
        for (let i = 1; i < 40; i += 2)
            expected.push("k" + i)
        compare(keys, expected)
    }

    readonly property var sourceRows: [
        Support.row({ name: "Library A", typeName: "Tempo", tags: ["tempo", "hills"] }),
        Support.row({ name: "Library B", typeName: "Endurance", tags: ["endurance"] }),
        Support.row({ name: "Mine C", key: "mine:0", source: "mine", author: "Rider" }),
        Support.row({ name: "Library D", typeName: "tempo", tags: ["hills"] })
    ]

    // Show by source, Type and Tag by exact text; their choices in code unit order.
    function test_chipFilters_data() {
        return [
            { tag: "mine", set: { source: "mine" }, names: ["Mine C"] },
            { tag: "velorinox", set: { source: "velorinox" }, names: ["Library A", "Library B", "Library D"] },
            { tag: "type is exact", set: { typeFilter: "Tempo" }, names: ["Library A"] },
            { tag: "tag", set: { tagFilter: "hills" }, names: ["Library A", "Library D"] },
            { tag: "all together", set: { source: "velorinox", tagFilter: "hills", typeFilter: "tempo" }, names: ["Library D"] }
        ]
    }
    function test_chipFilters(data) {
        const item = pane(sourceRows)
        compare(item.types, ["Endurance", "Tempo", "tempo"])
        compare(item.tags, ["endurance", "hills", "tempo"])
        for (const key in data.set)
            item[key] = data.set[key]
        compare(Support.names(item.rows), data.names)
        verify(item.anyFilter)
        verify(part(item, "resetChip").visible)
    }

    // A handle as the rider takes it, by the keyboard. Offscreen, the first key after the
    // focus moves into the popup does not reach the handle: a Shift press takes its place.
    function focusHandle(node) {
        node.handle.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => node.handle.activeFocus)
        keyClick(Qt.Key_Shift)
    }

    function chipValue(chip) {
        return findChild(chip, "chipValue").text
    }
    function openMenu(chip) {
        mouseClick(chip)
        const menu = findChild(chip, "chipMenu")
        tryVerify(() => menu.opened)
        return menu
    }

    // A pick of the checked option keeps it checked and the filter as it was; another pick
    // sets the filter, and the chip shows it tinted.
    function test_chipMenuIsAChoice() {
        const item = pane(sourceRows)
        const chip = part(item, "showChip")
        compare(chipValue(chip), "All")
        verify(!chip.active)
        let menu = openMenu(chip)
        compare(menu.count, 3)
        verify(menu.itemAt(0).checked)
        menu.itemAt(0).triggered()
        verify(menu.itemAt(0).checked)
        compare(item.source, "all")
        menu.close()
        menu = openMenu(chip)
        mouseClick(menu.itemAt(2))
        tryVerify(() => !menu.visible)
        compare(item.source, "mine")
        compare(chipValue(chip), "Mine")
        verify(chip.active)
        verify(menu.itemAt(2).checked)
        verify(!menu.itemAt(0).checked)
        // Picked again: still the one choice.
        menu = openMenu(chip)
        mouseClick(menu.itemAt(2))
        tryVerify(() => !menu.visible)
        verify(menu.itemAt(2).checked)
        compare(item.source, "mine")
    }

    // The Type chip's menu follows the library's types, and a type that has gone goes with
    // its filter: the chip reads All untinted, the library's workouts show, and there is
    // nothing to reset.
    function test_typeFilterGoesWithItsType() {
        const item = pane(sourceRows)
        const chip = part(item, "typeChip")
        const menu = openMenu(chip)
        compare(menu.count, 4)
        mouseClick(menu.itemAt(2))
        tryVerify(() => !menu.visible)
        compare(item.typeFilter, "Tempo")
        compare(chipValue(chip), "Tempo")
        item.t.put("workouts", [sourceRows[1], sourceRows[2]])
        compare(item.types, ["Endurance"])
        compare(menu.count, 2)
        compare(chip.currentIndex, 0)
        compare(chipValue(chip), "All")
        verify(!chip.active)
        compare(item.typeFilter, "")
        compare(item.rows.length, 2)
        verify(!part(item, "resetChip").visible)
    }

    // The selection is the chosen key's row, else the first row; filtering never forgets it.
    function test_selectionSurvivesFiltering() {
        const item = pane(sourceRows)
        compare(item.selected.name, "Library A")
        item.selectedKey = sourceRows[3].key
        compare(item.selected.name, "Library D")
        compare(item.selectedIndex, 2)
        item.source = "mine"
        compare(item.selected.name, "Mine C")
        compare(item.selectedIndex, 0)
        item.source = "all"
        compare(item.selected.name, "Library D")
        item.filterText = "nothing like it"
        compare(item.selected, null)
        compare(item.selectedIndex, -1)
    }

    // The ranges' spans from the library: whole minutes around the times, whole numbers around
    // the TSS (none leaves 0 to 10), IF 0.30 to 1.20 always.
    function test_bounds_data() {
        return [
            { tag: "empty library", rows: [], time: [0, 60], tss: [0, 10], spans: ["0 min – 1 min", "0 – 10", "0.30 – 1.20"] },
            { tag: "times and TSS", rows: [Support.row({ name: "a", durationSec: 1230, tss: 37.6 }),
                                          Support.row({ name: "b", durationSec: 7500, tss: 112.2 }),
                                          Support.row({ name: "c", durationSec: 3000, tss: 0 })],
              time: [1200, 7500], tss: [37, 113], spans: ["20 min – 2 h 5 min", "37 – 113", "0.30 – 1.20"] },
            { tag: "no TSS at all", rows: [Support.row({ name: "a", durationSec: 20 })], time: [0, 60], tss: [0, 10],
              spans: ["0 min – 1 min", "0 – 10", "0.30 – 1.20"] }
        ]
    }
    function test_bounds(data) {
        const item = pane(data.rows)
        compare([item.timeLo, item.timeHi], data.time)
        compare([item.tssLo, item.tssHi], data.tss)
        compare([item.minTss, item.maxTss], data.tss)
        compare(item.rangesNarrowed, 0)
        verify(!item.anyFilter)
        const popup = part(item, "rangesPopup")
        mouseClick(part(item, "rangesChip"))
        tryVerify(() => popup.opened)
        const spans = []
        for (const name of ["timeSlider", "tssSlider", "ifSlider"]) {
            const slider = findChild(item, name)
            spans.push(findChild(slider.parent.parent, "rangeSpan").text)
        }
        compare(spans, data.spans)
        popup.close()
    }

    function test_timeLabel_data() {
        return [
            { tag: "89 s", sec: 89, text: "1 min" },
            { tag: "90 s rounds up", sec: 90, text: "2 min" },
            { tag: "3570 s", sec: 3570, text: "1 h" },
            { tag: "3660 s", sec: 3660, text: "1 h 1 min" },
            { tag: "none", sec: undefined, text: "0 min" }
        ]
    }
    function test_timeLabel(data) {
        const item = pane([])
        compare(part(item, "filterRow").timeLabel(data.sec), data.text)
    }

    readonly property var rangeRows: [
        Support.row({ name: "No TSS", durationSec: 1800, tss: 0, ifText: "" }),
        Support.row({ name: "Low", durationSec: 1800, tss: 40, ifText: "0.45" }),
        Support.row({ name: "High", durationSec: 3600, tss: 90, ifText: "1.25" }),
        Support.row({ name: "Zero time", durationSec: 0, tss: 60, ifText: "0.80" })
    ]

    // A handle moved by the rider narrows its range: the flag, the chip's badge, and a filter
    // that never drops rows without TSS or IF; a narrowed range applies both its ends.
    function test_handleNarrows_data() {
        return [
            { tag: "tss lower to 50", slider: "tssSlider", steps: 10, flag: "tssNarrowed", names: ["High", "No TSS"] },
            { tag: "if lower to 0.50", slider: "ifSlider", steps: 20, flag: "ifNarrowed", names: ["No TSS"] },
            { tag: "time lower a minute", slider: "timeSlider", steps: 1, flag: "timeNarrowed", names: ["High"] }
        ]
    }
    function test_handleNarrows(data) {
        const item = pane(rangeRows)
        // The time range applies always: a workout of no time lies below the shortest minute.
        compare(item.timeLo, 1800)
        compare(Support.names(item.rows), ["High", "Low", "No TSS"])
        const popup = part(item, "rangesPopup")
        mouseClick(part(item, "rangesChip"))
        tryVerify(() => popup.opened)
        const slider = findChild(item, data.slider)
        focusHandle(slider.first)
        for (let i = 0; i < data.steps; ++i)
            keyClick(Qt.Key_Right)
        verify(item[data.flag])
        compare(item.rangesNarrowed, 1)
        compare(Support.names(item.rows), data.names)
        verify(part(item, "rangesBadge").visible)
        verify(item.anyFilter)
        // Back to its end: no longer narrowed.
        for (let i = 0; i < data.steps; ++i)
            keyClick(Qt.Key_Left)
        verify(!item[data.flag])
        compare(item.rangesNarrowed, 0)
        popup.close()
    }

    // Reset in the popover returns the ranges to their spans and keeps the search; a change
    // of the bounds snaps all three back, once the sliders have their new spans.
    function test_rangesSnapBack() {
        const item = pane(rangeRows)
        item.filterText = "o"
        const popup = part(item, "rangesPopup")
        mouseClick(part(item, "rangesChip"))
        tryVerify(() => popup.opened)
        const time = findChild(item, "timeSlider")
        focusHandle(time.second)
        keyClick(Qt.Key_Left)
        verify(item.timeNarrowed)
        compare(item.maxTime, 3540)
        mouseClick(findChild(item, "rangesReset"))
        verify(!item.timeNarrowed)
        compare(time.second.value, 3600)
        compare(item.filterText, "o")
        compare(item.rangesNarrowed, 0)

        // Narrowed again, then the library grows past the longest time.
        focusHandle(time.second)
        keyClick(Qt.Key_Left)
        verify(item.timeNarrowed)
        item.t.put("workouts", rangeRows.concat([Support.row({ name: "Long", durationSec: 5400, tss: 150 })]))
        tryVerify(() => item.maxTime === 5400)
        compare(time.second.value, 5400)
        compare(time.to, 5400)
        compare(item.maxTss, 150)
        compare(findChild(item, "tssSlider").second.value, 150)
        compare(item.rangesNarrowed, 0)
        verify(!part(item, "rangesBadge").visible)
        compare(item.filterText, "o")
        mouseClick(findChild(item, "rangesDone"))
        tryVerify(() => !popup.visible)
    }

    // The library arriving after the pane: bounds wholly above the empty start, and the
    // handles end at the new ends, not stuck at the old span's.
    function test_libraryArrivesLater() {
        const item = pane([])
        compare([item.timeLo, item.timeHi], [0, 60])
        item.t.put("workouts", [Support.row({ name: "a", durationSec: 3600, tss: 50 }),
                                Support.row({ name: "b", durationSec: 7200, tss: 120 })])
        tryVerify(() => item.minTime === 3600)
        const time = findChild(item, "timeSlider")
        compare([time.first.value, time.second.value], [3600, 7200])
        const tss = findChild(item, "tssSlider")
        compare([tss.first.value, tss.second.value], [50, 120])
        compare(item.rows.length, 2)
        compare(item.rangesNarrowed, 0)
    }

    // Without a backend every computed value works on an empty library.
    function test_withoutBackend() {
        const item = PageHarness.createPage(PageHarness.document("TrainingWorkoutsPane.qml"), holder,
                                            { width: 1300, height: 800 })
        verify(item)
        made.unshift(item)
        compare(item.allRows.length, 0)
        compare(item.rows.length, 0)
        compare(item.selected, null)
        compare(item.ftp, 200)
        compare(part(item, "emptyListText").text, "Loading workouts…")
        compare(part(item, "mineNote").text, "Add your own .zwo, .erg or .mrc files to  and they appear here.")
        verify(!part(item, "actionButton").enabled)
        item.ride(Support.row({ name: "x" }))
    }
}
