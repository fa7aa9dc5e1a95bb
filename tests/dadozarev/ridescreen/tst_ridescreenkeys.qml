import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import velorinox.test.ridescreen 1.0
import "ridescreen.js" as Screen

PageTestCase {
    id: test

    readonly property var rig: RideScreenRig
    readonly property var harness: PageHarness
    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    name: "RideScreenKeys"
    visible: true
    width: 1600
    height: 1000

    Item {
        id: holder

        width: 1600
        height: 1000
    }

    // Everything a key can reach, counted: the controller's requests, the workout player and
    // the page's own switches.
    function watch(page) {
        const control = page.guiControl
        const seen = {}
        const count = name => () => { seen[name] = (seen[name] || 0) + 1 }
        for (const signal of ["boundaryContinueRequested", "boundaryEndRequested", "boundarySkipRequested",
                              "fullscreenToggle", "escapePressed", "spacePressed", "increaseFixedPowerRequested",
                              "decreaseFixedPowerRequested", "mainViewModeAsStringChanged",
                              "profileModeAsStringChanged", "showTransparentProfileChanged", "mapSizeChanged"])
            control[signal].connect(count(signal))
        control.keyPressed.connect(key => { seen["key " + key] = (seen["key " + key] || 0) + 1 })
        const player = page.workoutPlayer
        if (player) {
            player.ftpMultiplierChanged.connect(multiplier => {
                seen[multiplier > 1 ? "ftp up" : "ftp down"] = (seen[multiplier > 1 ? "ftp up" : "ftp down"] || 0) + 1
            })
            player.currentIntervalNrChanged.connect(count("skip"))
            player.pausedChanged.connect(count("paused"))
        }
        const bar = Screen.part(test, page, "bottomRow")
        bar.showLapChanged.connect(count("lap"))
        Screen.part(test, page, "ranking").requestVisibleChanged.connect(count("ranking"))
        Screen.part(test, page, "debugItem").visibleChanged.connect(count("debug"))
        Screen.part(test, page, "helpMessageRect").visibleChanged.connect(count("help"))
        Screen.part(test, page, "logoItem").stateChanged.connect(count("screenshot"))
        control.topMessageTextChanged.connect(count("banner"))
        return seen
    }

    function press(page, key, repeat) {
        const event = { "key": key, "isAutoRepeat": repeat, "accepted": false }
        Screen.part(test, page, "contentRect")._handleKey(event)
        return event.accepted
    }

    function test_keys_data() {
        const w = true
        return [
            { tag: "P", key: Qt.Key_P, expect: ["profileModeAsStringChanged"] },
            { tag: "Z", key: Qt.Key_Z, expect: ["mapSizeChanged", "banner"] },
            { tag: "Z held", key: Qt.Key_Z, repeat: true, expect: [] },
            // On a ride alone the ranking stays wished for, and the rider is told when it comes.
            { tag: "R ride alone", key: Qt.Key_R, expect: ["banner"] },
            { tag: "R workout", key: Qt.Key_R, workout: w, expect: ["ranking"] },
            { tag: "V", key: Qt.Key_V, expect: ["mainViewModeAsStringChanged"] },
            { tag: "O", key: Qt.Key_O, expect: ["showTransparentProfileChanged", "lap?"] },
            { tag: "F", key: Qt.Key_F, expect: ["fullscreenToggle"] },
            { tag: "L", key: Qt.Key_L, expect: ["lap", "banner"] },
            { tag: "L held", key: Qt.Key_L, repeat: true, expect: ["lap", "banner"] },
            { tag: "T single ride", key: Qt.Key_T, expect: ["banner"] },
            { tag: "T held", key: Qt.Key_T, repeat: true, expect: [] },
            { tag: "D", key: Qt.Key_D, expect: ["debug"] },
            { tag: "S", key: Qt.Key_S, expect: ["screenshot", "banner?"] },
            { tag: "Esc", key: Qt.Key_Escape, expect: ["escapePressed"] },
            { tag: "Space", key: Qt.Key_Space, expect: ["spacePressed"] },
            { tag: "Period", key: Qt.Key_Period, expect: ["increaseFixedPowerRequested"] },
            { tag: "Comma", key: Qt.Key_Comma, expect: ["decreaseFixedPowerRequested"] },
            { tag: "H", key: Qt.Key_H, expect: ["help"] },
            { tag: "Up free ride", key: Qt.Key_Up, expect: ["key " + Qt.Key_Up] },
            { tag: "Down free ride", key: Qt.Key_Down, expect: ["key " + Qt.Key_Down] },
            { tag: "Up workout", key: Qt.Key_Up, workout: w, expect: ["ftp up"] },
            { tag: "Down workout", key: Qt.Key_Down, workout: w, expect: ["ftp down"] },
            { tag: "Tab free ride", key: Qt.Key_Tab, expect: [] },
            { tag: "Tab workout", key: Qt.Key_Tab, workout: w, expect: ["skip"] },
            { tag: "I free ride", key: Qt.Key_I, expect: [] },
            { tag: "I workout", key: Qt.Key_I, workout: w, expect: ["paused"] },
            { tag: "A", key: Qt.Key_A, expect: ["key " + Qt.Key_A] },
            { tag: "C", key: Qt.Key_C, expect: ["key " + Qt.Key_C] },
            { tag: "E", key: Qt.Key_E, expect: ["key " + Qt.Key_E] },
            { tag: "Q", key: Qt.Key_Q, expect: ["key " + Qt.Key_Q] },
            { tag: "Minus", key: Qt.Key_Minus, expect: ["key " + Qt.Key_Minus] },
            { tag: "Plus", key: Qt.Key_Plus, expect: ["key " + Qt.Key_Plus] },
            { tag: "Equal", key: Qt.Key_Equal, expect: ["key " + Qt.Key_Equal] },
            { tag: "no shortcut", key: Qt.Key_K, expect: [] },
            // A held key that marks, skips, switches or saves something acts once, at its
            // press: the rider's ride never gets a lap, a skipped interval, a trainer mode or a
            // screenshot per repeat.
            { tag: "Space held", key: Qt.Key_Space, repeat: true, expect: [] },
            { tag: "Esc held", key: Qt.Key_Escape, repeat: true, expect: [] },
            { tag: "S held", key: Qt.Key_S, repeat: true, expect: [] },
            { tag: "F held", key: Qt.Key_F, repeat: true, expect: [] },
            { tag: "E held", key: Qt.Key_E, repeat: true, expect: [] },
            { tag: "C held", key: Qt.Key_C, repeat: true, expect: [] },
            { tag: "Tab held workout", key: Qt.Key_Tab, repeat: true, workout: w, expect: [] },
            { tag: "I held workout", key: Qt.Key_I, repeat: true, workout: w, expect: [] },
            // Keys that step a figure go on stepping while held.
            { tag: "Up held free ride", key: Qt.Key_Up, repeat: true, expect: ["key " + Qt.Key_Up] },
            { tag: "Up held workout", key: Qt.Key_Up, repeat: true, workout: w, expect: ["ftp up"] },
            { tag: "Period held", key: Qt.Key_Period, repeat: true, expect: ["increaseFixedPowerRequested"] },
            { tag: "Plus held", key: Qt.Key_Plus, repeat: true, expect: ["key " + Qt.Key_Plus] },
            { tag: "card Enter", key: Qt.Key_Return, card: true, accepted: true, expect: ["boundaryContinueRequested"] },
            { tag: "card keypad Enter", key: Qt.Key_Enter, card: true, accepted: true,
              expect: ["boundaryContinueRequested"] },
            { tag: "card Space", key: Qt.Key_Space, card: true, accepted: true, expect: ["boundaryContinueRequested"] },
            { tag: "card Esc", key: Qt.Key_Escape, card: true, accepted: true, expect: ["boundaryEndRequested"] },
            { tag: "card S skip", key: Qt.Key_S, card: true, skip: true, accepted: true,
              expect: ["boundarySkipRequested"] },
            { tag: "card S no skip", key: Qt.Key_S, card: true, expect: ["screenshot", "banner?"] },
            { tag: "card held Enter", key: Qt.Key_Return, card: true, repeat: true, accepted: true, expect: [] },
            { tag: "card held V", key: Qt.Key_V, card: true, repeat: true, accepted: true, expect: [] },
            { tag: "card V", key: Qt.Key_V, card: true, expect: ["mainViewModeAsStringChanged"] },
            { tag: "card P", key: Qt.Key_P, card: true, expect: ["profileModeAsStringChanged"] }
        ]
    }
    // Each key reaches its one call and nothing else; the refocus timer starts after every
    // shortcut, never after a key the segment-end card took.
    function test_keys(data) {
        const context = {}
        if (data.workout)
            context["workoutPlayerProperty"] = RideScene.workoutPlayer(holder, [{ "seconds": 60, "watts": 150 },
                                                                                { "seconds": 60, "watts": 200 }], 200)
        const page = Screen.makePage(test, holder, { "below": true, "keep": true }, context)
        const control = page.guiControl
        if (data.card)
            control.showQueueBoundary("Segment 1 done", "20 km", "Next: Alps", 5, data.skip === true)
        PageHarness.advance(300)
        const refocus = Screen.part(test, page, "refocusTimer")
        verify(!refocus.running)
        const seen = watch(page)
        const accepted = press(page, data.key, data.repeat === true)
        PageHarness.advance(1)
        const expected = data.expect.filter(name => !name.endsWith("?"))
        const optional = data.expect.filter(name => name.endsWith("?")).map(name => name.slice(0, -1))
        for (const name of expected)
            verify(seen[name] >= 1, name + " reached: " + JSON.stringify(seen))
        for (const name in seen)
            verify(expected.indexOf(name) >= 0 || optional.indexOf(name) >= 0,
                   "nothing else: " + name + " in " + JSON.stringify(seen))
        compare(accepted, data.accepted === true, "accepted")
        compare(refocus.running, !accepted, "refocus started")
    }

    // A real key press reaches the handler through the focus the page takes.
    function test_keyThroughFocus() {
        const page = Screen.makePage(test, holder, {})
        PageHarness.advance(300)
        const seen = watch(page)
        keyClick(Qt.Key_Space)
        compare(seen["spacePressed"], 1)
        keyClick(Qt.Key_P, Qt.ShiftModifier)
        compare(seen["profileModeAsStringChanged"], 1, "modifiers are not looked at")
    }

    // Held down with its automatic repeats, Space marks one lap and Up goes on stepping.
    function test_heldKeyThroughFocus() {
        const page = Screen.makePage(test, holder, {})
        PageHarness.advance(300)
        const seen = watch(page)
        const frame = Screen.part(test, page, "contentRect")
        PageHarness.holdKey(frame, Qt.Key_Space, 6)
        compare(seen["spacePressed"], 1)
        PageHarness.holdKey(frame, Qt.Key_Up, 6)
        compare(seen["key " + Qt.Key_Up], 7)
    }

    // T on a queue segment flips the totals, switches lap figures off and shows no banner; L
    // switches the totals off.
    function test_lapAndQueueTotals() {
        const page = Screen.makePage(test, holder, {})
        const control = page.guiControl
        const bar = Screen.part(test, page, "bottomRow")
        page.toggleQueueTotals()
        compare(control.topMessageText, "Queue totals are shown when you ride a queue")
        verify(!control.queueTotalsShown, "a single ride keeps its own figures")
        PageHarness.advance(3000)
        compare(control.topMessageText, "")
        RideScreenRig.startQueue(page.activityMetrics)
        page.toggleLapDisplay()
        verify(bar.showLap)
        compare(control.topMessageText, "Showing lap figures")
        PageHarness.advance(3000)
        page.toggleQueueTotals()
        verify(control.queueTotalsShown)
        verify(!bar.showLap, "totals switch lap figures off")
        compare(control.topMessageText, "", "no banner for the totals")
        page.toggleLapDisplay()
        verify(bar.showLap)
        verify(!control.queueTotalsShown, "lap figures switch the totals off")
    }

    // The timer activates the window and takes the focus 250 ms after the first start of a
    // burst, does nothing while a modal window is open, and restarts when the controller asks.
    function test_refocus() {
        const page = Screen.makePage(test, holder, {})
        const frame = Screen.part(test, page, "contentRect")
        const refocus = Screen.part(test, page, "refocusTimer")
        verify(refocus.running, "started as the page completes")
        PageHarness.advance(250)
        verify(!refocus.running)
        verify(frame.activeFocus, "the frame holds the keys")
        const other = Qt.createQmlObject("import QtQuick; Item { focus: true }", holder)
        other.forceActiveFocus()
        verify(!frame.activeFocus)
        press(page, Qt.Key_K, false)
        PageHarness.advance(200)
        press(page, Qt.Key_K, false)
        PageHarness.advance(50)
        verify(frame.activeFocus, "a restart does not postpone it")
        other.forceActiveFocus()
        page.guiControl.requestRefocus()
        verify(refocus.running, "the controller's request starts it")
        PageHarness.advance(250)
        verify(frame.activeFocus)
        other.destroy()
    }

    Component {
        id: modalWindow

        Window {
            modality: Qt.ApplicationModal
            width: 100
            height: 100
        }
    }

    function test_refocusKeepsAwayFromAModalWindow() {
        const page = Screen.makePage(test, holder, {})
        const frame = Screen.part(test, page, "contentRect")
        PageHarness.advance(250)
        const other = Qt.createQmlObject("import QtQuick; Item { focus: true }", holder)
        other.forceActiveFocus()
        const dialog = modalWindow.createObject(test)
        dialog.show()
        tryVerify(() => page.guiControl.isModalDialogOpen())
        press(page, Qt.Key_K, false)
        PageHarness.advance(250)
        verify(!frame.activeFocus, "the modal window keeps its focus")
        dialog.destroy()
        other.destroy()
    }
}
