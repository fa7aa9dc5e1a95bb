import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev/MetricsPresets.js" as MetricsPresets

// The metrics presets and the dial bar: which cells show in which order, the scales and
// heights in both placements, the panel and the figures each cell is given. The rider's
// display settings go through dialRig into the ride-view controller the bar reads.
PageTestCase {
    id: test
    name: "RideDialBar"
    visible: true
    width: 1200
    height: 800

    Item {
        id: holder
        width: 1200
        height: 800
    }

    property var made: []
    property var dialRig: null

    Component {
        id: controlMaker
        RideGuiControl {}
    }
    Component {
        id: metricsMaker
        ActivityMetrics {}
    }

    function keep(object) {
        made.push(object)
        return object
    }
    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function control(settings) {
        dialRig.setDisplaySettings(settings || {})
        return keep(controlMaker.createObject(test))
    }
    // Every sensor reporting unless the test names it silent; a silent measure keeps the -1
    // of no reading yet.
    function metrics(silent) {
        const figures = keep(metricsMaker.createObject(test))
        const quiet = silent || []
        if (quiet.indexOf("hr") < 0)
            figures.heartRateMeasure.currentValue = 140
        if (quiet.indexOf("cadence") < 0)
            figures.cadenceMeasure.currentValue = 90
        if (quiet.indexOf("balance") < 0)
            figures.balanceMeasure.currentValue = 51
        if (quiet.indexOf("power") < 0)
            figures.powerMeasure.currentValue = 200
        return figures
    }
    // A new reading that the measure shows at once: its smoothing window of the last seconds
    // holds nothing older.
    function reading(measure, value) {
        PageHarness.advance(3100)
        measure.currentValue = value
        compare(measure.currentValue, value)
    }
    function bar(properties) {
        const page = PageHarness.createPage(PageHarness.document("RideDialBar.qml"), holder, properties)
        verify(page)
        made.push(page)
        return page
    }
    function shown(dialBar) {
        const cells = ["speedToGo", "speed", "power", "balance", "cadence", "hr", "workoutTargets", "slope",
                       "workoutOverview", "distance", "time"]
        return cells.filter(cellId => child(dialBar, cellId + "Item").visible)
                    .sort((a, b) => child(dialBar, a + "Item").x - child(dialBar, b + "Item").x)
    }

    function initPage() {
        dialRig = PageHarness.contextValue(PageHarness.createPage(PageHarness.document("VlNxConstants.qml"), holder), "dialRig")
        verify(dialRig)
    }
    function cleanupPage() {
        PageHarness.speak("")
        for (const object of made.reverse())
            object.destroy()
        made = []
        dialRig.setDisplaySettings({})
    }

    function test_presetSets_data() {
        return [
            { tag: "full", id: "full", cells: ["time", "hr", "cadence", "power", "speed", "distance", "slope"] },
            { tag: "essentials", id: "essentials", cells: ["time", "hr", "power", "speed"] },
            { tag: "training", id: "training", cells: ["time", "hr", "cadence", "power", "balance"] },
            { tag: "route", id: "route", cells: ["time", "power", "speed", "distance", "slope"] },
            { tag: "empty id", id: "", cells: ["time", "hr", "cadence", "power", "speed", "distance", "slope"] },
            { tag: "unknown id", id: "minimal", cells: ["time", "hr", "cadence", "power", "speed", "distance", "slope"] },
            { tag: "missing id", id: undefined, cells: ["time", "hr", "cadence", "power", "speed", "distance", "slope"] },
            { tag: "an inherited name", id: "toString", cells: ["time", "hr", "cadence", "power", "speed", "distance", "slope"] }
        ]
    }
    function test_presetSets(data) {
        compare(MetricsPresets.setFor(data.id).slice().sort(), data.cells.slice().sort())
        compare(MetricsPresets.defaultId, "full")
        compare(MetricsPresets.order, ["full", "essentials", "training", "route"])
    }

    function test_presetHas_data() {
        return [
            { tag: "essentials cadence", id: "essentials", cell: "cadence", has: false },
            { tag: "training balance", id: "training", cell: "balance", has: true },
            { tag: "full balance", id: "full", cell: "balance", has: false },
            { tag: "route hr", id: "route", cell: "hr", has: false },
            { tag: "route slope", id: "route", cell: "slope", has: true },
            { tag: "unknown slope", id: "nonsense", cell: "slope", has: true },
            { tag: "unknown balance", id: "nonsense", cell: "balance", has: false }
        ]
    }
    function test_presetHas(data) {
        compare(MetricsPresets.has(data.id, data.cell), data.has)
    }

    function test_workoutCellsInNoPreset() {
        for (const id of MetricsPresets.order) {
            for (const cell of ["speedToGo", "workoutTargets", "workoutOverview"])
                verify(!MetricsPresets.has(id, cell), id + " " + cell)
            verify(MetricsPresets.has(id, "power") && MetricsPresets.has(id, "time"), id)
            verify(MetricsPresets.setFor(id).length <= 7, id)
        }
    }

    function test_rows_data() {
        return [
            { tag: "full", preset: "full", silent: [], row: ["speed", "power", "cadence", "hr", "slope", "distance", "time"] },
            { tag: "essentials", preset: "essentials", silent: [], row: ["speed", "power", "hr", "time"] },
            { tag: "training", preset: "training", silent: [], row: ["power", "balance", "cadence", "hr", "time"] },
            { tag: "route", preset: "route", silent: [], row: ["speed", "power", "slope", "distance", "time"] },
            { tag: "unknown", preset: "stale", silent: [], row: ["speed", "power", "cadence", "hr", "slope", "distance", "time"] },
            { tag: "full without sensors", preset: "full", silent: ["hr", "cadence", "balance"],
              row: ["speed", "power", "slope", "distance", "time"] },
            { tag: "training without sensors", preset: "training", silent: ["hr", "cadence", "balance"], row: ["power", "time"] },
            { tag: "essentials without hr", preset: "essentials", silent: ["hr"], row: ["speed", "power", "time"] }
        ]
    }
    function test_rows(data) {
        const dialBar = bar({ "width": 2800, "guiControl": control({ "metricsPreset": data.preset }),
                              "activityMetrics": metrics(data.silent) })
        compare(dialBar.activeCells, data.row)
        compare(shown(dialBar), data.row)
        compare(dialBar.activeCount, data.row.length)
        for (let slot = 0; slot < data.row.length; ++slot) {
            compare(dialBar.slot(data.row[slot]), slot)
            compare(child(dialBar, data.row[slot] + "Item").x, 281.25 * slot)
        }
        compare(dialBar.slot("workoutTargets"), -1)
    }

    function test_lateSensorsJoinInPlace() {
        const figures = metrics(["hr", "balance"])
        const full = bar({ "width": 2800, "guiControl": control({ "metricsPreset": "full" }), "activityMetrics": figures })
        compare(full.activeCells, ["speed", "power", "cadence", "slope", "distance", "time"])
        compare(full._dialZoom, 1.0)
        compare(child(full, "separator5").visible, true)
        compare(child(full, "separator6").visible, false)
        figures.heartRateMeasure.currentValue = 120
        // In the same frame: no event loop turn between the reading and the row.
        compare(full.activeCells, ["speed", "power", "cadence", "hr", "slope", "distance", "time"])
        compare(child(full, "hrItem").x, 281.25 * 3)
        compare(child(full, "slopeItem").x, 281.25 * 4)
        compare(child(full, "timeItem").x, 281.25 * 6)
        compare(full._dialZoom, 1.0)

        const training = bar({ "width": 2800, "guiControl": control({ "metricsPreset": "training" }),
                               "activityMetrics": figures })
        compare(training.activeCells, ["power", "cadence", "hr", "time"])
        compare(training._dialZoom, 1.5)
        figures.balanceMeasure.currentValue = 49
        compare(training.activeCells, ["power", "balance", "cadence", "hr", "time"])
        compare(training._dialZoom, 1.4)
        compare(child(training, "balanceItem").x, 281.25)
    }

    function test_zoom_data() {
        return [
            { tag: "full", preset: "full", silent: [], zoom: 1.0 },
            { tag: "essentials capped", preset: "essentials", silent: [], zoom: 1.5 },
            { tag: "training with balance", preset: "training", silent: [], zoom: 1.4 },
            { tag: "training without balance", preset: "training", silent: ["balance"], zoom: 1.5 },
            { tag: "route", preset: "route", silent: [], zoom: 1.4 },
            { tag: "late hr and cadence count", preset: "full", silent: ["hr", "cadence"], zoom: 1.0 }
        ]
    }
    function test_zoom(data) {
        const dialBar = bar({ "width": 2800, "guiControl": control({ "metricsPreset": data.preset }),
                              "activityMetrics": metrics(data.silent) })
        fuzzyCompare(dialBar._dialZoom, data.zoom, 1e-12)
        fuzzyCompare(dialBar.renderedHeight, dialBar.height * data.zoom, 1e-9)
        dialBar.fillWidth = true
        compare(dialBar._dialZoom, 1.0)
    }

    function test_scalesAndHeights_data() {
        return [
            { tag: "floating full", width: 2800, preset: "full", fill: false, cap: 0, vertical: false,
              scale: 1.0, row: 1.0, zoom: 1.0, cell: 281.25, height: 97.5, rendered: 97.5, seven: 97.5 },
            { tag: "floating essentials", width: 2000, preset: "essentials", fill: false, cap: 0, vertical: false,
              scale: 0.714286, row: 0.714286, zoom: 1.5, cell: 281.25, height: 69.643, rendered: 104.464, seven: 69.643 },
            // Docked, the bar holds the room its figures reach beyond the cells (room, in design
            // units): its height is (97.5 + room) x the row's scale. The seven-cell height, which
            // the docked profile is made from, is the cells' own 97.5 at the scale of seven cells
            // spanning the strip (sevenRow), and the bar's height then adds the room to it.
            { tag: "docked full", width: 2000, preset: "full", fill: true, cap: 0, vertical: false,
              scale: 0.714286, row: 1.000635, zoom: 1.0, cell: 281.25, sevenRow: 1.000635 },
            { tag: "docked essentials", width: 2000, preset: "essentials", fill: true, cap: 0, vertical: false,
              scale: 0.714286, row: 1.751111, zoom: 1.0, cell: 281.25, sevenRow: 1.000635 },
            // Capped at 120 px: the row's scale is 120 / (97.5 + room), and the four cells still
            // span the 1970 px of the strip.
            { tag: "docked essentials capped", width: 2000, preset: "essentials", fill: true, cap: 120, vertical: false,
              scale: 0.714286, zoom: 1.0, sevenRow: 1.000635 },
            // A column stacks its seven cells a slot apart, each slot holding its figures' room.
            { tag: "vertical full", width: 2800, preset: "full", fill: false, cap: 0, vertical: true,
              scale: 1.0, row: 1.0, zoom: 1.0, cell: 281.25, slots: 7 }
        ]
    }
    function test_scalesAndHeights(data) {
        const settings = { "metricsPreset": data.preset }
        if (data.vertical)
            settings["layoutOrientationMetricsBar"] = "vertical_left"
        const guiControl = control(settings)
        if (data.fill)
            guiControl.setShowTransparentProfile(false)
        const dialBar = bar({ "width": data.width, "guiControl": guiControl, "activityMetrics": metrics(),
                              "fillWidth": data.fill, "maxHeight": data.cap })
        const room = dialBar._overhangAbove + dialBar._overhangBelow
        // The value 9 above a cell and the second line 3 below it, at the least.
        verify(room >= 12, "room for the figures: " + room)
        const slot = 97.5 + room
        const row = data.row !== undefined ? data.row : data.cap / slot
        const height = data.slots !== undefined ? slot * data.slots : data.height
        const rendered = data.slots !== undefined ? height : data.rendered
        fuzzyCompare(dialBar.scaleFactor, data.scale, 1e-6)
        fuzzyCompare(dialBar._rowScale, row, 1e-6)
        fuzzyCompare(dialBar._dialZoom, data.zoom, 1e-12)
        fuzzyCompare(dialBar.cellWidth, data.cell !== undefined ? data.cell : (data.width - 30) / row / 4, 1e-3)
        fuzzyCompare(dialBar.height, data.fill ? slot * row : height, 1e-3)
        fuzzyCompare(dialBar.renderedHeight, data.fill ? slot * row : rendered, 1e-3)
        fuzzyCompare(dialBar.sevenCellHeight, data.fill ? 97.5 * data.sevenRow : data.seven !== undefined ? data.seven : height, 1e-3)
        fuzzyCompare(dialBar.sevenCellBarHeight, data.fill ? slot * data.sevenRow : data.seven !== undefined ? data.seven : height,
                     1e-3)

        // On screen: the panel spans what the placement says, from the bar's own coordinates.
        const panel = child(dialBar, "panel")
        const topLeft = panel.mapToItem(dialBar, 0, 0)
        const bottomRight = panel.mapToItem(dialBar, panel.width, panel.height)
        if (data.vertical) {
            fuzzyCompare(topLeft.x, 15, 1e-3)
            fuzzyCompare(topLeft.y, 15, 1e-3)
        } else if (data.fill) {
            // Docked, the cells span the strip less the side margins, their figures' room
            // above and below them within the bar.
            fuzzyCompare(topLeft.x, 15, 1e-3)
            fuzzyCompare(bottomRight.x, data.width - 15, 1e-3)
            fuzzyCompare(topLeft.y, dialBar._overhangAbove * row, 1e-3)
            fuzzyCompare(bottomRight.y, dialBar.height - dialBar._overhangBelow * row, 1e-3)
        } else {
            // Floating, a centred pill standing on the bar's bottom edge, zoomed upward.
            fuzzyCompare((topLeft.x + bottomRight.x) / 2, data.width / 2, 1e-3)
            fuzzyCompare(bottomRight.y, dialBar.height, 1e-3)
            fuzzyCompare(bottomRight.y - topLeft.y, data.rendered, 1e-3)
        }
    }

    function test_dockedFiguresStayInTheBar_data() {
        const cases = []
        for (const theme of ["modern", "classic", "daylight"]) {
            cases.push({ tag: theme + " full", theme: theme, preset: "full", cap: 0 })
            cases.push({ tag: theme + " essentials capped", theme: theme, preset: "essentials", cap: 120 })
        }
        return cases
    }
    // Docked, the profile strip and the frame's edge touch the bar: every figure, unit and
    // label lies within it, in every theme.
    function test_dockedFiguresStayInTheBar(data) {
        const guiControl = control({ "metricsPreset": data.preset, "rideHudTheme": data.theme })
        guiControl.setShowTransparentProfile(false)
        const dialBar = bar({ "width": 1200, "guiControl": guiControl, "activityMetrics": metrics(),
                              "fillWidth": true, "maxHeight": data.cap })
        compare(PageHarness.fitBreaches(dialBar), [])
    }

    function test_floatingPanelWidth() {
        const dialBar = bar({ "width": 2000, "guiControl": control({ "metricsPreset": "essentials" }), "activityMetrics": metrics() })
        const panel = child(dialBar, "panel")
        compare(panel.width, 1125)
        fuzzyCompare(panel.mapToItem(dialBar, panel.width, 0).x - panel.mapToItem(dialBar, 0, 0).x, 1205.357, 1e-3)
    }

    function test_verticalZoomStaysInThePicture() {
        const dialBar = bar({ "width": 2560, "activityMetrics": metrics(),
                              "guiControl": control({ "metricsPreset": "route", "layoutOrientationMetricsBar": "vertical_left" }) })
        fuzzyCompare(dialBar._dialZoom, 1.4, 1e-12)
        const panel = child(dialBar, "panel")
        verify(panel.mapToItem(dialBar, 0, 0).y >= 0)
        compare(child(dialBar, "timeItem").x, 0)
        // The fifth slot, below the value's rise within it.
        compare(child(dialBar, "timeItem").y, (97.5 + dialBar._overhangAbove + dialBar._overhangBelow) * 4
                                              + dialBar._overhangAbove)
    }

    function test_separators() {
        const dialBar = bar({ "width": 2800, "guiControl": control({ "metricsPreset": "essentials" }), "activityMetrics": metrics() })
        for (let k = 1; k <= 6; ++k)
            compare(child(dialBar, "separator" + k).visible, k < 4, "separator " + k)
        const first = child(dialBar, "separator1")
        compare(first.x, 281.25 - 1)
        compare(first.width, 2)
        compare(first.height, 57.5)
        compare(first.y, 20)
        compare(first.color, Qt.color("#30FFFFFF"))
    }

    function test_panelColour_data() {
        return [
            { tag: "normal over the video", settings: { "metrics_opacity": "normal" }, docked: false, alpha: 0x99 / 255, boxed: false },
            { tag: "light", settings: { "metrics_opacity": "light" }, docked: false, alpha: 0x33 / 255, boxed: false },
            { tag: "dark", settings: { "metrics_opacity": "dark" }, docked: false, alpha: 1.0, boxed: false },
            { tag: "daylight docked is opaque", settings: { "metrics_opacity": "normal", "rideHudTheme": "daylight" },
              docked: true, alpha: 1.0, boxed: false },
            { tag: "daylight over the video", settings: { "metrics_opacity": "normal", "rideHudTheme": "daylight" },
              docked: false, alpha: 0x99 / 255, boxed: false },
            { tag: "modern docked", settings: { "metrics_opacity": "normal", "rideHudTheme": "modern" },
              docked: true, alpha: 0x99 / 255, boxed: false },
            { tag: "classic boxes", settings: { "metrics_opacity": "normal", "rideHudTheme": "classic", "metricsPreset": "route" },
              docked: true, alpha: 0x99 / 255, boxed: true }
        ]
    }
    function test_panelColour(data) {
        const guiControl = control(data.settings)
        if (data.docked)
            guiControl.setShowTransparentProfile(false)
        const dialBar = bar({ "width": 2800, "guiControl": guiControl, "activityMetrics": metrics(), "fillWidth": data.docked })
        fuzzyCompare(dialBar._panelColor.a, data.alpha, 1e-3)
        const panel = child(dialBar, "panel")
        const tint = guiControl.hudTheme.metricsPanelTintColor
        fuzzyCompare(dialBar._panelColor.r, tint.r, 1e-3)
        compare(panel.radius, guiControl.hudTheme.metricsPanelRadius)
        if (data.boxed) {
            compare(panel.color, Qt.color("transparent"))
            const box = child(dialBar, "box0")
            verify(box.visible)
            compare(box.color, guiControl.hudTheme.metricsCellGroundColor)
            compare(box.border.width, 3)
            for (let index = 0; index < 7; ++index)
                compare(child(dialBar, "box" + index).visible, index < dialBar.activeCount, "box " + index)
            compare(child(dialBar, "box2").x, 281.25 * 2)
            guiControl.setShowTransparentProfile(true)
            compare(box.color, dialBar._panelColor)
        } else {
            fuzzyCompare(panel.color.a, data.alpha, 1e-3)
            verify(!child(dialBar, "box0").visible)
        }
    }

    function test_workoutLayout() {
        const player = dialRig.player([{ seconds: 600, watts: 200, cadence: 90 }, { seconds: 300, watts: 150 }], 250)
        const figures = metrics()
        const dialBar = bar({ "width": 2800, "guiControl": control({ "metricsPreset": "essentials" }),
                              "activityMetrics": figures })
        verify(!dialBar.showLap)
        dialBar.workoutPlayer = player
        compare(dialBar.activeCells, ["speedToGo", "power", "workoutTargets", "cadence", "hr", "workoutOverview", "time"])
        compare(shown(dialBar), dialBar.activeCells)
        compare(dialBar._dialZoom, 1.0)
        verify(dialBar.showLap)
        // The time cell's second row is the workout's time left.
        compare(child(child(dialBar, "timeItem"), "secondaryName").text, "LEFT")
        compare(child(child(dialBar, "timeItem"), "secondaryValue").text, "15:00")
        // The cadence cell shows the target with its warning.
        compare(child(dialBar, "cadenceItem").targetValue, 90)
        compare(child(child(dialBar, "cadenceItem"), "secondaryName").text, "TGT")
        reading(figures.cadenceMeasure, 70)
        compare(child(dialBar, "cadenceItem").targetWarning, 2)
        // Speed with the distance to go, the -1 of no reading as 0.
        compare(figures.speedMeasure.currentValue, -1)
        const speedToGo = child(dialBar, "speedToGoItem")
        compare(child(speedToGo, "primaryName").text, "SPD")
        compare(child(speedToGo, "primaryValue").text.trim(), "0.0")
        compare(child(speedToGo, "secondaryName").text, "TO GO")

        dialBar.workoutPlayer = null
        verify(!dialBar.showLap)
        compare(dialBar.activeCells, ["speed", "power", "hr", "time"])
        compare(child(dialBar, "cadenceItem").targetValue, 0)
        compare(child(dialBar, "timeItem").workoutLeft, "")
    }

    // A workout ride's bar in each language the program speaks, from its own catalogues: the
    // cells' labels as the bar sets them up (lap figures on, a cadence target, the time left).
    function test_labelsInEveryLanguage_data() {
        return [
            { tag: "de", lap: "RUNDE", target: "ZIEL", left: "REST", next: "NÄCHSTES INT", position: "1 VON 2" },
            { tag: "es", lap: "VUELTA", target: "OBJ", left: "QUEDA", next: "SIG. INT", position: "1 DE 2" },
            { tag: "fr", lap: "TOUR", target: "OBJ", left: "RESTE", next: "INT. SUIV.", position: "1 SUR 2" },
            { tag: "it", lap: "GIRO", target: "OBI", left: "RESTA", next: "PROS. INT", position: "1 DI 2" },
            { tag: "nl", lap: "RONDE", target: "DOEL", left: "REST", next: "VOLG. INT", position: "1 VAN 2" }
        ]
    }
    function test_labelsInEveryLanguage(data) {
        const player = dialRig.player([{ seconds: 600, watts: 200, cadence: 90 }, { seconds: 300, watts: 150 }], 250)
        const dialBar = bar({ "width": 2800, "guiControl": control({ "metricsPreset": "essentials" }),
                              "activityMetrics": metrics(), "workoutPlayer": player })
        verify(PageHarness.speak(data.tag))
        compare(child(child(dialBar, "powerItem"), "secondaryName").text, data.lap)
        compare(child(child(dialBar, "cadenceItem"), "secondaryName").text, data.target)
        compare(child(child(dialBar, "timeItem"), "secondaryName").text, data.left)
        compare(child(child(dialBar, "workoutOverviewItem"), "primaryName").text, data.next)
        compare(child(child(dialBar, "workoutOverviewItem"), "secondaryValue").text, data.position)
        compare(child(child(dialBar, "workoutTargetsItem"), "secondaryName").text, "FTP")
    }

    function test_workoutPlayerAtCreationStartsOnLap() {
        const player = dialRig.player([{ seconds: 600, watts: 200 }], 250)
        const dialBar = bar({ "width": 2800, "workoutPlayer": player, "activityMetrics": metrics() })
        verify(dialBar.showLap)
    }

    function test_arrow_data() {
        return [
            { tag: "190", power: 190, direction: 0, level: 0 },
            { tag: "191", power: 191, direction: 0, level: 0 },
            { tag: "189", power: 189, direction: 1, level: 1 },
            { tag: "180 exactly 10 %", power: 180, direction: 1, level: 1 },
            { tag: "179", power: 179, direction: 1, level: 2 },
            { tag: "210", power: 210, direction: 0, level: 0 },
            { tag: "211", power: 211, direction: -1, level: 1 },
            { tag: "220", power: 220, direction: -1, level: 1 },
            { tag: "221", power: 221, direction: -1, level: 2 },
            { tag: "0", power: 0, direction: 0, level: 0 },
            { tag: "no reading", power: -1, direction: 0, level: 0 }
        ]
    }
    function test_arrow(data) {
        const player = dialRig.player([{ seconds: 600, watts: 200 }], 250)
        const figures = metrics(data.power < 0 ? ["power"] : [])
        const dialBar = bar({ "width": 2800, "workoutPlayer": player, "activityMetrics": figures })
        if (data.power >= 0)
            reading(figures.powerMeasure, data.power)
        const arrow = child(dialBar, "powerTargetArrow")
        compare(arrow.direction, data.direction)
        compare(arrow.level, data.level)
        compare(arrow.visible, data.direction !== 0)
        compare(arrow.width, 26)
        compare(arrow.height, 22)
        compare(arrow.x, 15)
        fuzzyCompare(arrow.y + arrow.height / 2, 97.5 / 2 - 0.06 * 97.5, 1e-9)
    }

    function test_arrowNeverInAFreeRide() {
        const figures = metrics()
        const dialBar = bar({ "width": 2800, "activityMetrics": figures })
        reading(figures.powerMeasure, 50)
        verify(!child(dialBar, "powerTargetArrow").visible)
        compare(child(dialBar, "cadenceItem").targetValue, 0)
    }

    function test_zoneIndicator_data() {
        return [
            { tag: "half FTP", power: 150, height: 22.875 },
            { tag: "FTP", power: 300, height: 45.75 },
            { tag: "twice FTP", power: 600, height: 91.5 },
            { tag: "beyond is capped", power: 900, height: 91.5 },
            { tag: "no power", power: -1, height: 0 }
        ]
    }
    function test_zoneIndicator(data) {
        // The placeholder metrics count against an FTP of 300 W.
        const figures = metrics(data.power < 0 ? ["power"] : [])
        const dialBar = bar({ "width": 2800, "activityMetrics": figures })
        if (data.power >= 0)
            reading(figures.powerMeasure, data.power)
        const indicator = child(dialBar, "powerZoneIndicator")
        fuzzyCompare(indicator.height, data.height, 1e-9)
        compare(indicator.width, 28.125)
        compare(indicator.x + indicator.width, 281.25 - 5)
        compare(indicator.y + indicator.height, 97.5 - 3)
        verify(indicator.clip)
    }

    // A distance as the dial prints it.
    function distanceText(metres) {
        return Math.abs(metres) < 1000 ? String(Math.round(metres)) : (metres / 1000).toFixed(2)
    }

    function test_queueTotals() {
        const figures = metrics()
        figures.setDistanceTravelled(2000)
        const guiControl = control({ "metricsPreset": "full" })
        const dialBar = bar({ "width": 2800, "guiControl": guiControl, "activityMetrics": figures })
        const distance = child(dialBar, "distanceItem")
        const slope = child(dialBar, "slopeItem")
        compare(child(distance, "primaryValue").text.trim(), distanceText(figures.distanceTravelled))
        compare(child(slope, "secondaryName").text, "GAIN")
        // Totals asked for, but the ride is in no queue: nothing changes.
        guiControl.queueTotalsShown = true
        verify(!dialBar.showQueue)
        dialRig.setQueueFigures(figures, { "distance": 10000, "distanceToGo": 30000, "elevationGain": 120,
                                           "elevationToGo": 400, "seconds": 1800, "power": 210 })
        verify(dialBar.showQueue)
        compare(child(distance, "primaryValue").text.trim(), distanceText(figures.queueDistanceTravelled))
        verify(figures.queueDistanceTravelled > 2000)
        compare(child(distance, "secondaryName").text, "TO GO")
        compare(child(distance, "secondaryValue").text.trim(), distanceText(figures.queueDistanceToGo))
        compare(child(slope, "secondaryName").text, "Q GAIN")
        compare(child(dialBar, "powerItem").queueAverage, figures.queueAveragePower)
        compare(child(child(dialBar, "powerItem"), "secondaryName").text, "Q AVG")
        compare(child(child(dialBar, "timeItem"), "secondaryName").text, "Q")
        // Lap figures keep the second lines of distance and time.
        dialBar.showLap = true
        compare(child(distance, "secondaryName").text, "LAP")
        compare(child(distance, "primaryValue").text.trim(), distanceText(figures.queueDistanceTravelled))
        compare(child(child(dialBar, "powerItem"), "secondaryName").text, "Q AVG")
        guiControl.queueTotalsShown = false
        compare(child(child(dialBar, "powerItem"), "secondaryName").text, "LAP")
        compare(child(dialBar, "powerItem").queueAverage, 0)
        compare(child(slope, "secondaryName").text, "GAIN")
    }

    function test_slopeCell() {
        const figures = metrics()
        const guiControl = control({})
        const dialBar = bar({ "width": 2800, "guiControl": guiControl, "activityMetrics": figures })
        const slope = child(dialBar, "slopeItem")
        figures.setSlope(4.24)
        compare(child(slope, "primaryName").text, "SLP")
        compare(child(slope, "primaryValue").text.trim(), "4.2")
        compare(child(slope, "primaryValue").color, Qt.color("#f5f5f5"))
        guiControl.setUsingVirtualSpeed(true)
        compare(child(slope, "primaryValue").color, Qt.color("orangered"))
        // Gained over still to climb as one pair; the altitude alone when the gain is off.
        verify(child(slope, "secondaryValue").text.indexOf("/") >= 0)
        figures.setShowElevationGain(false)
        figures.setElevation(321)
        compare(child(slope, "secondaryName").text, "ALT")
        compare(child(slope, "secondaryValue").text.trim(), "321")
    }

    function test_everyCellFollowsThePlacement() {
        const guiControl = control({ "rideHudTheme": "classic" })
        const dialBar = bar({ "width": 2800, "guiControl": guiControl, "activityMetrics": metrics() })
        const cells = ["speedToGo", "speed", "power", "balance", "cadence", "hr", "workoutTargets", "slope",
                       "workoutOverview", "distance", "time"]
        for (const cell of cells) {
            compare(child(dialBar, cell + "Item").overVideo, true, cell)
            compare(child(dialBar, cell + "Item").hudTheme, guiControl.hudTheme, cell)
            compare(child(dialBar, cell + "Item").height, 97.5, cell)
        }
        guiControl.setShowTransparentProfile(false)
        for (const cell of cells)
            compare(child(dialBar, cell + "Item").overVideo, false, cell)
        // The global scale stays whatever the placement.
        dialBar.fillWidth = true
        compare(dialBar.scaleFactor, 1.0)
    }

    // The ink of a text on screen: its glyphs' tight box, where its alignment puts them and at
    // the size a fitting text was shrunk to.
    function inkOf(text, metrics) {
        metrics.font = text.font
        // Figures are padded with spaces, which a tight box counts as ink.
        const shown = text.text.replace(/^\s+/, "")
        const lead = metrics.advanceWidth(text.text) - metrics.advanceWidth(shown)
        const tight = metrics.tightBoundingRect(shown.replace(/\s+$/, ""))
        const fitted = text.fontSizeMode !== Text.FixedSize && text.implicitWidth > text.contentWidth
        const ratio = fitted ? text.contentWidth / text.implicitWidth : 1
        const left = text.horizontalAlignment === Text.AlignRight ? text.width - text.contentWidth
                   : text.horizontalAlignment === Text.AlignHCenter ? (text.width - text.contentWidth) / 2 : 0
        const topLeft = text.mapToItem(null, left + (lead + tight.x) * ratio, text.baselineOffset + tight.y * ratio)
        const bottomRight = text.mapToItem(null, left + (lead + tight.x + tight.width) * ratio,
                                           text.baselineOffset + (tight.y + tight.height) * ratio)
        return { "left": topLeft.x, "top": topLeft.y, "right": bottomRight.x, "bottom": bottomRight.y }
    }
    function shownTexts(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const kid = item.children[i]
            if (!kid.visible)
                continue
            if (kid.hasOwnProperty("baselineOffset") && kid.hasOwnProperty("contentWidth") && kid.hasOwnProperty("font")
                    && kid.text !== undefined && String(kid.text).trim() !== "")
                found.push(kid)
            shownTexts(kid, found)
        }
        return found
    }

    // The labels of the cells built on the metric cell: each names its figure.
    function labelsOf(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const kid = item.children[i]
            if ((kid.objectName === "primaryName" || kid.objectName === "secondaryName") && item.objectName === "frame"
                    && String(kid.text).trim() !== "")
                found.push(kid)
            labelsOf(kid, found)
        }
        return found
    }

    Component {
        id: fontMetricsMaker
        FontMetrics {}
    }

    // The figures of a long ride in every cell, on the seven-segment faces as much as on the
    // plain one: no text runs into another, and none leaves its cell, at any window width
    // down to the program's smallest, in a row floating or docked and in a column, where each
    // cell's value stands under the second line of the cell above. A label keeps a gap from
    // the figures beside it, a quarter of its size at the least, and a cell's label never
    // makes way for its figure.
    function test_textsNeverOverlap_data() {
        const rows = []
        for (const theme of ["modern", "classic", "daylight"]) {
            for (const width of [1024, 1280, 1600, 1920, 2560, 3840]) {
                for (const placement of ["floating", "docked", "vertical"]) {
                    for (const preset of ["full", "training", "workout"]) {
                        // German and French labels are the longest, at the widths where room is least.
                        for (const language of width <= 1280 ? ["", "de", "fr"] : [""])
                            rows.push({ tag: theme + " " + width + " " + placement + " " + preset
                                             + (language ? " " + language : ""),
                                        theme: theme, width: width, docked: placement === "docked",
                                        vertical: placement === "vertical", preset: preset, language: language })
                    }
                }
            }
        }
        return rows
    }
    function test_textsNeverOverlap(data) {
        verify(PageHarness.speak(data.language))
        const figures = metrics()
        // 88.9 km/h downhill, a sprint's power.
        reading(figures.speedMeasure, 24.7)
        figures.powerMeasure.currentValue = 1888
        figures.cadenceMeasure.currentValue = 188
        figures.heartRateMeasure.currentValue = 188
        figures.balanceMeasure.currentValue = 48
        figures.setSlope(-18.8)
        // A climb of four digits.
        figures.setElevation(1000)
        figures.setElevation(2888)
        figures.setDistanceTravelled(188430)
        figures.setRideDurationString("10:41:27")
        const settings = { "rideHudTheme": data.theme, "metricsPreset": data.preset }
        if (data.vertical)
            settings["layoutOrientationMetricsBar"] = "vertical_left"
        const guiControl = control(settings)
        if (data.docked)
            guiControl.setShowTransparentProfile(false)
        const player = data.preset === "workout"
                       ? dialRig.player([{ seconds: 3600, watts: 1450, cadence: 110 }, { seconds: 3600, watts: 150 }], 400)
                       : null
        const dialBar = bar({ "width": data.width, "guiControl": guiControl, "activityMetrics": figures,
                              "fillWidth": data.docked, "workoutPlayer": player })
        if (player)
            dialRig.rideTo(player, 1234)
        const fontMetrics = keep(fontMetricsMaker.createObject(test))
        const inks = []
        for (const cellId of dialBar.activeCells) {
            const cell = child(dialBar, cellId + "Item")
            const cellLeft = cell.mapToItem(null, 0, 0).x
            const cellRight = cell.mapToItem(null, cell.width, 0).x
            // The cell's own pixels to the window's.
            const cellScale = cell.mapToItem(null, 1, 0).x - cellLeft
            for (const label of labelsOf(cell, []))
                verify(label.visible, cellId + "/" + label.objectName + " \"" + label.text + "\" is hidden")
            for (const text of shownTexts(cell, [])) {
                const ink = inkOf(text, fontMetrics)
                const name = cellId + "/" + (text.objectName || "text") + " \"" + text.text + "\""
                verify(ink.left >= cellLeft - 0.5 && ink.right <= cellRight + 0.5,
                       name + " ink " + ink.left.toFixed(1) + ".." + ink.right.toFixed(1) + " outside its cell "
                       + cellLeft.toFixed(1) + ".." + cellRight.toFixed(1))
                verify(ink.left >= -0.5 && ink.right <= data.width + 0.5, name + " leaves the window")
                const isLabel = text.objectName === "primaryName" || text.objectName === "secondaryName"
                inks.push({ "name": name, "ink": ink, "cell": cellId,
                            "gap": isLabel ? text.font.pixelSize / 4 * cellScale : 0 })
            }
        }
        verify(inks.length > 20, "texts found: " + inks.length)
        for (let i = 0; i < inks.length; ++i) {
            for (let j = i + 1; j < inks.length; ++j) {
                const a = inks[i].ink
                const b = inks[j].ink
                const across = Math.min(a.right, b.right) - Math.max(a.left, b.left)
                const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top)
                verify(across <= 0.5 || down <= 0.5, inks[i].name + " runs into " + inks[j].name)
                const gap = inks[i].cell === inks[j].cell ? Math.max(inks[i].gap, inks[j].gap) : 0
                verify(down <= 0.5 || -across >= gap,
                       inks[i].name + " and " + inks[j].name + " stand " + (-across).toFixed(1) + " px apart, under "
                       + gap.toFixed(1))
            }
        }
    }
}
