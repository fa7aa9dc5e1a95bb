import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "endrun.js" as EndRun
import "qrc:/qt/qml/velorinox/dadozarev/EndRunValues.js" as EndRunValues

// The top of the end-of-ride page: the split of a value text, the title, the route's name
// beside its Rings, the personal best as the leaderboard arrives, and the big numbers: which
// tiles the summary's flags give, one row when wide, rows of three below.
PageTestCase {
    id: test
    name: "EndRunHeader"
    visible: true
    width: 1180
    height: 860

    Item {
        id: holder
        width: 1180
        height: 860
    }

    property var page: null
    property var ert: null

    function make(width, summary) {
        page = PageHarness.createPage(PageHarness.document("EndRunDialog.qml"), holder, {width: width || 1180})
        verify(page)
        ert = PageHarness.contextValue(page, "ert")
        EndRun.offer(ert, 1, true)
        if (summary !== null)
            ert.summary = RideScene.rideSummary(page, summary || {power: 230, heartRate: 142, cadence: 88, ftp: 250,
                                                                 weight: 72})
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function cleanupPage() {
        PageHarness.speak("")
        if (page)
            page.destroy()
        page = null
        ert = null
    }

    // The word beside the count follows it, as the home page's does: one Ring, more Rings.
    function test_ringsWordFollowsTheCount_data() {
        return [
            {tag: "one, Italian", language: "it", distance: 1000, count: "+1", word: "Anello · "},
            {tag: "three, Italian", language: "it", distance: 3000, count: "+3", word: "Anelli · "},
            {tag: "one, German", language: "de", distance: 1000, count: "+1", word: "Ring · "},
            {tag: "one, English", language: "en", distance: 1000, count: "+1", word: "Ring · "},
            {tag: "three, English", language: "en", distance: 3000, count: "+3", word: "Rings · "}
        ]
    }
    function test_ringsWordFollowsTheCount(data) {
        verify(PageHarness.speak(data.language))
        make(1180, {distance: data.distance, climb: 0, descent: 0, seconds: 600})
        const pill = part("ringsPill")
        verify(pill.visible)
        compare(findChild(pill, "ringsText").text, data.count)
        compare(findChild(pill, "ringsTier").text, data.word + ert.summary.ringsTierText)
    }

    function test_numberAndUnit_data() {
        return [
            {tag: "watts", text: "231 W", number: "231", unit: "W"},
            {tag: "kilometres", text: "12.34 km", number: "12.34", unit: "km"},
            {tag: "a speed", text: "10.4 km/h", number: "10.4", unit: "km/h"},
            {tag: "watts a kilogram", text: "3.1 w/kg", number: "3.1", unit: "w/kg"},
            {tag: "a share without a blank", text: "83%", number: "83", unit: "%"},
            {tag: "hours", text: "1:05:12", number: "1:05:12", unit: ""},
            {tag: "minutes: never 2 and :45", text: "2:45", number: "2:45", unit: ""},
            {tag: "a padded distance keeps its blank", text: " 9.87 km", number: " 9.87", unit: "km"},
            {tag: "no digit", text: "Fastest", number: "Fastest", unit: ""},
            {tag: "a digit in the unit", text: "1 x2", number: "1 x2", unit: ""},
            {tag: "empty", text: "", number: "", unit: ""},
            {tag: "absent", text: undefined, number: "", unit: ""},
            {tag: "null", text: null, number: "", unit: ""}
        ]
    }
    function test_numberAndUnit(data) {
        compare(EndRunValues.numberOf(data.text), data.number)
        compare(EndRunValues.unitOf(data.text), data.unit)
    }

    function test_titleAndRoute() {
        make()
        compare(part("title").text, "End and save ride?")
        // An invalid route: the title stands alone.
        verify(!part("routeName").visible)
        EndRun.route(ert, RideScene.rollingRide(page, 8000))
        verify(part("routeName").visible)
        compare(part("routeName").text, ert.rlv.name)
        compare(part("routeName").font.pointSize, 22)
        verify(part("routeName").font.bold)
    }

    // The name gives way; the pill keeps its whole size.
    function test_longNameElidesBesideAWholeRingsPill() {
        verify(PageHarness.speak("en"))
        make(700)
        ert.rlv = RideScene.rollingRide(page, 8000).rlv
        verify(ert.summary.hasRings)
        waitForRendering(page)
        const name = part("routeName")
        const pill = part("ringsPill")
        verify(pill.visible)
        const row = findChild(pill, "ringsTier").parent
        compare(pill.width, row.implicitWidth + 30)
        compare(pill.height, row.implicitHeight + 14)
        compare(pill.radius, pill.height / 2)
        verify(EndRun.sameColour(pill.color, ert.summary.ringsColor))
        compare(findChild(pill, "ringsText").text, ert.summary.ringsText)
        compare(findChild(pill, "ringsTier").text, "Rings · " + ert.summary.ringsTierText)
        verify(EndRun.sameColour(findChild(pill, "ringsTier").color, ert.summary.ringsTextColor))
        // A name far longer than the row: cut at the right, the pill still inside the page.
        const longText = "The very long climb from the harbour over the three passes of the island to the lighthouse"
        name.text = longText
        waitForRendering(page)
        verify(name.truncated)
        const right = pill.mapToItem(page, pill.width, 0).x
        verify(right <= page.width - 32 + 0.5, right)
        verify(name.mapToItem(page, name.width, 0).x <= pill.mapToItem(page, 0, 0).x)
    }

    // A route's name from a file, of several lines with words wider than the page, keeps to
    // its one line, cut at the right, and the page needs no sideways scroll for it.
    function test_nameOfSeveralLinesKeepsToItsLine_data() {
        return [
            {tag: "one line", name: "Alpe d'Huez"},
            {tag: "several lines", name: "<style>" + "W".repeat(300) + "\n" + "Bend 21 ".repeat(40) + "\n\n\nEnd"}
        ]
    }
    function test_nameOfSeveralLinesKeepsToItsLine(data) {
        make(1180)
        EndRun.route(ert, RideScene.rollingRide(page, 8000))
        const name = part("routeName")
        name.text = "Alpe d'Huez"
        waitForRendering(page)
        const lineHeight = name.height
        name.text = data.name
        waitForRendering(page)
        compare(name.height, lineHeight)
        verify(name.mapToItem(page, name.width, 0).x <= page.width, name.width)
        compare(PageHarness.fitBreaches(page), [])
    }

    function test_noPillWithoutRings() {
        // Round the block: not a Ring's worth.
        make(1180, {seconds: 30, distance: 60, climb: 0, descent: 0})
        verify(!ert.summary.hasRings)
        verify(!part("ringsPill").visible)
        EndRun.route(ert, RideScene.rollingRide(page, 8000))
        waitForRendering(page)
        const name = part("routeName")
        const header = part("header")
        compare(name.width, header.width)
    }

    function test_personalBestFollowsTheLeaderboard() {
        make()
        const best = part("personalBest")
        verify(!best.visible)
        ert.isPersonalBest = true
        verify(!best.visible)
        ert.positionText = "2 of 7"
        ert.gapText = "+0:42 behind fastest"
        ert.hasLeaderboard = true
        verify(best.visible)
        compare(part("placeLine").text, "2 of 7  ·  +0:42 behind fastest")
        ert.gapText = ""
        compare(part("placeLine").text, "2 of 7")
        ert.isPersonalBest = false
        verify(!best.visible)
    }

    // 3, 4 or 5 tiles by what the ride measured.
    function test_bigNumbersByTheSummary_data() {
        return [
            {tag: "no sensors", ride: {}, keys: ["Time", "Distance", "Climbing"]},
            {tag: "power only", ride: {power: 200}, keys: ["Time", "Distance", "Climbing", "Average power"],
             powerSub: ""},
            {tag: "power, heart rate and cadence", ride: {power: 200, heartRate: 140, cadence: 90, ftp: 250, weight: 80},
             keys: ["Time", "Distance", "Climbing", "Average power", "Heart rate"], powerSub: "ftp and w/kg"},
            {tag: "power and cadence", ride: {power: 200, cadence: 90, weight: 80},
             keys: ["Time", "Distance", "Climbing", "Average power", "Cadence"], powerSub: "w/kg"},
            {tag: "heart rate only", ride: {heartRate: 140}, keys: ["Time", "Distance", "Climbing", "Heart rate"]}
        ]
    }
    function test_bigNumbersByTheSummary(data) {
        make(1180, data.ride)
        const entries = page.heroEntries
        compare(entries.map(entry => entry.k), data.keys)
        const s = ert.summary
        compare(entries[0].v, s.durationText)
        compare(entries[0].sub, s.avgSpeedText + " average")
        compare(entries[1].sub, "max " + s.maxSpeedText)
        compare(entries[2].sub, "↓ " + s.elevationLossText)
        if (data.powerSub !== undefined) {
            // The summary's "80 %" loses its blank.
            const share = s.percentFtpText.replace(" ", "") + " of FTP"
            compare(entries[3].sub, data.powerSub === "ftp and w/kg" ? share + " · " + s.avgWkgText
                                    : data.powerSub === "w/kg" ? s.avgWkgText : "")
            verify(s.avgWkgText === "" || s.avgWkgText.endsWith(" w/kg"))
            waitForRendering(page)
            // An empty quiet line is hidden.
            compare(findChild(part("heroTile3"), "statSub").visible, data.powerSub !== "")
        }
        waitForRendering(page)
        const last = part("heroTile" + (data.keys.length - 1))
        verify(last)
        verify(!part("heroTile" + data.keys.length))
        compare(findChild(last, "statLabel").text, data.keys[data.keys.length - 1])
    }

    function test_bigNumberShowsTheNumberLargeAndTheUnitSmall() {
        make()
        waitForRendering(page)
        const stat = findChild(part("heroTile3"), "heroStat")
        compare(findChild(stat, "statNumber").text, EndRunValues.numberOf(ert.summary.avgPowerText))
        compare(findChild(stat, "statUnit").text, "W")
        compare(findChild(stat, "statNumber").font.pointSize, 27)
        compare(findChild(stat, "statUnit").font.pointSize, 27 * 0.45)
        compare(findChild(stat, "statNumber").font.weight, Font.Light)
        // A time stays whole.
        const time = findChild(part("heroTile0"), "heroStat")
        compare(findChild(time, "statNumber").text, ert.summary.durationText)
        compare(findChild(time, "statUnit").text, "")
    }

    function test_tilesInRows_data() {
        return [
            {tag: "five wide", width: 1000, ride: {power: 200, heartRate: 140}, columns: 5, rowStarts: [0]},
            {tag: "five narrow: rows of three", width: 999, ride: {power: 200, heartRate: 140}, columns: 3,
             rowStarts: [0, 3]},
            {tag: "four narrow", width: 800, ride: {power: 200}, columns: 3, rowStarts: [0, 3]},
            {tag: "three narrow", width: 600, ride: {}, columns: 3, rowStarts: [0]}
        ]
    }
    function test_tilesInRows(data) {
        make(data.width, data.ride)
        waitForRendering(page)
        const grid = part("heroGrid")
        compare(grid.columns, data.columns)
        const count = page.heroEntries.length
        const first = part("heroTile0")
        for (let i = 0; i < count; ++i) {
            const tile = part("heroTile" + i)
            const startsRow = data.rowStarts.indexOf(i) >= 0
            compare(findChild(tile, "divider").visible, !startsRow, "divider of tile " + i)
            compare(findChild(tile, "heroStat").x, startsRow ? 0 : 20, "inset of tile " + i)
            // The columns share the width equally, also on a row that is not full.
            verify(Math.abs(tile.width - first.width) <= 1, "tile " + i + ": " + tile.width + " against " + first.width)
        }
        verify(Math.abs(first.width * data.columns - grid.width) < 2, first.width + " x " + data.columns)
    }

    function test_courseOnlyNote() {
        make()
        verify(!part("summaryNote").visible)
        ert.summaryNote = "Course only. Your warm-up and cool-down are included in the saved .tcx file."
        verify(part("summaryNote").visible)
        compare(part("summaryNote").wrapMode, Text.WordWrap)
    }

    function test_tokensFollowTheTheme_data() {
        return [{tag: "light", theme: "light", dark: false, goldText: "#8a6400", ring: "#1d273b", card: 0.035},
                {tag: "dark", theme: "dark_slate", dark: true, goldText: "#ffe08a", ring: "#ffffff", card: 0.04}]
    }
    function test_tokensFollowTheTheme(data) {
        PageHarness.setTheme(data.theme)
        make()
        compare(page.dark, data.dark)
        verify(EndRun.sameColour(page.goldText, data.goldText))
        compare(page.card.a.toFixed(3), data.card.toFixed(3))
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        const background = findChild(part("coolDown"), "actionBackground")
        compare(background.border.width, 2)
        verify(EndRun.sameColour(background.border.color, data.ring))
        PageHarness.setTheme("light")
    }
}
