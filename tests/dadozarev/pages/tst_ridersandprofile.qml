import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "RidersAndProfileItem"
    // Shown: the parts' visibility is part of what is checked.
    visible: true

    Item {
        id: holder
        width: 700
        height: 200
    }

    Component {
        id: metricsMaker
        ActivityMetrics {}
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
        RideScene.setImperial(false)
    }

    // A profile whose chart is 600 x 100 px: over the video it sits 8 px inside its frame.
    function profile(ride, properties) {
        const metrics = metricsMaker.createObject(holder)
        const initial = { "ride": ride, "activityMetrics": metrics, "width": 616, "height": 116 }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("RidersAndProfileItem.qml"), holder, initial)
        verify(item)
        made.push(item, metrics)
        return item
    }
    function ride(points, start, end) {
        return RideScene.ride(holder, points, start, end)
    }
    function chartOf(item) {
        const chart = findChild(item, item.moving ? "zoomedProfileChart" : "profileChart")
        verify(chart)
        return chart
    }
    function rider(item) {
        return findChild(item, "riderMarker")
    }
    // The delegates of one kind, in the order of their x (or y).
    function delegates(item, name) {
        const list = []
        const children = chartOf(item).children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === name)
                list.push(children[i])
        }
        return list
    }
    function distanceLabels(item) {
        return delegates(item, "distanceLine").sort((a, b) => a.pos.x - b.pos.x)
    }
    function distanceTexts(item) {
        return distanceLabels(item).map(line => findChild(line, "distanceLabel").text)
    }
    function altitudeLines(item) {
        return delegates(item, "altitudeLine").sort((a, b) => b.yPos - a.yPos)
    }
    function competitorPins(item) {
        return delegates(item, "competitorMarker")
    }
    function at(item, distance, altitude) {
        item.activityMetrics.setElevation(altitude === undefined ? 150 : altitude)
        item.activityMetrics.setDistanceOnTrack(distance)
    }

    // The zoomed window travels with the rider 200 m from its left edge and stops at the
    // course's ends; a short course shows whole.
    function test_zoomedWindow_data() {
        const tenKilometres = [[0, 100], [10000, 200]]
        return [
            { tag: "near the start", points: tenKilometres, start: 0, end: 10000, at: 50, x: 0.05,
              texts: [" 0.00 km ", " 0.20 km ", " 0.40 km ", " 0.60 km ", " 0.80 km "] },
            { tag: "in the middle", points: tenKilometres, start: 0, end: 10000, at: 5000, x: 0.2,
              texts: [" 4.80 km ", " 5.00 km ", " 5.20 km ", " 5.40 km ", " 5.60 km "] },
            { tag: "near the end", points: tenKilometres, start: 0, end: 10000, at: 9900, x: 0.9,
              texts: [" 9.00 km ", " 9.20 km ", " 9.40 km ", " 9.60 km ", " 9.80 km "] },
            { tag: "a course starting later", points: [[0, 100], [20000, 300]], start: 12000, end: 20000, at: 12100,
              x: 0.1, texts: [" 0.00 km ", " 0.20 km ", " 0.40 km ", " 0.60 km ", " 0.80 km "] },
            { tag: "a short course", points: [[0, 100], [600, 110]], start: 0, end: 600, at: 300, x: 0.5,
              texts: [" 0.00 km ", " 0.20 km ", " 0.40 km "], step: 200 }
        ]
    }
    function test_zoomedWindow(data) {
        const item = profile(ride(data.points, data.start, data.end), { "moving": true })
        at(item, data.at)
        const chart = chartOf(item)
        compare(chart.width, 600)
        compare(chart.height, 100)
        // Only the zoomed chart renders through a multisampled layer.
        verify(chart.layer.enabled)
        compare(chart.layer.samples, 4)
        fuzzyCompare(rider(item).pinPointX, data.x * 600, 1e-3)
        compare(distanceTexts(item), data.texts)
        // Lines every 200 m of the window, from its left edge.
        const labels = distanceLabels(item)
        for (let i = 0; i < labels.length; ++i) {
            fuzzyCompare(labels[i].pos.x, labels[0].pos.x + i * (data.step || 120), 1e-2)
            // Never moved left of its line, even where it is cut by the right edge.
            const label = findChild(labels[i], "distanceLabel")
            fuzzyCompare(label.x, labels[i].pos.x + 5, 1e-6)
        }
    }

    function test_zoomedFullWidthHalvesTheSpacing() {
        const item = profile(ride([[0, 100], [10000, 200]], 0, 10000), { "moving": true, "fullWidth": true })
        at(item, 5000)
        const texts = distanceTexts(item)
        compare(texts.length, 10)
        compare(texts[0], " 4.80 km ")
        compare(texts[1], " 4.90 km ")
        compare(texts[9], " 5.70 km ")
    }

    // An imperial rider: half a mile, a tenth of a mile ahead, labels in miles and feet.
    function test_imperial() {
        RideScene.setImperial(true)
        const item = profile(ride([[0, 100], [10000, 200]], 0, 10000), { "moving": true })
        at(item, 5000)
        fuzzyCompare(rider(item).pinPointX, 160.9344 / 804.672 * 600, 1e-3)
        compare(distanceTexts(item), [" 3.00 mi ", " 3.10 mi ", " 3.20 mi ", " 3.30 mi ", " 3.40 mi ", " 3.50 mi "])
        const labels = distanceLabels(item)
        fuzzyCompare(labels[1].pos.x - labels[0].pos.x, 0.1 * 600 / 0.5, 1e-2)
        const altitudes = altitudeLines(item)
        verify(altitudes.length > 0)
        for (const line of altitudes)
            verify(/^-?\d+ ft $/.test(line.text), line.text)
    }

    // The whole route: a spacing of at least a sixth of the course (a twelfth at full width),
    // counted from the course's start; a label that would pass the right edge hangs left.
    function test_wholeRouteDistanceLabels_data() {
        return [
            { tag: "25.3 km, half width", length: 25300, full: false,
              texts: [" 0.00 km ", " 5.00 km ", "10.00 km ", "15.00 km ", "20.00 km ", "25.00 km "] },
            { tag: "25 km exactly", length: 25000, full: false,
              texts: [" 0.00 km ", " 5.00 km ", "10.00 km ", "15.00 km ", "20.00 km "] },
            { tag: "100 km, half width", length: 100000, full: false,
              texts: [" 0.00 km ", "20.00 km ", "40.00 km ", "60.00 km ", "80.00 km "] },
            { tag: "100 km, full width", length: 100000, full: true,
              texts: [" 0.00 km ", "10.00 km ", "20.00 km ", "30.00 km ", "40.00 km ", "50.00 km ", "60.00 km ",
                      "70.00 km ", "80.00 km ", "90.00 km "] },
            { tag: "400 km, half width", length: 400000, full: false,
              texts: [" 0.00 km ", "50.00 km ", "100.00 km ", "150.00 km ", "200.00 km ", "250.00 km ", "300.00 km ",
                      "350.00 km "] },
            { tag: "400 km, full width", length: 400000, full: true,
              texts: [" 0.00 km ", "50.00 km ", "100.00 km ", "150.00 km ", "200.00 km ", "250.00 km ", "300.00 km ",
                      "350.00 km "] }
        ]
    }
    function test_wholeRouteDistanceLabels(data) {
        const item = profile(ride([[0, 100], [data.length, 300]], 0, data.length), { "fullWidth": data.full })
        compare(distanceTexts(item), data.texts)
        const labels = distanceLabels(item)
        for (const line of labels) {
            const label = findChild(line, "distanceLabel")
            if (line.pos.x + 5 + label.width <= 600)
                compare(label.x, line.pos.x + 5)
            else
                compare(label.x, Math.max(0, line.pos.x - label.width - 5))
        }
        if (data.length === 25300) {
            // The 25 km line lies about 1.2 % of the width from the edge: its label hangs left.
            const last = labels[labels.length - 1]
            fuzzyCompare(last.pos.x, 25000 / 25300 * 600, 1e-2)
            const label = findChild(last, "distanceLabel")
            verify(label.width > 10)
            fuzzyCompare(label.x, last.pos.x - label.width - 5, 1e-6)
        }
    }

    // The rider at the course's ends stands on the chart's edges, and so does the pin's tip.
    function test_wholeRouteRiderAtTheEnds() {
        const item = profile(ride([[0, 100], [8000, 300]], 1000, 7000))
        verify(!chartOf(item).layer.enabled)
        at(item, 1000, 125)
        compare(rider(item).pinPointX, 0)
        compare(rider(item).x, -rider(item).width / 2)
        at(item, 7000, 275)
        fuzzyCompare(rider(item).pinPointX, 600, 1e-3)
    }

    // The altitude window, its spacing and the labels at the chart's edges.
    function test_altitudeLabels_data() {
        return [
            { tag: "sea level", points: [[0, 0], [1000, 10]], lines: [0, 5, 10, 15], onChart: [true, true, true, true],
              texts: ["0 m ", "5 m ", "10 m ", "15 m "], firstY: 100 - 0.0375 * 100, pulled: false },
            { tag: "a floor on a line", points: [[0, 1001], [1000, 1100]], lines: [1000, 1025, 1050, 1075],
              onChart: [true, true, true, true], texts: ["1000 m ", "1025 m ", "1050 m ", "1075 m "], firstY: 100,
              pulled: true },
            { tag: "a first line below the floor", points: [[0, 1048], [1000, 1120]], lines: [1040, 1060, 1080, 1100],
              onChart: [false, true, true, true], texts: ["1040 m ", "1060 m ", "1080 m ", "1100 m "],
              firstY: 100 + 7 / 73 * 75, pulled: false }
        ]
    }
    function test_altitudeLabels(data) {
        const item = profile(ride(data.points, 0, 1000))
        const lines = altitudeLines(item)
        compare(lines.map(line => line.text), data.texts)
        compare(lines.map(line => line.onChart), data.onChart)
        fuzzyCompare(lines[0].yPos, data.firstY, 1e-3)
        for (let i = 0; i < lines.length; ++i) {
            const left = findChild(lines[i], "altitudeLabelLeft")
            const right = findChild(lines[i], "altitudeLabelRight")
            compare(left.visible, data.onChart[i])
            compare(right.visible, data.onChart[i])
            compare(left.text, data.texts[i])
            compare(left.x, 5)
            compare(right.x, 600 - right.width - 5)
            if (i === 0 && data.pulled) {
                // Pulled up until its bottom touches the chart's edge.
                compare(left.y, 100 - left.height)
            } else if (data.onChart[i]) {
                // Its baseline 2 px above the line.
                fuzzyCompare(left.y + left.baselineOffset, lines[i].yPos - 2, 1e-3)
                compare(right.y, left.y)
            }
        }
    }

    // A flat stretch: the window reaches 20 m above the floor, 1 m below the road.
    function test_flatStretch() {
        const item = profile(ride([[0, 100], [1000, 100]], 0, 1000))
        at(item, 500, 100)
        fuzzyCompare(rider(item).pinPointY, 100 - 0.0375 * 100, 1e-3)
        compare(altitudeLines(item).map(line => line.text), ["95 m ", "100 m ", "105 m ", "110 m ", "115 m "])
    }

    // Nothing to show without a route: no labels, the rider's pin at the bottom left.
    function test_noRoute() {
        const item = PageHarness.createPage(PageHarness.document("RidersAndProfileItem.qml"), holder,
                                            { "width": 616, "height": 116 })
        made.push(item)
        compare(distanceLabels(item).length, 0)
        compare(altitudeLines(item).length, 0)
        compare(competitorPins(item).length, 0)
        compare(rider(item).pinPointX, 0)
        compare(rider(item).pinPointY, 100)
        // The rider's pin on the profile: a quarter of the chart high.
        compare(rider(item).height, 25)
        fuzzyCompare(rider(item).width, 25 / 1.67, 1e-9)
    }

    // Further along draws over: at the same distance the competitor draws over the rider.
    function test_pinOrderByDistance() {
        const route = ride([[0, 100], [10000, 200]], 0, 10000)
        const race = RideScene.competitors(holder)
        const item = profile(route, { "raceCompetitors": race })
        at(item, 5000, 150)
        RideScene.placeCompetitor(race, 1, 1, "red", 5000, 150)
        RideScene.placeCompetitor(race, 2, 2, "blue", 5001, 150)
        RideScene.placeCompetitor(race, 3, 2, "green", 4999, 150)
        const pins = competitorPins(item)
        compare(pins.length, 3)
        const me = rider(item)
        const byColour = {}
        for (const pin of pins)
            byColour[pin.fillColor.toString()] = pin
        const same = byColour[Qt.color("red").toString()]
        compare(same.z, me.z)
        // A later sibling at equal depth draws over.
        const children = chartOf(item).children
        let sameAt = -1
        let meAt = -1
        for (let i = 0; i < children.length; ++i) {
            if (children[i] === same)
                sameAt = i
            if (children[i] === me)
                meAt = i
        }
        verify(sameAt > meAt)
        verify(byColour[Qt.color("blue").toString()].z > me.z)
        verify(byColour[Qt.color("green").toString()].z < me.z)
        // The competitor's pin is a fifth of the chart high.
        compare(same.height, 20)
    }

    // The zoomed chart hides a pin more than 20 px beside it; the whole route shows every pin.
    function test_cullMargins_data() {
        // Window 4800 to 5800 m on 600 px: 1 px is 5/3 m.
        return [
            { tag: "zoomed, 19.5 px left", moving: true, x: -19.5, visible: true },
            { tag: "zoomed, 20.5 px left", moving: true, x: -20.5, visible: false },
            { tag: "zoomed, 25 px left", moving: true, x: -25, visible: false },
            { tag: "zoomed, 19.5 px right", moving: true, x: 619.5, visible: true },
            { tag: "zoomed, 20.5 px right", moving: true, x: 620.5, visible: false },
            { tag: "whole route, at the start", moving: false, x: 0, visible: true },
            { tag: "whole route, at the end", moving: false, x: 600, visible: true }
        ]
    }
    function test_cullMargins(data) {
        const race = RideScene.competitors(holder)
        const item = profile(ride([[0, 100], [10000, 200]], 0, 10000), { "moving": data.moving,
                                                                         "raceCompetitors": race })
        at(item, 5000)
        const distance = data.moving ? 4800 + data.x * 1000 / 600 : data.x * 10000 / 600
        RideScene.placeCompetitor(race, 1, 1, "red", distance, 150)
        const pins = competitorPins(item)
        compare(pins.length, 1)
        fuzzyCompare(pins[0].pinPointX, data.x, 1e-2)
        compare(pins[0].visible, data.visible)
        // Left of the chart it lies beneath the silhouette.
        compare(pins[0].z < 0, data.x < 0)
    }

    // Recorded and coach pins are see-through; competitor outlines are always dark, the
    // rider's light over the video and as the theme says docked.
    function test_pinLooks_data() {
        return [
            { tag: "over the video", theme: "", overVideo: true, frame: 0.65, riderDark: false },
            { tag: "classic, docked", theme: "classic", overVideo: false, frame: 1, riderDark: true },
            { tag: "modern, docked", theme: "modern", overVideo: false, frame: 1, riderDark: false },
            { tag: "no theme, docked", theme: "", overVideo: false, frame: 1, riderDark: true }
        ]
    }
    function test_pinLooks(data) {
        const race = RideScene.competitors(holder)
        const theme = data.theme === "" ? null : RideScene.theme(holder, data.theme)
        const item = profile(ride([[0, 100], [10000, 200]], 0, 10000),
                             { "raceCompetitors": race, "hudTheme": theme, "overVideo": data.overVideo })
        at(item, 100)
        const types = { 1: 0.9, 2: 1, 3: 0.7, 4: 1 }
        for (const type in types)
            RideScene.placeCompetitor(race, Number(type), Number(type), "orange", 1000 * Number(type), 150)
        const pins = competitorPins(item).sort((a, b) => a.pinPointX - b.pinPointX)
        compare(pins.map(pin => pin.opacity), [0.9, 1, 0.7, 1])
        for (const pin of pins)
            verify(pin.outlineDark)
        compare(rider(item).outlineDark, data.riderDark)
        verify(Qt.colorEqual(rider(item).fillColor, "black"))
        compare(findChild(item, "profileFrame").opacity, data.frame)
    }

    // The face, size and outline of the labels come from the paint; gridlines too.
    function test_labelFaceAndLines_data() {
        return [
            { tag: "over the video", theme: "", overVideo: true, outline: Text.Outline, strong: true,
              family: "Roboto" },
            { tag: "classic, docked", theme: "classic", overVideo: false, outline: Text.Normal, strong: false,
              family: "Roboto" },
            { tag: "daylight, docked", theme: "daylight", overVideo: false, outline: Text.Normal, strong: true,
              family: "Roboto Mono" }
        ]
    }
    function test_labelFaceAndLines(data) {
        const theme = data.theme === "" ? null : RideScene.theme(holder, data.theme)
        const item = profile(ride([[0, 100], [10000, 200]], 0, 10000),
                             { "hudTheme": theme, "overVideo": data.overVideo, "guiScale": 0.75 })
        const line = distanceLabels(item)[1]
        const label = findChild(line, "distanceLabel")
        // 24 x 0.75.
        compare(label.font.pixelSize, 18)
        compare(label.font.family, data.family)
        compare(label.style, data.outline)
        verify(Qt.colorEqual(label.styleColor, "#353839"))
        compare(findChild(line, "distanceGridline").visible, data.strong)
        compare(findChild(line, "distanceGridline").width, 2)
        verify(findChild(line, "distanceMinorGridline").visible)
        compare(findChild(line, "distanceMinorGridline").width, 1)
        const altitude = altitudeLines(item)[1]
        compare(findChild(altitude, "altitudeGridline").visible, data.strong)
        compare(findChild(altitude, "altitudeMinorGridline").height, 1)
        compare(findChild(altitude, "altitudeMinorGridline").width, chartOf(item).width)
    }
}
