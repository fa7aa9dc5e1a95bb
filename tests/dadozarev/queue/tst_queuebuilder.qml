import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The ride queue pane on a fake queue: its frame and the notice of a declined ride, the rows
// with their buttons and the joined-run cue, the totals and the two actions.
PageTestCase {
    id: test
    name: "QueueBuilder"
    visible: true
    width: 640
    height: 720

    Item {
        id: holder
        width: 640
        height: 720
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var q: null

    function make(width, contextValues) {
        page = PageHarness.createPage(PageHarness.document("QueueBuilder.qml"), holder,
                                      {width: width || 400, height: 720}, contextValues || {})
        verify(page)
        q = PageHarness.contextValue(page, "queueBuilderBackend")
        return page
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        q = null
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    // A queued ride; in a run when it joins a neighbour.
    function ride(name, joinsPrevious, joinsNext, runParity) {
        return {displayName: name, distanceText: " 3.00 km", elevationText: "30 m",
                joinsPrevious: joinsPrevious === true, joinsNext: joinsNext === true,
                runParity: runParity === undefined ? -1 : runParity}
    }
    function rides(count) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push(ride("Ride " + (i + 1)))
        return made
    }

    // The page laid out after a change.
    function settle() {
        waitForRendering(page)
    }

    function rows() {
        settle()
        const list = part("queueList")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            found.push(list.itemAtIndex(i))
        }
        return found
    }

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    function hue(parity, alpha) {
        return parity === 1 ? Qt.rgba(0.20, 0.55, 0.90, alpha) : Qt.rgba(0.20, 0.72, 0.35, alpha)
    }
    function sameColor(actual, expected, what) {
        const close = Math.abs(actual.r - expected.r) < 0.005 && Math.abs(actual.g - expected.g) < 0.005
                      && Math.abs(actual.b - expected.b) < 0.005 && Math.abs(actual.a - expected.a) < 0.005
        verify(close, what + ": " + actual + " is not " + expected)
    }

    function test_withoutABackendItShowsAnEmptyQueue() {
        make(400, {queueBuilderBackend: undefined})
        compare(page.q, null)
        compare(part("queueTitle").text, "Ride Queue")
        compare(part("hintLabel").text, "Add rides from the catalog to build your queue.")
        verify(part("emptyState").visible)
        compare(part("emptyText").text, "No rides in the queue yet.")
        compare(part("queueList").count, 0)
        verify(!part("notice").visible)
        verify(!part("totalsStrip").visible)
        compare(part("totalsStrip").height, 0)
        verify(!part("clearButton").enabled)
        verify(!part("startButton").enabled)
        sameColor(part("clearBackground").color, ink(0.045), "disabled Clear")
        sameColor(part("clearLabel").color, ink(0.45), "disabled Clear's label")
        sameColor(part("startBackground").color, ink(0.08), "disabled Start Queue")
        sameColor(part("startLabel").color, ink(0.45), "disabled Start Queue's label")
        // Clicks reach nothing (a call on no backend would warn), and the pointer over the
        // disabled buttons changes none of their looks.
        mouseClick(part("clearButton"))
        sameColor(part("clearBackground").color, ink(0.045), "disabled Clear under the pointer")
        mouseClick(part("startButton"))
        sameColor(part("startBackground").color, ink(0.08), "disabled Start Queue under the pointer")
    }

    function test_hintAndEmptyStateFollowTheCount() {
        make()
        q.setRows(rides(1))
        compare(part("hintLabel").text, "Rides play back-to-back. Each is saved as its own activity.")
        verify(!part("emptyState").visible)
        verify(part("totalsStrip").visible)
        q.setRows([])
        compare(part("hintLabel").text, "Add rides from the catalog to build your queue.")
        verify(part("emptyState").visible)
        verify(!part("totalsStrip").visible)
    }

    function test_noticeStaysFourSecondsAfterTheLastRejection() {
        make()
        const card = part("headerCard")
        const notice = part("notice")
        settle()
        const before = card.height
        q.reject("Col du Galibier is already queued.")
        settle()
        verify(notice.visible)
        compare(part("noticeLabel").text, "Col du Galibier is already queued.")
        compare(card.height, before + notice.height + 10)
        PageHarness.advance(3000)
        q.reject("Alpe d'Huez has no video.")
        compare(part("noticeLabel").text, "Alpe d'Huez has no video.")
        PageHarness.advance(3999)
        verify(notice.visible)
        PageHarness.advance(1)
        verify(!notice.visible)
        settle()
        compare(card.height, before)
    }

    function test_anEmptyReasonHidesTheNoticeAtOnce() {
        make()
        q.reject("Declined.")
        verify(part("notice").visible)
        PageHarness.advance(1000)
        q.reject("")
        verify(!part("notice").visible)
    }

    function test_aLongReasonWrapsInsideTheNotice() {
        make(300)
        const notice = part("notice")
        q.reject("Short.")
        settle()
        const oneLine = notice.height
        q.reject("This ride cannot join the queue, because its video is still being downloaded to this computer.")
        settle()
        verify(part("noticeLabel").lineCount > 1)
        verify(notice.height > oneLine)
        compare(part("noticeLabel").width, notice.width - 24)
    }

    function test_rowButtonsFollowThePlaceInTheQueue_data() {
        return [
            {tag: "one ride", count: 1, up: [false], down: [false]},
            {tag: "three rides", count: 3, up: [false, true, true], down: [true, true, false]}
        ]
    }
    function test_rowButtonsFollowThePlaceInTheQueue(data) {
        make()
        q.setRows(rides(data.count))
        const shown = rows()
        compare(shown.length, data.count)
        for (let i = 0; i < data.count; ++i) {
            const row = shown[i]
            compare(findChild(row, "numberLabel").text, String(i + 1))
            compare(findChild(row, "moveUpButton").enabled, data.up[i], "up " + i)
            compare(findChild(row, "moveDownButton").enabled, data.down[i], "down " + i)
            verify(findChild(row, "removeButton").enabled)
        }
        // A disabled button has no background and a faint glyph.
        const up = findChild(shown[0], "moveUpButton")
        mouseMove(up)
        sameColor(findChild(up, "ribBackground").color, Qt.rgba(0, 0, 0, 0), "disabled button")
        sameColor(findChild(up, "ribGlyph").color, ink(0.22), "disabled glyph")
        sameColor(findChild(findChild(shown[0], "removeButton"), "ribGlyph").color, ink(0.75), "enabled glyph")
    }

    function test_rowButtonsCallTheBackend_data() {
        return [
            {tag: "down on the first", row: 0, button: "moveDownButton", call: "moveSegment(0, 1)"},
            {tag: "up on the last", row: 2, button: "moveUpButton", call: "moveSegment(2, 1)"},
            {tag: "remove", row: 1, button: "removeButton", call: "removeAt(1)"}
        ]
    }
    function test_rowButtonsCallTheBackend(data) {
        make()
        q.setRows(rides(3))
        mouseClick(findChild(rows()[data.row], data.button))
        compare(q.calls, [data.call])
    }

    function test_runsAreTintedAndBracketed() {
        make()
        // Two runs back to back, a lone ride, then a third run.
        q.setRows([ride("A", false, true, 0), ride("B", true, false, 0), ride("C", false, true, 1),
                   ride("D", true, false, 1), ride("E"), ride("F", false, true, 0), ride("G", true, false, 0)])
        const shown = rows()
        const parity = [0, 0, 1, 1, -1, 0, 0]
        for (let i = 0; i < shown.length; ++i) {
            const bracket = findChild(shown[i], "bracket")
            if (parity[i] < 0) {
                sameColor(shown[i].color, ink(0.08), "lone ride")
                verify(!bracket.visible)
            } else {
                sameColor(shown[i].color, hue(parity[i], 0.12), "row " + i)
                sameColor(bracket.color, hue(parity[i], 0.85), "bracket " + i)
                verify(bracket.visible)
            }
        }
        const first = findChild(shown[0], "bracket")
        compare(first.y, 8)
        compare(first.y + first.height, shown[0].height + 3)
        const second = findChild(shown[1], "bracket")
        compare(second.y, -3)
        compare(second.y + second.height, shown[1].height - 8)
        // Inside a run the bars overlap across the gap; at the seam of two runs they stand apart.
        const list = part("queueList")
        const firstEnd = first.mapToItem(list, 0, first.height).y
        const secondStart = second.mapToItem(list, 0, 0).y
        compare(secondStart - firstEnd, -2)
        const nextRun = findChild(shown[2], "bracket")
        compare(nextRun.mapToItem(list, 0, 0).y - second.mapToItem(list, 0, second.height).y, 20)
    }

    function test_hoverLiftsTheRow_data() {
        return [
            {tag: "in a run", row: 0, rest: hue(0, 0.12), hovered: hue(0, 0.18)},
            {tag: "lone ride", row: 2, rest: ink(0.08), hovered: ink(0.13)}
        ]
    }
    function test_hoverLiftsTheRow(data) {
        make()
        q.setRows([ride("A", false, true, 0), ride("B", true, false, 0), ride("C")])
        const row = rows()[data.row]
        sameColor(row.color, data.rest, "at rest")
        mouseMove(row, 60, row.height / 2)
        sameColor(row.color, data.hovered, "hovered")
    }

    function test_longNamesElideAndTheRestKeepsItsSize() {
        make(360)
        const name = "Passo dello Stelvio from Prato allo Stelvio by the forty-eight hairpins of the north side"
        q.setRows([{displayName: name, distanceText: "24.30 km", elevationText: "1 808 m and a very long detail",
                    joinsPrevious: false, joinsNext: false, runParity: -1}])
        const row = rows()[0]
        verify(findChild(row, "rideName").truncated)
        verify(findChild(row, "rideDetails").truncated)
        compare(findChild(row, "rideName").text, name)
        compare(findChild(row, "numberDisc").width, 26)
        compare(findChild(row, "removeButton").width, 30)
        const remove = findChild(row, "removeButton")
        verify(remove.mapToItem(row, remove.width, 0).x <= row.width - 8)
    }

    function test_tipsShowAfterTheDelayOnThePagesClock_data() {
        return [
            {tag: "row button", item: "removeButton", tip: "Remove"},
            {tag: "ride time caption", item: "rideTimeStat", tip: "Estimated ride time"}
        ]
    }
    function test_tipsShowAfterTheDelayOnThePagesClock(data) {
        make()
        q.setRows(rides(2))
        const item = data.item === "removeButton" ? findChild(rows()[0], "removeButton")
                                                  : findChild(part(data.item), "statLabel")
        mouseMove(item, 5, 5)
        PageHarness.advance(499)
        verify(!item.ToolTip.visible)
        PageHarness.advance(1)
        verify(item.ToolTip.visible)
        compare(item.ToolTip.text, data.tip)
        mouseMove(test, test.width - 1, test.height - 1)
        verify(!item.ToolTip.visible)
    }

    function test_totalsStandInTwoOrFourColumns_data() {
        return [
            {tag: "grid 479", width: 511, columns: 2},
            {tag: "grid 480", width: 512, columns: 4}
        ]
    }
    function test_totalsStandInTwoOrFourColumns(data) {
        make(data.width)
        q.setRows(rides(2))
        q.totalDistanceText = " 6.00 km"
        q.totalElevationText = "60 m"
        q.totalTimeText = "12 min"
        settle()
        const strip = part("totalsStrip")
        const grid = part("totals")
        compare(grid.width, data.width - 32)
        compare(strip.height, grid.implicitHeight + 32)
        const cells = ["ridesStat", "distanceStat", "elevationStat", "rideTimeStat"].map(part)
        compare(cells[0].y, 0)
        compare(cells[0].x, 0)
        compare(cells[1].y, 0)
        compare(cells[2].y === 0, data.columns === 4)
        compare(cells[2].x === 0, data.columns === 2)
        if (data.columns === 2)
            compare(cells[2].y, cells[0].height + 10)
        compare(findChild(cells[0], "statValue").text, "2")
        compare(findChild(cells[1], "statValue").text, " 6.00 km")
        compare(findChild(cells[2], "statValue").text, "60 m")
        compare(findChild(cells[3], "statValue").text, "12 min")
        compare(findChild(cells[3], "statLabel").text, "Ride time")
    }

    function test_buttonsFollowTheQueue_data() {
        return [
            {tag: "empty", count: 0, canStart: false, clear: false, start: false},
            {tag: "one ride", count: 1, canStart: false, clear: true, start: false},
            {tag: "two rides", count: 2, canStart: true, clear: true, start: true},
            {tag: "backend refuses", count: 3, canStart: false, clear: true, start: false}
        ]
    }
    function test_buttonsFollowTheQueue(data) {
        make()
        q.setRows(rides(data.count))
        q.canStart = data.canStart
        settle()
        const start = part("startButton")
        compare(part("clearButton").enabled, data.clear)
        compare(start.enabled, data.start)
        // The tip belongs to the disabled button only.
        mouseMove(start, 20, 20)
        compare(start.ToolTip.visible, !data.start)
        if (!data.start)
            compare(start.ToolTip.text, "Add at least 2 rides to start a queue.")
        if (data.start) {
            mouseClick(start)
            compare(q.calls, ["startQueue()"])
        }
        if (data.clear) {
            q.clearCalls()
            mouseClick(part("clearButton"))
            compare(q.calls, ["clear()"])
        }
    }

    function test_startQueueLooks() {
        make()
        q.setRows(rides(2))
        settle()
        const start = part("startButton")
        const fill = part("startBackground")
        sameColor(fill.color, pal.highlight, "at rest")
        sameColor(part("startLabel").color, pal.highlightedText, "label")
        mouseMove(start, 30, 20)
        sameColor(fill.color, Qt.lighter(pal.highlight, 1.08), "hovered")
        mousePress(start, 30, 20)
        sameColor(fill.color, Qt.darker(pal.highlight, 1.15), "pressed beats hovered")
        mouseRelease(start, 30, 20)
        const clear = part("clearButton")
        mouseMove(clear, 10, 10)
        sameColor(part("clearBackground").color, ink(0.13), "Clear hovered")
        fuzzyCompare(clear.width, part("clearLabel").implicitWidth + 44, 1)
        compare(start.width, part("actionRow").width - clear.width - 12)
    }

    function test_focusBordersShowOnlyForTheKeyboard() {
        make()
        q.setRows(rides(2))
        settle()
        const clear = part("clearButton")
        const start = part("startButton")
        mouseClick(clear)
        verify(clear.activeFocus)
        compare(part("clearBackground").border.width, 0)
        keyClick(Qt.Key_Tab)
        verify(start.activeFocus)
        compare(part("startBackground").border.width, 2)
        sameColor(part("startBackground").border.color, pal.highlightedText, "Start Queue's border")
        keyClick(Qt.Key_Backtab)
        verify(clear.activeFocus)
        compare(part("clearBackground").border.width, 2)
        sameColor(part("clearBackground").border.color, pal.highlight, "Clear's border")
        compare(part("startBackground").border.width, 0)
    }
}
