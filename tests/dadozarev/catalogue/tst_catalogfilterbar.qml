import QtQuick
import QtQuick.Window
import QtTest
import velorinox.test 1.0
import "cataloguesupport.js" as Support

// The filter bar over a recording backend of the real route list and sort-filter proxy
// (catalogue): what it calls, when, and how it answers the backend's own changes.
PageTestCase {
    id: test
    name: "CatalogFilterBar"
    visible: true
    width: 1200
    height: 800

    Item {
        id: holder
        width: 1200
        height: 800
    }

    property var pages: []
    property var catalogue: null

    function make(properties, parent) {
        const page = PageHarness.createPage(PageHarness.document("CatalogFilterBar.qml"), parent || holder,
                                            properties)
        verify(page)
        pages.push(page)
        return page
    }

    function routes() {
        return [Support.route(1, { country: "Italy", difficulty: 200, elevationGain: 100 }),
                Support.route(2, { country: "France", difficulty: 900, elevationGain: 800 }),
                Support.route(3, { country: "Belgium", difficulty: 1500, elevationGain: 1500 })]
    }

    // A bar over a fresh tab, its calls so far forgotten.
    function barOf(web, extra) {
        const backend = catalogue.tab(holder, web === undefined ? true : web, routes())
        const properties = { m: backend, width: 1200 }
        for (const key in extra)
            properties[key] = extra[key]
        const bar = make(properties)
        backend.clearCalls()
        return { bar: bar, backend: backend }
    }

    function initPage() {
        const probe = make({})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        RideScene.setImperial(false)
    }

    function cleanupPage() {
        PageHarness.speak("")
        for (const page of pages)
            page.destroy()
        pages = []
        RideScene.setImperial(false)
        if (resized) {
            window.width = windowSize.width
            window.height = windowSize.height
            resized = false
        }
    }

    function child(bar, name) {
        const found = findChild(bar, name)
        verify(found, name)
        return found
    }

    function pick(combo, row) {
        combo.popup.open()
        tryVerify(() => combo.popup.opened)
        const item = combo.popup.contentItem.itemAtIndex(row)
        verify(item)
        mouseClick(item)
        tryVerify(() => !combo.popup.visible)
    }

    // The test's own window, resized: a second window would take over the animation clock
    // that drives the pages' timers.
    property var window: null
    property size windowSize
    property bool resized: false

    function resizeWindow(width, height) {
        window = holder.Window.window
        if (!resized)
            windowSize = Qt.size(window.width, window.height)
        resized = true
        window.width = width
        window.height = height
    }

    function test_compactRule_data() {
        return [
            { tag: "519 high", height: 519, width: 1600, mobile: false, compact: true },
            { tag: "520 high", height: 520, width: 300, mobile: false, compact: false },
            { tag: "mobile, 1399 wide", height: 800, width: 1399, mobile: true, compact: true },
            { tag: "mobile, 1400 wide", height: 800, width: 1400, mobile: true, compact: false },
            { tag: "mobile, short", height: 400, width: 1600, mobile: true, compact: true },
        ]
    }

    function test_compactRule(data) {
        resizeWindow(data.width, data.height)
        const bar = make({ mobilePlatform: data.mobile })
        compare(bar.compact, data.compact)
        compare(child(bar, "compactBar").visible, data.compact)
        compare(child(bar, "filterCard").visible, !data.compact)
        compare(child(bar, "searchField").visible, !data.compact)
    }

    function test_compactStatesAndWindowHeightZero() {
        // Outside any window the height is 0: never compact.
        const loose = PageHarness.createPage(PageHarness.document("CatalogFilterBar.qml"), null, {})
        verify(!loose.compact)
        loose.destroy()

        resizeWindow(900, 400)
        const bar = make({})
        verify(bar.compact)
        const toggle = child(bar, "filtersToggle")
        compare(toggle.text, "Filters")
        compare(child(bar, "compactCount").text, "0 rides found")
        mouseClick(toggle)
        verify(bar.expanded)
        compare(toggle.text, "Done")
        verify(child(bar, "filterCard").visible)
        // Out of the rule: the full form, collapsed; back in: the compact bar alone.
        window.height = 700
        tryVerify(() => !bar.compact)
        verify(!bar.expanded)
        window.height = 400
        tryVerify(() => bar.compact)
        compare(toggle.text, "Filters")
        verify(!child(bar, "filterCard").visible)
    }

    function test_nameSearchIsDebounced() {
        const tab = barOf()
        const field = child(tab.bar, "searchField")
        field.forceActiveFocus()
        for (const letter of "abc") {
            keyClick(letter)
            PageHarness.advance(100)
        }
        PageHarness.advance(149)
        compare(tab.backend.calls(), [])
        PageHarness.advance(1)
        compare(tab.backend.calls(), ["applyNameFilter(abc)"])
        PageHarness.advance(1000)
        compare(tab.backend.calls(), ["applyNameFilter(abc)"])

        // A letter typed and deleted: one call with the empty text.
        field.text = ""
        tab.backend.clearCalls()
        keyClick("x")
        PageHarness.advance(100)
        keyClick(Qt.Key_Backspace)
        PageHarness.advance(250)
        compare(tab.backend.calls(), ["applyNameFilter()"])
    }

    function test_compactSearchIsDebouncedOnItsOwn() {
        resizeWindow(900, 400)
        const backend = catalogue.tab(holder, true, routes())
        const bar = make({ m: backend })
        backend.clearCalls()
        const field = child(bar, "compactSearch")
        field.forceActiveFocus()
        keyClick("r")
        PageHarness.advance(100)
        keyClick("o")
        PageHarness.advance(250)
        compare(backend.calls(), ["applyNameFilter(ro)"])
        compare(child(bar, "searchField").text, "")
        // A reset empties it without an edit: nothing is applied for it.
        backend.clearCalls()
        backend.resetFilters()
        compare(field.text, "")
        PageHarness.advance(500)
        compare(backend.calls(), ["resetFilters()"])
    }

    function test_choices() {
        const tab = barOf()
        const country = child(tab.bar, "countryCombo")
        compare(country.count, 4)
        pick(country, 2)
        pick(country, 0)
        const completed = child(tab.bar, "completedCombo")
        pick(completed, 1)
        pick(completed, 4)
        mouseClick(child(tab.bar, "preDownloadCheck"))
        mouseClick(child(tab.bar, "preDownloadCheck"))
        mouseClick(child(tab.bar, "otherRidersCheck"))
        compare(tab.backend.calls(), ["applyCountryFilter(France)", "applyCountryFilter()",
                                      "applyCompletedOption(3)", "applyCompletedOption(2)",
                                      "applyOnlyPreDownloaded(true)", "applyOnlyPreDownloaded(false)",
                                      "applyOnlyWithOtherRiders(true)"])
        // A row chosen with the keys while the list is closed counts as picked.
        tab.backend.clearCalls()
        country.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(tab.backend.calls(), ["applyCountryFilter(Belgium)"])
    }

    // The box shows the country that filters when the catalogue brings a new list: on that
    // country while the list has it, sending nothing; "All" with the filter gone when it has not.
    function test_countryChoiceOverANewList_data() {
        return [
            { tag: "a new country joins", countries: ["Italy", "France", "Belgium", "Spain"], shown: "Italy", found: 1 },
            { tag: "the country is gone", countries: ["France", "Belgium", "Spain"], shown: "All", found: 3 },
        ]
    }

    function test_countryChoiceOverANewList(data) {
        const tab = barOf()
        const country = child(tab.bar, "countryCombo")
        pick(country, country.find("Italy"))
        compare(tab.backend.ridesFound, 1)
        tab.backend.clearCalls()
        catalogue.setRoutes(tab.backend, data.countries.map((name, i) => Support.route(i + 1, { country: name })))
        compare(country.displayText, data.shown)
        compare(tab.backend.ridesFound, data.found)
        compare(tab.backend.calls(), [])
    }

    function test_chipLooks() {
        const tab = barOf()
        const chip = child(tab.bar, "preDownloadCheck")
        const box = findChild(chip, "chipBox")
        verify(!findChild(chip, "chipTick").visible)
        compare(box.color, Qt.rgba(0, 0, 0, 0))
        compare(box.border.width, 1.5)
        compare(String(findChild(chip, "chipLabel").color), String(tab.bar.mutedText))
        mouseClick(chip)
        verify(findChild(chip, "chipTick").visible)
        verify(Qt.colorEqual(box.color, tab.bar.palette.highlight))
        verify(Qt.colorEqual(findChild(chip, "chipLabel").color, tab.bar.palette.windowText))
        compare(String(findChild(chip, "chipBackground").color), String(tab.bar.accentSoft))
    }

    // The button only asks; the answer puts the controls back and calls nothing.
    function test_resetCalledOnceAndItsAnswerCallsNothing() {
        const tab = barOf()
        child(tab.bar, "searchField").text = "abc"
        child(tab.bar, "compactSearch").text = "def"
        pick(child(tab.bar, "countryCombo"), 1)
        pick(child(tab.bar, "completedCombo"), 3)
        pick(child(tab.bar, "sortCombo"), 2)
        mouseClick(child(tab.bar, "preDownloadCheck"))
        mouseClick(child(tab.bar, "otherRidersCheck"))
        const elev = child(tab.bar, "elevSlider")
        elev.setValues(200, 300)
        tab.backend.clearCalls()
        mouseClick(child(tab.bar, "resetButton"))
        PageHarness.advance(1000)
        compare(tab.backend.calls(), ["resetFilters()"])
        compare(child(tab.bar, "searchField").text, "")
        compare(child(tab.bar, "compactSearch").text, "")
        compare(child(tab.bar, "countryCombo").currentIndex, 0)
        compare(child(tab.bar, "completedCombo").currentIndex, 0)
        verify(!child(tab.bar, "preDownloadCheck").checked)
        verify(!child(tab.bar, "otherRidersCheck").checked)
        compare(elev.first.value, tab.backend.elevationGainMin)
        compare(elev.second.value, tab.backend.elevationGainMax)
        // The sort stays.
        compare(child(tab.bar, "sortCombo").currentIndex, 2)
    }

    function test_presets() {
        const tab = barOf()
        const completed = child(tab.bar, "completedCombo")
        const sort = child(tab.bar, "sortCombo")
        pick(sort, 3)
        tab.backend.clearCalls()
        tab.backend.showScheduledRides()
        compare(completed.currentIndex, 2)
        compare(sort.currentIndex, 3)
        tab.backend.showTopRatedNotCompleted()
        compare(completed.currentIndex, 3)
        compare(sort.textAt(sort.currentIndex), "Rating")
        // The bar sent nothing back.
        compare(tab.backend.calls(), [])
        // A value no option has puts Show on row 0; a negative sort leaves the sort alone.
        tab.backend.presetApplied(9, -1)
        compare(completed.currentIndex, 0)
        compare(sort.textAt(sort.currentIndex), "Rating")
        compare(tab.bar.optionIndex(null, 1), 0)
        compare(tab.bar.optionIndex([{ value: "1" }, { value: 1 }], 1), 1)
    }

    function test_resetWhileTheSearchTimerWaits() {
        const tab = barOf()
        child(tab.bar, "searchField").forceActiveFocus()
        keyClick("k")
        PageHarness.advance(100)
        tab.backend.resetFilters()
        compare(child(tab.bar, "searchField").text, "")
        PageHarness.advance(150)
        compare(tab.backend.calls(), ["resetFilters()", "applyNameFilter()"])
    }

    function test_gridColumnsAtTheWidthBoundary() {
        const tab = barOf(true, { width: 679 })
        compare(child(tab.bar, "filterGrid").columns, 1)
        tryVerify(() => child(tab.bar, "rightHalf").y > child(tab.bar, "leftHalf").y + 50)
        tab.bar.width = 680
        compare(child(tab.bar, "filterGrid").columns, 2)
        tryCompare(child(tab.bar, "rightHalf"), "y", child(tab.bar, "leftHalf").y)
        fuzzyCompare(child(tab.bar, "rightHalf").width, child(tab.bar, "leftHalf").width, 1)
    }

    // The left half's height follows the width the bar gives it, never the width the grid lays
    // it out at: the grid gives it less than half when the right half needs more, and a height
    // that followed would change inside the grid's own pass and ask for another.
    function test_leftHalfHeightFollowsTheBarsWidthAlone_data() {
        return [{ tag: "chips side by side", formWidth: 560 }, { tag: "chips stacked", formWidth: 150 }]
    }
    function test_leftHalfHeightFollowsTheBarsWidthAlone(data) {
        const backend = catalogue.tab(holder, true, routes())
        const choices = PageHarness.createPage(PageHarness.document("CatalogFilterChoices.qml"), holder,
                                               { m: backend, hasBackend: true, web: true,
                                                 formWidth: data.formWidth, width: data.formWidth })
        verify(choices)
        pages.push(choices)
        const chips = child(choices, "chipRow")
        // The half lays its rows out at its width, the chips' row places its chips, and the
        // half takes the rows' heights.
        const settle = () => {
            waitForItemPolished(choices)
            waitForItemPolished(chips)
            waitForItemPolished(choices)
        }
        settle()
        const height = choices.implicitHeight
        for (const width of [data.formWidth - 40, 120, data.formWidth + 200]) {
            choices.width = width
            settle()
            compare(choices.implicitHeight, height, "laid out " + width + " wide")
        }
    }

    // Every choice of the three drop-downs fits its box once picked, at the narrowest two-column
    // form, at the width of a 1280-pixel window's list and wider, and in one column: the Show
    // and sort choices are long sentences in every language, a country's name can be long too.
    function test_everyChoiceFitsItsBox_data() {
        return [{ tag: "one column", width: 600 }, { tag: "two columns at their edge", width: 680 },
                { tag: "list of a 1280 window", width: 727 }, { tag: "wider", width: 900 },
                { tag: "full", width: 1200 }]
    }
    function test_everyChoiceFitsItsBox(data) {
        const backend = catalogue.tab(holder, true, [Support.route(1, { country: "Bosnia and Herzegovina" }),
                                                     Support.route(2, { country: "Italy" })])
        const bar = make({ m: backend, width: data.width })
        waitForItemPolished(child(bar, "filterGrid"))
        compare(PageHarness.fitBreaches(bar), [])
    }

    // The warning that some ride data could not be downloaded is a sentence, and where some
    // rides did load the rider reads it in this line alone: whole in every language, in one
    // column and in two, at their edges and at a 1280-pixel window's list. The bar keeps its
    // height as a status comes, is replaced and goes, so the list below never moves under the
    // rider's pointer.
    function test_syncStatusWholeAndStill_data() {
        const rows = []
        for (const language of ["en", "de", "es", "fr", "it", "nl"]) {
            for (const width of [400, 679, 680, 727, 900, 1200])
                rows.push({ tag: language + " " + width, language: language, width: width })
        }
        return rows
    }
    function test_syncStatusWholeAndStill(data) {
        verify(PageHarness.speak(data.language))
        const tab = barOf(true, { width: data.width })
        const grid = child(tab.bar, "filterGrid")
        waitForItemPolished(grid)
        const height = tab.bar.implicitHeight
        const warning = qsTranslate("CatalogBackends",
                                    "\u26A0 Some ride data couldn't be downloaded \u2014 check your connection")
        verify(warning.length > 20)
        for (const status of [qsTranslate("CatalogBackends", "\u27F3 syncing\u2026"), warning]) {
            catalogue.setSyncStatus(tab.backend, status, true)
            waitForItemPolished(grid)
            verify(child(tab.bar, "syncLabel").visible)
            compare(child(tab.bar, "syncLabel").text, status)
            compare(PageHarness.fitBreaches(tab.bar), [], status)
            compare(tab.bar.implicitHeight, height, status)
        }
        catalogue.setSyncStatus(tab.backend, "", false)
        waitForItemPolished(grid)
        compare(tab.bar.implicitHeight, height)
    }

    // English keeps its one form, "rides found" after 1 as well; the other languages count.
    function test_countWithoutSeparatorAndSyncStatus_data() {
        return [{ tag: "en", many: "1234 rides found", one: "1 rides found", none: "0 rides found" },
                { tag: "de", many: "1234 Fahrten gefunden", one: "1 Fahrt gefunden", none: "0 Fahrten gefunden" },
                { tag: "es", many: "1234 rutas encontradas", one: "1 ruta encontrada", none: "0 rutas encontradas" },
                { tag: "fr", many: "1234 parcours trouvés", one: "1 parcours trouvé", none: "0 parcours trouvé" },
                { tag: "it", many: "1234 percorsi trovati", one: "1 percorso trovato", none: "0 percorsi trovati" },
                { tag: "nl", many: "1234 ritten gevonden", one: "1 rit gevonden", none: "0 ritten gevonden" }]
    }
    function test_countWithoutSeparatorAndSyncStatus(data) {
        verify(PageHarness.speak(data.tag))
        const backend = catalogue.generatedTab(holder, 1234)
        const bar = make({ m: backend, width: 700 })
        compare(child(bar, "countLabel").text, data.many)
        compare(child(bar, "compactCount").text, data.many)
        backend.applyNameFilter("Part 1234")
        tryCompare(backend, "ridesFound", 1)
        compare(child(bar, "countLabel").text, data.one)
        compare(child(bar, "compactCount").text, data.one)
        backend.applyNameFilter("no such ride")
        tryCompare(backend, "ridesFound", 0)
        compare(child(bar, "countLabel").text, data.none)
        verify(!child(bar, "syncLabel").visible)
    }

    function test_localTab() {
        const tab = barOf(false)
        verify(!tab.bar.web)
        verify(!child(tab.bar, "choiceRow").visible)
        verify(!child(tab.bar, "chipRow").visible)
        verify(!child(tab.bar, "diffSlider").visible)
        verify(!child(tab.bar, "diffValue").visible)
        verify(child(tab.bar, "searchField").visible)
        verify(child(tab.bar, "resetButton").visible)
        const sort = child(tab.bar, "sortCombo")
        compare(sort.count, 4)
        pick(sort, 3)
        compare(tab.backend.calls(), ["applySortField(4)"])
        // Snaps and difficulty bounds leave the hidden slider alone.
        const diff = child(tab.bar, "diffSlider")
        diff.setValues(100, 200)
        catalogue.setBounds(tab.backend, "difficulty", 0, 1800)
        tab.backend.resetFilters()
        compare(diff.first.value, 100)
        compare(diff.second.value, 200)
        // The column is measured without the dot sample.
        metrics.font = tab.bar.font
        const widest = Math.max(metrics.advanceWidth(tab.backend.elevationValueLabel(99999)),
                                metrics.advanceWidth(tab.backend.rideTimeValueLabel(35999)))
        compare(tab.bar.valueColumnWidth, Math.ceil(2 * widest + metrics.advanceWidth(" \u2013 ")) + 12)
    }

    FontMetrics {
        id: metrics
    }

    function test_webSortValues() {
        const tab = barOf()
        const sort = child(tab.bar, "sortCombo")
        compare(sort.currentIndex, 0)
        pick(sort, 4)
        pick(sort, 5)
        compare(tab.backend.calls(), ["applySortField(5)", "applySortField(4)"])
    }

    function handle(slider, which) {
        return which === "first" ? slider.first.handle : slider.second.handle
    }

    // However long the drag, one apply, 250 ms after the handles rest, with the final range.
    function test_sliderDragAppliesOnce() {
        const tab = barOf()
        const slider = child(tab.bar, "elevSlider")
        const value = child(tab.bar, "elevValue")
        const knob = slider.second.handle
        const y = knob.y + knob.height / 2
        let x = knob.x + knob.width / 2
        mousePress(slider, x, y)
        const texts = [value.text]
        for (let step = 0; step < 8; ++step) {
            PageHarness.advance(100)
            x -= 10
            mouseMove(slider, x, y)
            texts.push(value.text)
        }
        mouseRelease(slider, x, y)
        // The text follows every step; the list waits.
        verify(new Set(texts).size > 5)
        compare(tab.backend.calls(), [])
        PageHarness.advance(249)
        compare(tab.backend.calls(), [])
        PageHarness.advance(1)
        compare(tab.backend.calls(), ["applyElevationGainRange(" + Math.round(slider.first.value) + ", "
                                      + Math.round(slider.second.value) + ")"])
        verify(slider.second.value < tab.backend.elevationGainMax)
    }

    function test_arrowKeysAndTwoSliders() {
        const tab = barOf()
        const elev = child(tab.bar, "elevSlider")
        elev.second.handle.forceActiveFocus()
        for (let press = 0; press < 3; ++press) {
            keyClick(Qt.Key_Left)
            PageHarness.advance(100)
        }
        compare(tab.backend.calls(), [])
        PageHarness.advance(150)
        compare(tab.backend.calls(), ["applyElevationGainRange(100, 1497)"])

        tab.backend.clearCalls()
        keyClick(Qt.Key_Left)
        PageHarness.advance(100)
        const time = child(tab.bar, "timeSlider")
        time.first.handle.forceActiveFocus()
        keyClick(Qt.Key_Right)
        PageHarness.advance(400)
        compare(tab.backend.calls().length, 2)
        compare(tab.backend.calls()[0], "applyElevationGainRange(100, 1496)")
        verify(tab.backend.calls()[1].startsWith("applyRideTimeRange(" + (tab.backend.rideTimeMin + 1) + ", "))
    }

    function test_valueColumnStaysWhileDragging() {
        const tab = barOf()
        const diff = child(tab.bar, "diffSlider")
        const value = child(tab.bar, "diffValue")
        const widths = new Set()
        const sliderEnds = new Set()
        for (const score of [0, 5, 360, 999, 1500]) {
            diff.setValues(score, 1500)
            widths.add(value.width)
            sliderEnds.add(child(tab.bar, "elevSlider").x + child(tab.bar, "elevSlider").width)
        }
        compare(widths.size, 1)
        compare(sliderEnds.size, 1)
        compare(value.width, tab.bar.valueColumnWidth)
    }

    function test_difficultyDotColours_data() {
        return [{ tag: "360", score: 360, colour: "#2fb344" }, { tag: "361", score: 361, colour: "#f6ad00" },
                { tag: "1440", score: 1440, colour: "#e63f3f" }, { tag: "1441", score: 1441, colour: "#7c3aed" }]
    }

    function test_difficultyDotColours(data) {
        const tab = barOf()
        compare(tab.bar.difficultyDot(data.score), "<font color=\"" + data.colour + "\">\u25cf</font> " + data.score)
        const diff = child(tab.bar, "diffSlider")
        catalogue.setBounds(tab.backend, "difficulty", 0, 1800)
        diff.setValues(data.score, 1800)
        verify(child(tab.bar, "diffValue").text.startsWith("<font color=\"" + data.colour + "\">"))
    }

    function test_rideTimeTexts() {
        const tab = barOf()
        catalogue.setBounds(tab.backend, "rideTime", 0, 40000)
        const time = child(tab.bar, "timeSlider")
        time.setValues(7200, 35999)
        compare(child(tab.bar, "timeValue").text, "2:00 \u2013 10:00")
        compare(tab.backend.calls(), [])
    }

    function test_imperialElevation() {
        RideScene.setImperial(true)
        const tab = barOf()
        catalogue.setBounds(tab.backend, "elevation", 0, 1000)
        const elev = child(tab.bar, "elevSlider")
        compare(child(tab.bar, "elevValue").text, "0 ft \u2013 3281 ft")
        // The handles still step by a metre.
        elev.second.handle.forceActiveFocus()
        keyClick(Qt.Key_Left)
        compare(child(tab.bar, "elevValue").text, "0 ft \u2013 3278 ft")
    }

    // New bounds put the handles on the new ends, also beyond the old range, and call nothing.
    function test_newBoundsSetHandlesSilently() {
        const tab = barOf()
        const elev = child(tab.bar, "elevSlider")
        catalogue.setBounds(tab.backend, "elevation", 10, 1000)
        elev.setValues(300, 400)
        catalogue.setBounds(tab.backend, "elevation", 5, 2500)
        compare(elev.from, 5)
        compare(elev.to, 2500)
        compare(elev.first.value, 5)
        compare(elev.second.value, 2500)
        PageHarness.advance(1000)
        compare(tab.backend.calls(), [])
        // A snap while a handle's timer runs: the timer sends the whole range.
        elev.second.handle.forceActiveFocus()
        keyClick(Qt.Key_Left)
        PageHarness.advance(100)
        catalogue.setBounds(tab.backend, "elevation", 20, 3000)
        PageHarness.advance(150)
        compare(tab.backend.calls(), ["applyElevationGainRange(20, 3000)"])
    }

    function test_noBackend() {
        const bar = make({ width: 900 })
        verify(!bar.web)
        compare(bar.valueColumnWidth, 0)
        compare(child(bar, "elevValue").text, "")
        compare(bar.difficultyDot(500), "")
        compare(child(bar, "elevSlider").to, 1000)
        compare(child(bar, "timeSlider").to, 7200)
        compare(child(bar, "sortCombo").count, 0)
        bar.snapSliders()
        child(bar, "elevSlider").second.handle.forceActiveFocus()
        keyClick(Qt.Key_Left)
        PageHarness.advance(300)
        mouseClick(child(bar, "resetButton"))
    }

    function test_rideTimeToolTipAfter500ms() {
        const tab = barOf()
        const label = child(tab.bar, "timeLabel")
        mouseMove(label, 5, 5)
        PageHarness.advance(499)
        verify(!label.toolTipShown)
        PageHarness.advance(1)
        verify(label.toolTipShown)
        mouseMove(holder, 1190, 790)
        verify(!label.toolTipShown)
    }
}
