import QtQuick
import QtTest
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

// The workout power graph's zones, its two looks and its FTP line, read from its pixels on
// white paper. The charts are sized so that a watt is a pixel high and a second a pixel wide.
PageTestCase {
    id: test
    name: "WorkoutPowerGraph"
    visible: true
    width: 420
    height: 340

    Rectangle {
        id: paper
        width: 420
        height: 340
        color: "white"

        WorkoutPowerGraph {
            id: graph
        }
    }

    // The canvas's paints so far: a picture is taken only after a paint of the inputs just set,
    // as a slow run can otherwise render a frame before the canvas has painted them.
    property int paints: 0
    Connections {
        id: canvasPaints
        function onPainted() { ++test.paints }
    }
    function initTestCase() {
        canvasPaints.target = findChild(graph, "powerGraphCanvas")
    }

    readonly property var blue: [50, 139, 255]
    readonly property var green: [89, 192, 87]
    readonly property var yellow: [255, 204, 63]
    readonly property var orange: [255, 103, 56]
    readonly property var red: [255, 49, 17]
    readonly property var purple: [128, 0, 128]
    readonly property var white: [255, 255, 255]
    readonly property var black: [0, 0, 0]

    function cleanupPage() {
        graph.powerSamples = []
        graph.maxPowerWatts = 1
        graph.workoutDurationSeconds = 1
        graph.ftp = 0
        graph.raised = false
        graph.edgeWidth = 2
        graph.ftpLineColor = "black"
        graph.width = 0
        graph.height = 0
    }

    // Power records from a list of [seconds, watts].
    function samples(pairs) {
        return pairs.map(pair => ({ "t": pair[0], "p": pair[1] }))
    }
    // A chart of width x height px; with maxPower and ftp chosen so that the scale top is
    // height watts, a watt is a pixel.
    function chart(properties) {
        const since = paints
        graph.ftpLineColor = "black"
        for (const key in properties)
            graph[key] = properties[key]
        return painted(since)
    }
    // The picture once the canvas has painted again after `since` paints.
    function painted(since) {
        const canvas = findChild(graph, "powerGraphCanvas")
        tryVerify(() => canvas.available)
        for (let frame = 0; frame < 10 && paints <= since; ++frame)
            waitForRendering(paper)
        verify(paints > since, "the canvas painted the new inputs")
        waitForRendering(paper)
        const image = grabImage(paper)
        return {
            rgb: (x, y) => [image.red(x, y), image.green(x, y), image.blue(x, y)],
            image: image
        }
    }
    function near(actual, expected, tolerance) {
        const slack = tolerance === undefined ? 3 : tolerance
        for (let i = 0; i < 3; ++i) {
            if (Math.abs(actual[i] - expected[i]) > slack)
                return false
        }
        return true
    }
    function expectColour(picture, x, y, expected, tolerance) {
        const actual = picture.rgb(x, y)
        verify(near(actual, expected, tolerance), "at " + x + "," + y + ": " + actual + " instead of " + expected)
    }
    function darker(colour, share) {
        return colour.map(channel => channel * (1 - share))
    }
    function lit(colour) {
        return colour.map(channel => channel + (255 - channel) * 0.4)
    }
    // A black FTP line of 1 or 4 px centred on row y over the width of 300 px, dashed 4 px on
    // and 4 off from the left edge, on paper.
    function expectFtpLine(picture, y, width) {
        const ink = (x, y) => picture.image.red(x, y) < 200
        for (let dash = 0; dash < 300; dash += 8) {
            // Dashes on: the rows the line covers hold ink; the gaps are paper.
            verify(ink(dash + 1, y - 1) || ink(dash + 1, y), "dash at " + dash)
            verify(ink(dash + 2, y - 1) || ink(dash + 2, y), "dash at " + dash)
            expectColour(picture, dash + 5, y - 1, white)
            expectColour(picture, dash + 6, y, white)
        }
        if (width === 1) {
            expectColour(picture, 9, y - 2, white, 40)
            expectColour(picture, 9, y + 1, white, 40)
        } else {
            expectColour(picture, 9, y - 2, black, 40)
            expectColour(picture, 9, y + 1, black, 40)
            expectColour(picture, 9, y - 3, white, 40)
            expectColour(picture, 9, y + 2, white, 40)
        }
    }
    // Nothing but paper, looked at on a grid of 3 px.
    function expectBlank(picture) {
        for (let x = 0; x < graph.width; x += 3) {
            for (let y = 0; y < graph.height; y += 3) {
                if (!near(picture.rgb(x, y), white, 0))
                    fail("painted at " + x + "," + y + ": " + picture.rgb(x, y))
            }
        }
    }

    // The bounds are inclusive; a ratio that is not a number is the top zone, and so is any
    // zone index outside the first five.
    function test_zones_data() {
        return [
            { tag: "nothing", rp: 0, zone: 0, colour: blue },
            { tag: "55 %", rp: 0.55, zone: 0, colour: blue },
            { tag: "above 55 %", rp: 0.5501, zone: 1, colour: green },
            { tag: "75 %", rp: 0.75, zone: 1, colour: green },
            { tag: "above 75 %", rp: 0.7501, zone: 2, colour: yellow },
            { tag: "90 %", rp: 0.90, zone: 2, colour: yellow },
            { tag: "above 90 %", rp: 0.9001, zone: 3, colour: orange },
            { tag: "105 %", rp: 210 / 200, zone: 3, colour: orange },
            { tag: "above 105 %", rp: 1.0501, zone: 4, colour: red },
            { tag: "121 %", rp: 1.21, zone: 4, colour: red },
            { tag: "above 121 %", rp: 1.2101, zone: 5, colour: purple },
            { tag: "not a number", rp: NaN, zone: 5, colour: purple },
            { tag: "no FTP", rp: 150 / 0, zone: 5, colour: purple }
        ]
    }
    function test_zones(data) {
        compare(graph.zoneForRelativePower(data.rp), data.zone)
        const colour = graph.colorForRelativePower(data.rp)
        verify(Qt.colorEqual(colour, Qt.rgba(data.colour[0] / 255, data.colour[1] / 255, data.colour[2] / 255, 1)),
               String(colour))
        verify(Qt.colorEqual(graph.zoneColor(data.zone), colour))
    }

    function test_zoneColourOutsideTheZones_data() {
        return [{ tag: "-1", zone: -1 }, { tag: "6", zone: 6 }, { tag: "not a number", zone: NaN }]
    }
    function test_zoneColourOutsideTheZones(data) {
        verify(Qt.colorEqual(graph.zoneColor(data.zone), Qt.rgba(128 / 255, 0, 128 / 255, 1)))
    }

    // FTP 200, a scale top of 330 W on 330 px: each segment in the zone of its two ends' mean,
    // its top running straight from one end to the other.
    function test_flatSegmentsByTheirMean() {
        const picture = chart({ width: 300, height: 330, workoutDurationSeconds: 300, maxPowerWatts: 300, ftp: 200,
                                ftpLineColor: "transparent",
                                powerSamples: samples([[0, 100], [100, 200], [200, 300], [300, 40]]) })
        // 100 W to 200 W: a mean of 150 W is 75 %, green, though its right end is at FTP.
        expectColour(picture, 50, 320, green)
        expectColour(picture, 95, 320, green)
        // 200 W to 300 W: 125 %, purple; 300 W to 40 W: 85 %, yellow.
        expectColour(picture, 150, 320, purple)
        expectColour(picture, 250, 320, yellow)
        // The ramp's top: 150 W at 50 s (y 180), 250 W at 150 s (y 80); flat, no shading.
        expectColour(picture, 50, 184, green)
        expectColour(picture, 50, 176, white)
        expectColour(picture, 150, 84, purple)
        expectColour(picture, 150, 76, white)
        // 170 W at 250 s (y 160), falling.
        expectColour(picture, 250, 164, yellow)
        expectColour(picture, 250, 156, white)
    }

    // Steps come as the library draws them, each its start and its end, the next step's start at
    // the same moment; a run of steps in one zone is one block, shaded 30 % darker towards the
    // bottom from its tallest step, with a lit edge.
    function test_raisedBlocksPerRun() {
        // FTP 200 on 330 px: 100 W for 200 s, then 300 W: a blue block, then a purple one.
        const picture = chart({ width: 300, height: 330, workoutDurationSeconds: 300, maxPowerWatts: 300, ftp: 200,
                                raised: true, ftpLineColor: "transparent",
                                powerSamples: samples([[0, 100], [200, 100], [200, 300], [300, 300]]) })
        // The blue block: top at 230 (100 W), its 2 px edge lit, then shaded over 100 px.
        expectColour(picture, 50, 231, lit(blue))
        expectColour(picture, 150, 231, lit(blue))
        expectColour(picture, 50, 228, white)
        expectColour(picture, 50, 280, darker(blue, 0.3 * 50.5 / 100), 4)
        expectColour(picture, 50, 329, darker(blue, 0.3 * 99.5 / 100), 4)
        // The purple block: a clean vertical jump at 200 s to its top at 30 (300 W).
        expectColour(picture, 250, 31, lit(purple))
        expectColour(picture, 250, 28, white)
        expectColour(picture, 198, 100, white)
        expectColour(picture, 250, 180, darker(purple, 0.3 * 150.5 / 300), 4)
        expectColour(picture, 250, 329, darker(purple, 0.3 * 299.5 / 300), 4)
    }

    // Steps of one zone at different heights are one block: the shade is measured from the
    // run's tallest step, so at one height both steps have one colour. Its edge breaks at a
    // riser instead of running down the block's side.
    function test_raisedRunSharesItsShadeAndBreaksItsEdge() {
        // FTP 200: 60 W and 100 W are both blue (30 % and 50 %).
        const picture = chart({ width: 300, height: 330, workoutDurationSeconds: 300, maxPowerWatts: 300, ftp: 200,
                                raised: true, ftpLineColor: "transparent",
                                powerSamples: samples([[0, 60], [100, 60], [100, 100], [200, 100], [200, 60],
                                                       [300, 60]]) })
        // The block's top is the 100 W step at 230: at 300 px both steps are 70 % down it.
        const low = picture.rgb(50, 300)
        expectColour(picture, 150, 300, low, 1)
        expectColour(picture, 150, 300, darker(blue, 0.3 * 70.5 / 100), 4)
        // Edges along each step's top.
        expectColour(picture, 50, 271, lit(blue))
        expectColour(picture, 150, 231, lit(blue))
        expectColour(picture, 250, 271, lit(blue))
        // A 40 px riser at 100 s and at 200 s: the lower step's side is paper, the taller
        // step's side its fill, no edge on either.
        expectColour(picture, 99, 250, white)
        expectColour(picture, 200, 250, white)
        verify(!near(picture.rgb(100, 250), lit(blue), 8), String(picture.rgb(100, 250)))
        verify(!near(picture.rgb(199, 250), lit(blue), 8), String(picture.rgb(199, 250)))
    }

    // A ramp, as the library draws it by its two ends, rises across its stretch in the raised
    // look too, each part of it in its own zone's block: a ramp test's climb to 300 W reads as
    // one, not as a step at the ramp's first watts.
    function test_raisedRampRisesThroughItsZones() {
        // FTP 200 on 330 px: 80 W for 100 s, then a ramp from 100 W to 300 W over 200 s, a watt
        // a second. Its zones change at 110, 150, 180, 210 and 242 W, so at 110, 150, 180, 210
        // and 242 s, each block shaded from its own top.
        const picture = chart({ width: 300, height: 330, workoutDurationSeconds: 300, maxPowerWatts: 300, ftp: 200,
                                raised: true, ftpLineColor: "transparent",
                                powerSamples: samples([[0, 80], [100, 80], [100, 100], [300, 300]]) })
        const shaded = (colour, y, top) => darker(colour, 0.3 * (y + 0.5 - top) / (330 - top))
        // The steady start and the ramp's first ten watts: blue, shaded from the ramp's 110 W.
        expectColour(picture, 50, 251, lit(blue))
        expectColour(picture, 50, 247, white)
        expectColour(picture, 50, 300, shaded(blue, 300, 220), 4)
        // Green from 110 s to 150 s, orange from 180 s to 210 s, purple from 242 s on.
        expectColour(picture, 130, 300, shaded(green, 300, 180), 4)
        expectColour(picture, 195, 250, shaded(orange, 250, 120), 4)
        expectColour(picture, 270, 200, shaded(purple, 200, 30), 4)
        // The top follows the ramp, a watt a pixel, its edge along it.
        expectColour(picture, 195, 135, lit(orange))
        expectColour(picture, 195, 131, white)
        expectColour(picture, 270, 60, lit(purple))
        expectColour(picture, 270, 56, white)
        expectColour(picture, 130, 195, white)
    }

    // The dashed line at FTP, 4 px on and 4 off from the left edge, over the profile, at the
    // height the scale gives: a width of 1 after the flat look, the edge's after the raised.
    function test_ftpLine_data() {
        return [
            // A scale top of 330 W: the line at 200/330 of the height, 130 px from the top.
            { tag: "flat, peak above FTP", max: 300, ftp: 200, height: 330, y: 130, raised: false, width: 1 },
            // 150 W peak under a 250 W FTP: 275 W at the top, the line at 1/1.1 of the height.
            { tag: "flat, FTP above the peak", max: 150, ftp: 250, height: 275, y: 25, raised: false, width: 1 },
            { tag: "raised, edge 4", max: 300, ftp: 200, height: 330, y: 130, raised: true, edge: 4, width: 4 },
            { tag: "raised, edge 0 draws 1", max: 300, ftp: 200, height: 330, y: 130, raised: true, edge: 0, width: 1 },
            { tag: "raised, edge -3 draws 1", max: 300, ftp: 200, height: 330, y: 130, raised: true, edge: -3, width: 1 }
        ]
    }
    function test_ftpLine(data) {
        const properties = { width: 300, height: data.height, workoutDurationSeconds: 300, maxPowerWatts: data.max,
                             ftp: data.ftp, raised: data.raised, ftpLineColor: "black",
                             powerSamples: samples([[0, 20], [300, 20]]) }
        if (data.edge !== undefined)
            properties.edgeWidth = data.edge
        expectFtpLine(chart(properties), data.y, data.width)
        // The line lies over the profile's block: a dash shows on a profile at the FTP's height.
        const since = paints
        graph.powerSamples = samples([[0, data.ftp + 20], [300, data.ftp + 20]])
        const over = painted(since)
        const sum = (x, y) => over.rgb(x, y).reduce((a, b) => a + b, 0)
        verify(sum(1, data.y) < sum(5, data.y) - 100, over.rgb(1, data.y) + " against " + over.rgb(5, data.y))
    }

    // A graph whose inputs change while it has no size (a layout that gives it none for a
    // while) draws its next chart from that chart's own inputs: the line is as wide and its
    // dashes as long as they are for a graph that never lost its size.
    function test_chartAfterNoSize_data() {
        return [
            { tag: "raised, edge 0, after no size", noSize: true, raised: true, edge: 0 },
            { tag: "flat, after no size", noSize: true, raised: false, edge: 2 },
            { tag: "raised, edge 0, size kept", noSize: false, raised: true, edge: 0 },
            { tag: "flat, size kept", noSize: false, raised: false, edge: 2 }
        ]
    }
    function test_chartAfterNoSize(data) {
        // Before: the raised look with a 4 px edge, and so a 4 px FTP line.
        expectFtpLine(chart({ width: 300, height: 330, workoutDurationSeconds: 300, maxPowerWatts: 300, ftp: 200,
                              raised: true, edgeWidth: 4, powerSamples: samples([[0, 20], [300, 20]]) }), 130, 4)
        graph.powerSamples = []
        if (data.noSize) {
            graph.width = 0
            graph.height = 0
            // A frame while the graph has no size, which paints the emptied inputs there.
            grabImage(paper)
        }
        // A 1 px line at 130 px, as the flat look and an edge under 1 px draw it.
        expectFtpLine(chart({ width: 300, height: 330, raised: data.raised, edgeWidth: data.edge,
                              powerSamples: samples([[0, 20], [300, 20]]) }), 130, 1)
    }

    // Unusable inputs paint nothing, and clear a chart drawn before.
    function test_emptyChart_data() {
        return [
            { tag: "no samples", change: { powerSamples: [] } },
            { tag: "one sample", change: { powerSamples: [{ "t": 0, "p": 200 }] } },
            { tag: "no samples at all", change: { powerSamples: undefined } },
            { tag: "zero duration", change: { workoutDurationSeconds: 0 } },
            { tag: "negative duration", change: { workoutDurationSeconds: -5 } },
            // Neither profile nor line, whatever the samples.
            { tag: "no FTP", change: { ftp: 0 } },
            { tag: "no FTP, raised", change: { ftp: 0, raised: true } }
        ]
    }
    function test_emptyChart(data) {
        const first = chart({ width: 200, height: 220, workoutDurationSeconds: 200, maxPowerWatts: 200, ftp: 200,
                              powerSamples: samples([[0, 150], [100, 250], [200, 150]]) })
        // 150 W to 250 W: a mean of 200 W, FTP, orange.
        expectColour(first, 50, 200, orange)
        const since = paints
        for (const key in data.change)
            graph[key] = data.change[key]
        expectBlank(painted(since))
    }

    // A new size paints the chart anew at that size.
    function test_resizeRepaints() {
        const before = chart({ width: 200, height: 165, workoutDurationSeconds: 100, maxPowerWatts: 150, ftp: 150,
                               ftpLineColor: "transparent", powerSamples: samples([[0, 60], [100, 60]]) })
        expectColour(before, 190, 160, blue)
        expectColour(before, 210, 160, white)
        const since = paints
        graph.width = 400
        graph.height = 330
        const after = painted(since)
        // 60 W of a 165 W top on 330 px: the top at 210.
        expectColour(after, 390, 325, blue)
        expectColour(after, 390, 214, blue)
        expectColour(after, 390, 206, white)
    }
}
