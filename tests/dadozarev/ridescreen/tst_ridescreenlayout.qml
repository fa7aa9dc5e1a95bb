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
        holder.width = 2560
        holder.height = 1600
    }

    name: "RideScreenLayout"
    visible: true
    width: 2560
    height: 1600

    Item {
        id: holder

        width: 2560
        height: 1600
    }

    // L: the band above and below a picture of 1288/624 shown whole in the 2560 x 1600 frame.
    readonly property real band: (1600 - 2560 / (1288 / 624)) / 2

    function test_placement_data() {
        return [
            { tag: "over all", below: false, view: "all" },
            { tag: "over allProfileOnTop", below: false, view: "allProfileOnTop" },
            { tag: "over profileAndVideo", below: false, view: "profileAndVideo" },
            { tag: "over dialsAndVideo", below: false, view: "dialsAndVideo" },
            { tag: "over onlyVideo", below: false, view: "onlyVideo" },
            { tag: "docked all", below: true, view: "all" },
            { tag: "docked allProfileOnTop", below: true, view: "allProfileOnTop" },
            { tag: "docked profileAndVideo", below: true, view: "profileAndVideo" },
            { tag: "docked dialsAndVideo", below: true, view: "dialsAndVideo" },
            { tag: "docked onlyVideo", below: true, view: "onlyVideo" }
        ]
    }
    // The bar and the profile in each view of both placements, letterboxed and filling.
    function test_placement(data) {
        for (const keep of [true, false]) {
            const page = Screen.makePage(test, holder, { "below": data.below, "view": data.view, "keep": keep })
            const band = keep ? test.band : 0
            const frame = Screen.part(test, page, "contentRect")
            compare(frame.state, data.view)
            const barShown = ["all", "allProfileOnTop", "dialsAndVideo"].indexOf(data.view) >= 0
            const profileShown = ["all", "allProfileOnTop", "profileAndVideo"].indexOf(data.view) >= 0
            const video = Screen.box(test, page, "videoRect")
            const bar = Screen.box(test, page, "bottomRow")
            const profile = Screen.box(test, page, "profile")
            const barItem = Screen.part(test, page, "bottomRow")
            compare(bar.visible, barShown, "bar shown")
            compare(profile.visible, profileShown, "profile shown")
            verify(profile.height > 0, "the profile keeps a height")
            Screen.near(test, Screen.part(test, page, "videoRect").letterboxMargin, data.below ? 
                        Math.max(0, (video.height - 2560 / (1288 / 624)) / 2) * (keep ? 1 : 0) : band, "band")
            if (!data.below) {
                Screen.near(test, video.height, 1600, "the video fills the frame")
                if (data.view === "all") {
                    Screen.near(test, profile.bottom, 1600 - band, "profile on the picture's bottom")
                    Screen.near(test, bar.bottom, profile.y, "bar on the profile")
                    Screen.near(test, profile.height, bar.height / 0.75 * 1.666, "profile from the bar")
                } else if (data.view === "allProfileOnTop") {
                    Screen.near(test, bar.bottom, 1600 - band - 15, "bar 15 px inside the picture")
                    Screen.near(test, profile.bottom, 1600 - band - 15 - barItem.renderedHeight, "profile on the bar")
                } else if (data.view === "dialsAndVideo") {
                    Screen.near(test, bar.bottom, 1600 - band - 15, "bar 15 px inside the picture")
                } else if (data.view === "profileAndVideo") {
                    Screen.near(test, profile.bottom, 1600 - band, "profile on the picture's bottom")
                }
            } else {
                // 1.666 x the seven cells' own height spanning the strip, (2560 - 30) / 1968.75 x
                // 97.5: the room the bar keeps for its figures does not raise the profile.
                const docked = Screen.part(test, page, "column").dockedProfileHeight
                Screen.near(test, docked, 208.742, "docked profile height")
                // A bar on the frame's foot stands 15 px above it, which the video gives up too.
                const foot = data.view === "allProfileOnTop" || data.view === "dialsAndVideo" ? 15 : 0
                Screen.near(test, video.height, 1600 - (profileShown ? profile.height : 0) - (barShown ? bar.height + foot : 0),
                            "the video gives way to what is shown")
                verify(barItem.fillWidth, "the docked bar stretches")
                if (profileShown) {
                    Screen.near(test, profile.height, docked, "profile height")
                }
                if (data.view === "all") {
                    Screen.near(test, profile.bottom, 1600, "profile at the frame's bottom")
                    Screen.near(test, bar.bottom, profile.y, "bar on the profile")
                } else if (data.view === "allProfileOnTop") {
                    Screen.near(test, bar.bottom, 1600 - 15, "bar 15 px above the frame's bottom")
                    Screen.near(test, profile.bottom, bar.y, "profile on the bar")
                } else if (data.view === "dialsAndVideo") {
                    Screen.near(test, bar.bottom, 1600 - 15, "bar 15 px above the frame's bottom")
                } else if (data.view === "profileAndVideo") {
                    Screen.near(test, profile.bottom, 1600, "profile at the frame's bottom")
                }
                if (barShown) {
                    verify(bar.height <= Screen.part(test, page, "column").dockedBarMaxHeight + 0.05, "bar capped")
                }
            }
            page.destroy()
            made = []
        }
    }

    function test_everyViewFitsTheRidersScreens_data() {
        const cases = []
        for (const size of [[1280, 720], [1280, 800], [1366, 768], [1920, 1080], [2560, 1440]]) {
            for (const below of [false, true]) {
                for (const view of ["all", "allProfileOnTop", "profileAndVideo", "dialsAndVideo", "onlyVideo"]) {
                    cases.push({ tag: size[0] + "x" + size[1] + (below ? " docked " : " over ") + view,
                                 width: size[0], height: size[1], below: below, view: view })
                }
            }
        }
        return cases
    }
    // On each screen a rider has, in each view of both placements and with the shortcut keys
    // shown: every text inside the frame, none over another.
    function test_everyViewFitsTheRidersScreens(data) {
        holder.width = data.width
        holder.height = data.height
        const page = Screen.makePage(test, holder, { "below": data.below, "view": data.view })
        const frame = Screen.part(test, page, "contentRect")
        compare(PageHarness.fitBreaches(frame), [])
        Screen.part(test, page, "helpMessageRect").showHelpMessage()
        compare(PageHarness.fitBreaches(frame), [], "with the shortcut keys")
    }

    // A race of nine, the rider fifth: names of several lengths, every gap, and the rider's
    // row with no gap of its own.
    function race() {
        const names = ["Lena Hoffmann", "Marco Bianchi", "Sophie Dubois", "Pieter van den Broek", "Alex Morgan",
                       "Lucía Fernández", "Jan Kowalski", "Emma Johansson", "Tom Becker"]
        const rows = []
        for (let i = 0; i < names.length; ++i) {
            const row = { "name": names[i], "rank": i + 1, "weight": 62 + 3 * i, "power": 300 - 12 * i,
                          "colour": ["tomato", "gold", "orchid"][i % 3] }
            if (i === 4)
                row["self"] = true
            else
                Object.assign(row, { "seconds": (i - 4) * 47, "metres": (i - 4) * 212, "speed": 11.8 - 0.3 * i })
            rows.push(row)
        }
        return rows
    }

    function test_rankingFitsTheRidersScreens_data() {
        const cases = []
        for (const size of [[1280, 720], [1920, 1080]]) {
            for (const map of ["off", "street"]) {
                for (const below of [false, true]) {
                    cases.push({ tag: size[0] + "x" + size[1] + " map " + map + (below ? " docked" : " over"),
                                 width: size[0], height: size[1], map: map, below: below })
                }
            }
        }
        return cases
    }
    // Racing, on each screen a rider has: the ranking in the picture's corner or under the map,
    // the rider's row among those shown, and with the shortcut keys beside it every text inside
    // the frame, none over another.
    function test_rankingFitsTheRidersScreens(data) {
        holder.width = data.width
        holder.height = data.height
        const competitors = RideScene.competitors(holder)
        RideScene.setRanking(competitors, race())
        const track = []
        for (let i = 0; i < 40; ++i)
            track.push([45.1 + i * 0.0004, 6.1 + (i % 8) * 0.0003])
        const page = Screen.makePage(test, holder, { "below": data.below, "map": data.map },
                                     { "raceCompetitors": competitors, "rideWrapper": RideScene.rideOnTrack(holder, track) })
        RideScene.setGeoPosition(page.activityMetrics, 45.1, 6.1, 30)
        const map = Screen.part(test, page, "map")
        if (data.map === "street")
            tryVerify(() => map.isLoaded && map.item.state === "street", 5000, "the map on")
        const ranking = Screen.part(test, page, "ranking")
        verify(ranking.visible, "the ranking shows")
        const riderRow = Screen.part(test, page, "rankingRow4")
        verify(riderRow.visible, "the rider's row")
        // The table's column sets its rows in place at the next polish.
        tryVerify(() => riderRow.y > 0, 1000, "the rows laid out")
        const frame = Screen.part(test, page, "contentRect")
        compare(PageHarness.fitBreaches(frame), [])
        Screen.part(test, page, "helpMessageRect").showHelpMessage()
        compare(PageHarness.fitBreaches(frame), [], "with the shortcut keys")
    }

    function test_dockedByTheOverlayKey_data() {
        const cases = []
        for (const theme of ["modern", "classic", "daylight"]) {
            for (const view of ["all", "allProfileOnTop", "profileAndVideo", "dialsAndVideo"])
                cases.push({ tag: theme + " " + view, theme: theme, view: view })
        }
        return cases
    }
    // A rider who rides over the video and docks the controls with O on a 1280 x 720 screen,
    // every sensor reporting: the dials' lower row and their values stay clear of the profile
    // strip and of the frame's edge, whatever the theme makes opaque; and O floats them again
    // without a binding that hears its own change (the warning fails the test).
    function test_dockedByTheOverlayKey(data) {
        holder.width = 1280
        holder.height = 720
        const page = Screen.makePage(test, holder, { "below": false, "view": data.view, "theme": data.theme })
        const figures = page.activityMetrics
        figures.speedMeasure.currentValue = 8.3
        figures.powerMeasure.currentValue = 180
        figures.cadenceMeasure.currentValue = 90
        figures.heartRateMeasure.currentValue = 140
        const frame = Screen.part(test, page, "contentRect")
        frame._handleKey({ "key": Qt.Key_O, "isAutoRepeat": false, "accepted": false })
        verify(!page.guiControl.showTransparentProfile, "docked")
        compare(PageHarness.fitBreaches(frame), [])
        frame._handleKey({ "key": Qt.Key_O, "isAutoRepeat": false, "accepted": false })
        verify(page.guiControl.showTransparentProfile, "over the video again")
        compare(PageHarness.fitBreaches(frame), [], "over the video again")
    }

    function test_dockedDialsClearOfTheFramesFoot_data() {
        const cases = []
        for (const theme of ["modern", "classic", "daylight"]) {
            for (const view of ["allProfileOnTop", "dialsAndVideo"])
                cases.push({ tag: theme + " " + view, theme: theme, view: view })
        }
        return cases
    }
    // Where the bar stands on the foot of the frame (the dials alone, or under the profile), its
    // lower row and its panel keep as far from that edge docked (O) as over the picture, on a
    // laptop's 1280 x 720: not on the screen's last row of pixels.
    function test_dockedDialsClearOfTheFramesFoot(data) {
        holder.width = 1280
        holder.height = 720
        const page = Screen.makePage(test, holder, { "below": false, "view": data.view, "theme": data.theme })
        const figures = page.activityMetrics
        figures.speedMeasure.currentValue = 8.3
        figures.powerMeasure.currentValue = 180
        figures.cadenceMeasure.currentValue = 90
        figures.heartRateMeasure.currentValue = 140
        const frame = Screen.part(test, page, "contentRect")
        const bar = Screen.part(test, page, "bottomRow")
        const panel = Screen.part(test, bar, "panel")
        // How far the lowest of the bar's letters and its panel stand above the frame's foot.
        const clearance = () => {
            const foot = frame.mapToItem(null, 0, frame.height).y
            const letters = PageHarness.shownTextBounds(bar)
            verify(letters.height > 0, "the bar shows its figures")
            return { "letters": foot - (letters.y + letters.height), "panel": foot - panel.mapToItem(null, 0, panel.height).y }
        }
        const over = clearance()
        frame._handleKey({ "key": Qt.Key_O, "isAutoRepeat": false, "accepted": false })
        verify(!page.guiControl.showTransparentProfile, "docked")
        const docked = clearance()
        verify(docked.letters >= over.letters - 0.5,
               "docked, the lower row stands " + docked.letters.toFixed(1) + " px above the foot, over the picture "
               + over.letters.toFixed(1))
        verify(docked.panel >= over.panel - 0.5,
               "docked, the panel ends " + docked.panel.toFixed(1) + " px above the foot, over the picture "
               + over.panel.toFixed(1))
        compare(PageHarness.fitBreaches(frame), [])
    }

    // The vertical bar hangs from the picture's top; V skips the profile-on-top view and O does
    // nothing in any view.
    function test_verticalBar() {
        const row = Screen.makePage(test, holder, { "below": false, "keep": true })
        const rowProfile = Screen.box(test, row, "profile")
        row.visible = false
        const page = Screen.makePage(test, holder, { "below": false, "vertical": true, "keep": true })
        const control = page.guiControl
        verify(!control.metricsHorizontally)
        const bar = Screen.box(test, page, "bottomRow")
        Screen.near(test, bar.y, test.band, "bar from the picture's top")
        // The strip is made from one cell, not from the slot each cell of the column keeps for
        // its figures: as tall as beside a row of cells, 198.0 px from 1222.1 at 2560 x 1600.
        const profile = Screen.box(test, page, "profile")
        Screen.near(test, profile.height, rowProfile.height, "profile as tall as under a row")
        Screen.near(test, profile.y, 1222.1, "profile's top")
        Screen.near(test, profile.bottom, 1600 - test.band, "profile on the picture's bottom")
        const frame = Screen.part(test, page, "contentRect")
        const views = []
        for (let i = 0; i < 4; ++i) {
            frame.toggleOverlay()
            verify(control.showTransparentProfile, "O does nothing in " + frame.state)
            frame.nextState()
            views.push(frame.state)
        }
        compare(views, ["profileAndVideo", "dialsAndVideo", "onlyVideo", "all"])
    }

    // O docks and floats again to the very same geometry; it does nothing in "onlyVideo".
    function test_overlayTwiceRestores() {
        const page = Screen.makePage(test, holder, { "below": false, "keep": true, "view": "dialsAndVideo" })
        const control = page.guiControl
        const frame = Screen.part(test, page, "contentRect")
        const names = ["videoRect", "bottomRow", "profile"]
        const before = names.map(name => Screen.box(test, page, name))
        frame.toggleOverlay()
        verify(!control.showTransparentProfile, "docked")
        const bar = Screen.box(test, page, "bottomRow")
        Screen.near(test, Screen.box(test, page, "videoRect").height, 1600 - bar.height - 15,
                    "the picture shrinks by the bar and the room below it")
        Screen.near(test, bar.bottom, 1600 - 15, "the bar 15 px above the frame's bottom")
        frame.toggleOverlay()
        verify(control.showTransparentProfile, "over the video again")
        const after = names.map(name => Screen.box(test, page, name))
        for (let i = 0; i < names.length; ++i) {
            for (const key of ["x", "y", "width", "height"])
                Screen.near(test, after[i][key], before[i][key], names[i] + " " + key)
        }
        frame.state = "onlyVideo"
        frame.toggleOverlay()
        verify(control.showTransparentProfile, "O does nothing in onlyVideo")
    }

    // Each V press steps the view and hands it to the controller.
    function test_viewCycle() {
        const page = Screen.makePage(test, holder, { "view": "all" })
        const control = page.guiControl
        const frame = Screen.part(test, page, "contentRect")
        const told = []
        const record = mode => told.push(mode)
        control.mainViewModeAsStringChanged.connect(record)
        for (let i = 0; i < 5; ++i)
            frame.nextState()
        control.mainViewModeAsStringChanged.disconnect(record)
        compare(told, ["allProfileOnTop", "profileAndVideo", "dialsAndVideo", "onlyVideo", "all"])
        compare(control.mainViewModeVal, "all")
    }

    Component {
        id: sourceShape

        // What the video output reports of its source; the aspect reads nothing else.
        Item {
            property rect sourceRect
            property int fillMode
        }
    }

    function test_videoAspect_data() {
        return [
            { tag: "no output", rect: null, aspect: 1288 / 624 },
            { tag: "empty source", rect: Qt.rect(0, 0, 0, 0), aspect: 1288 / 624 },
            { tag: "16:9", rect: Qt.rect(0, 0, 1920, 1080), aspect: 16 / 9 },
            { tag: "near the film", rect: Qt.rect(0, 0, 2069, 1000), aspect: 1288 / 624 },
            { tag: "the service's 4K", rect: Qt.rect(0, 0, 3840, 1856), aspect: 1288 / 624 }
        ]
    }
    // A local video of another shape uses its own aspect; one within 2 % uses the film's.
    function test_videoAspect(data) {
        const page = Screen.makePage(test, holder, { "keep": true })
        const loader = Screen.part(test, page, "videoOutputLoader")
        if (data.rect !== null) {
            loader.sourceComponent = sourceShape
            tryVerify(() => loader.item !== null)
            loader.item.sourceRect = data.rect
        }
        const column = Screen.part(test, page, "column")
        verify(Math.abs(column.videoAspect - data.aspect) < 1e-9, column.videoAspect + " against " + data.aspect)
    }

    // 2000 x 1250 with a 16:9 local video shown whole: a band of 62.5 px.
    function test_letterboxOfALocalVideo() {
        holder.width = 2000
        holder.height = 1250
        try {
            const page = Screen.makePage(test, holder, { "keep": true })
            const loader = Screen.part(test, page, "videoOutputLoader")
            loader.sourceComponent = sourceShape
            tryVerify(() => loader.item !== null)
            loader.item.sourceRect = Qt.rect(0, 0, 1920, 1080)
            Screen.near(test, Screen.part(test, page, "videoRect").letterboxMargin, 62.5, "band")
        } finally {
            holder.width = 2560
            holder.height = 1600
        }
    }

    // The output reaches the player once it has loaded, with the fill mode of the aspect mode.
    function test_videoOutputReachesThePlayer_data() {
        return [
            { tag: "whole video", keep: true, mode: 1 /* VideoOutput.PreserveAspectFit */ },
            { tag: "filled", keep: false, mode: 2 /* VideoOutput.PreserveAspectCrop */ }
        ]
    }
    function test_videoOutputReachesThePlayer(data) {
        const page = Screen.makePage(test, holder, { "keep": data.keep })
        const player = PageHarness.contextValue(page, "videoPlayer")
        const loader = Screen.part(test, page, "videoOutputLoader")
        tryVerify(() => loader.status === Loader.Ready, 5000)
        compare(player.outputCount, 1)
        verify(player.output === loader.item)
        compare(loader.item.fillMode, data.mode)
    }

    // A burst of requests gives one line, 150 ms after the last, with the last tag and every
    // field in order; a box of an item that does not exist reads "-".
    function test_layoutLog() {
        const page = Screen.makePage(test, holder, { "below": true, "keep": true, "mapSize": "medium" })
        PageHarness.advance(200)
        const frame = Screen.part(test, page, "contentRect")
        PageHarness.captureLogs()
        frame.dumpLayoutSoon("first")
        PageHarness.advance(100)
        frame.dumpLayoutSoon("second")
        PageHarness.advance(149)
        compare(PageHarness.loggedLines("LAYOUT").length, 0, "not yet")
        PageHarness.advance(1)
        const lines = PageHarness.loggedLines("LAYOUT")
        compare(lines.length, 1)
        compare(lines[0].category, "velorinox.layout")
        compare(lines[0].type, "debug")
        const text = lines[0].message
        verify(text.startsWith("LAYOUT placement=below tag=second view=all map=off overlay=0 aspect=keep horiz=1 "
                               + "workout=0 preset="), text)
        verify(text.indexOf(" vaspect=2.064 mapsize=medium | frame w=2560.0 h=1600.0 | video vis=1 x=0.0 y=0.0") > 0,
               text)
        const labels = ["video", "bar", "prof", "map", "rank", "cue", "topMsg", "logo", "badge"]
        let at = 0
        for (const label of labels) {
            const next = text.indexOf(" | " + label + " ", at)
            verify(next > at, label + " in order: " + text)
            at = next
        }
        verify(text.indexOf(" | map vis=0") > 0, text)
        const dump = Screen.part(test, page, "layoutDump")
        compare(dump._number(undefined), "-")
        compare(dump._number(NaN), "-")
        compare(dump._number(null), "-")
        PageHarness.stopCapturingLogs()
    }

    // The triggers of the layout line, each with its tag.
    function test_layoutLogTriggers_data() {
        return [
            { tag: "V", act: page => Screen.part(test, page, "contentRect").nextState() },
            { tag: "O", act: page => Screen.part(test, page, "contentRect").toggleOverlay() },
            { tag: "mapsize", act: page => page.cycleMapSize() },
            { tag: "M", act: page => page.guiControl.setMapModeAsString("street") },
            { tag: "resize", act: page => { holder.width = 2000 } }
        ]
    }
    function test_layoutLogTriggers(data) {
        const page = Screen.makePage(test, holder, {})
        PageHarness.advance(200)
        PageHarness.captureLogs()
        try {
            data.act(page)
            PageHarness.advance(150)
            const lines = PageHarness.loggedLines("LAYOUT")
            compare(lines.length, 1)
            verify(lines[0].message.indexOf(" tag=" + data.tag + " ") > 0, lines[0].message)
        } finally {
            holder.width = 2560
            PageHarness.stopCapturingLogs()
        }
    }

    // Without the host's controller the page binds to its own, quietly, and takes the host's
    // when it arrives; the notice of completion goes to the host's only.
    function test_fallbackController() {
        const page = Screen.makePage(test, holder, { "below": true }, { "rideGuiControl": null })
        verify(page.guiControl !== null)
        verify(page.guiControl === page._fallbackGuiControl)
        const live = RideScreenRig.controller(page)
        const completed = []
        live.guiLoadingCompleted.connect(() => completed.push(true))
        RideScreenRig.putOnContext(page, "rideGuiControl", live)
        verify(page.guiControl === live, "the live controller is taken")
        live.setShowTransparentProfile(true)
        Screen.near(test, Screen.box(test, page, "videoRect").height, 1600, "bindings follow the live one")
        compare(completed.length, 0, "completion was told at load only")
    }

    // The host's controller hears that the page has loaded.
    function test_completionReachesTheHost() {
        const live = RideScreenRig.controller(test)
        const completed = []
        live.guiLoadingCompleted.connect(() => completed.push(true))
        Screen.makePage(test, holder, {}, { "rideGuiControl": live })
        compare(completed.length, 1)
    }
}
