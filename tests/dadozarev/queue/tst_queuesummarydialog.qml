import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The queue summary page on a fake backend: the totals, the power tiles, the rating list
// drawn from the backend's rows alone, and Done.
PageTestCase {
    id: test
    name: "QueueSummaryDialog"
    visible: true
    width: 480
    height: 624

    Item {
        id: holder
        width: 480
        height: 624
    }

    property var page: null
    property var qsum: null

    function make(values, height, contextValues) {
        page = PageHarness.createPage(PageHarness.document("QueueSummaryDialog.qml"), holder,
                                      {width: 480, height: height || 424}, contextValues || {})
        verify(page)
        qsum = PageHarness.contextValue(page, "qsum")
        if (qsum) {
            const filled = Object.assign({segments: 2, distanceText: "20.30 km", elevationText: "206 m",
                                          durationText: "46:40", avgPowerText: "191 W", caloriesText: "534 kcal",
                                          hasPower: true, rides: []}, values || {})
            for (const key in filled)
                qsum[key] = filled[key]
        }
        waitForRendering(page)
        return page
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        qsum = null
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function part(name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    function ride(id, name, favorite, rating) {
        return {rideId: id, name: name, favorite: favorite, rating: rating}
    }

    function rows() {
        const list = part("rateList")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            found.push(list.itemAtIndex(i))
        }
        return found
    }

    function glyphs(row) {
        let text = ""
        for (let i = 0; i < 5; ++i)
            text += findChild(findChild(row, "star" + i), "starGlyph").text
        return text
    }

    function test_subtitleCountsTheRides_data() {
        return [
            {tag: "one", segments: 1, unsaved: 0, text: "1 ride completed — each saved separately."},
            {tag: "several", segments: 3, unsaved: 0, text: "3 rides completed — each saved separately."},
            {tag: "one of three not saved", segments: 3, unsaved: 1,
             text: "2 rides saved separately. 1 ride could not be saved."},
            {tag: "one saved of three", segments: 3, unsaved: 2,
             text: "1 ride saved separately. 2 rides could not be saved."},
            {tag: "none saved", segments: 2, unsaved: 2, text: "2 rides could not be saved."}
        ]
    }
    function test_subtitleCountsTheRides(data) {
        make({segments: data.segments, unsavedSegments: data.unsaved})
        compare(part("title").text, "Queue complete")
        compare(part("subtitle").text, data.text)
        compare(findChild(part("ridesTile"), "tileValue").text, String(data.segments))
    }

    function test_powerTilesShowOnlyWithPower_data() {
        return [
            {tag: "with power", hasPower: true},
            {tag: "without power", hasPower: false}
        ]
    }
    function test_powerTilesShowOnlyWithPower(data) {
        make({hasPower: data.hasPower})
        compare(part("powerTile").visible, data.hasPower)
        compare(part("caloriesTile").visible, data.hasPower)
        const rides = part("ridesTile")
        const time = part("timeTile")
        compare(time.x, rides.x)
        compare(time.y, rides.y + rides.height + 8)
        compare(findChild(time, "tileValue").text, "46:40")
        compare(findChild(part("distanceTile"), "tileValue").text, "20.30 km")
        compare(findChild(part("elevationTile"), "tileCaption").text, "Elevation ↑")
        if (data.hasPower) {
            compare(part("powerTile").y, time.y)
            compare(findChild(part("powerTile"), "tileValue").text, "191 W")
            compare(findChild(part("caloriesTile"), "tileValue").text, "534 kcal")
        }
    }

    function test_localRidesGetNoRatingSection() {
        make({rides: []}, 340)
        verify(!part("ratingSection").visible)
        const done = part("doneButton")
        compare(done.mapToItem(page, 0, done.height).y, page.height - 24)
    }

    function test_rowsShowTheBackendsStarsAndHearts() {
        make({rides: [ride(1012, "Col", false, 3), ride(1013, "Lake", true, 0)]})
        verify(part("ratingSection").visible)
        compare(part("rateHeading").text, "Rate your rides")
        const shown = rows()
        compare(shown.length, 2)
        compare(findChild(shown[0], "rideName").text, "Col")
        compare(glyphs(shown[0]), "★★★☆☆")
        compare(glyphs(shown[1]), "☆☆☆☆☆")
        compare(findChild(shown[0], "heartGlyph").text, "♡")
        compare(findChild(shown[1], "heartGlyph").text, "♥")
        verify(Qt.colorEqual(findChild(findChild(shown[0], "star0"), "starGlyph").color, "#f5c542"))
        verify(Qt.colorEqual(findChild(shown[1], "heartGlyph").color, "#FFC107"))
        // A new list from the backend is what shows.
        qsum.rides = [ride(1012, "Col", true, 5), ride(1013, "Lake", true, 1)]
        waitForRendering(page)
        compare(glyphs(rows()[0]), "★★★★★")
        compare(glyphs(rows()[1]), "★☆☆☆☆")
        compare(findChild(rows()[0], "heartGlyph").text, "♥")
    }

    function test_clicksCallTheBackend_data() {
        return [
            {tag: "third star of the first", row: 0, item: "star2", call: "setRating(0, 3)"},
            {tag: "fifth star of the second", row: 1, item: "star4", call: "setRating(1, 5)"},
            {tag: "heart of the second", row: 1, item: "heart", call: "toggleFavorite(1)"}
        ]
    }
    function test_clicksCallTheBackend(data) {
        make({rides: [ride(1012, "Col", false, 0), ride(1013, "Lake", false, 0)]})
        mouseClick(findChild(rows()[data.row], data.item))
        compare(qsum.calls, [data.call])
        // The page keeps no state of its own: the row shows what the backend holds.
        compare(glyphs(rows()[data.row]), "☆☆☆☆☆")
        compare(findChild(rows()[data.row], "heartGlyph").text, "♡")
    }

    function test_heartTipFollowsTheRow() {
        make({rides: [ride(1012, "Col", false, 0)]})
        const heart = findChild(rows()[0], "heart")
        mouseMove(heart, 15, 15)
        PageHarness.advance(499)
        verify(!heart.ToolTip.visible)
        PageHarness.advance(1)
        verify(heart.ToolTip.visible)
        compare(heart.ToolTip.text, "Add to favourites")
        qsum.rides = [ride(1012, "Col", true, 0)]
        const again = findChild(rows()[0], "heart")
        compare(again.ToolTip.text, "Remove from favourites")
    }

    function test_doneHoldsTheFocusAndCloses() {
        make({rides: [ride(1012, "Col", false, 0)]})
        const done = part("doneButton")
        verify(done.activeFocus)
        keyClick(Qt.Key_Space)
        compare(qsum.calls, ["requestClose()"])
        mouseClick(done)
        compare(qsum.calls, ["requestClose()", "requestClose()"])
    }

    function test_aLongNameElidesAndTheStarsKeepTheirSize() {
        make({rides: [ride(1012, "Passo dello Stelvio from Prato allo Stelvio by the forty-eight hairpins", false, 0)]})
        const row = rows()[0]
        verify(findChild(row, "rideName").truncated)
        compare(findChild(row, "star0").width, 26)
        compare(findChild(row, "heart").width, 30)
        const heart = findChild(row, "heart")
        compare(heart.mapToItem(row, heart.width, 0).x, row.width)
    }

    function test_manyRowsScroll() {
        const many = []
        for (let i = 0; i < 8; ++i)
            many.push(ride(2000 + i, "Ride " + (i + 1), false, 0))
        make({rides: many}, 624)
        const list = part("rateList")
        verify(list.contentHeight > list.height)
        verify(list.interactive)
        list.positionViewAtEnd()
        verify(list.contentY > 0)
    }

    function test_withoutABackendOnlyCaptionsShow() {
        make({}, 340, {qsum: undefined})
        compare(page.m, null)
        compare(part("title").text, "Queue complete")
        compare(part("subtitle").text, "")
        const captions = [["ridesTile", "Rides"], ["distanceTile", "Distance"], ["elevationTile", "Elevation ↑"],
                          ["timeTile", "Time"]]
        for (const [name, caption] of captions) {
            compare(findChild(part(name), "tileCaption").text, caption)
            compare(findChild(part(name), "tileValue").text, "")
        }
        verify(!part("powerTile").visible)
        verify(!part("caloriesTile").visible)
        verify(!part("ratingSection").visible)
        // Calls nothing (a call on no backend would warn).
        mouseClick(part("doneButton"))
    }
}
