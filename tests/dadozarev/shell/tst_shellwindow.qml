import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "MainWindowShell"
    visible: true
    width: 200
    height: 200

    ShellRig {
        id: rig
    }

    Component {
        id: textField
        TextField {
        }
    }
    Component {
        id: list
        ListView {
            width: 100
            height: 100
            model: 3
            delegate: Item {
                width: 100
                height: 20
            }
        }
    }

    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }

    readonly property string base: "Velorinox " + Qt.application.version
    readonly property string scene: Qt.resolvedUrl("SceneStandIn.qml")

    function part(name) {
        return findChild(rig.shell, name)
    }

    // The ride start page, as the main window makes sure of it before it hands the page's
    // backend a ride: the shell builds it in the background.
    function rideStartPage() {
        return rig.shell.buildRideStart()
    }

    // What the main window writes to start a ride, in its order.
    function startRide() {
        rig.shell.rideSceneSource = test.scene
        rig.shell.rideFullScreen = true
        rig.shell.rideActive = true
        rig.shell.queueAdvancing = false
    }

    // And to end one: a single ride returns to its section, a queue continues or ends.
    function endRide(queueContinues) {
        rig.shell.queueAdvancing = !!queueContinues
        rig.shell.rideActive = false
        rig.shell.rideSceneSource = ""
        if (!queueContinues)
            rig.shell.normalPage = rig.shell.originPage
    }

    function cleanupPage() {
        rig.close()
        PageHarness.stopCapturingLogs()
    }

    function test_startPage_data() {
        return [
            { tag: "home", screen: "home", page: 3 },
            { tag: "challenges", screen: "challenges", page: 4 },
            { tag: "training", screen: "training", page: 5 },
            { tag: "rides", screen: "rides", page: 0 },
            { tag: "anything else", screen: "settings", page: 0 },
            { tag: "not set", page: 0 }
        ]
    }
    function test_startPage(data) {
        const values = data.screen === undefined ? {} : { shellStartScreen: data.screen }
        const shell = rig.open({}, undefined, values)
        verify(shell)
        compare(shell.normalPage, data.page)
        compare(part("pageStack").currentIndex, data.page)
        compare(part("navRail").currentPage, data.page)
        compare(shell.originPage, 0)
        compare(shell.trainingPickOrigin, 5)
        compare(shell.rideFullScreen, true)
        compare(shell.trainingPick || shell.rideActive || shell.queueAdvancing || shell.userFullScreen || shell.offline,
                false)
    }

    function test_title_data() {
        return [
            { tag: "named ride on the ride start page", page: 1, loggedIn: true, user: "  Ann Rider \t", ride: "Col du Galibier",
              title: base + " \u00B7 Ann Rider - Col du Galibier" },
            { tag: "the same rider on Home", page: 3, loggedIn: true, user: "  Ann Rider \t", ride: "Col du Galibier",
              title: base + " \u00B7 Ann Rider" },
            { tag: "a name of blanks only", page: 1, loggedIn: true, user: "   ", ride: "Col du Galibier",
              title: base + " - Col du Galibier" },
            { tag: "signed out, a name still held", page: 1, loggedIn: false, user: "Ann Rider", ride: "Col du Galibier",
              title: base + " - Col du Galibier" },
            { tag: "a ride without a name", page: 1, loggedIn: true, user: "Ann Rider", ride: "",
              title: base + " \u00B7 Ann Rider" },
            { tag: "during a ride", page: 0, riding: true, loggedIn: true, user: "Ann", ride: "Stelvio",
              title: base + " \u00B7 Ann - Stelvio" },
            { tag: "on Settings", page: 6, loggedIn: true, user: "Ann", ride: "Stelvio", title: base + " \u00B7 Ann" }
        ]
    }
    function test_title(data) {
        const shell = rig.open()
        rig.fakes.account.isLoggedIn = data.loggedIn
        rig.fakes.account.userName = data.user
        rig.fakes.backend.rideName = data.ride
        shell.normalPage = data.page
        if (data.riding)
            startRide()
        compare(shell.title, data.title)
    }

    function test_titleWithoutTheBackends() {
        const shell = rig.open({ normalPage: 1 }, [])
        compare(shell.title, base)
        // A name that turns up later is in the title at once.
        const named = rig.open({ normalPage: 1 }, ["account", "backend"])
        rig.fakes.backend.rideName = "Mont Ventoux"
        compare(named.title, base + " \u00B7 Ann Rider - Mont Ventoux")
        rig.fakes.account.userName = "Bea"
        compare(named.title, base + " \u00B7 Bea - Mont Ventoux")
    }

    function test_visibility_data() {
        return [
            { tag: "maximised", windowed: false, visibility: Window.Maximized },
            { tag: "windowed start", windowed: true, visibility: Window.Windowed },
            { tag: "rider's full screen", windowed: true, userFullScreen: true, visibility: Window.FullScreen },
            { tag: "ride, full screen", windowed: false, riding: true, visibility: Window.FullScreen },
            { tag: "ride, windowed beats the rider's full screen", windowed: false, riding: true, rideWindowed: true,
              userFullScreen: true, visibility: Window.Windowed },
            { tag: "queue advancing keeps the ride's window", windowed: false, advancing: true, rideWindowed: true,
              visibility: Window.Windowed },
            { tag: "queue advancing, full screen", windowed: true, advancing: true, visibility: Window.FullScreen }
        ]
    }
    function test_visibility(data) {
        const shell = rig.open({}, undefined, { shellStartWindowed: data.windowed })
        compare(shell.startWindowed, data.windowed)
        shell.userFullScreen = !!data.userFullScreen
        if (data.riding)
            startRide()
        if (data.advancing) {
            shell.normalPage = 4
            shell.queueAdvancing = true
        }
        if (data.rideWindowed)
            shell.rideFullScreen = false
        compare(shell.visibility, data.visibility)
        if (data.advancing)
            compare(part("pageStack").currentIndex, 4)
    }

    function test_visibilityAfterTheRide() {
        const shell = rig.open()
        shell.userFullScreen = true
        startRide()
        shell.rideFullScreen = false
        compare(shell.visibility, Window.Windowed)
        compare(shell.width, 1280)
        compare(shell.height, 800)
        endRide(false)
        compare(shell.visibility, Window.FullScreen)
        shell.userFullScreen = false
        compare(shell.visibility, Window.Windowed)
    }

    function test_fullScreenShortcut() {
        const shell = rig.open()
        shell.requestActivate()
        tryVerify(() => shell.active)

        // A list has the focus: F toggles full screen both ways.
        const rows = list.createObject(part("catalogPage"))
        rows.forceActiveFocus()
        verify(!shell.textInputHasActiveFocus)
        keyClick(Qt.Key_F)
        compare(shell.userFullScreen, true)
        keyClick(Qt.Key_F)
        compare(shell.userFullScreen, false)

        // A text field types the "f".
        const field = textField.createObject(part("catalogPage"))
        field.forceActiveFocus()
        verify(shell.textInputHasActiveFocus)
        keyClick("f")
        compare(field.text, "f")
        compare(shell.userFullScreen, false)

        // During a ride the scene has the toggle.
        rows.forceActiveFocus()
        startRide()
        keyClick(Qt.Key_F)
        compare(shell.userFullScreen, false)
        field.destroy()
        rows.destroy()
    }

    function test_settingsLinkDuringARide_data() {
        return [
            { tag: "a pane", key: "sensors", pane: "sensors" },
            { tag: "an empty key", key: "", pane: "general" },
            { tag: "no key", pane: "general" }
        ]
    }
    function test_settingsLinkDuringARide(data) {
        const shell = rig.open({ normalPage: 5 })
        shell.originPage = 5
        shell.normalPage = 1
        startRide()
        if (data.key === undefined)
            shell.openSettings()
        else
            shell.openSettings(data.key)
        compare(shell.pendingSettingsPane, data.pane)
        compare(shell.normalPage, 1)

        // The main window's page write of the ride's end comes first, Settings one turn later.
        endRide(false)
        compare(shell.normalPage, 5)
        wait(0)
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, data.pane)
        compare(shell.pendingSettingsPane, "")
    }

    function test_settingsLinkWaitsThroughAQueue() {
        const shell = rig.open()
        shell.normalPage = 0
        startRide()
        shell.openSettings("trainer")
        endRide(true)
        wait(0)
        compare(shell.normalPage, 0)
        compare(shell.pendingSettingsPane, "trainer")
        // A link between the two rides waits too.
        shell.openSettings("sensors")
        compare(shell.normalPage, 0)
        compare(shell.pendingSettingsPane, "sensors")
        // The next ride of the queue, and the queue's end.
        startRide()
        wait(0)
        compare(shell.pendingSettingsPane, "sensors")
        endRide(false)
        wait(0)
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, "sensors")
    }

    function test_settingsLinkOpensWhenAQueueEndsBetweenRides() {
        const shell = rig.open()
        startRide()
        shell.openSettings("videos")
        endRide(true)
        wait(0)
        // The next ride cannot start: the main window ends the queue with no ride on screen.
        shell.rideActive = false
        shell.queueAdvancing = false
        shell.rideSceneSource = ""
        shell.normalPage = 0
        compare(shell.normalPage, 0)
        wait(0)
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, "videos")
    }

    function test_settingsLinkOffTheRide_data() {
        return [
            { tag: "a listed pane", key: "account", pane: "account" },
            { tag: "an unknown pane", key: "<b>nope</b>", pane: "general" },
            { tag: "an empty key", key: "", pane: "general" }
        ]
    }
    function test_settingsLinkOffTheRide(data) {
        const shell = rig.open({ normalPage: 5 })
        rig.fakes.trainingBackend.rideWorkoutRequested()
        verify(shell.trainingPick)
        shell.openSettings(data.key)
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, data.pane)
        compare(shell.trainingPick, false)
        compare(rig.fakes.trainingBackend.cancels, 1)
        compare(shell.pendingSettingsPane, "")
    }

    // Each row of the road-picking errand: the way in, and the way out.
    function test_roadPicking_data() {
        return [
            { tag: "Select ride from Training", from: 5, leave: "select", page: 1, origin: 5, cancels: 0 },
            { tag: "Select ride from Home", from: 3, leave: "select", page: 1, origin: 3, cancels: 0 },
            { tag: "Cancel on the banner", from: 5, leave: "cancel", page: 5, cancels: 1 },
            { tag: "Cancel on the banner, from Home", from: 3, leave: "cancel", page: 3, cancels: 1 },
            { tag: "another rail item", from: 5, leave: "rail", page: 4, cancels: 1 },
            { tag: "a settings link", from: 5, leave: "settings", page: 6, cancels: 1 },
            { tag: "ride again with an unfinished attempt", from: 3, leave: "rideAgain", page: 0, cancels: 1 },
            { tag: "the main window starts a queue", from: 5, leave: "queue", page: 0, cancels: 0 }
        ]
    }
    function test_roadPicking(data) {
        const shell = rig.open({ normalPage: data.from })
        const training = rig.fakes.trainingBackend
        training.pendingTitle = "Sweet spot 3x12"
        training.rideWorkoutRequested()
        compare(shell.trainingPick, true)
        compare(shell.trainingPickOrigin, data.from)
        compare(shell.normalPage, 0)
        // The asking section stays lit, and Rides keeps the errand.
        compare(part("navRail").currentPage, data.from)
        shell.selectPage(0)
        compare(shell.trainingPick, true)
        compare(training.cancels, 0)

        switch (data.leave) {
        case "select":
            rig.fakes.detailsBackend.selectRide()
            compare(shell.originPage, data.origin)
            compare(part("navRail").currentPage, data.origin)
            compare(rideStartPage().backText, data.origin === 3 ? "Back to Home" : "Back to Training")
            break
        case "cancel":
            // Once the banner is laid out: the click lands on its button, not on the page below.
            tryVerify(() => part("pickBanner").height > 0)
            mouseClick(part("pickCancel"))
            break
        case "rail":
            shell.selectPage(4)
            break
        case "settings":
            shell.openSettings("rider")
            break
        case "rideAgain":
            rig.fakes.homeBackend.openRideInRidesRequested({})
            break
        case "queue":
            shell.trainingPick = false
            break
        }
        compare(shell.trainingPick, false)
        compare(shell.normalPage, data.page)
        compare(training.cancels, data.cancels)
        verify(!part("pickBanner").visible)

        // The ride start page's Back and the ride's end return to the errand's section.
        if (data.leave === "select") {
            rig.fakes.backend.requestBack()
            compare(shell.normalPage, data.origin)
            shell.normalPage = 1
            startRide()
            endRide(false)
            compare(shell.normalPage, data.origin)
        }
    }

    function test_roadPickingWithoutTheTrainingBackend() {
        const shell = rig.open({}, ["homeBackend"])
        shell.trainingPick = true
        shell.trainingPickOrigin = 3
        shell.cancelTrainingPick(true)
        compare(shell.trainingPick, false)
        compare(shell.normalPage, 3)
    }

    function test_openRideHandlers_data() {
        return [
            { tag: "a ride on Home", source: "homeBackend", origin: 3, back: "Back to Home" },
            { tag: "a ride in a challenge", source: "challengesBackend", origin: 4, back: "Back to Challenges" },
            { tag: "Select ride in the catalogue", source: "detailsBackend", origin: 0, back: "Back to Rides" }
        ]
    }
    function test_openRideHandlers(data) {
        const shell = rig.open({ normalPage: data.origin })
        if (data.source === "detailsBackend")
            rig.fakes.detailsBackend.selectRide()
        else
            rig.fakes[data.source].openRideRequested({})
        compare(shell.originPage, data.origin)
        compare(shell.normalPage, 1)
        compare(rideStartPage().backText, data.back)
        compare(part("navRail").currentPage, data.origin)
        mouseClick(part("backButton"))
        compare(shell.normalPage, data.origin)
    }

    // The main window hands the ride to the start page's backend before the shell shows the
    // page, so the page must already hear the backend ask for the Live tab on the first ride
    // of a session with riders on the road.
    function test_firstRideOpenedWithLiveRidersShowsTheLiveTab() {
        const shell = rig.open({ normalPage: 3 })
        verify(rideStartPage())
        rig.fakes.backend.hasLiveCompetitors = true
        rig.fakes.backend.liveCompetitorsTabRequested()
        rig.fakes.homeBackend.openRideRequested({})
        compare(shell.normalPage, 1)
        compare(part("competitorsTabBar").currentIndex, 1)
        verify(part("liveCompetitorsTabButton").current)
    }

    // What the first frame does not show comes after it, unasked: the ride start page, the
    // catalogue's map and the rail's menus, and the shell tells the log once they are there.
    // Before that frame none of them has begun, as each slice of them would delay it.
    function test_backgroundPartsAreBuiltUnasked() {
        PageHarness.captureLogs()
        const shell = rig.open({ normalPage: 0 })
        verify(!shell.backgroundBuilt)
        verify(!part("rideDetails"))
        verify(!shell.firstFrameDrawn)
        for (const slot of ["rideStartSlot", "catalogMapSlot", "menuSlot"])
            compare(part(slot).status, Loader.Null, slot)
        tryVerify(() => shell.firstFrameDrawn, 5000)
        tryVerify(() => shell.backgroundBuilt, 5000)
        verify(part("rideDetails"))
        verify(part("catalogMap"))
        verify(part("navRail").feedbackMenu)
        verify(part("navRail").themeMenu)
        wait(0)
        compare(PageHarness.loggedLines("[shell] background parts built").length, 1)
    }

    // Asked for before its background build ends, the ride start page is there at once, and
    // is the page the background build would have made: one page, not two.
    function test_rideStartPageBuiltWhenAsked() {
        const shell = rig.open({ normalPage: 3 })
        const page = shell.buildRideStart()
        verify(page)
        compare(page.objectName, "rideDetails")
        compare(part("rideDetails"), page)
        tryVerify(() => shell.backgroundBuilt, 5000)
        compare(shell.buildRideStart(), page)
    }

    function test_rideAgainShowsTheRideInAShortWindow_data() {
        return [
            { tag: "tall", height: 800, details: false },
            { tag: "short", height: 500, details: true }
        ]
    }
    function test_rideAgainShowsTheRideInAShortWindow(data) {
        const shell = rig.open({ normalPage: 3, minimumHeight: 0, height: data.height })
        tryCompare(shell, "height", data.height)
        compare(part("catalogPage").compact, data.height < 520)
        rig.fakes.homeBackend.openRideInRidesRequested({})
        compare(shell.normalPage, 0)
        compare(part("catalogPage").showingDetails, data.details)
    }

    function test_showChallenges_data() {
        return [
            { tag: "the list", challenge: 0, opened: [] },
            { tag: "one challenge", challenge: 12, opened: [12] }
        ]
    }
    function test_showChallenges(data) {
        const shell = rig.open({ normalPage: 3 })
        shell.showChallenges(data.challenge)
        compare(shell.normalPage, 4)
        compare(rig.fakes.challengesBackend.opened, data.opened)
        // Without the backend the list still opens.
        const bare = rig.open({ normalPage: 3 }, [])
        bare.showChallenges(data.challenge)
        compare(bare.normalPage, 4)
    }

    function test_closeIsTheMainWindowsDecision() {
        const shell = rig.open()
        closeSpy.target = shell
        closeSpy.clear()
        startRide()
        shell.close()
        compare(closeSpy.count, 1)
        verify(shell.visible)
        endRide(false)
        shell.close()
        compare(closeSpy.count, 2)
        verify(shell.visible)
    }

    function test_activationDuringARide() {
        PageHarness.captureLogs()
        const shell = rig.open()
        shell.requestActivate()
        tryVerify(() => shell.active)
        // Outside a ride nothing is logged.
        test.Window.window.requestActivate()
        tryVerify(() => !shell.active)
        shell.requestActivate()
        tryVerify(() => shell.active)
        compare(PageHarness.loggedLines("[window] ride window").length, 0)

        startRide()
        const scene = part("rideLoader").item
        verify(scene.activeFocus)
        test.Window.window.requestActivate()
        tryVerify(() => !shell.active)
        shell.requestActivate()
        tryVerify(() => shell.active)
        const lines = PageHarness.loggedLines("[window] ride window")
        compare(lines.length, 2)
        verify(lines[0].message.startsWith("[window] ride window DEACTIVATED focusItem="))
        verify(lines[1].message.startsWith("[window] ride window ACTIVATED focusItem="))
        compare(lines[1].type, "info")
        verify(scene.activeFocus)
    }

    // Each section loads only while it is on screen, never during a ride.
    function test_sectionsAreActiveOnlyOnScreen() {
        const shell = rig.open({ normalPage: 3 })
        const home = rig.fakes.homeBackend
        const training = rig.fakes.trainingBackend
        const host = rig.fakes.settingsHost
        compare(part("homePage").active, true)
        compare(home.actives[home.actives.length - 1], true)
        compare(training.homeActives[training.homeActives.length - 1], true)
        startRide()
        compare(part("homePage").active, false)
        compare(home.actives[home.actives.length - 1], false)
        endRide(false)
        shell.normalPage = 5
        compare(part("trainingPage").active, true)
        // A section is built the first time it shows: it tells its backend once on completion,
        // still off screen, then that it shows; one never shown is not built and tells nothing.
        compare(training.actives, [false, true])
        compare(rig.fakes.challengesBackend.actives, [])
        verify(!part("challengesPage"))
        shell.normalPage = 4
        compare(rig.fakes.challengesBackend.actives, [false, true])
        compare(training.actives, [false, true, false])
        shell.normalPage = 6
        compare(host.refreshes, 1)
        compare(host.flushes, 0)
        shell.normalPage = 0
        compare(host.flushes, 1)
    }

    function test_trainingAsksForASettingsPane() {
        const shell = rig.open({ normalPage: 5 })
        part("trainingPage").settingsRequested("rider")
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, "rider")
    }
}
