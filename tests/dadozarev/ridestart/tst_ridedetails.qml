import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import velorinox.test 1.0

// The ride start page over a fake of its backend: the density rule, the equal columns, the
// course card and laps, Start's states, the workout and coach tabs with the coach power field,
// the hero placeholder and the competitor tabs, and the page without a backend.
PageTestCase {
    id: test
    name: "RideDetails"
    visible: true
    width: 1400
    height: 1000

    Item {
        id: holder
        width: 1400
        height: 1000
    }

    // What the page reads of the ride start backend, and what its actions leave behind.
    Component {
        id: fakeBackend
        FakeRideDetailsBackend {}
    }

    property var made: []
    property var windowSize: null

    function make(values, withoutBackend, size) {
        const context = {}
        let backend = null
        if (!withoutBackend) {
            backend = fakeBackend.createObject(test)
            made.push(backend)
            for (const key in values || {})
                backend[key] = values[key]
            context.backend = backend
        }
        const s = size || { width: 1400, height: 1000 }
        // The test's own window, resized: a second window would take over the animation
        // clock that drives the pages' timers.
        const window = holder.Window.window
        if (!windowSize)
            windowSize = Qt.size(window.width, window.height)
        window.width = s.width
        window.height = s.height
        const page = PageHarness.createPage(PageHarness.document("RideDetails.qml"), holder,
                                            { width: s.width, height: s.height }, context)
        verify(page)
        made.push(page)
        waitForRendering(page)
        return page
    }
    function item(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }
    function backendOf(page) {
        return PageHarness.contextValue(page, "backend")
    }

    function cleanup() {
        for (const object of made)
            object.destroy()
        made = []
        if (windowSize) {
            holder.Window.window.width = windowSize.width
            holder.Window.window.height = windowSize.height
        }
    }

    function test_fitsTheRidersScreens_data() {
        return [
            { tag: "1280 x 720 beside the rail", width: 1196, height: 720 },
            { tag: "1366 x 768 beside the rail", width: 1282, height: 768 },
            { tag: "1920 x 1080 beside the rail", width: 1836, height: 1080 }
        ]
    }
    // Every text and control of the page inside it, none over another, also when the page
    // was made before its window had its size, as the shell makes it.
    function test_fitsTheRidersScreens(data) {
        const page = make({}, false, { width: 400, height: 300 })
        holder.Window.window.width = data.width
        holder.Window.window.height = data.height
        page.width = data.width
        page.height = data.height
        waitForRendering(page)
        compare(PageHarness.fitBreaches(page), [])
    }

    // Compact below 520 pixels of window height, never by width on a desktop.
    function test_density_data() {
        return [
            { tag: "519 tall", width: 1400, height: 519, compact: true, margin: 10 },
            { tag: "520 tall", width: 1400, height: 520, compact: false, margin: 24 },
            { tag: "narrow and tall", width: 700, height: 900, compact: false, margin: 24 }
        ]
    }
    function test_density(data) {
        const page = make({}, false, { width: data.width, height: data.height })
        compare(page.compact, data.compact)
        compare(item(page, "bodyFlick").mapToItem(page, 0, 0).x, data.margin)
        if (data.compact) {
            verify(item(page, "bodyFlick").needsScroll)
            verify(item(page, "bodyFlick").interactive)
        }
    }

    // The two columns are equal halves at every width; a tall window does not scroll and
    // the body fills the viewport exactly.
    function test_equalColumns_data() {
        return [ { tag: "wide", width: 1900 }, { tag: "middle", width: 1200 }, { tag: "narrow", width: 640 } ]
    }
    function test_equalColumns(data) {
        const page = make({}, false, { width: data.width, height: 1300 })
        const left = item(page, "leftColumn")
        const right = item(page, "rightColumn")
        fuzzyCompare(left.width, right.width, 1)
        const flick = item(page, "bodyFlick")
        verify(!flick.needsScroll)
        verify(!flick.interactive)
        compare(item(page, "body").height, flick.height)
        compare(flick.contentWidth, flick.width)
    }

    // A desktop window too short for the columns' minimum heights scrolls with normal sizes.
    function test_shortDesktopScrolls() {
        const page = make({}, false, { width: 1400, height: 560 })
        verify(!page.compact)
        const flick = item(page, "bodyFlick")
        verify(flick.needsScroll)
        verify(flick.interactive)
        verify(flick.contentHeight > flick.height)
        compare(item(page, "workoutCoachArea").height >= 300, true)
    }

    function test_courseCard() {
        const page = make({ rideName: "A ride with a name far too long to fit on the card in one line at all, not even close" },
                          false, { width: 900, height: 900 })
        const name = item(page, "rideNameLabel")
        verify(name.truncated)
        compare(name.lineCount, 1)
        compare(item(page, "distanceStat").value, "24.30 km")
        compare(item(page, "elevationStat").value, "1808 m")
        compare(item(page, "rideTimeStat").value, "\u2014")
        backendOf(page).estimatedRideTimeText = "1:12:00"
        compare(item(page, "rideTimeStat").value, "1:12:00")
        verify(!item(page, "lapsRow").visible)
    }

    function test_laps() {
        const page = make({ multipleLapsVisible: true, multipleLapsEnabled: true, multipleLapsChecked: true,
                            multipleLapsTooltip: "Select to ride multiple laps of the course" })
        verify(item(page, "lapsRow").visible)
        const laps = item(page, "multipleLapsCheck")
        verify(laps.checked)
        mouseClick(laps)
        compare(backendOf(page).calls, ["laps false"])
        verify(!backendOf(page).multipleLapsChecked)
    }

    // Start's states as the backend gives them; the disabled button still shows its tooltip.
    function test_startButton() {
        const page = make({ startButtonText: "\u2B07\uFE0E  Download in progress", startButtonEnabled: false,
                            startButtonTooltip: "Stelvio is still downloading." })
        const start = item(page, "startButton")
        verify(!start.enabled)
        compare(start.text, "\u2B07\uFE0E  Download in progress")
        mouseMove(start, start.width / 2, start.height / 2)
        PageHarness.advance(499)
        verify(!start.ToolTip.visible)
        PageHarness.advance(1)
        verify(start.ToolTip.visible)
        compare(start.ToolTip.text, "Stelvio is still downloading.")
        mouseClick(start)
        compare(backendOf(page).calls, [])
        const b = backendOf(page)
        b.startButtonEnabled = true
        b.startButtonTooltip = ""
        verify(start.enabled)
        mouseClick(start)
        mouseClick(item(page, "backButton"))
        compare(b.calls, ["start", "back"])
    }

    function test_withoutBackend() {
        const page = make({}, true)
        compare(page.b, null)
        const start = item(page, "startButton")
        compare(start.text, "Start Ride")
        verify(!start.enabled)
        compare(item(page, "rideTimeStat").value, "\u2014")
        verify(!item(page, "lapsRow").visible)
        compare(item(page, "noWorkoutName").text, "No workout selected")
        verify(!item(page, "chooseWorkoutButton").enabled)
        verify(item(page, "coachTabButton").enabled)
        verify(!item(page, "liveCompetitorsTabButton").enabled)
        const spin = item(page, "pacerSpin")
        compare(spin.value, 1)
        compare(spin.displayText, "1W (? W/kg)")
        mouseClick(item(page, "backButton"))
    }

    // The empty workout panel's text wraps in a narrow window, and the button stands below
    // its last line, never over it.
    function test_noWorkoutTextAboveTheButton_data() {
        return [{ tag: "wide", width: 1400 }, { tag: "the program's window", width: 1280 }, { tag: "narrow", width: 1000 }]
    }
    function test_noWorkoutTextAboveTheButton(data) {
        const page = make({}, false, { width: data.width, height: 800 })
        const text = item(page, "noWorkoutText")
        const button = item(page, "chooseWorkoutButton")
        waitForItemPolished(page)
        tryVerify(() => button.mapToItem(page, 0, 0).y >= text.mapToItem(page, 0, text.height).y)
        verify(text.lineCount >= 1)
        compare(text.height, text.implicitHeight)
    }

    function test_backText() {
        const page = make({})
        page.backText = "Back to Home"
        compare(item(page, "backButton").text, "\u25C0  Back to Home")
    }

    // The Time figure's text.
    function test_durationText_data() {
        return [
            { tag: "45 min", seconds: 2700, text: "45 min" },
            { tag: "1 h 10", seconds: 4200, text: "1 h 10 min" },
            { tag: "2 h", seconds: 7200, text: "2 h" },
            { tag: "rounds up to the hour", seconds: 3570, text: "1 h" },
            { tag: "29 s", seconds: 29, text: "0 min" }
        ]
    }
    function test_durationText(data) {
        const page = make({})
        compare(item(page, "workoutCoachArea").durationText(data.seconds), data.text)
    }

    // The workout panel's two layouts and which figures show.
    function test_workoutPanel_data() {
        return [
            { tag: "library workout", info: { author: "Anna", typeName: "Threshold", tss: 62.4, ifText: "0.85",
                                              durationSec: 3600, tags: ["ftp", "hills"] },
              maxWatts: 320, byLine: "By Anna \u00b7 Threshold", time: "1 h", tss: true, intensity: true, hardest: true, tags: true },
            { tag: "own file", info: { tss: 0, ifText: "" }, maxWatts: 1,
              byLine: "", time: "45 min", tss: false, intensity: false, hardest: false, tags: false }
        ]
    }
    function test_workoutPanel(data) {
        const page = make({})
        verify(item(page, "noWorkoutLayout").visible)
        verify(!item(page, "workoutLayout").visible)
        const b = backendOf(page)
        b.workoutName = "Sweet spot"
        b.workoutInfo = data.info
        b.workoutMaxPowerWatts = data.maxWatts
        b.workoutDurationSeconds = 2700
        verify(!item(page, "noWorkoutLayout").visible)
        verify(item(page, "workoutLayout").visible)
        compare(item(page, "workoutByLine").visible, data.byLine.length > 0)
        compare(item(page, "workoutByLine").text, data.byLine)
        compare(item(page, "timeFigure").value, data.time)
        compare(item(page, "tssFigure").visible, data.tss)
        compare(item(page, "intensityFigure").visible, data.intensity)
        compare(item(page, "hardestFigure").visible, data.hardest)
        compare(item(page, "workoutTags").visible, data.tags)
        verify(item(page, "ftpLabel").visible)
        mouseClick(item(page, "clearWorkoutButton"))
        compare(b.calls, ["clear"])
    }

    // Figures that wrap onto a second line and a description long enough to wrap: the tags
    // and the description stand below every figure, not over the wrapped ones.
    function test_workoutFiguresWrap() {
        const page = make({ workoutName: "Over-unders on the pass", workoutDurationSeconds: 2580,
                            workoutMaxPowerWatts: 300,
                            workoutInfo: { author: "Velorinox Coaching", typeName: "Threshold", durationSec: 2580,
                                           tss: 62, ifText: "0.84", tags: ["threshold", "climbing"],
                                           description: "Three hard minutes over your threshold, three easy ones "
                                                        + "under it, three times, then a steady block to the top." } },
                          false, { width: 1280, height: 800 })
        waitForRendering(page)
        const figures = item(page, "workoutFigures")
        const hardest = item(page, "hardestFigure")
        verify(hardest.y > 0, "the figures wrap at this width")
        compare(figures.height, figures.implicitHeight)
        const tags = item(page, "workoutTags")
        verify(tags.y >= figures.y + figures.height, "tags below the figures")
        const description = item(page, "descScroll")
        verify(description.y >= tags.y + tags.height, "description below the tags")
    }

    // A workout set disables Coach and leaves it; the disabled tab still shows its tooltip;
    // a new ride goes back to Workout.
    function test_coachTab() {
        const page = make({})
        const bar = item(page, "workoutCoachTabBar")
        const coach = item(page, "coachTabButton")
        mouseClick(coach)
        compare(bar.currentIndex, 1)
        backendOf(page).rlvChanged()
        compare(bar.currentIndex, 0)
        mouseClick(coach)
        compare(bar.currentIndex, 1)
        backendOf(page).coachEnabled = false
        compare(bar.currentIndex, 0)
        mouseClick(coach)
        compare(bar.currentIndex, 0)
        mouseMove(coach, coach.width / 2, coach.height / 2)
        PageHarness.advance(500)
        verify(coach.ToolTip.visible)
        compare(coach.ToolTip.text, "Coach is disabled when riding a workout")
    }

    // The coach field: its text, the unit typed, letters keep the value, the range.
    function test_coachPower_data() {
        return [
            { tag: "number edited in place", typed: "245", value: 245, inPlace: true },
            { tag: "typed with unit", typed: "250 W", value: 250 },
            { tag: "typed bare", typed: "180", value: 180 },
            { tag: "letters", typed: "abc", value: 230 },
            { tag: "above range, refused", typed: "900", value: 230 }
        ]
    }
    function test_coachPower(data) {
        const page = make({ usePacer: true })
        const spin = item(page, "pacerSpin")
        verify(spin.enabled)
        compare(spin.displayText, "230W (3.3 W/kg)")
        const input = findChild(spin, "spinText")
        input.forceActiveFocus()
        // In place: only the number is replaced, the shown unit text stays in the field.
        if (data.inPlace)
            input.select(0, 3)
        else
            input.selectAll()
        for (const ch of data.typed)
            keyClick(ch)
        // The field admits its own text form: a typed unit is not refused keystroke by keystroke.
        if (!data.inPlace)
            compare(input.text, data.typed)
        keyClick(Qt.Key_Return)
        compare(spin.value, data.value)
        compare(backendOf(page).pacerPower, data.value)
    }
    function test_coachPowerBounds_data() {
        return [
            { tag: "FTP 0", power: 0, shown: 1, key: Qt.Key_Down },
            { tag: "FTP above range", power: 800, shown: 700, key: Qt.Key_Up }
        ]
    }
    function test_coachPowerBounds(data) {
        const page = make({ usePacer: true, pacerPower: data.power, pacerUserWeightKg: 0 })
        const spin = item(page, "pacerSpin")
        compare(spin.value, data.shown)
        compare(backendOf(page).pacerPower, data.power)
        verify(spin.displayText.indexOf("? W/kg") > 0)
        spin.forceActiveFocus()
        keyClick(data.key)
        compare(spin.value, data.shown)
    }
    // The coach's share of the rider's weight follows the weight, also when the power stays:
    // another ride with the same FTP, signed in as another rider, or no weight known.
    function test_coachPowerPerKilogramFollowsTheWeight_data() {
        return [
            { tag: "a heavier rider", weight: 81, power: 235, shown: "235W (2.9 W/kg)" },
            { tag: "a lighter rider", weight: 58.5, power: 235, shown: "235W (4.0 W/kg)" },
            { tag: "no weight", weight: 0, power: 235, shown: "235W (? W/kg)" },
            { tag: "the weight, then another power", weight: 81, power: 250, shown: "250W (3.1 W/kg)" }
        ]
    }
    function test_coachPowerPerKilogramFollowsTheWeight(data) {
        const page = make({ usePacer: true, pacerPower: 235 })
        const spin = item(page, "pacerSpin")
        compare(spin.displayText, "235W (3.4 W/kg)")
        // The order the backend announces a new ride in: the weight first, then the power.
        const backend = backendOf(page)
        backend.pacerUserWeightKg = data.weight
        backend.pacerPower = data.power
        compare(spin.displayText, data.shown)
        compare(findChild(spin, "spinText").text, data.shown)
    }
    function test_coachSwitch() {
        const page = make({})
        mouseClick(item(page, "coachTabButton"))
        const spin = item(page, "pacerSpin")
        verify(!spin.enabled)
        mouseClick(item(page, "usePacerCheck"))
        verify(backendOf(page).usePacer)
        verify(spin.enabled)
        compare(item(page, "pacerRideTime").text, "\u2014")
    }

    // The hero's heights and its placeholder.
    function test_hero_data() {
        return [
            { tag: "wide", width: 1920, height: 1100, expected: 420 },
            { tag: "narrow", width: 700, height: 1100, expected: 220 },
            { tag: "compact", width: 1400, height: 500, expected: 160 }
        ]
    }
    function test_hero(data) {
        const page = make({}, false, { width: data.width, height: data.height })
        const hero = item(page, "heroImage")
        compare(hero.height, data.expected)
        verify(item(page, "heroPlaceholder").visible)
        verify(!item(page, "heroLoading").visible)
    }

    // The shell keeps the page in its stack, laid out hidden before it first shows.
    StackLayout {
        id: pageStack
        width: 1196
        height: 720
        Item {}
        Item {
            id: stackSlot
        }
    }

    // One height for the picture at one size of the page, whatever passes the page's layout
    // went through before: made at its size (the scroll bar's lane coming and going on the
    // way), made before its window had its size, or laid out hidden and then shown.
    function test_heroHeightAtOneSize_data() {
        return [ { tag: "made at its size" }, { tag: "made small, then resized" }, { tag: "laid out hidden, then shown" } ]
    }
    function test_heroHeightAtOneSize(data) {
        let page
        if (data.tag === "laid out hidden, then shown") {
            const backend = fakeBackend.createObject(test)
            made.push(backend)
            pageStack.currentIndex = 0
            page = PageHarness.createPage(PageHarness.document("RideDetails.qml"), stackSlot, {}, { backend: backend })
            made.push(page)
            page.anchors.fill = stackSlot
            waitForRendering(pageStack)
            pageStack.currentIndex = 1
        } else if (data.tag === "made small, then resized") {
            page = make({}, false, { width: 400, height: 300 })
            holder.Window.window.width = 1196
            holder.Window.window.height = 720
            page.width = 1196
            page.height = 720
        } else {
            page = make({}, false, { width: 1196, height: 720 })
        }
        waitForRendering(page)
        compare(item(page, "heroImage").width, 564)
        compare(item(page, "heroImage").height, 317)
        const area = item(page, "competitorsArea")
        compare(area.mapToItem(page, 0, 0).y, item(page, "heroImage").mapToItem(page, 0, 0).y + 317 + 12)
    }

    // The placeholder with "Loading…" stands while the picture loads; a picture that lands
    // takes its place, one that fails leaves the placeholder without the word.
    function test_heroLoading_data() {
        return [
            { tag: "landed", id: "hero-landed", landed: true, status: Image.Ready, placeholder: false },
            { tag: "failed", id: "hero-failed", landed: false, status: Image.Error, placeholder: true }
        ]
    }
    function test_heroLoading(data) {
        const page = make({ heroImageSource: "image://held/" + data.id })
        const shelf = PageHarness.contextValue(page, "pictureShelf")
        const hero = item(page, "heroImage")
        const placeholder = item(page, "heroPlaceholder")
        const loading = item(page, "heroLoading")
        tryVerify(() => shelf.asked().indexOf(data.id) >= 0)
        compare(hero.status, Image.Loading)
        verify(placeholder.visible)
        verify(loading.visible)
        compare(loading.text, "Loading\u2026")
        if (!data.landed)
            ignoreWarning(new RegExp("no such picture"))
        verify(data.landed ? shelf.land(data.id) : shelf.fail(data.id))
        tryCompare(hero, "status", data.status)
        compare(placeholder.visible, data.placeholder)
        verify(!loading.visible)
    }

    // The page and its tables bind their own palette to the system palette, so the controls
    // inside follow the application's theme whatever palette their host carries.
    Component {
        id: foreignHost
        Pane {
            width: 1000
            height: 700
            padding: 0
            palette.window: "#ff0000"
            palette.windowText: "#00ff00"
            palette.base: "#0000ff"
            palette.button: "#ff00ff"
            palette.buttonText: "#00ffff"
            palette.highlight: "#ffff00"
        }
    }
    SystemPalette {
        id: systemPalette
        colorGroup: SystemPalette.Active
    }
    function test_ownPalette_data() {
        return [
            { tag: "page", document: "RideDetails.qml" },
            { tag: "recorded table", document: "RecordedCompetitorsTable.qml" },
            { tag: "live table", document: "LiveCompetitorsTable.qml" }
        ]
    }
    function test_ownPalette(data) {
        const host = foreignHost.createObject(holder)
        made.push(host)
        const shown = PageHarness.createPage(PageHarness.document(data.document), host,
                                             { width: 1000, height: 700 }, {})
        verify(shown)
        made.unshift(shown)
        for (const role of ["window", "windowText", "base", "button", "buttonText", "highlight"])
            compare(String(shown.palette[role]), String(systemPalette[role]), role)
    }

    // Live opens on the backend's request, not when riders appear; it closes with the last one.
    function test_competitorTabs() {
        const page = make({})
        const bar = item(page, "competitorsTabBar")
        const live = item(page, "liveCompetitorsTabButton")
        verify(!live.enabled)
        const b = backendOf(page)
        b.hasLiveCompetitors = true
        verify(live.enabled)
        compare(bar.currentIndex, 0)
        b.liveCompetitorsTabRequested()
        compare(bar.currentIndex, 1)
        b.hasLiveCompetitors = false
        compare(bar.currentIndex, 0)
    }

    // The page hands the recorded table its inputs and passes its two signals on.
    function test_recordedTableWiring() {
        const page = make({})
        const table = item(page, "recordedCompetitorsTable")
        const b = backendOf(page)
        compare(table.selectionBackend, b)
        verify(table.tcxButtonVisible)
        mouseClick(item(table, "mineChip"))
        verify(b.showOnlyMyActivities)
        mouseClick(item(table, "tcxButton"))
        compare(b.calls, ["tcx"])
        b.tcxButtonVisible = false
        verify(!item(table, "tcxButton").visible)
    }
}
