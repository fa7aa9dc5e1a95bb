import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "ProfileRow"
    // Shown: the parts' visibility is part of what is checked.
    visible: true

    Item {
        id: holder
        width: 900
        height: 200
    }

    SignalSpy {
        id: stored
        signalName: "profileModeAsStringChanged"
    }

    property var made: []
    readonly property var intervals: [{ "seconds": 300, "watts": 260 }, { "seconds": 120, "watts": 150 }]

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
        stored.clear()
        stored.target = null
    }

    function control(workout) {
        const made = RideScene.guiControl(holder, "classic", workout)
        stored.target = made
        return made
    }
    function player() {
        return RideScene.workoutPlayer(holder, intervals, 277)
    }
    function row(properties) {
        const initial = { "width": 800, "height": 120, "overVideo": false }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("ProfileRow.qml"), holder, initial)
        verify(item)
        made.push(item)
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function storedNames() {
        const names = []
        for (let i = 0; i < stored.count; ++i)
            names.push(stored.signalArguments[i][0])
        return names
    }

    // What shows, how wide, and whether each profile spans the row, per mode.
    function checkLayout(item, mode) {
        const layouts = {
            "default": { strip: false, complete: [0, 400, false], moving: [400, 400, false] },
            "onlyZoomed": { strip: false, complete: null, moving: [0, 800, true] },
            "onlyComplete": { strip: false, complete: [0, 800, true], moving: null },
            "workout": { strip: [0, 800], complete: null, moving: null },
            "workoutAndCompleteProfile": { strip: [0, 400], complete: [400, 400, false], moving: null }
        }
        const expected = layouts[mode]
        compare(part(item, "profileRow").state, mode)
        const loader = part(item, "workoutProfileLoader")
        compare(loader.visible, expected.strip !== false)
        if (expected.strip) {
            tryCompare(loader, "x", expected.strip[0])
            compare(loader.width, expected.strip[1])
            compare(loader.height, 120)
        }
        for (const name of ["complete", "moving"]) {
            const profile = part(item, name + "Profile")
            const place = expected[name]
            compare(profile.visible, place !== null, name)
            if (place) {
                // The row places its children when it lays itself out.
                tryCompare(profile, "x", place[0])
                compare(profile.width, place[1], name)
                compare(profile.fullWidth, place[2], name)
                compare(profile.height, 120)
            }
        }
    }

    function test_plainCycle() {
        const item = row({ "guiControl": control(false) })
        checkLayout(item, "default")
        for (const mode of ["onlyZoomed", "onlyComplete", "default"]) {
            item.nextState()
            checkLayout(item, mode)
            compare(item.guiControl.profileModeVal, mode)
        }
        compare(storedNames(), ["onlyZoomed", "onlyComplete", "default"])
        // A ride without a workout never makes a strip.
        compare(part(item, "workoutProfileLoader").item, null)
    }

    function test_workoutCycle() {
        const item = row({ "guiControl": control(true), "workoutPlayer": player() })
        checkLayout(item, "workout")
        for (const mode of ["workoutAndCompleteProfile", "onlyComplete", "workout"]) {
            item.nextState()
            checkLayout(item, mode)
            // Hidden, the strip is kept.
            verify(part(item, "workoutProfileLoader").item)
        }
        compare(storedNames(), ["workoutAndCompleteProfile", "onlyComplete", "workout"])
    }

    // Until the rider's first press the row follows the controller; from then on it does not.
    function test_followsTheControllerUntilTheFirstPress() {
        const item = row({ "guiControl": control(false) })
        item.guiControl.setProfileModeAsString("onlyComplete")
        checkLayout(item, "onlyComplete")
        item.nextState()
        checkLayout(item, "default")
        item.guiControl.setProfileModeAsString("onlyZoomed")
        compare(item.guiControl.profileModeVal, "onlyZoomed")
        checkLayout(item, "default")
    }

    // A mode outside the active cycle stays, and its name still goes to the controller.
    function test_pressOutsideTheCycle() {
        const item = row({ "guiControl": control(false), "workoutPlayer": player() })
        checkLayout(item, "default")
        item.nextState()
        checkLayout(item, "default")
        compare(storedNames(), ["default"])
    }

    // A player handed over after creation makes the strip then, and it gets that player.
    function test_stripForALaterPlayer() {
        const item = row({ "guiControl": control(true) })
        const loader = part(item, "workoutProfileLoader")
        compare(loader.item, null)
        RideScene.captureLog()
        const workout = player()
        item.workoutPlayer = workout
        verify(loader.item)
        compare(loader.item.workoutPlayer, workout)
        const strip = part(loader.item, "workoutStrip")
        compare(strip.workoutPlayer, workout)
        compare(strip.total, 420)
        compare(RideScene.capturedLines("Workout profile item loaded").length, 1)
        // Fills its frame inside the inset, as the classic docked paint says.
        compare(strip.x, 2)
        compare(strip.width, 800 - 4)
        item.workoutPlayer = null
        compare(loader.item, null)
        compare(RideScene.capturedLines("Workout profile item loaded").length, 1)
    }

    // The ride's objects go in whatever order their owners let them go: the workout player
    // before the row, the row before the player, or the row while the player runs on. None
    // of it is worth a warning (which fails the test).
    function test_teardownInAnyOrder_data() {
        return [
            { tag: "the player first", playerFirst: true, rowAlone: false },
            { tag: "the row first", playerFirst: false, rowAlone: false },
            { tag: "the row alone", playerFirst: false, rowAlone: true }
        ]
    }
    function test_teardownInAnyOrder(data) {
        const workout = player()
        const item = PageHarness.createPage(PageHarness.document("ProfileRow.qml"), holder,
                                            { "width": 800, "height": 120, "guiControl": control(true),
                                              "workoutPlayer": workout })
        verify(item)
        const strip = part(item, "workoutStrip")
        RideScene.playWorkout(workout, 30)
        PageHarness.advance(2000)
        verify(strip.now > 0)
        if (data.playerFirst) {
            PageHarness.deletePage(workout)
            PageHarness.advance(1000)
            PageHarness.deletePage(item)
        } else {
            PageHarness.deletePage(item)
            PageHarness.advance(1000)
            if (!data.rowAlone)
                PageHarness.deletePage(workout)
        }
        PageHarness.advance(1000)
    }

    // The strip's frame and opacities follow the placement live.
    function test_overVideoSwitchesTheStripFrame() {
        const item = row({ "guiControl": control(true), "workoutPlayer": player(), "overVideo": true })
        const frame = part(item, "workoutStripFrame")
        const strip = part(item, "workoutStrip")
        const looks = [
            { overVideo: true, ground: "transparent", border: "transparent", borderWidth: 8, inset: 8, overlay: 0.65,
              block: 0.85, band: "#0b0f15" },
            { overVideo: false, ground: "skyblue", border: "#353839", borderWidth: 2, inset: 2, overlay: 1, block: 1,
              band: "skyblue" }
        ]
        for (const look of looks.concat([looks[0]])) {
            item.overVideo = look.overVideo
            verify(Qt.colorEqual(frame.color, look.ground), String(frame.color))
            verify(Qt.colorEqual(frame.border.color, look.border), String(frame.border.color))
            compare(frame.border.width, look.borderWidth)
            compare(frame.opacity, 1)
            compare(strip.x, look.inset)
            compare(strip.overlayOpacity, look.overlay)
            compare(strip.blockOpacity, look.block)
            verify(Qt.colorEqual(strip.bandColor, look.band), String(strip.bandColor))
            // The whole paint is handed over, so the strip matches the profile beside it.
            compare(strip.paint.overVideo, look.overVideo)
        }
    }

    // The row hands its inputs to both profiles.
    function test_profilesTakeTheRowsInputs() {
        const theme = RideScene.theme(holder, "daylight")
        const route = RideScene.rollingRide(holder, 5000)
        const race = RideScene.competitors(holder)
        const item = row({ "guiControl": control(false), "hudTheme": theme, "ride": route, "competitors": race,
                           "guiScale": 0.8 })
        for (const name of ["completeProfile", "movingProfile"]) {
            const profile = part(item, name)
            compare(profile.hudTheme, theme)
            compare(profile.ride, route)
            compare(profile.raceCompetitors, race)
            compare(profile.activityMetrics, item.activityMetrics)
            compare(profile.guiScale, 0.8)
            compare(profile.overVideo, false)
            verify(profile.clip)
            compare(profile.moving, name === "movingProfile")
        }
        // Without a theme of its own it takes the controller's.
        const plain = row({ "guiControl": control(false) })
        compare(plain.hudTheme, plain.guiControl.hudTheme)
    }
}
