import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "WorkoutCueSheet"
    visible: true

    Item {
        id: holder
        width: 1200
        height: 900
    }

    TextMetrics {
        id: metrics
        font.family: "Roboto Mono"
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    function intervals(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ "seconds": 60, "watts": 100 + 10 * (i % 10) })
        return list
    }
    function sheet(count, properties, name) {
        const initial = {}
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("WorkoutCueSheet.qml"), holder, initial)
        verify(item)
        made.push(item)
        if (count !== undefined)
            item.workoutPlayer = RideScene.workoutPlayer(holder, intervals(count), 200, name || "Tempo")
        return item
    }
    function near(actual, expected, what) {
        verify(Math.abs(actual - expected) < 0.01, what + ": " + actual + " against " + expected)
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function rowsOf(item) {
        const list = part(item, "cueSheetList")
        const rows = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "intervalRow")
                rows.push(children[i])
        }
        rows.sort((a, b) => a.y - b.y)
        return rows
    }
    function rowHeight(item) {
        metrics.font.pixelSize = Math.trunc(25 * item.guiScale)
        metrics.text = item.workoutPlayer.intervalListModel.maximumSummaryString
        return 1.5 * metrics.height
    }

    function test_sizePerScale_data() {
        return [
            { tag: "default", scale: undefined, pixels: 5 },
            { tag: "0.5", scale: 0.5, pixels: 12 },
            { tag: "1", scale: 1, pixels: 25 }
        ]
    }
    function test_sizePerScale(data) {
        const item = sheet(4, data.scale === undefined ? {} : { "guiScale": data.scale })
        compare(part(item, "workoutName").font.pixelSize, data.pixels)
        const summary = findChild(rowsOf(item)[0], "intervalSummary")
        compare(summary.font.pixelSize, data.pixels)
        metrics.font.pixelSize = data.pixels
        metrics.text = item.workoutPlayer.intervalListModel.maximumSummaryString
        fuzzyCompare(summary.width, 1.1 * metrics.width, 0.01)
        const h = 1.5 * metrics.height
        const b = h / 10
        const list = part(item, "cueSheetList")
        near(list.width, 1.1 * metrics.width, "list width")
        near(item.implicitWidth, list.width + 2 * b, "panel width")
        waitForItemPolished(part(item, "cueSheetColumn"))
        near(item.implicitHeight, part(item, "cueSheetHeader").height + 2 * b + list.height + 2 * b, "panel height")
    }

    function test_heightWithTheTenRowCap_data() {
        return [
            { tag: "4 intervals", count: 4, rows: 4 },
            { tag: "25 intervals", count: 25, rows: 10 },
            { tag: "10 intervals", count: 10, rows: 10 }
        ]
    }
    function test_heightWithTheTenRowCap(data) {
        const item = sheet(data.count, { "guiScale": 0.5 })
        const list = part(item, "cueSheetList")
        compare(list.nrVisibleRows, data.rows)
        fuzzyCompare(list.height, rowHeight(item) * (data.rows + 0.5), 0.01)
    }

    function test_beforeThePlayer() {
        const item = sheet()
        compare(part(item, "cueSheetList").nrVisibleRows, 1)
        compare(part(item, "workoutName").text, "")
        compare(part(item, "cueSheetList").width, 0)
    }

    // The current row is taller, bold and brighter, with its bar; the list keeps it one row
    // below its top.
    function test_currentRowAndScroll() {
        const item = sheet(25, { "guiScale": 0.5 })
        const list = part(item, "cueSheetList")
        const h = rowHeight(item)
        RideScene.playWorkout(item.workoutPlayer, 1)
        waitForItemPolished(list)
        let rows = rowsOf(item)
        compare(list.contentY, list.originY)
        fuzzyCompare(rows[0].height, 1.4 * h, 0.01)
        verify(findChild(rows[0], "intervalSummary").font.bold)
        verify(Qt.colorEqual(findChild(rows[0], "intervalSummary").color, "#FFFAFA"))
        verify(findChild(rows[0], "currentIntervalProgressBar").visible)
        fuzzyCompare(rows[1].height, h, 0.01)
        verify(!findChild(rows[1], "intervalSummary").font.bold)
        verify(!findChild(rows[1], "currentIntervalProgressBar").visible)
        RideScene.playWorkout(item.workoutPlayer, 60 * 5 + 1)
        PageHarness.advance(1000)
        compare(list.currentIndex, 5)
        // The view scrolls there with its default highlight movement.
        PageHarness.advance(2000)
        waitForItemPolished(list)
        const current = list.currentItem
        fuzzyCompare(current.height, 1.4 * h, 0.01)
        // Scrolled so that the current row stands below the list's top, with the previous
        // interval still in view above it.
        const below = current.y - list.contentY
        verify(list.contentY > list.originY)
        verify(below > 0.5 * h && below <= h + 0.5, String(below))
        rows = rowsOf(item)
        verify(!findChild(rows[0], "currentIntervalProgressBar").visible)
    }

    function test_barByRatio() {
        const item = sheet(4, { "guiScale": 0.5 })
        RideScene.playWorkout(item.workoutPlayer, 30)
        const row = rowsOf(item)[0]
        const bar = findChild(row, "currentIntervalProgressBar")
        fuzzyCompare(bar.width, (row.width - 20) * item.workoutPlayer.ratioOfCurrentInterval, 0.01)
        fuzzyCompare(item.workoutPlayer.ratioOfCurrentInterval, 0.5, 0.02)
        fuzzyCompare(bar.height, row.height / 3, 0.01)
    }

    function test_nameWraps() {
        const longName = "A very long workout name with <b>markup</b> that cannot fit on one line"
        const item = sheet(2, { "guiScale": 0.5 }, longName)
        const name = part(item, "workoutName")
        compare(name.text, longName)
        compare(name.textFormat, Text.PlainText)
        verify(name.lineCount > 1)
        fuzzyCompare(part(item, "cueSheetHeader").height, 1.3 * name.height, 0.01)
    }

    function test_nothingHighlightedAfterTheEnd() {
        const item = sheet(3, { "guiScale": 0.5 })
        RideScene.playWorkout(item.workoutPlayer, 200)
        PageHarness.advance(1000)
        const h = rowHeight(item)
        for (const row of rowsOf(item)) {
            fuzzyCompare(row.height, h, 0.01)
            verify(!findChild(row, "currentIntervalProgressBar").visible)
            verify(!findChild(row, "intervalSummary").font.bold)
        }
    }
}
