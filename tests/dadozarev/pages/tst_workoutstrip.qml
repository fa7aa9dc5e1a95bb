import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "WorkoutStrip"
    // Shown: the parts' visibility is part of what is checked.
    visible: true

    Item {
        id: holder
        width: 1000
        height: 300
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
    }

    // A strip of 600 x 120 px at scale 1: labels of 17 px, a top band of 32 px, a chart of
    // 84 px below it.
    function strip(intervals, ftp, properties) {
        const initial = { "width": 600, "height": 120 }
        if (intervals)
            initial.workoutPlayer = RideScene.workoutPlayer(holder, intervals, ftp)
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("WorkoutStrip.qml"), holder, initial)
        verify(item)
        made.push(item)
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function play(item, seconds) {
        RideScene.playWorkout(item.workoutPlayer, seconds)
    }

    function test_geometry() {
        const item = strip([{ "seconds": 600, "watts": 200 }], 200)
        compare(item.labelPx, 17)
        compare(item.topBand, 32)
        const chart = part(item, "chart")
        compare(chart.y, 32)
        compare(chart.height, 84)
        compare(part(item, "bars").width, 600)
        compare(item.pxPerSecond, 1)
        // A larger scale and the paint's label scale: every size grows.
        item.guiScale = 2
        compare(item.labelPx, 34)
        compare(item.topBand, 65)
        compare(chart.height, 120 - 65 - 8)
        // A strip lower than its label band keeps a chart of no height, never a negative one.
        item.height = 40
        compare(chart.height, 0)
    }

    // The current interval in words: target, share of the FTP (of the mean on a ramp) and time
    // left; a free ride, and no share at an FTP of 0.
    function test_currentLabel_data() {
        return [
            { tag: "steady", intervals: [{ "seconds": 300, "watts": 260 }, { "seconds": 120, "watts": 150 }],
              ftp: 277, at: 48, text: "260 W  ·  94% FTP  ·  4:12 left" },
            { tag: "ramp up", intervals: [{ "seconds": 90, "watts": 100, "endWatts": 200 }, { "seconds": 60, "watts": 150 }],
              ftp: 277, at: 10, text: "100–200 W  ·  54% FTP  ·  1:20 left" },
            { tag: "ramp down", intervals: [{ "seconds": 90, "watts": 250, "endWatts": 150 }], ftp: 200, at: 0,
              text: "250–150 W  ·  100% FTP  ·  1:30 left" },
            { tag: "free ride", intervals: [{ "seconds": 600, "slope": 2 }, { "seconds": 60, "watts": 150 }], ftp: 200,
              at: 5, text: "Free ride  ·  9:55 left" },
            { tag: "FTP 0", intervals: [{ "seconds": 300, "watts": 260 }], ftp: 0, at: 48, text: "260 W  ·  4:12 left" },
            { tag: "an hour and more", intervals: [{ "seconds": 4600, "watts": 180 }], ftp: 200, at: 100,
              text: "180 W  ·  90% FTP  ·  75:00 left" }
        ]
    }
    function test_currentLabel(data) {
        const item = strip(data.intervals, data.ftp)
        play(item, data.at)
        const label = part(item, "currentLabel")
        verify(label.visible)
        compare(label.text, data.text)
        compare(label.font.bold, true)
        compare(label.font.pixelSize, 17)
        compare(label.y, Math.round((32 - label.height) / 2))
    }

    function test_textForms() {
        const item = strip(null, 0)
        compare(item.mmss(252), "4:12")
        compare(item.mmss(5), "0:05")
        compare(item.mmss(4500), "75:00")
        // A time already past the interval's end.
        compare(item.mmss(-3), "0:00")
        compare(item.durationText(120), "2 min")
        compare(item.durationText(0), "0 min")
        compare(item.durationText(90), "1:30")
        compare(item.durationText(3600), "60 min")
    }

    // The current label stands over its bar, clear of the FTP label and inside the right edge.
    function test_currentLabelClamped_data() {
        return [
            { tag: "near the start", at: 10, x: function(label) { return 110 } },
            { tag: "in the middle", at: 200, x: function(label) { return 180 + 10 } },
            { tag: "near the right end", at: 590, x: function(label) { return 600 - label.width - 6 } }
        ]
    }
    function test_currentLabelClamped(data) {
        const item = strip([{ "seconds": 180, "watts": 150 }, { "seconds": 400, "watts": 200 },
                            { "seconds": 20, "watts": 300 }], 250)
        play(item, data.at)
        const label = part(item, "currentLabel")
        compare(label.x, data.x(label))
    }

    // The next interval where there is room: its length and target, or free ride. The strip
    // is 1200 px wide here: 2 px a second.
    function test_nextLabel_data() {
        return [
            { tag: "steady", intervals: [{ "seconds": 240, "watts": 200 }, { "seconds": 120, "watts": 150 },
                                         { "seconds": 240, "watts": 100 }],
              ftp: 277, text: "Next: 2 min at 150 W (54%)", visible: true },
            { tag: "ramp", intervals: [{ "seconds": 240, "watts": 200 }, { "seconds": 90, "watts": 100, "endWatts": 200 },
                                       { "seconds": 270, "watts": 100 }],
              ftp: 277, text: "Next: 1:30 at 100–200 W (54%)", visible: true },
            { tag: "free ride", intervals: [{ "seconds": 240, "watts": 200 }, { "seconds": 60, "slope": 1 },
                                            { "seconds": 300, "watts": 100 }],
              ftp: 200, text: "Next: 1 min free ride", visible: true },
            { tag: "an hour", intervals: [{ "seconds": 240, "watts": 200 }, { "seconds": 3600, "watts": 150 }],
              ftp: 200, text: "Next: 60 min at 150 W (75%)", visible: false },
            { tag: "FTP 0", intervals: [{ "seconds": 240, "watts": 200 }, { "seconds": 120, "watts": 150 },
                                        { "seconds": 240, "watts": 100 }],
              ftp: 0, text: "Next: 2 min at 150 W", visible: true },
            { tag: "too close to the current label", intervals: [{ "seconds": 20, "watts": 200 },
                                                                 { "seconds": 120, "watts": 150 },
                                                                 { "seconds": 460, "watts": 100 }],
              ftp: 200, text: "Next: 2 min at 150 W (75%)", visible: false },
            { tag: "no room before the right edge", intervals: [{ "seconds": 560, "watts": 200 },
                                                                { "seconds": 40, "watts": 150 }],
              ftp: 200, text: "Next: 0:40 at 150 W (75%)", visible: false },
            { tag: "the last interval", intervals: [{ "seconds": 600, "watts": 200 }], ftp: 200, text: "",
              visible: false }
        ]
    }
    function test_nextLabel(data) {
        const item = strip(data.intervals, data.ftp, { "width": 1200 })
        play(item, 1)
        const label = part(item, "nextLabel")
        const current = part(item, "currentLabel")
        compare(label.text, data.text)
        compare(label.visible, data.visible)
        const startX = data.intervals[0].seconds * item.pxPerSecond
        if (data.visible) {
            compare(label.x, startX + 8)
            verify(startX > current.x + current.width + 20)
            verify(startX + label.width < 1200)
            compare(label.font.bold, false)
        }
    }

    // After the end both labels go and the now line stands at the right end.
    function test_afterTheEnd() {
        const item = strip([{ "seconds": 300, "watts": 200 }, { "seconds": 300, "watts": 150 }], 200)
        play(item, 700)
        compare(item.workoutPlayer.currentIntervalNr, 2)
        compare(item.now, 600)
        verify(!part(item, "currentLabel").visible)
        verify(!part(item, "nextLabel").visible)
        const nowLine = part(item, "nowLine")
        compare(nowLine.x, 600 - nowLine.width / 2)
        compare(part(item, "nowLineDark").x, nowLine.x)
    }

    // Without a player: nothing to say, the FTP label at 0 and the lines at the left and top.
    function test_noPlayer() {
        const item = strip(null, 0)
        compare(item.total, 0)
        compare(item.now, 0)
        compare(item.current, -1)
        verify(!part(item, "currentLabel").visible)
        verify(!part(item, "nextLabel").visible)
        compare(part(item, "ftpLabel").text, "FTP 0 W")
        compare(part(item, "nowLine").x, -part(item, "nowLine").width / 2)
        compare(part(item, "bars").yForFtp, 0)
    }

    // The multiplier raises the targets; the FTP label and line stay at the rider's FTP.
    function test_ftpMultiplier() {
        const item = strip([{ "seconds": 300, "watts": 1.0, "relative": true }, { "seconds": 300, "watts": 0.5, "relative": true }], 200)
        play(item, 10)
        const bars = part(item, "bars")
        const ftpLine = bars.yForFtp
        fuzzyCompare(ftpLine, bars.yForWatts(200), 1e-9)
        item.workoutPlayer.setFtpMultiplier(1.1)
        compare(part(item, "currentLabel").text, "220 W  ·  110% FTP  ·  4:50 left")
        compare(part(item, "ftpLabel").text, "FTP 200 W")
        fuzzyCompare(bars.yForFtp, bars.yForWatts(200), 1e-9)
    }

    // A workout that never passes the FTP: the scale's top is 1.1 x FTP.
    function test_ftpLineBelowTheTop() {
        const item = strip([{ "seconds": 300, "watts": 150 }, { "seconds": 300, "watts": 180 }], 200)
        const bars = part(item, "bars")
        fuzzyCompare(bars.yForFtp, 84 / 11, 1e-6)
        const label = part(item, "ftpLabel")
        compare(label.x, 6)
        compare(label.y, Math.max(0, 32 + bars.yForFtp - label.height - 2))
        const light = part(item, "ftpLineLight").data[0]
        compare(light.startY, bars.yForFtp)
        compare(light.pathElements[0].x, 600)
        compare(part(item, "ftpLineDark").data[0].startY, bars.yForFtp - 0.5)
    }

    // Over the video the bars are a little more opaque than the lines, marker and labels.
    function test_opacities_data() {
        return [
            { tag: "over the video", overlay: 0.65, block: 0.85 },
            { tag: "docked", overlay: 1, block: 1 }
        ]
    }
    function test_opacities(data) {
        const item = strip([{ "seconds": 300, "watts": 200 }, { "seconds": 300, "watts": 150 }], 200,
                           { "overlayOpacity": data.overlay, "blockOpacity": data.block })
        play(item, 10)
        for (const name of ["ftpLineLight", "ftpLineDark", "nowLine", "nowLineDark", "nowMarker", "ftpLabel",
                            "currentLabel", "nextLabel"])
            compare(part(item, name).opacity, data.overlay, name)
        compare(part(item, "bars").opacity, data.block)
        // The power trace draws at full opacity.
        compare(part(item, "traceLine").opacity, 1)
    }

    // The paint's looks: a transparent strong line hides the light FTP line and whitens the now line.
    function test_paint() {
        const paint = PageHarness.createPage(PageHarness.document("ProfilePaint.qml"), null,
                                             { "hudTheme": null, "overVideo": false })
        made.push(paint)
        const item = strip([{ "seconds": 300, "watts": 200 }], 200, { "paint": paint })
        verify(!part(item, "ftpLineLight").visible)
        verify(part(item, "ftpLineDark").visible)
        verify(Qt.colorEqual(part(item, "nowLine").color, "white"))
        verify(Qt.colorEqual(part(item, "nowLineDark").color, "dimgray"))
        compare(part(item, "ftpLabel").style, Text.Normal)
        compare(part(item, "ftpLabel").font.family, "Roboto")
        paint.overVideo = true
        verify(part(item, "ftpLineLight").visible)
        verify(Qt.colorEqual(part(item, "nowLine").color, "#F2F2F2"))
        compare(part(item, "ftpLabel").style, Text.Outline)
        // Without a paint: outlined, the default face.
        const plain = strip([{ "seconds": 300, "watts": 200 }], 200)
        compare(part(plain, "ftpLabel").style, Text.Outline)
        verify(Qt.colorEqual(part(plain, "nowLine").color, "#F2F2F2"))
    }

    // At half width every x halves; the label sizes stay.
    function test_halfWidth() {
        const item = strip([{ "seconds": 300, "watts": 200 }, { "seconds": 300, "watts": 150 }], 200)
        play(item, 150)
        const nowLine = part(item, "nowLine")
        compare(nowLine.x + nowLine.width / 2, 150)
        const marker = part(item, "nowMarker")
        compare(marker.data[0].pathElements[1].x, 150)
        item.width = 300
        compare(nowLine.x + nowLine.width / 2, 75)
        compare(marker.data[0].pathElements[1].x, 75)
        compare(item.labelPx, 17)
        compare(part(item, "bars").width, 300)
    }

    // The player arrives after the strip: the figures read through the revision show at once.
    function test_playerAssignedLater() {
        const item = strip(null, 0)
        compare(item.total, 0)
        item.workoutPlayer = RideScene.workoutPlayer(holder, [{ "seconds": 300, "watts": 200 },
                                                              { "seconds": 300, "watts": 150 }], 200)
        compare(item.total, 600)
        compare(item.pxPerSecond, 1)
        play(item, 10)
        compare(part(item, "currentLabel").text, "200 W  ·  100% FTP  ·  4:50 left")
    }
}
