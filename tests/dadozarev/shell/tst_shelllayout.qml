import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import velorinox.shelltest 1.0

PageTestCase {
    id: test
    name: "ShellLayout"
    visible: true
    width: 200
    height: 200

    ShellRig {
        id: rig
    }

    Component {
        id: card
        Rectangle {
            width: 300
            height: 200
            color: "white"
        }
    }

    SignalSpy {
        id: pageSpy
        signalName: "pageSelected"
    }

    readonly property string scene: Qt.resolvedUrl("SceneStandIn.qml")

    function part(name) {
        return findChild(rig.shell, name)
    }

    // The rail's entry of a page.
    function entryOfPage(page) {
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "railEntry" && child.modelData.page === page)
                    return child
                const found = visit(child)
                if (found)
                    return found
            }
            return null
        }
        return visit(part("navRail"))
    }

    function pages(entries) {
        return entries.map(entry => entry.page)
    }

    function startRide(source) {
        rig.shell.rideSceneSource = source === undefined ? test.scene : source
        rig.shell.rideFullScreen = true
        rig.shell.rideActive = true
        rig.shell.queueAdvancing = false
    }

    function cleanupPage() {
        rig.close()
        PageHarness.stopCapturingLogs()
        PageHarness.clearLinks()
    }

    function test_railEntries_data() {
        return [
            { tag: "updates offered", names: undefined, updates: true, bottom: [-3, -4, -2, 6] },
            { tag: "updates not offered", names: undefined, updates: false, bottom: [-3, -2, 6] },
            { tag: "no settings host", names: ["shellStatus"], bottom: [-3, -2, 6] }
        ]
    }
    function test_railEntries(data) {
        rig.open({}, data.names)
        if (data.updates !== undefined)
            rig.fakes.settingsHost.canCheckForUpdates = data.updates
        const rail = part("navRail")
        compare(pages(rail.items), [3, 0, 4, 5])
        compare(rail.items.map(entry => entry.label), ["Home", "Rides", "Challenges", "Training"])
        compare(rail.items.map(entry => entry.kind), ["home", "rides", "challenges", "training"])
        compare(pages(rail.bottomItems), data.bottom)
        compare(rail.bottomItems.map(entry => entry.menu || entry.action || ""),
                data.bottom.length === 4 ? ["theme", "updates", "feedback", ""] : ["theme", "feedback", ""])
        compare(rail.settingsPageIndex, 6)
        compare(rail.width, rail.implicitWidth)
    }

    function test_railInputsFromTheBackends() {
        const shell = rig.open()
        const rail = part("navRail")
        const status = rig.fakes.shellStatus
        compare(rail.sensorLights.map(light => light.kind), ["pow", "hr", "cad", "spd", "train"])
        compare(rail.items[0].badge, false)
        status.retryUploadsVisible = true
        compare(rail.items[0].badge, true)
        verify(entryOfPage(3).badgeShown)
        compare(rail.themes.map(theme => theme.id), ["light", "dark_slate"])
        compare(rail.currentThemeId, "light")
        compare(rail.userSignedIn, true)
        compare(rail.userName, "Ann Rider")
        rig.fakes.account.userPictureDataUrl = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="
        compare(rail.userPicture, "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")
        rig.fakes.account.isLoggedIn = false
        compare(rail.userSignedIn, false)

        // Without the backends the rail gets empty lists, false and "".
        rig.open({}, [])
        const bare = part("navRail")
        compare(bare.sensorLights, [])
        compare(bare.themes, [])
        compare(bare.currentThemeId, "")
        compare(bare.userSignedIn, false)
        compare(bare.userName, "")
        compare(bare.userPicture, "")
        compare(bare.items[0].badge, false)
    }

    function test_railLightsTheSection_data() {
        return [
            { tag: "a section", page: 4, lit: 4 },
            { tag: "the ride start page from Challenges", page: 1, origin: 4, lit: 4 },
            { tag: "road-picking from Home", page: 0, pick: true, pickOrigin: 3, lit: 3 },
            { tag: "the ride start page beats road-picking", page: 1, origin: 5, pick: true, pickOrigin: 3, lit: 5 },
            { tag: "Settings", page: 6, lit: 6 }
        ]
    }
    function test_railLightsTheSection(data) {
        const shell = rig.open()
        shell.originPage = data.origin || 0
        shell.trainingPick = !!data.pick
        shell.trainingPickOrigin = data.pickOrigin || 5
        shell.normalPage = data.page
        compare(part("navRail").currentPage, data.lit)
        compare(entryOfPage(data.lit).selected, true)
    }

    function test_accountPaneLightsTheAvatar() {
        const shell = rig.open()
        const rail = part("navRail")
        rail.accountRequested()
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, "account")
        compare(rail.accountShown, true)
        compare(entryOfPage(6).selected, false)
        // The gear opens General.
        mouseClick(entryOfPage(6))
        compare(part("settingsPage").currentKey, "general")
        compare(rail.accountShown, false)
        compare(entryOfPage(6).selected, true)
        // Any other pane is kept.
        rail.sensorsRequested()
        compare(part("settingsPage").currentKey, "sensors")
        mouseClick(entryOfPage(6))
        compare(part("settingsPage").currentKey, "sensors")
    }

    function test_railSelection_data() {
        return [
            { tag: "Training with its plan open", from: 5, page: 5, planOpen: true, planCloses: 1 },
            { tag: "Training from Home with a plan open", from: 3, page: 5, planOpen: true, planCloses: 0 },
            { tag: "Home from Rides with an article open", from: 0, page: 3, articleOpen: true, articleCloses: 1 },
            { tag: "Home from Home with an article open", from: 3, page: 3, articleOpen: true, articleCloses: 1 },
            { tag: "Challenges with a challenge open", from: 4, page: 4, detailOpen: true, detailCloses: 1 },
            { tag: "Challenges from Home with a challenge open", from: 3, page: 4, detailOpen: true, detailCloses: 0 },
            { tag: "Rides", from: 3, page: 0 }
        ]
    }
    function test_railSelection(data) {
        const shell = rig.open({ normalPage: data.from })
        rig.fakes.trainingBackend.planOpen = !!data.planOpen
        rig.fakes.homeBackend.articleOpen = !!data.articleOpen
        rig.fakes.challengesBackend.detailOpen = !!data.detailOpen
        pageSpy.target = part("navRail")
        pageSpy.clear()
        mouseClick(entryOfPage(data.page))
        compare(pageSpy.count, 1)
        compare(shell.normalPage, data.page)
        compare(rig.fakes.trainingBackend.planCloses, data.planCloses || 0)
        compare(rig.fakes.homeBackend.articleCloses, data.articleCloses || 0)
        compare(rig.fakes.challengesBackend.detailCloses, data.detailCloses || 0)
    }

    function test_railSelectionWithoutTheBackends() {
        const shell = rig.open({ normalPage: 5 }, [])
        shell.trainingPick = true
        shell.selectPage(5)
        shell.selectPage(3)
        shell.selectPage(4)
        shell.selectPage(4)
        compare(shell.normalPage, 4)
        compare(shell.trainingPick, false)
    }

    function test_railSignals() {
        const shell = rig.open({}, undefined, { shellStatus: ShellKit.statusBackend(test) })
        const rail = part("navRail")
        rail.themeSelected("dark_slate")
        compare(rig.fakes.general.currentThemeId, "dark_slate")
        compare(rail.currentThemeId, "dark_slate")
        rail.actionTriggered("updates")
        rail.actionTriggered("something")
        compare(rig.fakes.settingsHost.updateChecks, 1)

        // The Feedback menu's pages of the maker's web site, through the status backend.
        rail.feedbackRequested("issue")
        rail.feedbackRequested("feedback")
        compare(PageHarness.openedLinks.length, 2)
        verify(PageHarness.openedLinks[0].endsWith("/issue"))
        verify(PageHarness.openedLinks[1].endsWith("/feedback"))

        rail.sensorsRequested()
        compare(shell.normalPage, 6)
        compare(part("settingsPage").currentKey, "sensors")

        // Without the backends they do nothing.
        rig.open({}, [])
        const bare = part("navRail")
        bare.themeSelected("dark_slate")
        bare.actionTriggered("updates")
        bare.feedbackRequested("issue")
        compare(PageHarness.openedLinks.length, 2)
    }

    function test_homeHandlers_data() {
        return [
            { tag: "Browse rides", signal: "browseRidesRequested", page: 0, presets: [] },
            { tag: "Show all scheduled", signal: "ridesRequested", argument: "scheduled", page: 0, presets: ["scheduled"] },
            { tag: "Show all top rated", signal: "ridesRequested", argument: "topRated", page: 0, presets: ["topRated"] },
            { tag: "another preset", signal: "ridesRequested", argument: "newest", page: 0, presets: [] },
            { tag: "Show all without the catalogue", signal: "ridesRequested", argument: "scheduled", page: 0, bare: true },
            { tag: "the challenges list", signal: "challengesRequested", argument: 0, page: 4, opened: [] },
            { tag: "one challenge", signal: "challengesRequested", argument: 7, page: 4, opened: [7] },
            { tag: "the training card", signal: "trainingRequested", page: 5 }
        ]
    }
    function test_homeHandlers(data) {
        const shell = data.bare ? rig.open({ normalPage: 3 }, ["challengesBackend"]) : rig.open({ normalPage: 3 })
        const home = part("homePage")
        if (data.argument === undefined)
            home[data.signal]()
        else
            home[data.signal](data.argument)
        compare(shell.normalPage, data.page)
        if (data.presets !== undefined) {
            // Scheduled rides, or the top rated not completed by rating.
            const presets = { scheduled: [4, -1], topRated: [1, 7] }
            compare(rig.webPresets, data.presets.map(preset => presets[preset]))
        }
        if (data.opened !== undefined)
            compare(rig.fakes.challengesBackend.opened, data.opened)
    }

    function test_offlineBanner() {
        const shell = rig.open()
        const banner = part("offlineBanner")
        verify(!banner.visible)
        compare(banner.height, 0)
        shell.offline = true
        verify(banner.visible)
        tryCompare(banner, "height", part("bannerLabel").implicitHeight + 16)
        compare(banner.color, Qt.color("#F5A623"))
        verify(part("bannerLabel").text.startsWith("\u26A0  You are offline."))
        // Not over a ride; back when it ends.
        startRide()
        verify(!banner.visible)
        shell.rideActive = false
        verify(banner.visible)
    }

    // What the shell status tells over the pages: its lines, wrapped within the shell, the
    // close button asking the backend, and nothing over a ride. Coming and going, it moves
    // neither the rail nor the pages under the rider's pointer.
    function test_noticeOverThePages() {
        const shell = rig.open()
        const notice = part("shellNotice")
        const rail = part("navRail")
        const pages = part("pageStack")
        const railAt = rail.mapToItem(null, 0, 0)
        const pagesAt = pages.mapToItem(null, 0, 0)
        verify(!notice.visible)
        rig.fakes.shellStatus.notice = "Ride has been saved successfully\nActivity uploaded to Velorinox"
        verify(notice.visible)
        compare(part("noticeText").text, "Ride has been saved successfully\nActivity uploaded to Velorinox")
        // A line each, across the top of the pages, beside the rail.
        verify(part("noticeText").lineCount >= 2)
        tryCompare(notice, "height", notice.implicitHeight)
        const noticeAt = notice.mapToItem(null, 0, 0)
        compare(noticeAt.x, railAt.x + rail.width)
        compare(noticeAt.y, pagesAt.y)
        compare(notice.width, pages.width)
        wait(0)
        compare(rail.mapToItem(null, 0, 0), railAt)
        compare(pages.mapToItem(null, 0, 0), pagesAt)
        mouseClick(part("noticeClose"))
        compare(rig.fakes.shellStatus.dismissals, 1)
        verify(!notice.visible)
        wait(0)
        compare(rail.mapToItem(null, 0, 0), railAt)
        compare(pages.mapToItem(null, 0, 0), pagesAt)
        rig.fakes.shellStatus.notice = "Ride has been saved successfully"
        startRide()
        verify(!notice.visible)
        shell.rideActive = false
        verify(notice.visible)
    }

    // The notice lies over the top of the rides page, where its tabs, its List / Map choice
    // and its queue switch are: pointed at, it gets out of sight and lets the pointer through
    // to them, and its close button stands in the page's left margin, where nothing can be
    // pressed.
    function test_noticeCoversNoControl_data() {
        return [
            { tag: "1280 x 720", width: 1280, height: 720 },
            { tag: "1920 x 1080", width: 1920, height: 1080 }
        ]
    }
    function test_noticeCoversNoControl(data) {
        const shell = rig.open({ width: data.width, height: data.height })
        waitForRendering(shell.contentItem)
        const catalogue = part("catalogPage")
        verify(catalogue.visible)
        catalogue.mapMode = false
        catalogue.buildQueueMode = false
        rig.fakes.shellStatus.notice = "Ride has been saved successfully\nActivity uploaded to Velorinox"
        const notice = part("shellNotice")
        tryCompare(notice, "height", notice.implicitHeight)
        waitForRendering(shell.contentItem)
        const noticeBox = notice.mapToItem(null, 0, 0, notice.width, notice.height)
        const inNotice = (box) => box.y < noticeBox.y + noticeBox.height && box.y + box.height > noticeBox.y
        // The tool row of the rides page lies under it.
        const map = part("mapChoice")
        const mapBox = map.mapToItem(null, 0, 0, map.width, map.height)
        verify(inNotice(mapBox), "the List / Map choice under the notice")

        const at = Qt.point(mapBox.x + mapBox.width / 2, mapBox.y + mapBox.height / 2)
        mouseMove(shell.contentItem, at.x, at.y)
        PageHarness.advance(200)
        verify(notice.opacity < 0.2, "pointed at, the notice gets out of sight: " + notice.opacity)
        // The choice under the pointer shows it is pointed at, as without the notice.
        const mapArea = Array.from(map.children).find(child => child.containsMouse !== undefined)
        verify(mapArea && mapArea.containsMouse, "the Map choice hovered")
        verify(!catalogue.mapMode)
        mouseClick(shell.contentItem, at.x, at.y)
        verify(catalogue.mapMode, "the click reached the Map choice")
        verify(notice.visible)
        compare(rig.fakes.shellStatus.dismissals, 0)
        const queue = part("buildQueueSwitch")
        const queueBox = queue.mapToItem(null, 0, 0, queue.width, queue.height)
        verify(inNotice(queueBox), "the queue switch under the notice")
        mouseClick(shell.contentItem, queueBox.x + queueBox.width / 2, queueBox.y + queueBox.height / 2)
        verify(catalogue.buildQueueMode, "the click reached the queue switch")
        const tab = part("localTabTitle")
        const tabBox = tab.mapToItem(null, 0, 0, tab.width, tab.height)
        if (inNotice(tabBox)) {
            mouseClick(shell.contentItem, tabBox.x + tabBox.width / 2, tabBox.y + tabBox.height / 2)
            compare(part("tabBar").currentIndex, 1, "the click reached the tab")
        }

        // The close button: left of everything on the page, and in sight while pointed at.
        const close = part("noticeClose")
        const closeBox = close.mapToItem(null, 0, 0, close.width, close.height)
        const row = part("pageRow")
        const rowBox = row.mapToItem(null, 0, 0, row.width, row.height)
        verify(closeBox.x + closeBox.width <= rowBox.x,
               "the close button up to " + (closeBox.x + closeBox.width) + ", the page's content from " + rowBox.x)
        verify(closeBox.x >= noticeBox.x)
        verify(closeBox.width > 0 && closeBox.height > 0)
        mouseMove(close, close.width / 2, close.height / 2)
        PageHarness.advance(200)
        compare(notice.opacity, 1)
        mouseClick(close)
        compare(rig.fakes.shellStatus.dismissals, 1)
        verify(!notice.visible)
    }

    function test_pickBanner_data() {
        return [
            { tag: "plain", title: "Sweet spot 3x12", shown: "Sweet spot 3x12" },
            { tag: "markup characters", title: "<i>Over</i> & <under> 2>1",
              shown: "&lt;i&gt;Over&lt;/i&gt; &amp; &lt;under&gt; 2&gt;1" },
            { tag: "an entity already", title: "&lt;b&gt;", shown: "&amp;lt;b&amp;gt;" }
        ]
    }
    function test_pickBanner(data) {
        const shell = rig.open({ normalPage: 5 })
        const banner = part("pickBanner")
        verify(!banner.visible)
        rig.fakes.trainingBackend.pendingTitle = data.title
        rig.fakes.trainingBackend.rideWorkoutRequested()
        verify(banner.visible)
        tryCompare(banner, "height", part("pickRow").implicitHeight + 16)
        compare(part("pickLabel").text, "Choose a Ride for <b>" + data.shown + "</b>, then Select Ride.")
        // Only on Rides, and never over a ride.
        shell.normalPage = 1
        verify(!banner.visible)
        shell.normalPage = 0
        startRide()
        verify(!banner.visible)
    }

    function test_rideSceneLoader() {
        const shell = rig.open({ normalPage: 4 })
        const loader = part("rideLoader")
        compare(loader.item, null)
        startRide()
        const scene = loader.item
        verify(scene)
        compare(scene.objectName, "rideScene")
        compare(part("pageStack").currentIndex, 2)
        verify(!part("navRail").visible)
        tryCompare(loader, "width", shell.width)
        // The scene has the focus and the shell's cut-out, which is none on the desktop.
        verify(scene.activeFocus)
        compare(scene.cutoutLeft, 0)
        compare(scene.cutoutTop, 0)

        // A content item moved off 0,0 (a cut-out) reaches the scene and the margins.
        shell.contentItem.x = 24
        compare(scene.cutoutLeft, 24)
        compare(part("contentColumn").anchors.leftMargin, -24)
        shell.contentItem.x = 0

        // Gone in the same pass as the ride.
        shell.rideActive = false
        compare(loader.item, null)
        compare(part("pageStack").currentIndex, 4)
        verify(part("navRail").visible)
    }

    function test_aSceneThatFailsLeavesAnEmptyPage() {
        const shell = rig.open()
        ignoreWarning(/BrokenScene\.qml.*NoSuchRideElement/)
        startRide(Qt.resolvedUrl("BrokenScene.qml"))
        compare(part("rideLoader").item, null)
        compare(part("pageStack").currentIndex, 2)
        shell.rideActive = false
        compare(part("pageStack").currentIndex, 0)
    }

    function test_scrimWhileCardsAreMounted() {
        const shell = rig.open({ normalPage: 0 })
        const overlay = part("overlayContent")
        const scrim = part("overlayScrim")
        verify(!scrim.visible)
        compare(scrim.color, Qt.color("#A6000000"))
        const outer = card.createObject(overlay)
        verify(scrim.visible)
        // A dialog opened from a dialog: the scrim stays until the last one goes.
        const inner = card.createObject(overlay, { x: 40, y: 40 })
        verify(scrim.visible)
        inner.parent = null
        inner.destroy()
        verify(scrim.visible)
        outer.parent = null
        outer.destroy()
        verify(!scrim.visible)
    }

    function test_scrimBlocksPointerAndHover() {
        const shell = rig.open({ normalPage: 0 })
        shell.requestActivate()
        tryVerify(() => shell.active)
        const home = entryOfPage(3)
        const tile = findChild(home, "entryTile")
        const mounted = card.createObject(part("overlayContent"), { x: 600, y: 300 })
        // Under the card the entry shows no hover tint and takes no click.
        mouseMove(home, home.width / 2, home.height / 2)
        verify(Qt.colorEqual(tile.color, "transparent"))
        mouseClick(home)
        compare(shell.normalPage, 0)

        // With the card gone, the same pointer reaches the rail.
        mounted.parent = null
        mounted.destroy()
        mouseMove(home, home.width / 2 + 1, home.height / 2)
        verify(!Qt.colorEqual(tile.color, "transparent"))
        mouseClick(home)
        compare(shell.normalPage, 3)
        mouseMove(part("pageStack"), 400, 400)
    }

    // A link no browser opened, even from a dialog over the pages (Give Feedback, a ride's web
    // page): its notice shows over every card, inside the window, until the rider closes it.
    function test_anUnopenedLinkShowsOverTheCards() {
        const shell = rig.open({ normalPage: 0 })
        shell.width = 1280
        shell.height = 720
        const mounted = card.createObject(part("overlayContent"), { x: 490, y: 500 })
        const notice = part("unopenedLinkNotice")
        verify(!notice.visible)
        PageHarness.setBrowserStarts(false)
        try {
            LinkOpener.open("https://example.org/feedback?from=rail")
            verify(notice.visible)
            compare(findChild(notice, "unopenedAddress").text, "https://example.org/feedback?from=rail")
            const centre = notice.mapToItem(shell.contentItem, notice.width / 2, notice.height / 2)
            compare(shell.contentItem.childAt(centre.x, centre.y), notice)
            // Inside the window, once the window has taken its new size.
            tryVerify(() => {
                const box = notice.mapToItem(shell.contentItem, 0, 0)
                return shell.contentItem.height === 720 && box.x >= 0 && box.y >= 0
                    && box.x + notice.width <= shell.width && box.y + notice.height <= shell.height
            })
            compare(PageHarness.fitBreaches(notice), [])
            mouseClick(findChild(notice, "closeUnopenedLinkNotice"))
            verify(!notice.visible)
        } finally {
            PageHarness.setBrowserStarts(true)
            LinkOpener.dismissUnopened()
            mounted.parent = null
            mounted.destroy()
        }
    }

    // The notice takes the keyboard, so Escape closes it, and gives it back; over a ride it
    // leaves the keys to the ride, which they steer.
    function test_anUnopenedLinkTakesTheKeyboardButARidesKeysStay_data() {
        return [{ tag: "over the pages", ride: false }, { tag: "over a ride", ride: true }]
    }
    function test_anUnopenedLinkTakesTheKeyboardButARidesKeysStay(data) {
        const shell = rig.open()
        // Only the window with the keyboard has an item with it.
        shell.requestActivate()
        tryVerify(() => shell.active)
        if (data.ride) {
            startRide()
            tryVerify(() => part("rideScene") !== null && shell.activeFocusItem === part("rideScene"))
        } else {
            part("navRail").forceActiveFocus()
        }
        const before = shell.activeFocusItem
        verify(before)
        const notice = part("unopenedLinkNotice")
        PageHarness.setBrowserStarts(false)
        try {
            LinkOpener.open("https://example.org/help")
            verify(notice.visible)
            compare(notice.activeFocus, !data.ride)
            compare(shell.activeFocusItem === before, data.ride)
            if (data.ride)
                return
            PageHarness.holdKey(notice, Qt.Key_Escape, 0)
            verify(!notice.visible)
            compare(shell.activeFocusItem, before)
        } finally {
            PageHarness.setBrowserStarts(true)
            LinkOpener.dismissUnopened()
        }
    }

    function test_aMessageBoxIsACardOverTheScrim_data() {
        return [
            { tag: "plain", text: "Well ridden." },
            { tag: "with a link", text: "Check <a href=\"velorinox:settings/integrations\">Integrations</a> and try again." }
        ]
    }
    function test_aMessageBoxIsACardOverTheScrim(data) {
        const shell = rig.open()
        const seen = ShellKit.showBoxOver(shell, data.text)
        compare(seen.title, "Ride saved")
        compare(seen.asCard, true)
        compare(seen.cardsWhileOpen, 1)
        compare(seen.scrimWhileOpen, true)
        compare(seen.cardsAfter, 0)
        compare(seen.scrimAfter, false)
    }

    function test_windowGeometryLine_data() {
        return [
            { tag: "short", height: 500, compact: true },
            { tag: "at the boundary", height: 520, compact: false },
            { tag: "tall", height: 760, compact: false }
        ]
    }
    function test_windowGeometryLine(data) {
        const shell = rig.open({ minimumHeight: 0 })
        PageHarness.advance(400)
        PageHarness.captureLogs()
        // A drag: changes less than 400 ms apart write nothing until they stop.
        shell.height = data.height + 40
        wait(0)
        PageHarness.advance(300)
        shell.width = 1200
        wait(0)
        PageHarness.advance(300)
        shell.height = data.height
        wait(0)
        PageHarness.advance(380)
        compare(PageHarness.loggedLines("[window] shell ").length, 0)
        PageHarness.advance(40)
        const lines = PageHarness.loggedLines("[window] shell ")
        compare(lines.length, 1)
        compare(lines[0].type, "info")
        compare(lines[0].message, "[window] shell 1200x" + data.height + " visibility=" + shell.visibility
                                  + " compactCatalog=" + data.compact)
        compare(shell.visibility, Window.Windowed)
    }

    function test_compactCatalogRule_data() {
        return [
            { tag: "no height", height: 0, compact: false },
            { tag: "short", height: 519, compact: true },
            { tag: "boundary", height: 520, compact: false }
        ]
    }
    function test_compactCatalogRule(data) {
        const shell = rig.open()
        compare(shell.compactCatalogFor(data.height), data.compact)
    }

    function test_geometryDiagnostic() {
        PageHarness.captureLogs()
        const shell = rig.open()
        let lines = PageHarness.loggedLines("[geomdiag]")
        compare(lines.length, 1)
        compare(lines[0].type, "debug")
        verify(lines[0].message.startsWith("[geomdiag] onCompleted rideActive=false | shell=1280x800 | screen="))
        verify(lines[0].message.includes(" | rideItem=null | SafeArea t/b/l/r=0/0/0/0"))
        verify(/ \| contentItem=\d+x\d+@0,0 \| column=/.test(lines[0].message))

        shell.width = 1300
        wait(0)
        compare(PageHarness.loggedLines("[geomdiag]").length, 1)
        shell.height = 780
        wait(0)
        compare(PageHarness.loggedLines("[geomdiag] heightChanged").length, 1)

        startRide()
        lines = PageHarness.loggedLines("[geomdiag] rideActiveChanged")
        compare(lines.length, 1)
        verify(lines[0].message.startsWith("[geomdiag] rideActiveChanged rideActive=true | "))
        PageHarness.advance(790)
        compare(PageHarness.loggedLines("[geomdiag] settled+800ms").length, 0)
        PageHarness.advance(20)
        lines = PageHarness.loggedLines("[geomdiag] settled+800ms")
        compare(lines.length, 1)
        verify(/ \| rideItem=\d+x\d+ \| /.test(lines[0].message))
    }

    function test_toolTipWidthCap() {
        rig.open()
        const tip = ToolTip.toolTip
        verify(tip)
        const natural = () => Math.max(tip.implicitBackgroundWidth + tip.leftInset + tip.rightInset,
                                       tip.implicitContentWidth + tip.leftPadding + tip.rightPadding)
        tip.text = "Short tip"
        verify(natural() < 440)
        compare(tip.implicitWidth, natural())
        tip.text = "A long tip that runs on and on, ".repeat(8)
        verify(natural() > 440)
        compare(tip.implicitWidth, 440)
        tip.text = ""
    }
}
