import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "Ranking"
    visible: true

    Item {
        id: holder
        width: 1200
        height: 900
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    function ranking(properties) {
        const initial = { "competitors": RideScene.competitors(holder) }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("Ranking.qml"), holder, initial)
        verify(item)
        made.push(item)
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    // n rows, the rider at riderAt (-1: none), ranked from 1.
    function field(n, riderAt) {
        const rows = []
        for (let i = 0; i < n; ++i)
            rows.push(i === riderAt ? { "name": "Me", "self": true, "rank": i + 1, "weight": 75, "power": 225 }
                                    : { "name": "Rider " + i, "rank": i + 1, "seconds": (i - riderAt) * 7,
                                        "metres": (i - riderAt) * 50, "speed": 9, "weight": 70, "power": 210 })
        return rows
    }
    function shownRows(item) {
        const shown = []
        for (let i = 0; i < item._rowCount; ++i) {
            if (part(item, "rankingRow" + i).visible)
                shown.push(i)
        }
        return shown
    }

    function test_hiddenWithOnlyTheRider() {
        const item = ranking()
        verify(!part(item, "rankingBox").visible)
        RideScene.setRanking(item.competitors, field(1, 0))
        verify(!item.competitors.rankingAvailable)
        verify(!part(item, "rankingBox").visible)
        RideScene.setRanking(item.competitors, field(2, 0))
        verify(part(item, "rankingBox").visible)
    }

    function test_header() {
        const item = ranking()
        RideScene.setRanking(item.competitors, field(3, 1))
        const header = part(item, "rankingHeaderText")
        compare(header.text, "Live Ranking")
        verify(header.font.bold)
        compare(part(item, "rankingHeader").height, header.height + 12)
        RideScene.finishRace(item.competitors)
        compare(header.text, "Final Ranking")
        compare(item._rowCount, 3)
    }

    function test_rowWindow_data() {
        return [
            { tag: "room for 5, rider at 7", rows: 12, rider: 7, fit: 5, shown: [5, 6, 7, 8, 9] },
            { tag: "room for 4, rider at 7", rows: 12, rider: 7, fit: 4, shown: [6, 7, 8, 9] },
            { tag: "room for 5, rider first", rows: 12, rider: 0, fit: 5, shown: [0, 1, 2, 3, 4] },
            { tag: "room for 5, rider last", rows: 12, rider: 11, fit: 5, shown: [7, 8, 9, 10, 11] },
            { tag: "room for 5, no rider", rows: 12, rider: -1, fit: 5, shown: [0, 1, 2, 3, 4] },
            { tag: "room for all", rows: 4, rider: 2, fit: 6, shown: [0, 1, 2, 3] }
        ]
    }
    function test_rowWindow(data) {
        const item = ranking()
        RideScene.setRanking(item.competitors, field(data.rows, data.rider))
        verify(item._rowHeight > 0)
        item.maxHeight = part(item, "rankingHeader").height + data.fit * item._rowHeight + item._rowHeight / 2
        compare(shownRows(item), data.shown)
        compare(item._riderIndex, data.rider)
        waitForItemPolished(part(item, "rankingColumn"))
        // The box holds the header and the shown rows only.
        fuzzyCompare(item.height, part(item, "rankingHeader").height + data.shown.length * item._rowHeight, 0.01)
    }

    function test_maxHeightLimits_data() {
        return [
            { tag: "no limit", maxHeight: 0, rider: 5, shown: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11] },
            { tag: "too small, the rider's row", maxHeight: 5, rider: 5, shown: [5] },
            { tag: "too small, no rider", maxHeight: 5, rider: -1, shown: [0] }
        ]
    }
    function test_maxHeightLimits(data) {
        const item = ranking({ "maxHeight": data.maxHeight })
        RideScene.setRanking(item.competitors, field(12, data.rider))
        compare(shownRows(item), data.shown)
    }

    // The rider's band is rounded like the box only on the last shown row.
    function test_riderBandCorners() {
        const item = ranking()
        RideScene.setRanking(item.competitors, field(12, 11))
        item.maxHeight = part(item, "rankingHeader").height + 5.5 * item._rowHeight
        const lastBand = findChild(part(item, "rankingRow11"), "riderBand")
        verify(lastBand.visible)
        compare(lastBand.bottomRadius, 13)
        RideScene.setRanking(item.competitors, field(12, 9))
        const band = findChild(part(item, "rankingRow9"), "riderBand")
        verify(band.visible)
        compare(band.bottomRadius, 6)
        verify(!findChild(part(item, "rankingRow10"), "riderBand").visible)
    }

    function test_compactGap_data() {
        return [
            { tag: "seconds behind", gap: "- 0m38s", shown: "-0:38" },
            { tag: "with hours", gap: "+ 1h02m15s", shown: "+1:02:15" },
            { tag: "zero", gap: "0m00s", shown: "0:00" },
            { tag: "minutes", gap: "+12m05s", shown: "+12:05" },
            { tag: "padded", gap: "  + 03m07s ", shown: "+3:07" },
            { tag: "a distance", gap: "1.2 km", shown: "1.2 km" },
            { tag: "empty", gap: "", shown: "" },
            { tag: "missing", gap: undefined, shown: "" }
        ]
    }
    function test_compactGap(data) {
        const item = ranking()
        compare(item.compactGap(data.gap), data.shown)
    }

    // The model's own gap texts, shortened on the rows.
    function test_rowTexts() {
        const item = ranking()
        RideScene.setRanking(item.competitors, [
            { "name": "Ahead", "rank": 1, "seconds": -38, "metres": -120, "speed": 10, "weight": 70, "power": 210 },
            { "name": "Me", "self": true, "rank": 2, "weight": 80, "power": 240, "speed": 9 },
            { "name": "Behind", "rank": 3, "seconds": 3735, "metres": 9000, "speed": 8 }
        ])
        const ahead = part(item, "rankingRow0")
        compare(findChild(ahead, "rankingTimeGap").text, "-0:38")
        verify(findChild(ahead, "rankingTimeGap").visible)
        compare(findChild(ahead, "rankingPerformance").text, "3.0 W/kg  ·  36.0 km/h")
        compare(findChild(ahead, "rankingPosition").text, "1")
        verify(Qt.colorEqual(findChild(ahead, "rankingPin").fill, "steelblue"))
        const me = part(item, "rankingRow1")
        verify(!findChild(me, "rankingTimeGap").visible)
        verify(!findChild(me, "rankingDistanceGap").visible)
        compare(findChild(me, "rankingPerformance").text, "3.0 W/kg")
        verify(findChild(me, "riderBand").visible)
        // No theme on the default controller: the rider's pin is black.
        verify(Qt.colorEqual(findChild(me, "rankingPin").fill, "black"))
        const behind = part(item, "rankingRow2")
        compare(findChild(behind, "rankingTimeGap").text, "+1:02:15")
        // Without a weight only the speed.
        compare(findChild(behind, "rankingPerformance").text, "28.8 km/h")
        // The name stops where the gap's place begins, on the rider's row too.
        compare(findChild(me, "rankingName").width, findChild(ahead, "rankingName").width
                + findChild(ahead, "rankingTimeGap").width - findChild(me, "rankingTimeGap").width)
    }

    function test_noPositionsWithoutRanks() {
        const item = ranking()
        RideScene.setRanking(item.competitors, [{ "name": "A", "rank": -1 }, { "name": "Me", "self": true, "rank": -1 }])
        const row = part(item, "rankingRow0")
        verify(!findChild(row, "rankingPosition").visible)
        compare(findChild(row, "rankingPin").x, 4 + item._numberColumnWidth + 4)
    }

    function test_sizesByScale_data() {
        return [
            { tag: "default", scale: 0.5, header: 13, name: 14, second: 11, position: 9, measured: 12 },
            { tag: "1", scale: 1, header: 25, name: 29, second: 21, position: 19, measured: 25 }
        ]
    }
    function test_sizesByScale(data) {
        const item = ranking({ "guiScale": data.scale })
        RideScene.setRanking(item.competitors, field(3, 1))
        const row = part(item, "rankingRow0")
        compare(part(item, "rankingHeaderText").font.pixelSize, data.header)
        compare(findChild(row, "rankingName").font.pixelSize, data.name)
        compare(findChild(row, "rankingTimeGap").font.pixelSize, data.name)
        compare(findChild(row, "rankingPerformance").font.pixelSize, data.second)
        compare(findChild(row, "rankingPosition").font.pixelSize, data.position)
        compare(item._rowHeight, 2.4 * findChild(item, "rankingHeaderText").height)
        const widthBefore = item.width
        item.guiScale = data.scale * 2
        verify(item.width > widthBefore * 1.8)
    }

    // A rename keeps the width; a rider joining measures it again.
    function test_widthOnCountChangeOnly() {
        const item = ranking()
        RideScene.setRanking(item.competitors, field(3, 1))
        const width = item.width
        verify(width > 0)
        const renamed = field(3, 1)
        renamed[0].name = "Wolfeschlegelsteinhausenbergerdorff"
        RideScene.setRanking(item.competitors, renamed)
        compare(item.width, width)
        renamed.push({ "name": "Another", "rank": 4, "seconds": 20, "metres": 40 })
        RideScene.setRanking(item.competitors, renamed)
        verify(item.width > width)
    }

    // Names are chosen by other riders: however long one is, the table keeps to a corner of
    // the video and the name is cut instead.
    function test_longNameBounded_data() {
        return [
            { tag: "one word", name: "W".repeat(300) },
            { tag: "first names and a long last one", name: "Anna Maria " + "Featherstonehaugh".repeat(12) }
        ]
    }
    function test_longNameBounded(data) {
        const item = ranking()
        RideScene.setRanking(item.competitors, [{ "name": data.name, "rank": 1, "seconds": -5, "type": 4 },
                                                 { "name": "Me", "self": true, "rank": 2 }])
        verify(item.width < holder.width / 3, "ranking " + item.width + " px wide")
        verify(findChild(part(item, "rankingRow0"), "rankingName").truncated)
    }

    // A host deletes its scene outright, its objects first and the page last, as they were
    // made (the screenshot tool's ride scenes, a window whose race went before its page): the
    // ranking goes with rows on it, without a word.
    function test_deletedQuietly_data() {
        return [
            { tag: "no race", rows: 0, maxHeight: 0 },
            { tag: "all rows shown", rows: 6, maxHeight: 0 },
            { tag: "a window of rows", rows: 12, maxHeight: 150 }
        ]
    }
    function test_deletedQuietly(data) {
        const scene = sceneHolder.createObject(holder)
        const item = PageHarness.createPage(PageHarness.document("Ranking.qml"), scene,
                                            { "competitors": RideScene.competitors(scene), "maxHeight": data.maxHeight })
        verify(item)
        RideScene.setRanking(item.competitors, field(data.rows, 1))
        compare(item._rowCount, data.rows)
        if (data.rows > 0)
            verify(part(item, "rankingRow1").visible)
        PageHarness.captureLogs()
        PageHarness.deletePage(scene)
        // The rows the repeater let go are deleted by the event loop: they must go quietly too.
        wait(0)
        const warnings = PageHarness.loggedLines().filter(line => line.type !== "debug" && line.type !== "info")
        PageHarness.stopCapturingLogs()
        compare(warnings.map(line => line.message), [])
    }
    Component {
        id: sceneHolder

        Item {
            width: 1200
            height: 900
        }
    }

    // Names are chosen by other riders on the live service.
    function test_nameWithMarkupShownLiterally() {
        const item = ranking()
        RideScene.setRanking(item.competitors, [{ "name": "<b>Bold</b><img src=\"http://127.0.0.1:9/x.png\">", "rank": 1, "type": 4 },
                                                 { "name": "Me", "self": true, "rank": 2 }])
        const name = findChild(part(item, "rankingRow0"), "rankingName")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>Bold</b><img src=\"http://127.0.0.1:9/x.png\">")
    }
}
