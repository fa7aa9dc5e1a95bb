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
        holder.width = 1920
        holder.height = 1200
    }

    name: "RideScreenOverlays"
    visible: true
    width: 1920
    height: 1200

    Item {
        id: holder

        width: 1920
        height: 1200
    }

    function workout() {
        return RideScene.workoutPlayer(holder, [{ "seconds": 60, "watts": 150 }, { "seconds": 60, "watts": 200 }], 200)
    }

    function test_rankingCorner_data() {
        return [
            { tag: "map off, filled", map: "off", keep: false },
            { tag: "map off, whole video", map: "off", keep: true },
            { tag: "map on, filled", map: "street", keep: false },
            { tag: "map on, whole video", map: "street", keep: true }
        ]
    }
    // The ranking takes the picture's corner without the map, else 15 px under the map's card
    // (built or not).
    function test_rankingCorner(data) {
        const page = Screen.makePage(test, holder, { "map": data.map, "keep": data.keep })
        const band = Screen.part(test, page, "videoRect").letterboxMargin
        if (data.keep)
            verify(band > 0)
        const ranking = Screen.box(test, page, "ranking")
        const map = Screen.box(test, page, "map")
        Screen.near(test, ranking.x + ranking.width, 1920 - 15, "right edge")
        if (data.map === "off")
            Screen.near(test, ranking.y, band + 15, "in the picture's corner")
        else
            Screen.near(test, ranking.y, map.bottom + 15, "under the map")
        Screen.near(test, map.y, band + 15, "the map inside the picture")
        verify(!map.visible, "no map without a track")
    }

    // A host deletes its scene outright, its objects first and the page last, as they were
    // made (the screenshot tool's ride scenes, a window whose race went before its page), a
    // race's ranking on the page.
    function test_deletedQuietlyWithARanking_data() {
        return [
            { tag: "map off", map: "off" },
            { tag: "map on", map: "street" }
        ]
    }
    function test_deletedQuietlyWithARanking(data) {
        const scene = sceneHolder.createObject(holder)
        const competitors = RideScene.competitors(scene)
        RideScene.setRanking(competitors, [
            { "name": "Ahead", "rank": 1, "seconds": -38, "metres": -120, "speed": 10, "weight": 70, "power": 210 },
            { "name": "Me", "self": true, "rank": 2, "weight": 80, "power": 240 },
            { "name": "Behind", "rank": 3, "seconds": 75, "metres": 300, "speed": 8 }])
        const page = Screen.makePage(test, scene, { "map": data.map }, { "raceCompetitors": competitors })
        made = made.filter(object => object !== page)
        verify(Screen.part(test, page, "rankingRow2").visible)
        harness.captureLogs()
        harness.deletePage(scene)
        // The rows the repeater let go are deleted by the event loop: they must go quietly too.
        wait(0)
        const warnings = harness.loggedLines().filter(line => line.type !== "debug" && line.type !== "info")
        harness.stopCapturingLogs()
        compare(warnings.map(line => line.message), [])
    }
    Component {
        id: sceneHolder

        Item {
            width: 1920
            height: 1200
        }
    }

    function test_mapCard_data() {
        return [
            { tag: "large", size: "large", height: 320 },
            { tag: "medium", size: "medium", height: 240 },
            { tag: "small", size: "small", height: 192 }
        ]
    }
    function test_mapCard(data) {
        const page = Screen.makePage(test, holder, { "mapSize": data.size })
        const map = Screen.box(test, page, "map")
        Screen.near(test, map.height, data.height, "height")
        Screen.near(test, map.width, data.height * 1.3, "width")
    }

    // Z cycles the size with its banner; the card follows at once.
    function test_cycleMapSize() {
        const page = Screen.makePage(test, holder, { "mapSize": "small" })
        const names = []
        for (let i = 0; i < 3; ++i) {
            page.cycleMapSize()
            names.push(page.guiControl.topMessageText)
            names.push(Screen.box(test, page, "map").height)
        }
        compare(names, ["Map size: Medium", 240, "Map size: Large", 320, "Map size: Small", 192])
    }

    // The ranking stops 10 px above the profile, or above the bar when the profile is hidden.
    function test_rankingMaxHeight() {
        const page = Screen.makePage(test, holder, { "map": "off" })
        const ranking = Screen.part(test, page, "ranking")
        const profile = Screen.box(test, page, "profile")
        Screen.near(test, ranking.maxHeight, profile.y - ranking.y - 10, "to the profile")
        Screen.part(test, page, "contentRect").state = "dialsAndVideo"
        const bar = Screen.box(test, page, "bottomRow")
        Screen.near(test, ranking.maxHeight, bar.y - ranking.y - 10, "to the bar")
    }

    // A workout ride builds the cue sheet and the message and shows no ranking; R flips both
    // for the ride and stores nothing.
    function test_workoutOverlays() {
        RideScreenRig.configure({})
        const plain = Screen.makePage(test, holder, {})
        const plainCue = Screen.part(test, plain, "workoutCueSheetLoader")
        verify(!plainCue.active)
        verify(!Screen.part(test, plain, "workoutMessageLoader").active)
        verify(Screen.part(test, plain, "ranking").visible)

        const page = Screen.makePage(test, holder, {}, { "workoutPlayerProperty": workout() })
        const cue = Screen.part(test, page, "workoutCueSheetLoader")
        const message = Screen.part(test, page, "workoutMessageLoader")
        tryVerify(() => cue.status === Loader.Ready && message.status === Loader.Ready, 5000)
        verify(cue.item.workoutPlayer === page.workoutPlayer)
        verify(message.item.workoutPlayer === page.workoutPlayer)
        compare(cue.item.guiScale, page.guiControl ? Screen.part(test, page, "bottomRow").scaleFactor : 0)
        verify(cue.visible, "the interval list shows when nothing is stored")
        verify(!Screen.part(test, page, "ranking").visible)
        const frame = Screen.part(test, page, "contentRect")
        frame._handleKey({ "key": Qt.Key_R, "isAutoRepeat": false, "accepted": false })
        verify(!cue.visible)
        verify(!Screen.part(test, page, "ranking").requestVisible)
        const again = Screen.makePage(test, holder, {}, { "workoutPlayerProperty": workout() })
        verify(Screen.part(test, again, "workoutCueSheetLoader").requestVisible, "the flip was not stored")
    }

    readonly property var rider: ({ "name": "Me", "self": true, "rank": 2, "weight": 80, "power": 240 })
    readonly property var riderAhead: ({ "name": "Ahead", "rank": 1, "seconds": -38, "metres": -120, "speed": 10,
                                         "weight": 70, "power": 210 })

    function test_rankingKey_data() {
        return [
            { tag: "a ride alone", rows: [], workout: false, told: true },
            { tag: "the rider alone in the ranking", rows: [rider], workout: false, told: true },
            { tag: "against a competitor", rows: [riderAhead, rider], workout: false, told: false },
            { tag: "a workout", rows: [], workout: true, told: false }
        ]
    }
    // R puts the ranking away and brings it back (the cue sheet on a workout). Where the ride has
    // no ranking to show, every press is told when there is one, whatever came before, and
    // leaves the rider's wish at seeing it: the table comes once a competitor joins.
    function test_rankingKey(data) {
        const competitors = RideScene.competitors(holder)
        RideScene.setRanking(competitors, data.rows)
        const context = { "raceCompetitors": competitors }
        if (data.workout)
            context["workoutPlayerProperty"] = workout()
        const page = Screen.makePage(test, holder, {}, context)
        const ranking = Screen.part(test, page, "ranking")
        const frame = Screen.part(test, page, "contentRect")
        const told = "The ranking is shown when you ride against competitors"
        for (let press = 1; press <= 3; ++press) {
            frame._handleKey({ "key": Qt.Key_R, "isAutoRepeat": false, "accepted": false })
            if (data.told) {
                verify(ranking.requestVisible, "press " + press)
                compare(page.guiControl.topMessageText, told, "press " + press)
                // The banner goes after its time.
                PageHarness.advance(3100)
                compare(page.guiControl.topMessageText, "", "press " + press)
            } else {
                compare(ranking.requestVisible, press % 2 === 0, "press " + press)
                compare(page.guiControl.topMessageText, "", "press " + press)
                if (data.rows.length > 1)
                    compare(ranking.visible, press % 2 === 0, "press " + press)
            }
        }
        if (!data.workout) {
            RideScene.setRanking(competitors, [riderAhead, rider])
            compare(ranking.visible, data.told, "the table with a competitor")
        }
    }

    // M before the map is built, or on a route without a track, changes nothing.
    function test_mapKeyWithoutAMap() {
        const page = Screen.makePage(test, holder, { "map": "street" })
        Screen.part(test, page, "map").nextState()
        compare(page.guiControl.mapModeVal, "street")
    }

    // The logo shows only for a grab, and a local route's grab carries none.
    function test_logoOfALocalRoute() {
        const page = Screen.makePage(test, holder, {})
        const logo = Screen.part(test, page, "logoItem")
        const states = []
        logo.stateChanged.connect(() => states.push(logo.state + (logo.visible ? " shown" : " hidden")))
        Screen.part(test, page, "contentRect").takeScreenshot()
        tryVerify(() => states.length === 2, 5000)
        compare(states, ["on hidden", "off hidden"])
    }

    // Help: 5 s at full opacity, then a 500 ms fade; pressed again, the 5 s start anew.
    function test_helpMessage() {
        const page = Screen.makePage(test, holder, {})
        const help = Screen.part(test, page, "helpMessageRect")
        verify(!help.visible)
        help.showHelpMessage()
        verify(help.visible)
        PageHarness.advance(3000)
        help.showHelpMessage()
        PageHarness.advance(4999)
        compare(help.opacity, 1)
        PageHarness.advance(250)
        verify(help.opacity < 1 && help.opacity > 0, "fading: " + help.opacity)
        help.showHelpMessage()
        compare(help.opacity, 1, "back at once")
        PageHarness.advance(5500)
        verify(!help.visible)
        Screen.near(test, help.x + help.width, 1920 - 15, "beside the right edge with nothing there")
        verify(Screen.part(test, page, "helpMessageText").text.indexOf("Shortcut keys") >= 0)
    }

    // H shows the keys and H again puts them away at once, fading or not; the menu's entry
    // only ever shows them.
    function test_helpKeyPutsTheKeysAwayAtOnce() {
        const page = Screen.makePage(test, holder, {})
        const help = Screen.part(test, page, "helpMessageRect")
        const frame = Screen.part(test, page, "contentRect")
        const pressH = () => frame._handleKey({ "key": Qt.Key_H, "isAutoRepeat": false, "accepted": false })
        pressH()
        verify(help.visible)
        pressH()
        verify(!help.visible, "a second H")
        pressH()
        PageHarness.advance(5250)
        verify(help.visible && help.opacity < 1, "fading: " + help.opacity)
        pressH()
        verify(!help.visible, "H while it fades")
        pressH()
        compare(help.opacity, 1, "shown again in full")
        help.showHelpMessage()
        verify(help.visible, "the menu's entry leaves it shown")
    }

    function test_helpStandsAboveTheControls_data() {
        return [
            { tag: "docked, all", below: true, view: "all" },
            { tag: "docked, profile on top", below: true, view: "allProfileOnTop" },
            { tag: "docked, dials", below: true, view: "dialsAndVideo" },
            { tag: "over the video, all", below: false, view: "all" },
            { tag: "over the video, whole video", below: false, view: "all", keep: true },
            { tag: "over the video, dials", below: false, view: "dialsAndVideo" }
        ]
    }
    // On a laptop's 1280 x 720 the keys end 15 px above the dial bar and the profile, and
    // never reach past the picture's bottom.
    function test_helpStandsAboveTheControls(data) {
        holder.width = 1280
        holder.height = 720
        const page = Screen.makePage(test, holder, { "below": data.below, "view": data.view, "keep": !!data.keep })
        const help = Screen.part(test, page, "helpMessageRect")
        const frame = Screen.part(test, page, "contentRect")
        help.showHelpMessage()
        let limit = Screen.part(test, page, "videoRect").height - Screen.part(test, page, "videoRect").letterboxMargin
        for (const name of ["bottomRow", "profile"]) {
            const below = Screen.box(test, page, name)
            if (below.visible)
                limit = Math.min(limit, below.y + (name === "bottomRow"
                                                   ? below.height - Screen.part(test, page, name).renderedHeight : 0))
        }
        const bottom = help.mapToItem(frame, 0, help.height).y
        verify(bottom <= limit - 15 + 0.5, "the keys end at " + bottom + ", the controls begin at " + limit)
        Screen.near(test, help.mapToItem(frame, help.width, 0).x, 1280 - 15, "the right edge stays put")
    }

    // The centre message fades in and out over a second, dims, and shows the buffering bar.
    function test_centreMessage() {
        const page = Screen.makePage(test, holder, { "below": true, "view": "all" })
        const control = page.guiControl
        const panel = Screen.part(test, page, "messageRectangle")
        verify(!panel.visible)
        control.displayBufferingMessage("Loading video")
        PageHarness.advance(500)
        verify(panel.opacity > 0.3 && panel.opacity < 0.7, "fading in: " + panel.opacity)
        PageHarness.advance(500)
        compare(panel.opacity, 1)
        control.setInitialBufferingPercentage(42)
        compare(Screen.part(test, page, "messageProgressBar").value, 0.42)
        compare(Screen.part(test, page, "bufferingPercentage").text, "42%")
        verify(Screen.part(test, page, "bufferingPercentage").visible)
        const video = Screen.box(test, page, "videoRect")
        const box = Screen.box(test, page, "messageRectangle")
        // Centred on whole pixels.
        verify(Math.abs(box.y + box.height / 2 - video.height / 2) <= 0.5,
               "centred on the docked video: " + (box.y + box.height / 2) + " against " + video.height / 2)
        control.displayMessage("Go!")
        verify(!Screen.part(test, page, "bufferingPercentage").visible)
        control.clearMessageText()
        PageHarness.advance(1000)
        verify(!panel.visible)
        control.displayMessage("This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>")
        PageHarness.advance(1000)
        const text = Screen.part(test, page, "messageText")
        verify(text.height > text.font.pixelSize * 2, "the trophy takes its room")
    }

    // The top banner follows the controller's text.
    function test_topBanner() {
        const page = Screen.makePage(test, holder, { "keep": true })
        const banner = Screen.part(test, page, "topMessageItem")
        page.guiControl.showTopMessage("Coach on", 3000)
        compare(banner.messageText, "Coach on")
        Screen.near(test, Screen.box(test, page, "topMessageItem").y, 10, "in the band above the picture")
        PageHarness.advance(3000)
        compare(banner.messageText, "")
    }

    function test_bannerKeepsClearOfTheShortcutPanel_data() {
        return [
            { tag: "room beside the panel", text: "Map size: Medium", beside: true },
            { tag: "no room beside it", text: "Unable to save screenshot /home/rider/Documents/Velo-Rin/Screenshots/Passo dello Stelvio_2025_06_14_10_22_31.jpg", beside: false },
            { tag: "no room under it either", height: 600, text: "Unable to save screenshot /home/rider/Documents/Velo-Rin/Screenshots/Passo dello Stelvio_2025_06_14_10_22_31.jpg", beside: false }
        ]
    }
    // A banner that comes while the shortcut keys show, on a laptop's screen: it stands left
    // of the panel, or under it where the room beside it is too narrow, never over it.
    function test_bannerKeepsClearOfTheShortcutPanel(data) {
        holder.width = 1280
        holder.height = data.height !== undefined ? data.height : 720
        const page = Screen.makePage(test, holder, {})
        const frame = Screen.part(test, page, "contentRect")
        const help = Screen.part(test, page, "helpMessageRect")
        help.showHelpMessage()
        page.guiControl.showTopMessage(data.text, 8000)
        PageHarness.advance(500)
        if (data.height !== undefined) {
            // Too short a window for both: the banner keeps off the rider's figures and lies
            // over the panel's last rows.
            const item = Screen.part(test, page, "topMessageItem")
            verify(item.y + item.height <= help.freeBottom - 15 + 0.5,
                   "clear of the dials: " + (item.y + item.height) + " " + help.freeBottom)
            verify(item.y < help.y + help.height * help.scale, "over the panel")
            return
        }
        compare(PageHarness.fitBreaches(frame), [])
        const banner = Screen.box(test, page, "topMessageItem")
        const panel = Screen.box(test, page, "helpMessageRect")
        if (data.beside) {
            Screen.near(test, banner.y, 10, "at the top")
            verify(banner.x + banner.width <= panel.x - 15, "left of the panel")
        } else {
            verify(banner.y >= panel.bottom, "under the panel: " + JSON.stringify(banner) + " " + JSON.stringify(panel))
        }
        PageHarness.advance(5500)
        const alone = Screen.box(test, page, "topMessageItem")
        Screen.near(test, alone.x, (1280 - alone.width) / 2, "centred once the panel has gone")
        Screen.near(test, alone.y, 10, "at the top once the panel has gone")
    }

    // The queue badge flashes at the start, on T and for the card, gives way to the banner and
    // never shows on a single ride.
    function test_queueBadge() {
        const single = Screen.makePage(test, holder, {})
        PageHarness.advance(700)
        verify(!Screen.part(test, single, "queueBadge").visible, "a single ride has no badge")

        RideScreenRig.configure({})
        const control = RideScreenRig.controller(test)
        control.setQueueBadgeText("Segment 2 of 3")
        const page = Screen.makePage(test, holder, {}, { "rideGuiControl": control })
        RideScreenRig.startQueue(page.activityMetrics)
        const badge = Screen.part(test, page, "queueBadge")
        const label = Screen.part(test, page, "queueBadgeLabel")
        PageHarness.advance(600)
        compare(badge.opacity, 1)
        compare(label.text, "Segment 2 of 3")
        PageHarness.advance(1400)
        page.toggleQueueTotals()
        compare(label.text, "Segment 2 of 3  \u00b7  Queue totals")
        PageHarness.advance(1000)
        page.toggleQueueTotals()
        compare(label.text, "Segment 2 of 3  \u00b7  Segment totals")
        PageHarness.advance(3999)
        compare(badge.opacity, 1, "4 s from the second T")
        PageHarness.advance(650)
        verify(!badge.visible)
        compare(badge.note, "")
        control.showQueueBoundary("Segment 2 done", "20 km", "", 5, false)
        PageHarness.advance(600)
        compare(badge.opacity, 1, "the card flashes it")
        page.guiControl.showTopMessage("Coach on", 1000)
        PageHarness.advance(600)
        verify(!badge.visible, "it gives way to the banner")
        PageHarness.advance(1000)
        compare(badge.opacity, 1, "and comes back for the rest of its time")
    }

    // The card: countdown, hint and buttons; Skip next hidden when not offered; a press that
    // leaves the button sends nothing.
    function test_segmentEndCard() {
        const page = Screen.makePage(test, holder, {})
        const control = page.guiControl
        const overlay = Screen.part(test, page, "queueBoundaryOverlay")
        verify(!overlay.visible)
        control.showQueueBoundary("Segment 1 done", "20 km  \u00b7  45 min", "Next: Alpe", 5, false)
        verify(overlay.visible)
        compare(Screen.part(test, page, "boundaryCountdown").text, "Continuing in 5s\u2026")
        control.setQueueBoundaryCountdown(4)
        compare(Screen.part(test, page, "boundaryCountdown").text, "Continuing in 4s\u2026")
        compare(Screen.part(test, page, "boundaryKeyHint").text, "Enter: continue  \u00b7  Esc: end queue")
        verify(!Screen.part(test, page, "skipNextButton").visible)
        const sent = []
        control.boundaryContinueRequested.connect(() => sent.push("continue"))
        control.boundaryEndRequested.connect(() => sent.push("end"))
        control.boundarySkipRequested.connect(() => sent.push("skip"))
        const cont = Screen.part(test, page, "contMa")
        mouseClick(cont)
        compare(sent, ["continue"], "a click reaches the card through the pointer area")
        mousePress(cont)
        mouseMove(cont, -50, -50, -1, Qt.LeftButton)
        mouseRelease(cont, -50, -50)
        compare(sent, ["continue"], "released outside")
        control.showQueueBoundary("Segment 1 done", "20 km", "", 5, true)
        const skip = Screen.part(test, page, "skipNextButton")
        verify(skip.visible)
        tryVerify(() => skip.x > Screen.part(test, page, "endQueueButton").width, 1000, "the row makes room")
        compare(Screen.part(test, page, "boundaryKeyHint").text,
                "Enter: continue  \u00b7  Esc: end queue  \u00b7  S: skip next")
        mouseClick(Screen.part(test, page, "skipMa"))
        mouseClick(Screen.part(test, page, "endMa"))
        compare(sent, ["continue", "skip", "end"])
    }
}
