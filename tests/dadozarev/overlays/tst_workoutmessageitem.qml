import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import velorinox.test.overlays 1.0

PageTestCase {
    id: test
    name: "WorkoutMessageItem"
    visible: true

    Item {
        id: holder
        width: 1200
        height: 700
    }

    property var made: []

    function cleanupPage() {
        PageHarness.speak("")
        for (const object of made)
            object.destroy()
        made = []
        OverlayRig.setSetting("workouts/playBeeps", undefined)
    }

    function overlay(intervals, messages, properties) {
        const initial = { "width": 720, "height": 420 }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("WorkoutMessageItem.qml"), holder, initial)
        verify(item)
        made.push(item)
        if (intervals)
            item.workoutPlayer = RideScene.workoutPlayer(holder, intervals, 200, "Made", messages || [])
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    // One processed second of workout time, and the second passing on the clock, which lowers
    // the beep flags again.
    function ride(item, second) {
        RideScene.playWorkout(item.workoutPlayer, second)
        const beeps = part(item, "beepPlayer")
        const seen = { "second": second, "shown": part(item, "flashText").visible,
                       "count": part(item, "flashText").text, "lows": beeps.lows, "highs": beeps.highs }
        PageHarness.advance(1000)
        return seen
    }
    function describe(seen) {
        return seen.map(s => s.second + ":" + (s.shown ? "[" + s.count + "]" : "-") + "L" + s.lows + "H" + s.highs).join(" ")
    }

    function test_nothingWithoutAPlayer() {
        const item = overlay()
        verify(!part(item, "flashText").visible)
        verify(!part(item, "messageText").visible)
        verify(!part(item, "pausedText").visible)
    }

    // A long interval, a 3 s one, a 1 s one and a long one to the end.
    function test_countdownAndBeeps() {
        const item = overlay([{ "seconds": 20, "watts": 200 }, { "seconds": 3, "watts": 150 },
                              { "seconds": 1, "watts": 300 }, { "seconds": 10, "watts": 100 }])
        const seen = []
        for (let second = 12; second <= 35; ++second)
            seen.push(ride(item, second))
        compare(describe(seen),
                "12:-L0H0 13:-L0H0 14:[]L0H0 15:[5]L0H0 16:[4]L0H0 17:[3]L1H0 18:[2]L2H0 19:[1]L3H0 "
                + "20:[3]L3H1 21:[2]L4H1 22:[1]L5H1 23:[1]L5H1 24:-L5H2 25:-L5H2 "
                + "26:-L5H2 27:-L5H2 28:[]L5H2 29:[5]L5H2 30:[4]L5H2 31:[3]L6H2 32:[2]L7H2 33:[1]L8H2 "
                + "34:-L8H2 35:-L8H2")
        verify(part(item, "beepPlayer").active)
    }

    function test_noBeepsWhenSwitchedOff() {
        OverlayRig.setSetting("workouts/playBeeps", false)
        const item = overlay([{ "seconds": 10, "watts": 200 }, { "seconds": 3, "watts": 150 },
                              { "seconds": 10, "watts": 100 }])
        let shown = 0
        for (let second = 0; second <= 16; ++second)
            shown += ride(item, second).shown ? 1 : 0
        verify(shown > 5)
        const beeps = part(item, "beepPlayer")
        compare(beeps.lows, 0)
        compare(beeps.highs, 0)
        verify(!beeps.everActive)
    }

    // The count stands still while paused and the notice replaces the message.
    function test_pauseFreezesAndShowsTheNotice() {
        const item = overlay([{ "seconds": 20, "watts": 200 }, { "seconds": 20, "watts": 150 }],
                             [{ "offset": 10, "seconds": 30, "text": "Hold <b>steady</b>" }])
        for (let second = 0; second <= 16; ++second)
            ride(item, second)
        const flash = part(item, "flashText")
        const message = part(item, "messageText")
        const paused = part(item, "pausedText")
        compare(flash.text, "4")
        verify(message.visible)
        verify(!paused.visible)
        item.workoutPlayer.paused = true
        for (let second = 17; second <= 19; ++second)
            ride(item, second)
        compare(flash.text, "4")
        verify(flash.visible)
        verify(!message.visible)
        verify(paused.visible)
        compare(paused.text, "Workout is paused, start cycling to continue.")
        compare(part(item, "beepPlayer").lows, 0)
        item.workoutPlayer.paused = false
        verify(message.visible)
        verify(!paused.visible)
    }

    // The notice in the program's German catalogue, and in English again once it goes.
    function test_pausedNoticeInGerman() {
        const item = overlay([{ "seconds": 60, "watts": 200 }])
        item.workoutPlayer.paused = true
        const paused = part(item, "pausedText")
        verify(PageHarness.speak("de"))
        compare(paused.text, "Das Workout ist pausiert, tritt in die Pedale, um weiterzumachen.")
        verify(paused.visible)
        verify(PageHarness.speak(""))
        compare(paused.text, "Workout is paused, start cycling to continue.")
    }

    function test_sizesByScale_data() {
        return [
            { tag: "default", scale: undefined, flash: 128, text: 32 },
            { tag: "0.3", scale: 0.3, flash: 76, text: 19 },
            { tag: "1", scale: 1, flash: 256, text: 64 }
        ]
    }
    function test_sizesByScale(data) {
        const item = overlay([{ "seconds": 60, "watts": 200 }], [], data.scale === undefined ? {} : { "guiScale": data.scale })
        compare(part(item, "flashText").font.pixelSize, data.flash)
        compare(part(item, "messageText").font.pixelSize, data.text)
        compare(part(item, "pausedText").font.pixelSize, data.text)
    }

    // A workout file's message keeps its styling; a picture in it is dropped, its words kept.
    function test_messageStylingKeptPictureDropped() {
        const item = overlay([{ "seconds": 60, "watts": 200 }],
                             [{ "offset": 0, "seconds": 60,
                                "text": "<b>Sprint</b> <i>now</i><br>and <img src=\"http://127.0.0.1:9/x.png\">hold on with a long line that wraps across the overlay" }])
        ride(item, 1)
        const message = part(item, "messageText")
        verify(message.visible, message.text + "|" + item.workoutPlayer.currentMessage)
        compare(message.text, "<b>Sprint</b> <i>now</i><br>and hold on with a long line that wraps across the overlay")
        compare(message.textFormat, Text.RichText)
        // Wrapped onto several lines within the overlay's width.
        verify(message.height > 2.5 * message.font.pixelSize, String(message.height))
        compare(message.width, item.width)
        fuzzyCompare(item.height - (message.y + message.height), message.height / 30, 0.01)
    }
}
