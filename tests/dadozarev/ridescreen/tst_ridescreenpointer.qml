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

    name: "RideScreenPointer"
    visible: true
    width: 1400
    height: 900

    Item {
        id: holder

        width: 1400
        height: 900
    }

    // On the desktop: a right click opens the menu at the pointer, a left click does nothing,
    // and no ride button is ever drawn.
    function test_desktopClicks() {
        const page = Screen.makePage(test, holder, {})
        const menu = Screen.part(test, page, "rideContextMenu")
        const button = Screen.part(test, page, "mobileRideButton")
        verify(!button.visible)
        mouseClick(page, 300, 200, Qt.LeftButton)
        verify(!menu.visible, "a left click opens nothing")
        verify(!button.visible)
        mouseClick(page, 300, 200, Qt.RightButton)
        tryVerify(() => menu.opened)
        Screen.near(test, menu.x, 300, "at the pointer")
        Screen.near(test, menu.y, 200, "at the pointer")
        PageHarness.advance(6000)
        verify(menu.opened, "the desktop menu stays open")
        menu.close()
    }

    // The cursor goes 1 s after the pointer rests and comes back on a horizontal move only.
    function test_cursorHiding() {
        const page = Screen.makePage(test, holder, {})
        const area = Screen.part(test, page, "mouseArea")
        compare(area.cursorShape, Qt.ArrowCursor)
        PageHarness.advance(1000)
        compare(area.cursorShape, Qt.BlankCursor, "hidden after the page shows")
        mouseMove(page, 400, 300)
        compare(area.cursorShape, Qt.ArrowCursor)
        PageHarness.advance(999)
        compare(area.cursorShape, Qt.ArrowCursor)
        PageHarness.advance(1)
        compare(area.cursorShape, Qt.BlankCursor)
        mouseMove(page, 400, 350)
        compare(area.cursorShape, Qt.BlankCursor, "a vertical move leaves it hidden")
    }

    // A wheel turn goes through the pointer area to what lies beneath (the map).
    function test_wheelReachesWhatIsBeneath() {
        const page = Screen.makePage(test, holder, {})
        const beneath = Qt.createQmlObject(
                "import QtQuick; MouseArea { property int turns: 0; anchors.fill: parent; onWheel: wheel => ++turns }",
                Screen.part(test, page, "videoRect"))
        mouseWheel(page, 500, 300, 0, 120)
        compare(beneath.turns, 1)
    }

    // A touch screen: the Start pill ends the warm-up and turns into the menu button, which
    // opens the menu below itself, retires 10 s after its last use and comes back on a tap.
    function test_touchRideButton() {
        const page = Screen.makePage(test, holder, {})
        page.isTouchPlatform = true
        const control = page.guiControl
        const button = Screen.part(test, page, "mobileRideButton")
        const tap = Screen.part(test, page, "rideButtonTap")
        const menu = Screen.part(test, page, "rideContextMenu")
        verify(button.visible)
        compare(button.width, 132)
        Screen.near(test, button.x, 16, "left")
        Screen.near(test, button.y, 16, "top")
        const spaces = []
        control.spacePressed.connect(() => spaces.push(true))
        mouseClick(page, 300, 300)
        verify(!button.rideStarted, "a click elsewhere leaves the pill")
        PageHarness.advance(20000)
        verify(button.visible, "the pill never fades")
        mouseClick(tap)
        compare(spaces.length, 1, "the warm-up ends")
        verify(button.rideStarted)
        PageHarness.advance(150)
        compare(button.width, 56)
        PageHarness.advance(9850)
        verify(!button.chromeShown)
        PageHarness.advance(400)
        verify(!button.visible, "retired")
        mouseClick(page, 600, 400)
        verify(button.chromeShown, "a tap anywhere brings it back")
        verify(!menu.opened)
        PageHarness.advance(400)
        mouseClick(tap)
        tryVerify(() => menu.opened)
        const place = menu.parent.mapFromItem(button, 0, button.height + 4)
        Screen.near(test, menu.x, place.x, "under the button")
        Screen.near(test, menu.y, place.y, "4 px below it")
        PageHarness.advance(5000)
        tryVerify(() => !menu.visible, 1000, "the touch menu closes by itself")
        compare(spaces.length, 1)
    }

    // The cutout moves the button in by its insets.
    function test_touchButtonInsideTheCutout() {
        const page = Screen.makePage(test, holder, {})
        page.isTouchPlatform = true
        page.cutoutLeft = 40
        page.cutoutTop = 12
        const button = Screen.part(test, page, "mobileRideButton")
        Screen.near(test, button.x, 56, "left")
        Screen.near(test, button.y, 28, "top")
    }

    // While the segment-end card is up, a left press goes to the card and brings no button
    // back; a right click still opens the menu.
    function test_clicksWhileTheCardIsUp() {
        const page = Screen.makePage(test, holder, {})
        page.isTouchPlatform = true
        const control = page.guiControl
        control.showQueueBoundary("Segment 1 done", "20 km", "", 5, false)
        const button = Screen.part(test, page, "mobileRideButton")
        mouseClick(Screen.part(test, page, "rideButtonTap"))
        PageHarness.advance(10400)
        verify(!button.visible)
        const sent = []
        control.boundaryEndRequested.connect(() => sent.push("end"))
        mouseClick(Screen.part(test, page, "endMa"))
        compare(sent, ["end"])
        verify(!button.chromeShown, "the click went to the card")
        const menu = Screen.part(test, page, "rideContextMenu")
        mouseClick(page, 20, 20, Qt.RightButton)
        tryVerify(() => menu.opened)
        menu.close()
    }

    function entry(page, name) {
        return Screen.part(test, page, name)
    }

    // The entries a ride shows: by workout, by queue and by platform.
    function test_menuEntries_data() {
        return [
            { tag: "free ride", workout: false, queue: false, touch: false,
              shown: ["menuErg", "menuErgUp", "menuCoach", "menuFullscreen"],
              hidden: ["menuWorkoutUp", "menuWorkoutPause", "menuQueueTotals"] },
            { tag: "workout", workout: true, queue: false, touch: false,
              shown: ["menuWorkoutUp", "menuWorkoutDown", "menuWorkoutSkip", "menuWorkoutPause"],
              hidden: ["menuErg", "menuErgUp", "menuErgDown", "menuCoach", "menuCoachUp", "menuCoachDown"] },
            { tag: "queue", workout: false, queue: true, touch: false, shown: ["menuQueueTotals"], hidden: [] },
            { tag: "touch", workout: false, queue: false, touch: true, shown: ["menuScreenshot"],
              hidden: ["menuFullscreen"] }
        ]
    }
    function test_menuEntries(data) {
        const context = {}
        if (data.workout)
            context["workoutPlayerProperty"] = RideScene.workoutPlayer(holder, [{ "seconds": 60, "watts": 150 }], 200)
        const page = Screen.makePage(test, holder, {}, context)
        page.isTouchPlatform = data.touch
        if (data.queue)
            RideScreenRig.startQueue(page.activityMetrics)
        const menu = Screen.part(test, page, "rideContextMenu")
        menu.popup(10, 10)
        tryVerify(() => menu.opened)
        for (const name of data.shown)
            verify(entry(page, name).visible, name + " shown")
        for (const name of data.hidden) {
            verify(!entry(page, name).visible, name + " hidden")
            compare(entry(page, name).height, 0, name + " takes no room")
        }
    }

    // The map-size entry names the size it is at and cycles it.
    function test_menuMapSize() {
        const page = Screen.makePage(test, holder, { "mapSize": "small" })
        const item = entry(page, "menuMapSize")
        compare(item.text, "Map Size: Small  [Z]")
        item.triggered()
        compare(item.text, "Map Size: Medium  [Z]")
        item.triggered()
        compare(item.text, "Map Size: Large  [Z]")
        item.triggered()
        compare(item.text, "Map Size: Small  [Z]")
    }

    function test_menuFont_data() {
        return [
            { tag: "narrow", width: 1000, pixels: 16 },
            { tag: "2800", width: 2800, pixels: 28 },
            { tag: "wide", width: 3500, pixels: 35 }
        ]
    }
    // Font and rows grow with the ride screen; the menu never grows past 0.9 of the page.
    function test_menuFont(data) {
        holder.width = data.width
        holder.height = 400
        try {
            const page = Screen.makePage(test, holder, {})
            const menu = Screen.part(test, page, "rideContextMenu")
            compare(menu.font.pixelSize, data.pixels)
            const item = entry(page, "menuHelp")
            verify(item.implicitHeight >= Math.max(36, 2 * data.pixels), "row height " + item.implicitHeight)
            verify(menu.height <= 0.9 * 400 + 0.01, "capped: " + menu.height)
        } finally {
            holder.width = 1400
            holder.height = 900
        }
    }

    // The menu's screenshot waits until the menu has closed; a workout entry after the player
    // has gone does nothing.
    function test_menuScreenshotAndWorkoutEntries() {
        const player = RideScene.workoutPlayer(holder, [{ "seconds": 60, "watts": 150 }], 200)
        const page = Screen.makePage(test, holder, {}, { "workoutPlayerProperty": player })
        const menu = Screen.part(test, page, "rideContextMenu")
        const logo = Screen.part(test, page, "logoItem")
        mouseClick(page, 300, 300, Qt.RightButton)
        tryVerify(() => menu.opened)
        const openAtGrab = []
        logo.stateChanged.connect(() => { if (logo.state === "on") openAtGrab.push(menu.visible) })
        const shot = entry(page, "menuScreenshot")
        mouseClick(shot)
        tryVerify(() => openAtGrab.length === 1, 3000)
        compare(openAtGrab, [false], "the menu is gone before the grab")
        entry(page, "menuWorkoutUp").triggered()
        compare(player.ftpMultiplier, 1.02)
        page.workoutPlayer = null
        entry(page, "menuWorkoutUp").triggered()
        entry(page, "menuWorkoutPause").triggered()
        compare(player.ftpMultiplier, 1.02)
    }

    // A grab asked for just before the page goes (the ride ends) never reaches a dead page.
    function test_grabJustBeforeTheEnd() {
        const page = Screen.makePage(test, holder, {})
        Screen.part(test, page, "contentRect").takeScreenshot()
        page.destroy()
        made = []
        // The test fails on the warning a callback into the dead page would give.
        wait(0)
        PageHarness.advance(100)
    }
}
