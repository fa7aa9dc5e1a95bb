import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "WorkoutStripTrace"
    // Shown: the parts' visibility is part of what is checked.
    visible: true

    Item {
        id: holder
        width: 2000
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

    // A strip over a workout of that many seconds (steady 200 W at an FTP of 200).
    function strip(seconds, width, properties) {
        const initial = { "width": width === undefined ? 600 : width, "height": 120 }
        if (seconds > 0)
            initial.workoutPlayer = RideScene.workoutPlayer(holder, [{ "seconds": seconds, "watts": 200 }], 200)
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("WorkoutStrip.qml"), holder, initial)
        verify(item)
        made.push(item)
        return item
    }
    function bars(item) {
        return findChild(item, "bars")
    }
    function line(item) {
        return findChild(item, "traceLine")
    }
    function feed(item, from, to, power) {
        for (let t = from; t <= to; ++t)
            item.trace.add(t, power)
    }
    function times(item) {
        return item.trace.buckets.map(bucket => bucket.t)
    }

    function test_bucketLength_data() {
        return [
            { tag: "an hour on 1200 px", seconds: 3600, width: 1200, bucket: 6 },
            { tag: "an hour on 600 px", seconds: 3600, width: 600, bucket: 12 },
            { tag: "ten minutes on 1920 px", seconds: 600, width: 1920, bucket: 1 },
            { tag: "zero width", seconds: 600, width: 0, bucket: 5 },
            { tag: "no workout", seconds: 0, width: 600, bucket: 5 }
        ]
    }
    function test_bucketLength(data) {
        compare(strip(data.seconds, data.width).trace.bucketSeconds, data.bucket)
    }

    // The sample that closes a bucket counts in it; the next bucket opens at that position.
    function test_bucketsFromTheStart() {
        const item = strip(3000)
        compare(item.trace.bucketSeconds, 10)
        feed(item, 0, 10, 100)
        compare(item.trace.buckets.length, 1)
        compare(item.trace.buckets[0].t, 5)
        compare(item.trace.buckets[0].p, 100)
        compare(item.trace.bucketStart, 10)
        compare(item.trace.count, 0)
        // One point: nothing to draw yet.
        compare(item.trace.points.length, 1)
        verify(!line(item).visible)
        feed(item, 11, 20, 300)
        compare(times(item), [5, 15])
        compare(item.trace.buckets[1].p, 300)
        compare(item.trace.points.length, 2)
        verify(line(item).visible)
        // x from the workout seconds, y on the bars' scale.
        compare(item.trace.points[1].x, 15 * item.pxPerSecond)
        compare(item.trace.points[1].y, bars(item).yForWatts(300))
    }

    // A strip made while the workout runs begins its line where it began recording.
    function test_firstSampleLater() {
        const item = strip(3000)
        feed(item, 100, 110, 150)
        compare(times(item), [105])
    }

    // Five-second buckets from 0: six samples, then five.
    function test_sampleCounts() {
        const item = strip(600, 0)
        compare(item.trace.bucketSeconds, 5)
        feed(item, 0, 10, 0)
        compare(times(item), [2.5, 7.5])
        // A zero width puts every point at x = 0.
        item.trace.rebuild()
        compare(item.trace.points.map(point => point.x), [0, 0])
    }

    function test_zeroLengthWorkout() {
        const item = strip(0)
        for (let i = 0; i < 20; ++i)
            item.trace.add(item.now, 180)
        compare(item.trace.buckets.length, 0)
        compare(item.trace.count, 20)
        verify(!line(item).visible)
    }

    // Standing still: every sample goes into the open bucket, closed with the mean of all.
    function test_standingStill() {
        const item = strip(3000)
        for (let i = 0; i < 7; ++i)
            item.trace.add(30, 100 + i)
        compare(item.trace.buckets.length, 0)
        item.trace.add(40, 200)
        compare(item.trace.buckets.length, 1)
        compare(item.trace.buckets[0].t, 35)
        compare(item.trace.buckets[0].p, (7 * 103 + 200) / 8)
    }

    function test_oneSecondBuckets() {
        const item = strip(600, 1920)
        compare(item.trace.bucketSeconds, 1)
        item.trace.add(0, 100)
        item.trace.add(0.5, 200)
        compare(item.trace.buckets.length, 0)
        item.trace.add(1.2, 300)
        compare(times(item), [0.6])
        compare(item.trace.buckets[0].p, 200)
    }

    // A skip forward: the next sample closes the bucket halfway to the new position.
    function test_skipForward() {
        const item = strip(3000)
        feed(item, 0, 3, 100)
        item.trace.add(63, 100)
        compare(times(item), [31.5])
        compare(item.trace.bucketStart, 63)
    }

    // Back below 1 s: a new run clears the history, the old line staying until the next rebuild.
    function test_restart() {
        const item = strip(3000)
        feed(item, 0, 30, 100)
        compare(item.trace.buckets.length, 3)
        const drawn = item.trace.points
        item.trace.add(0.5, 100)
        compare(item.trace.buckets.length, 0)
        compare(item.trace.points, drawn)
        feed(item, 1, 11, 100)
        compare(item.trace.points.length, 1)
        verify(!line(item).visible)
    }

    // Back, but past the first second: the old buckets stay and the new ones follow them.
    function test_goingBackAfterTheFirstSecond() {
        const item = strip(3000)
        feed(item, 0, 30, 100)
        item.trace.add(12, 100)
        compare(item.trace.bucketStart, 12)
        feed(item, 13, 22, 100)
        compare(times(item), [5, 15, 25, 17])
    }

    // Hidden, it records; shown again, it draws the whole history at once.
    function test_hiddenThenShown() {
        const item = strip(3000)
        feed(item, 0, 20, 100)
        compare(item.trace.points.length, 2)
        item.visible = false
        feed(item, 21, 50, 100)
        compare(item.trace.buckets.length, 5)
        compare(item.trace.points.length, 2)
        item.visible = true
        compare(item.trace.points.length, 5)
    }

    // A new size redraws the same buckets at the new scale at once.
    function test_resize() {
        const item = strip(3000)
        feed(item, 0, 20, 100)
        compare(item.trace.points[1].x, 15 * 600 / 3000)
        item.width = 300
        compare(item.trace.points[1].x, 15 * 300 / 3000)
        // From then on the buckets follow the new width.
        compare(item.trace.bucketSeconds, 20)
        const before = item.trace.points[1].y
        item.height = 220
        verify(item.trace.points[1].y > before)
        compare(item.trace.points[1].y, bars(item).yForWatts(100))
    }

    // A new multiplier rescales the bars; the line waits for the next bucket.
    function test_ftpMultiplierChange() {
        const item = strip(0, 600, { "workoutPlayer": RideScene.workoutPlayer(holder, [{ "seconds": 3000, "watts": 1.0,
                                                                                         "relative": true }], 200) })
        feed(item, 0, 20, 150)
        const before = item.trace.points[1].y
        item.workoutPlayer.setFtpMultiplier(1.5)
        verify(bars(item).yForWatts(150) !== before)
        compare(item.trace.points[1].y, before)
        feed(item, 21, 30, 150)
        compare(item.trace.points[1].y, bars(item).yForWatts(150))
    }

    // Powers at or below 0 (the -1 before the first reading) count as they are and lie on
    // the bottom edge.
    function test_powersAtOrBelowZero() {
        const item = strip(3000)
        feed(item, 0, 10, -1)
        feed(item, 11, 20, 0)
        compare(item.trace.buckets[0].p, -1)
        compare(item.trace.points.map(point => point.y), [84, 84])
    }

    // The sampler: once a second while the player runs, also while hidden; the measure's
    // power as it is; nothing while paused or without metrics' power.
    function test_sampler() {
        const metrics = metricsMaker.createObject(holder)
        made.push(metrics)
        const item = strip(3000, 600, { "activityMetrics": metrics })
        RideScene.setPower(metrics, 240)
        compare(metrics.powerMeasure.currentValue, 240)
        PageHarness.advance(980)
        compare(item.trace.count, 0)
        PageHarness.advance(40)
        compare(item.trace.count, 1)
        compare(item.trace.sum, 240)
        compare(item.trace.bucketStart, 0)
        item.visible = false
        PageHarness.advance(2000)
        compare(item.trace.count, 3)
        item.workoutPlayer.paused = true
        PageHarness.advance(5000)
        compare(item.trace.count, 3)
        item.workoutPlayer.paused = false
        PageHarness.advance(1000)
        compare(item.trace.count, 4)
        // The position follows the player.
        RideScene.playWorkout(item.workoutPlayer, 12)
        PageHarness.advance(1000)
        compare(times(item), [6])
    }

    function test_samplerWithoutMetrics() {
        const item = strip(3000)
        PageHarness.advance(3000)
        compare(item.trace.count, 3)
        compare(item.trace.sum, 0)
        // No player: no sampling.
        const idle = strip(0)
        PageHarness.advance(3000)
        compare(idle.trace.count, 0)
    }
}
