import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Ride Experience pane on its backend's fake: what the segments, dropdowns and switches
// show of the stored values, the ids a pick writes, the orientation's enable rule, and the
// sample values without a backend.
PageTestCase {
    id: test
    name: "RideExperiencePane"
    visible: true
    width: 900
    height: 2000

    Item {
        id: holder
        width: 900
        height: 2000
    }

    Component {
        id: fakeMaker
        FakeRideExperiencePaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsRideExperiencePane.qml"), holder,
                                      { width: width || 860, height: 2000 }, noBackend ? {} : { rideExperience: fake })
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name, within) {
        const found = Dialogs.find(within || pane, name)
        verify(found, name)
        return found
    }
    function clickSegment(row, index) {
        mouseClick(item("segment" + index, item(row + "Segments")))
    }
    // Down on a dropdown as the rider presses it: the next entry, activated.
    function stepDown(name, times) {
        item(name).forceActiveFocus()
        for (let i = 0; i < times; ++i)
            keyClick(Qt.Key_Down)
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // Below the video the orientation row is disabled and dimmed at once, its value still shown.
    function test_belowTheVideoDisablesOrientation() {
        make({ metricsOrientation: 1 })
        const orientation = item("orientation")
        compare(orientation.enabled, true)
        compare(orientation.opacity, 1)
        clickSegment("placement", 1)
        compare(Support.recorded(fake), JSON.stringify([{ write: "rideControlsPlacement", value: 1 }]))
        compare(orientation.enabled, false)
        compare(orientation.opacity, 0.5)
        compare(item("orientationSegments").enabled, false)
        compare(item("orientationSegments").currentIndex, 0)
        for (const name of ["placement", "theme", "preset", "opacity", "restoreView", "altitude", "averaging"])
            compare(item(name).enabled, true, name)
        clickSegment("placement", 0)
        compare(orientation.enabled, true)
        compare(orientation.opacity, 1)
    }

    // Segments write the list's own ids, numbers as numbers; the chosen one writes nothing.
    function test_segmentsWriteTheListsIds_data() {
        return [
            { tag: "orientation, left side", row: "orientation", index: 0, member: "metricsOrientation", value: 1 },
            { tag: "orientation, chosen", row: "orientation", index: 1, member: "metricsOrientation" },
            { tag: "altitude", row: "altitude", index: 1, member: "altitudeDisplay", value: 1 },
            { tag: "map size", row: "mapSize", index: 2, member: "mapSize", value: "large" },
            { tag: "map size, chosen", row: "mapSize", index: 0, member: "mapSize" },
            { tag: "theme", row: "theme", index: 1, member: "rideHudTheme", value: "classic" },
            { tag: "canvas, whole video", row: "canvas", index: 1, member: "videoFillScreen", value: false },
            { tag: "canvas, chosen", row: "canvas", index: 0, member: "videoFillScreen" }
        ]
    }
    function test_segmentsWriteTheListsIds(data) {
        make()
        clickSegment(data.row, data.index)
        compare(Support.recorded(fake), data.value === undefined ? "[]"
                                                                : JSON.stringify([{ write: data.member, value: data.value }]))
    }

    function test_dropdownsWriteTheListsIds_data() {
        return [
            { tag: "averaging, 10 seconds", combo: "averagingCombo", steps: 1, member: "powerAveragingMs", value: 10000 },
            { tag: "opacity", combo: "opacityCombo", steps: 2, member: "metricsOpacity", value: 3 },
            { tag: "preset", combo: "presetCombo", steps: 3, member: "metricsPreset", value: "route" }
        ]
    }
    function test_dropdownsWriteTheListsIds(data) {
        make()
        stepDown(data.combo, data.steps)
        const writes = JSON.parse(Support.recorded(fake))
        compare(writes[writes.length - 1], { write: data.member, value: data.value })
    }

    // Every choice, once picked, reads whole in its dropdown: the longest metrics layout names
    // five metrics. The pane's own lists hold the backend's texts.
    function test_everyChoiceReadsWholeOncePicked_data() {
        return [{ tag: "preset", combo: "presetCombo" }, { tag: "opacity", combo: "opacityCombo" },
                { tag: "averaging", combo: "averagingCombo" }]
    }
    function test_everyChoiceReadsWholeOncePicked(data) {
        make({}, true)
        const combo = item(data.combo)
        const shown = item("comboText", combo)
        verify(combo.count > 1)
        for (let row = 0; row < combo.count; ++row) {
            combo.currentIndex = row
            verify(shown.implicitWidth <= shown.width, combo.textAt(row) + ": " + shown.implicitWidth + " in " + shown.width)
        }
        verify(combo.width >= 300)
    }

    // A stored value the list lacks: a dropdown shows nothing, a segment the first choice;
    // nothing is written until a pick.
    function test_unknownStoredValue() {
        make({ metricsPreset: "gone", altitudeDisplay: 2, powerAveragingMs: 5000, mapSize: "huge" })
        compare(item("presetCombo").currentIndex, -1)
        compare(item("presetCombo").displayText, "")
        compare(item("averagingCombo").currentIndex, -1)
        compare(item("altitudeSegments").currentIndex, 0)
        compare(item("mapSizeSegments").currentIndex, 0)
        compare(Support.recorded(fake), "[]")
        // The shown choice is no pick; another one writes its id.
        clickSegment("altitude", 0)
        compare(Support.recorded(fake), "[]")
        clickSegment("altitude", 1)
        compare(Support.recorded(fake), JSON.stringify([{ write: "altitudeDisplay", value: 1 }]))
    }

    // Numbers stored as text are another value: the strict reading shows the first choice.
    function test_idsCompareStrictly() {
        make({ metricsOrientation: 0 })
        compare(item("orientationSegments").currentIndex, 1)
        fake.put({ availableMetricsOrientations: [{ id: "1", displayName: "Left side" }, { id: "0", displayName: "Bottom" }] })
        compare(item("orientationSegments").currentIndex, 0)
    }

    function test_switchesWriteTheirMember_data() {
        return [
            { tag: "restore view", name: "restoreView", member: "restoreRideView" },
            { tag: "poi", name: "poi", member: "poiEnabled" },
            { tag: "zone colours", name: "zoneColors", member: "powerZoneColorEnabled" },
            { tag: "course", name: "course", member: "pathOnMapEnabled" },
            { tag: "warm-up", name: "warmUp", member: "warmingUpEnabled" },
            { tag: "warm-up in files", name: "warmUpInFiles", member: "includeWarmingUpAndCoolingDownInTcx" },
            { tag: "laps", name: "laps", member: "rideLapsOnLoopRides" },
            { tag: "beeps", name: "beeps", member: "playBeepsForIntervalChanges" },
            { tag: "interval list", name: "intervalList", member: "showIntervalList" }
        ]
    }
    function test_switchesWriteTheirMember(data) {
        make()
        const toggle = item(data.name + "Switch")
        compare(toggle.checked, true)
        mouseClick(toggle)
        compare(Support.recorded(fake), JSON.stringify([{ write: data.member, value: false }]))
        fake.put({ [data.member]: true })
        compare(toggle.checked, true)
    }

    function test_warmUpInFilesNameOnTwoLines() {
        make()
        const label = item("rowLabel", item("warmUpInFiles"))
        compare(label.text.split("\n").length, 2)
        verify(label.lineCount >= 2, label.lineCount)
    }

    // Each group's last row alone has no hairline.
    function test_onlyLastRowsLackTheHairline() {
        make()
        const rows = ["placement", "theme", "preset", "orientation", "opacity", "restoreView", "altitude", "averaging",
                      "poi", "course", "warmUp", "warmUpInFiles", "beeps"]
        for (const name of rows)
            compare(item("hairline", item(name)).visible, true, name)
        for (const name of ["zoneColors", "canvas", "mapSize", "laps", "intervalList"])
            compare(item("hairline", item(name)).visible, false, name)
    }

    // A label too long for its share turns the segments into a dropdown; a pick writes the id.
    function test_longLabelTurnsToDropdown() {
        make({ availableMapSizes: [{ id: "small", displayName: "Klein" }, { id: "medium", displayName: "Mittelgroß und breit" },
                                   { id: "large", displayName: "Groß" }] })
        const segments = item("mapSizeSegments")
        verify(!segments.fits)
        const dropdown = item("segmentDropdown", segments)
        verify(dropdown.visible)
        dropdown.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(Support.recorded(fake), JSON.stringify([{ write: "mapSize", value: "medium" }]))
    }

    // Without a backend: the sample values, usable, writing nothing anywhere else.
    function test_sampleValuesWithoutBackend() {
        make({}, true)
        compare(item("placementSegments").currentIndex, 0)
        compare(item("themeSegments").currentIndex, 0)
        compare(item("presetCombo").displayText, "Full — all metrics")
        compare(item("orientationSegments").currentIndex, 1)
        compare(item("opacityCombo").displayText, "60% - Medium")
        compare(item("altitudeSegments").currentIndex, 0)
        compare(item("averagingCombo").displayText, "3 Seconds")
        compare(item("canvasSegments").currentIndex, 0)
        compare(item("mapSizeSegments").currentIndex, 0)
        for (const name of ["restoreView", "poi", "course", "warmUp", "beeps", "intervalList"])
            compare(item(name + "Switch").checked, true, name)
        for (const name of ["zoneColors", "warmUpInFiles", "laps"])
            compare(item(name + "Switch").checked, false, name)
        compare(item("orientation").enabled, true)
        clickSegment("placement", 1)
        compare(item("orientation").enabled, false)
        compare(pane.m.rideControlsPlacement, 1)
        compare(Support.recorded(fake), "[]")
    }
}
