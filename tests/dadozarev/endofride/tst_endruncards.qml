import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "endrun.js" as EndRun

// The end-of-ride page's results: the climb with the best efforts by the ride's length, the
// time in the power zones, the leaderboard's rows, two columns only on a wide page with
// something on the right, and the line of further values.
PageTestCase {
    id: test
    name: "EndRunCards"
    visible: true
    width: 1180
    height: 860

    Item {
        id: holder
        width: 1180
        height: 860
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var ert: null

    readonly property var fullRide: ({power: 230, heartRate: 142, cadence: 88, ftp: 250, weight: 72})

    function make(width, ride, withRoute) {
        page = PageHarness.createPage(PageHarness.document("EndRunDialog.qml"), holder, {width: width || 1180})
        verify(page)
        ert = PageHarness.contextValue(page, "ert")
        EndRun.offer(ert, 1, true)
        ert.summary = RideScene.rideSummary(page, ride || fullRide)
        if (withRoute !== false)
            EndRun.route(ert, RideScene.rollingRide(page, 8000))
        waitForRendering(page)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        ert = null
        PageHarness.setTheme("light")
    }

    function leaderboard(rows) {
        ert.positionText = "9 of 12"
        ert.gapText = "+2:10 behind fastest"
        ert.standings = rows
        ert.hasStandingsList = rows.length > 0
        ert.hasLeaderboard = true
        waitForRendering(page)
    }

    function test_naturalHeight_data() {
        return [
            { tag: "a short ride", ride: { power: 180, cadence: 60 }, board: false },
            { tag: "a full ride with its leaderboard", ride: null, board: true }
        ]
    }
    // The page's natural height shows all of it: given that height, nothing scrolls and the
    // decision follows the figures with no empty band between; it grows with the leaderboard.
    function test_naturalHeight(data) {
        make(1180, data.ride)
        const before = page.naturalHeight
        if (data.board) {
            leaderboard([EndRun.standing(1, "Anna", "25:48", "—", false), EndRun.standing(2, "You", "29:40", "+3:52", true)])
            verify(page.naturalHeight > before, "the leaderboard asks for room")
        }
        compare(page.implicitHeight, page.naturalHeight)
        page.height = Math.ceil(page.naturalHeight)
        waitForRendering(page)
        const scroll = part("scroll")
        verify(Math.abs(scroll.contentItem.contentHeight - scroll.height) < 1,
               "all in view and no band below: " + scroll.contentItem.contentHeight + " in " + scroll.height)
        compare(PageHarness.fitBreaches(page), [])
        if (!data.board)
            verify(page.naturalHeight < 860, "a short ride needs less than the largest window: " + page.naturalHeight)
    }

    function test_bestEffortsByTheRidesLength_data() {
        return [
            {tag: "half an hour", seconds: 1800, names: ["Best 5 s", "Best 30 s", "Best 1 min", "Best 5 min", "Best 20 min"]},
            {tag: "four minutes", seconds: 240, names: ["Best 5 s", "Best 30 s", "Best 1 min"]}
        ]
    }
    function test_bestEffortsByTheRidesLength(data) {
        make(1180, Object.assign({}, fullRide, {seconds: data.seconds}))
        const efforts = part("bestEfforts")
        verify(efforts.visible)
        compare(efforts.columns, data.names.length)
        const peaks = ert.summary.peakPowers
        for (let i = 0; i < data.names.length; ++i) {
            const tile = part("effortTile" + i)
            compare(findChild(tile, "statLabel").text, data.names[i])
            compare(findChild(tile, "statNumber").text + " " + findChild(tile, "statUnit").text, peaks[i].valueText)
            compare(findChild(tile, "statNumber").font.pointSize, 17)
            // One row at equal widths.
            compare(tile.y, part("effortTile0").y)
            verify(Math.abs(tile.width - (efforts.width - 10 * (data.names.length - 1)) / data.names.length) < 1,
                   tile.width)
        }
        verify(!part("effortTile" + data.names.length))
    }

    function test_effortNames_data() {
        return [{tag: "seconds", label: "30s", name: "30 s"}, {tag: "minutes", label: "20m", name: "20 min"},
                {tag: "other", label: "peak", name: "peak"}]
    }
    function test_effortNames(data) {
        make()
        compare(part("cardGrid").effortName(data.label), data.name)
    }

    function test_climbCardWithoutARoute() {
        make(1180, fullRide, false)
        // The efforts alone, under the title.
        verify(part("climbCard").visible)
        verify(!part("profileItem").visible)
        verify(part("bestEfforts").visible)
        cleanupPage()
        // Neither a route nor efforts: no card.
        make(1180, {}, false)
        verify(!part("climbCard").visible)
    }

    function test_profileShadesTheRiddenCourse() {
        make()
        const profile = part("profileItem")
        verify(profile.visible)
        compare(profile.rlv.name, ert.rlv.name)
        verify(profile.showMarkers)
        verify(profile.transparentBackground)
        compare(profile.highlightStartDistance, 1000)
        compare(profile.highlightEndDistance, 7000)
        compare(profile.height, 150)
        verify(EndRun.sameColour(profile.highlightColor, "#c8d3e6"))
        verify(EndRun.sameColour(profile.themeColor, pal.window))
        PageHarness.setTheme("dark_slate")
        tryVerify(() => EndRun.sameColour(profile.highlightColor, "#3a4560"))
        verify(EndRun.sameColour(profile.themeColor, pal.window))
    }

    function test_zoneRows() {
        make()
        const zones = ert.summary.powerZones
        compare(zones.length, 6)
        verify(part("zonesCard").visible)
        for (let i = 0; i < zones.length; ++i) {
            const row = part("zoneRow" + i)
            const track = findChild(row, "zoneTrack")
            const fill = findChild(row, "zoneFill")
            verify(Math.abs(fill.width - track.width * Math.max(0, zones[i].fraction)) < 0.5, "zone " + (i + 1))
            verify(EndRun.sameColour(fill.color, zones[i].color))
            compare(findChild(row, "zoneTime").text, zones[i].timeText)
            compare(findChild(row, "zoneShare").text, zones[i].percentText)
        }
        // The zone with the most time spans the whole track.
        const widest = zones.reduce((best, zone, i) => zone.fraction > zones[best].fraction ? i : best, 0)
        const row = part("zoneRow" + widest)
        compare(findChild(row, "zoneFill").width, findChild(row, "zoneTrack").width)
    }

    function test_aZoneWithoutTime() {
        // Steady below the FTP's first zone: the other zones stay empty.
        make(1180, {power: 100, ftp: 300, seconds: 600})
        const zones = ert.summary.powerZones
        const empty = zones.findIndex(zone => zone.timeText === "0:00")
        verify(empty >= 0)
        const row = part("zoneRow" + empty)
        compare(findChild(row, "zoneFill").width, 0)
        compare(findChild(row, "zoneShare").text, "0%")
    }

    function test_leaderboardRows() {
        make()
        verify(!part("boardCard").visible)
        leaderboard([EndRun.standing("1", "Anna", "42:10", "—"), EndRun.standing("2", "Rider", "43:00", "+0:50"),
                     EndRun.standing("3", "Ben", "43:30", "+1:20"), EndRun.standing("4", "Cleo", "44:00", "+1:50"),
                     EndRun.standing("5", "Dirk", "44:10", "+2:00"), EndRun.standing("", "…", "", ""),
                     EndRun.standing("9", "You", "44:20", "+2:10", true)])
        const card = part("boardCard")
        verify(card.visible)
        compare(findChild(card, "cardNote").text, "9 of 12")
        compare(findChild(card, "gapLine").text, "+2:10 behind fastest")
        const ranks = []
        for (let i = 0; i < 7; ++i)
            ranks.push(findChild(part("standingRow" + i), "rank").text)
        compare(ranks, ["1", "2", "3", "4", "5", "", "9"])
        compare(findChild(part("standingRow" + 5), "name").text, "…")
        compare(findChild(part("standingRow" + 0), "gap").text, "—")
        const mine = part("standingRow6")
        verify(EndRun.sameColour(findChild(mine, "rank").color, page.goldText))
        verify(EndRun.sameColour(findChild(mine, "name").color, page.goldText))
        compare(findChild(mine, "name").font.weight, Font.DemiBold)
        // The rider's own earlier ride under the account's name is an ordinary row.
        const earlier = part("standingRow1")
        verify(EndRun.sameColour(findChild(earlier, "name").color, page.textColor))
        verify(EndRun.sameColour(findChild(earlier, "rank").color, page.text3))
        compare(findChild(earlier, "name").font.weight, Font.Normal)
        compare(part("standingRow1").height, 28)
    }

    function test_leaderboardWithoutOtherRiders() {
        make()
        leaderboard([])
        verify(part("boardCard").visible)
        verify(findChild(part("boardCard"), "gapLine").visible)
        verify(!part("standingRow0"))
    }

    function test_columns_data() {
        return [
            {tag: "wide with zones", width: 1180, ride: fullRide, columns: 2},
            {tag: "narrow with zones", width: 900, ride: fullRide, columns: 1},
            {tag: "wide, no power and no leaderboard", width: 1180, ride: {heartRate: 140}, columns: 1}
        ]
    }
    function test_columns(data) {
        make(data.width, data.ride)
        const grid = part("cardGrid")
        compare(grid.columns, data.columns)
        const climb = part("climbCard")
        const right = part("rightColumn")
        if (data.columns === 2) {
            // Side by side, three fifths and two fifths, both at the top.
            compare(right.y, climb.y)
            const share = climb.width / (climb.width + right.width)
            verify(Math.abs(share - 0.6) < 0.01, share)
        } else if (right.visible) {
            compare(right.width, grid.width)
            compare(climb.width, grid.width)
            verify(right.y >= climb.y + climb.height)
        } else {
            compare(climb.width, grid.width)
        }
    }

    // The web's results come after the page shows: the card appears and the grid splits.
    function test_aLateLeaderboardSplitsTheGrid() {
        make(1180, {heartRate: 140})
        compare(part("cardGrid").columns, 1)
        leaderboard([])
        compare(part("cardGrid").columns, 2)
        verify(part("rightColumn").visible)
        // Across 1000 px at once.
        page.width = 990
        compare(part("cardGrid").columns, 1)
    }

    function test_furtherValues_data() {
        return [
            {tag: "power, heart rate and cadence, FTP set", ride: {power: 230, heartRate: 142, cadence: 88, ftp: 250},
             keys: ["Max power", "Cadence", "Norm. power", "Intensity", "TSS", "Work", "Calories"]},
            {tag: "power and cadence: cadence among the big numbers", ride: {power: 230, cadence: 88},
             keys: ["Max power", "Work", "Calories"]},
            {tag: "with balance", ride: {power: 230, balance: 48},
             keys: ["Max power", "Balance L / R", "Work", "Calories"]},
            {tag: "heart rate only", ride: {heartRate: 140}, keys: []}
        ]
    }
    function test_furtherValues(data) {
        make(1180, data.ride)
        const entries = page.detailEntries
        compare(entries.map(entry => entry.k), data.keys)
        compare(part("furtherValues").visible, data.keys.length > 0)
        const s = ert.summary
        const cadence = entries.find(entry => entry.k === "Cadence")
        if (cadence)
            compare(cadence.v, s.avgCadenceText + " (max " + s.maxCadenceText + ")")
        const balance = entries.find(entry => entry.k === "Balance L / R")
        if (balance)
            compare(balance.v, "48%  /  52%")
    }
}
