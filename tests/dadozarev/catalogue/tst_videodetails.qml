import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import velorinox.test 1.0

// The ride details pane over the fake details backend (catalogue.fakeDetailsPane), which
// records the pane's calls and writes; the "rides" and "flags" providers answer with
// pictures of the sizes the test lands (pictures).
PageTestCase {
    id: test
    name: "VideoDetails"
    visible: true
    width: 1400
    height: 1000

    Item {
        id: holder
        width: 1400
        height: 1000
    }

    SystemPalette {
        id: systemPalette
        colorGroup: SystemPalette.Active
    }

    SignalSpy {
        id: backs
        signalName: "backRequested"
    }

    property var panes: []
    property var catalogue: null
    property var pictures: null
    property int serial: 0
    property var window: null
    property size windowSize
    property bool resized: false

    readonly property var courses: [
        { name: "Complete ride", kind: "whole", end: 12000 },
        { name: "The climb", kind: "part", start: 1000, end: 6000 },
        { name: "Summit sprint", kind: "part", start: 5000, end: 6000 },
        { name: "My loop", kind: "custom", start: 2000, end: 4000 },
        { name: "Resume unfinished ride", kind: "resume", start: 3000, end: 12000 },
    ]

    // The test's own window, resized; it takes its new size with the next turn of the loop.
    function resizeWindow(width, height) {
        window = holder.Window.window
        if (!resized)
            windowSize = Qt.size(window.width, window.height)
        resized = true
        window.width = width
        window.height = height
        wait(0)
    }

    function make(properties, contextValues) {
        const pane = PageHarness.createPage(PageHarness.document("VideoDetails.qml"), holder, properties,
                                            contextValues || {})
        verify(pane)
        panes.push(pane)
        backs.target = pane
        wait(0)
        return pane
    }

    // A web ride as the backend shows it, its values overridden by the test's.
    function webBackend(values, ride) {
        const fake = catalogue.fakeDetailsPane(holder)
        const shown = { id: 3, name: "Col du Galibier", country: "France", length: 12000, courses: courses }
        for (const key in ride)
            shown[key] = ride[key]
        fake.showRide(shown)
        fake.putAll({ distanceText: "12.0 km", elevationGainText: "760 m", estimatedRideTimeText: "~0:42",
                      difficultyVisible: true, difficultyText: "Hard 1300", difficultyColor: "#f76707",
                      flagsVisible: true, selectRideEnabled: true, createNewCourseEnabled: true,
                      hasDescription: true, descriptionHtml: "<span>Up the valley.</span>",
                      videoPreviewEnabled: true })
        fake.putAll(values || {})
        return fake
    }
    function localBackend(values) {
        const fake = catalogue.fakeDetailsPane(holder)
        fake.showRide({ name: "My own route", country: "France", web: false, courses: courses.slice(0, 2) })
        fake.putAll({ distanceText: "12.0 km", elevationGainText: "760 m", estimatedRideTimeText: "~0:42",
                      selectRideEnabled: true, createNewCourseEnabled: true })
        fake.putAll(values || {})
        return fake
    }

    function child(item, name) {
        const found = item && item.objectName === name ? item : findChild(item, name)
        verify(found, name)
        return found
    }
    function allNamed(item, name) {
        let found = item.objectName === name ? [item] : []
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i)
            found = found.concat(allNamed(kids[i], name))
        // Loaders' items and Flickables' contents sit below their own items.
        return found
    }
    function within(outer, inner) {
        let at = inner
        while (at) {
            if (at === outer)
                return true
            at = at.parent
        }
        return false
    }
    // Equal to the 8 bits a channel, as the pixels show them.
    function sameColor(a, b) {
        return String(Qt.tint(a, "transparent")) === String(Qt.tint(b, "transparent"))
    }
    // The item holding the keyboard focus, or the nearest named one around it (a list's row
    // takes the focus of its list).
    function focusedName(item) {
        let at = item.Window.activeFocusItem
        while (at && at.objectName === "")
            at = at.parent
        return at ? at.objectName : ""
    }
    function tinted(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    function initPage() {
        const probe = PageHarness.createPage(PageHarness.document("VideoDetails.qml"), holder, {})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        pictures = PageHarness.contextValue(probe, "pictures")
        probe.destroy()
        pictures.clear()
        pictures.warm("flags", "France", 30, 20)
    }
    function cleanupPage() {
        for (const pane of panes)
            pane.destroy()
        panes = []
        backs.clear()
        PageHarness.setTheme("light")
        if (resized) {
            window.width = windowSize.width
            window.height = windowSize.height
            resized = false
            wait(0)
        }
    }

    // ---- Frame --------------------------------------------------------------------------

    function test_compactRule_data() {
        return [
            { tag: "desktop at 520 high", width: 1200, height: 520, os: "linux", compact: false },
            { tag: "desktop at 519 high", width: 1200, height: 519, os: "linux", compact: true },
            { tag: "a narrow desktop", width: 600, height: 800, os: "linux", compact: false },
            { tag: "tablet 1399 wide", width: 1399, height: 800, os: "android", compact: true },
            { tag: "tablet 1400 wide", width: 1400, height: 800, os: "ios", compact: false },
        ]
    }
    function test_compactRule(data) {
        resizeWindow(data.width, data.height)
        const pane = make({ width: 600, height: data.height, platformName: data.os })
        compare(pane.compact, data.compact)
        compare(child(pane, "backToListButton").visible, data.compact)
        compare(child(pane, "bottomRow").spacing, data.compact ? 18 : 12)
    }

    function test_notCompactBeforeItIsInAWindow() {
        resizeWindow(1000, 400)
        const pane = PageHarness.createPage(PageHarness.document("VideoDetails.qml"), null, { width: 600, height: 400 })
        panes.push(pane)
        verify(!pane.compact)
        pane.parent = holder
        wait(0)
        verify(pane.compact)
    }

    function test_scrollsOnlyWhenTheContentDoesNotFit() {
        const pane = make({ width: 700, height: 900, b: localBackend() })
        const flick = child(pane, "detailFlick")
        const column = child(pane, "contentCol")
        const bar = child(pane, "detailScrollBar")
        const natural = column.implicitHeight
        const below = pane.height - flick.height
        // Exactly as high as the content: no scrolling, the column fills the region.
        pane.height = natural + below
        wait(0)
        verify(!flick.needsScroll)
        verify(!flick.interactive)
        compare(bar.policy, ScrollBar.AlwaysOff)
        compare(column.height, flick.height)
        compare(column.width, flick.width)
        const fade = child(pane, "detailFadeBottom")
        verify(!fade.visible)
        // One pixel short: it scrolls, and the bar gets a lane of its own; its handle stands
        // in sight at rest, and the lower edge fades until the end is reached.
        pane.height = natural + below - 1
        wait(0)
        verify(flick.needsScroll)
        verify(flick.interactive)
        compare(bar.policy, ScrollBar.AsNeeded)
        compare(column.height, column.implicitHeight)
        verify(bar.width > 0)
        compare(column.width, flick.width - bar.width)
        verify(bar.visible && bar.contentItem.visible && bar.contentItem.opacity === 1)
        verify(fade.visible)
        // Drawn: the last row of the region is the page colour the fade ends in.
        const edge = fade.mapToItem(pane, 4, fade.height - 1)
        verify(sameColor(grabImage(pane).pixel(edge.x, edge.y), systemPalette.window))
        flick.contentY = flick.contentHeight - flick.height
        wait(0)
        verify(!fade.visible)
        // The scroll bar's lane leaves the photo's fitted height alone.
        compare(child(pane, "topRow").heroFitHeight, Math.floor(flick.width / (960 / 464) + 0.5))
    }

    function test_compactAlwaysScrolls() {
        resizeWindow(1000, 480)
        const pane = make({ width: 1000, height: 2000, b: localBackend() })
        verify(pane.compact)
        verify(child(pane, "detailFlick").needsScroll)
    }

    function test_downloadRowPlacement_data() {
        return [
            { tag: "desktop", windowHeight: 1000, compact: false, visible: true },
            { tag: "desktop, nothing to download", windowHeight: 1000, compact: false, visible: false },
            { tag: "compact", windowHeight: 480, compact: true, visible: true },
            { tag: "no backend", windowHeight: 1000, compact: false, visible: false, noBackend: true },
        ]
    }
    function test_downloadRowPlacement(data) {
        resizeWindow(1200, data.windowHeight)
        const properties = { width: 800, height: data.windowHeight }
        if (!data.noBackend)
            properties.b = webBackend({ downloadRowVisible: data.visible, downloadButtonVisible: true,
                                        downloadButtonEnabled: true })
        const pane = make(properties)
        compare(pane.compact, data.compact)
        const pinned = child(pane, "pinnedDownloadControls")
        const inColumn = child(pane, "compactDownloadSlot")
        const flick = child(pane, "detailFlick")
        const bottom = child(pane, "bottomRow")
        compare(bottom.y + bottom.height, pane.height)
        compare(allNamed(pane, "downloadCard").length, 1)
        if (data.compact) {
            verify(!pinned.active && !pinned.visible)
            compare(pinned.height, 0)
            verify(inColumn.active)
            compare(inColumn.visible, data.visible)
            // The last of the column, after the details card.
            verify(inColumn.y > child(pane, "detailsCard").y + child(pane, "detailsCard").height)
            compare(flick.y + flick.height + 12, bottom.y)
        } else if (data.visible) {
            verify(pinned.visible)
            verify(!inColumn.active)
            compare(pinned.height, child(pinned.item, "downloadCard").implicitHeight)
            compare(pinned.y + pinned.height + 12, bottom.y)
            compare(flick.y + flick.height + 12, pinned.y)
        } else {
            verify(!pinned.visible)
            compare(pinned.height, 0)
            compare(flick.y + flick.height + 12, bottom.y)
        }
    }

    function test_wheelOverTheDescription_data() {
        return [
            { tag: "a short description", lines: 1 },
            { tag: "a long description", lines: 60 }
        ]
    }
    // The wheel over the description scrolls the description while it can go that way, then
    // the pane on a window too short for it; a description that fits hands the wheel on at once.
    function test_wheelOverTheDescription(data) {
        resizeWindow(1200, 700)
        const text = "<p>" + "Up the valley and over the pass. ".repeat(4) + "</p>"
        const pane = make({ width: 800, height: 700, b: webBackend({ descriptionHtml: text.repeat(data.lines) }) })
        const flick = child(pane, "detailFlick")
        const area = child(pane, "descriptionArea")
        const inner = area.contentItem
        verify(flick.needsScroll)
        const overflows = inner.contentHeight > inner.height + 1
        compare(overflows, data.lines > 1)
        flick.contentY = 0
        // At the top of the description's area, which the pane shows.
        let turns = 0
        while (inner.contentY + inner.height < inner.contentHeight - 0.5 && turns++ < 200) {
            mouseWheel(area, area.width / 2, 5, 0, -120)
            compare(flick.contentY, 0, "the description scrolls first")
        }
        mouseWheel(area, area.width / 2, 5, 0, -120)
        verify(flick.contentY > 0, "then the pane")
        const paneAt = flick.contentY
        mouseWheel(area, area.width / 2, 5, 0, 120)
        if (overflows)
            compare(flick.contentY, paneAt, "back up, the description first")
        else
            verify(flick.contentY < paneAt, "back up")
    }

    // Another ride opens at the top of the pane and of its description, its picture and
    // name in view; the same ride shown again leaves the pane where the rider scrolled it.
    function test_anotherRideOpensAtItsTop_data() {
        return [
            { tag: "another ride", ride: { id: 4, name: "Mont Ventoux" }, top: true },
            { tag: "the same ride again", ride: {}, top: false }
        ]
    }
    function test_anotherRideOpensAtItsTop(data) {
        resizeWindow(1200, 700)
        const text = ("<p>" + "Up the valley and over the pass. ".repeat(4) + "</p>").repeat(20)
        const fake = webBackend({ descriptionHtml: text })
        const pane = make({ width: 800, height: 700, b: fake })
        const flick = child(pane, "detailFlick")
        const inner = child(pane, "descriptionArea").contentItem
        flick.contentY = flick.contentHeight - flick.height
        inner.contentY = 100
        wait(0)
        const paneAt = flick.contentY
        verify(paneAt > 0)
        const shown = { id: 3, name: "Col du Galibier", country: "France", length: 12000, courses: courses }
        for (const key in data.ride)
            shown[key] = data.ride[key]
        fake.showRide(shown)
        wait(0)
        compare(flick.contentY, data.top ? 0 : paneAt)
        if (data.top) {
            compare(inner.contentY, 0)
            verify(child(pane, "rideName").mapToItem(flick, 0, 0).y >= 0)
        }
    }

    // A description longer than its area shows that it scrolls: its scroll bar stands in a
    // lane of its own beside the text, and the edge where the text goes on fades.
    function test_aLongDescriptionShowsThatItScrolls_data() {
        return [
            { tag: "fits", repeats: 1, at: "top", bar: false, fadeTop: false, fadeBottom: false },
            { tag: "long, at its top", repeats: 20, at: "top", bar: true, fadeTop: false, fadeBottom: true },
            { tag: "long, in its middle", repeats: 20, at: "middle", bar: true, fadeTop: true, fadeBottom: true },
            { tag: "long, at its end", repeats: 20, at: "end", bar: true, fadeTop: true, fadeBottom: false }
        ]
    }
    function test_aLongDescriptionShowsThatItScrolls(data) {
        const text = "<p>" + "Up the valley and over the pass. ".repeat(4) + "</p>"
        const pane = make({ width: 900, height: 1000, b: webBackend({ descriptionHtml: text.repeat(data.repeats) }) })
        const area = child(pane, "descriptionArea")
        const inner = area.contentItem
        const end = inner.contentHeight - inner.height
        inner.contentY = data.at === "top" ? 0 : data.at === "end" ? end : end / 2
        wait(0)
        const bar = area.ScrollBar.vertical
        compare(bar.policy, data.bar ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
        compare(bar.visible, data.bar)
        if (data.bar)
            verify(bar.contentItem.visible && bar.contentItem.opacity === 1, "its handle in sight at rest")
        compare(child(pane, "descriptionFadeTop").visible, data.fadeTop)
        compare(child(pane, "descriptionFadeBottom").visible, data.fadeBottom)
        // The text ends before the bar's lane, and nothing of it is out of the rider's reach.
        const body = child(pane, "descriptionText")
        verify(body.mapToItem(area, body.width, 0).x <= bar.x)
        compare(PageHarness.fitBreaches(pane), [])
    }

    function test_pinnedRowStaysInViewWhileScrolling() {
        resizeWindow(1200, 700)
        const pane = make({ width: 800, height: 700, b: webBackend({ downloadRowVisible: true, downloadButtonVisible: true }) })
        const flick = child(pane, "detailFlick")
        verify(flick.needsScroll)
        const pinned = child(pane, "pinnedDownloadControls")
        const before = pinned.mapToItem(pane, 0, 0).y
        flick.contentY = flick.contentHeight - flick.height
        wait(0)
        compare(pinned.mapToItem(pane, 0, 0).y, before)
        verify(before + pinned.height <= pane.height)
    }

    // One profile card and one download card at any time, in the slot of the form.
    function test_resizingAcrossTheThresholdMovesTheCards() {
        resizeWindow(1200, 800)
        const pane = make({ width: 800, height: 800, b: webBackend({ downloadRowVisible: true }) })
        for (const height of [519, 520, 480, 900]) {
            resizeWindow(1200, height)
            compare(pane.compact, height < 520)
            const profiles = allNamed(pane, "profileBox")
            compare(profiles.length, 1)
            verify(within(child(pane, pane.compact ? "compactProfileSlot" : "desktopProfileSlot"), profiles[0]))
            const downloads = allNamed(pane, "downloadCard")
            compare(downloads.length, 1)
            verify(within(child(pane, pane.compact ? "compactDownloadSlot" : "pinnedDownloadControls"), downloads[0]))
            compare(child(pane, "desktopProfileSlot").Layout.preferredHeight, pane.compact ? 0 : 180)
        }
    }

    function test_themeTokensFollowThePalette() {
        PageHarness.setTheme("light")
        const pane = make({ width: 600, height: 800 })
        // Copies: a palette colour read here follows the palette.
        const ink = Qt.rgba(pane.palette.windowText.r, pane.palette.windowText.g, pane.palette.windowText.b, 1)
        verify(sameColor(pane.surface, tinted(ink, 0.045)))
        verify(sameColor(pane.faintText, tinted(ink, 0.45)))
        verify(sameColor(pane.accentSoft, tinted(pane.palette.highlight, 0.16)))
        PageHarness.setTheme("dark_slate")
        wait(0)
        const dark = Qt.rgba(pane.palette.windowText.r, pane.palette.windowText.g, pane.palette.windowText.b, 1)
        verify(!sameColor(dark, ink))
        verify(sameColor(pane.surface, tinted(dark, 0.045)))
        verify(sameColor(pane.mutedText, tinted(dark, 0.65)))
    }

    // ---- Hero row -----------------------------------------------------------------------

    function heroSource(width, height) {
        const id = "hero-" + (++serial)
        pictures.warm("rides", id, width, height)
        return "image://rides/" + id
    }

    function test_heroHeightOnADesktop_data() {
        return [
            { tag: "fallback aspect, 960 wide", width: 960, picture: null, fit: 464, asked: 464 },
            { tag: "2:1 picture, 1400 wide", width: 1400, picture: [1000, 500], fit: 700, asked: 560 },
            { tag: "full HD picture, 800 wide", width: 800, picture: [1920, 1080], fit: 450, asked: 450 },
        ]
    }
    function test_heroHeightOnADesktop(data) {
        const fake = localBackend(data.picture ? { heroImageSource: heroSource(data.picture[0], data.picture[1]) } : {})
        const pane = make({ width: data.width, height: 2000, b: fake })
        const row = child(pane, "topRow")
        if (data.picture)
            tryCompare(child(pane, "heroImage"), "status", Image.Ready)
        compare(child(pane, "detailFlick").width, data.width)
        tryCompare(row, "heroFitHeight", data.fit)
        compare(row.Layout.preferredHeight, data.asked)
        compare(row.Layout.maximumHeight, data.asked)
        compare(row.Layout.minimumHeight, 150)
        // No profile beside the photo on a desktop: it spans the row.
        verify(!child(pane, "compactProfileSlot").active)
        compare(child(pane, "heroPanel").width, row.width)
    }

    function test_heroWidthWhenCompact() {
        resizeWindow(1000, 480)
        const pane = make({ width: 1000, height: 480, b: localBackend() })
        const row = child(pane, "topRow")
        const hero = child(pane, "heroPanel")
        compare(row.Layout.preferredHeight, 160)
        compare(row.Layout.minimumHeight, 100)
        compare(row.Layout.maximumHeight, 220)
        compare(row.height, 160)
        compare(hero.width, 331)
        const slot = child(pane, "compactProfileSlot")
        compare(slot.x, 331 + 12)
        compare(slot.width, row.width - 343)
        compare(child(slot.item, "profileBox").width, slot.width)
    }

    function test_aNewOrClearedPictureRelaysTheRow() {
        const fake = localBackend()
        const pane = make({ width: 1000, height: 2000, b: fake })
        const row = child(pane, "topRow")
        const image = child(pane, "heroImage")
        compare(row.heroFitHeight, 483)
        fake.put("heroImageSource", heroSource(1000, 500))
        tryCompare(image, "status", Image.Ready)
        tryCompare(row, "heroFitHeight", 500)
        tryCompare(row, "height", 500)
        fake.put("heroImageSource", heroSource(1000, 250))
        tryCompare(row, "heroFitHeight", 250)
        compare(image.sourceSize.height, 250)
        // Cleared: back to the fallback, the panel's rounded box showing.
        fake.put("heroImageSource", "")
        tryCompare(row, "heroFitHeight", 483)
        verify(sameColor(child(pane, "heroPanel").color, pane.surface))
        // A picture that cannot be had counts as none.
        ignoreWarning(/never-landed/)
        fake.put("heroImageSource", "image://rides/never-landed")
        tryVerify(() => image.status === Image.Error || image.status === Image.Null)
        compare(row.heroFitHeight, 483)
    }

    // ---- Title row and figures ------------------------------------------------------------

    function test_narrowAtACardColumnBelow480_data() {
        return [
            { tag: "479", card: 479, narrow: true },
            { tag: "480", card: 480, narrow: false },
        ]
    }
    function test_narrowAtACardColumnBelow480(data) {
        // Two courses: the stacked card holds them and the description within its 460.
        const pane = make({ width: data.card + 32, height: 1900, b: webBackend({}, { courses: courses.slice(0, 2) }) })
        const cardCol = child(pane, "cardCol")
        verify(!child(pane, "detailFlick").needsScroll)
        compare(cardCol.width, data.card)
        compare(cardCol.narrow, data.narrow)
        compare(child(pane, "figuresGrid").columns, data.narrow ? 2 : 4)
        compare(child(pane, "courseGrid").columns, data.narrow ? 1 : 2)
        const card = child(pane, "detailsCard")
        compare(card.Layout.preferredHeight, data.narrow ? 460 : 330)
        compare(card.Layout.minimumHeight, data.narrow ? 360 : 260)
        // Four cells share a row equally; stacked, two per row.
        const distance = child(pane, "distanceStat")
        const time = child(pane, "rideTimeStat")
        if (data.narrow) {
            compare(time.x, distance.x)
            verify(time.y > distance.y)
        } else {
            compare(time.y, distance.y)
            fuzzyCompare(child(pane, "elevationStat").width, distance.width, 1)
        }
    }

    // Stacked on a narrow card, the courses keep their rows and the description below them
    // still shows its first lines: the card grows and the pane scrolls, rather than the
    // description being squeezed away and the preview link pushed onto the profile.
    function test_aNarrowCardKeepsTheDescriptionInSight_data() {
        const longText = "<span>" + "Up the valley and over the pass. ".repeat(30) + "</span>"
        return [
            { tag: "three courses, a long description", courses: 3, description: longText },
            { tag: "five courses, a long description", courses: 5, description: longText },
            { tag: "eight courses, one line", courses: 8, description: "<span>Up the valley.</span>" },
        ]
    }
    function test_aNarrowCardKeepsTheDescriptionInSight(data) {
        const list = [courses[0]]
        for (let i = 1; i < data.courses; ++i)
            list.push({ name: "Part " + i, kind: "part", start: i * 100, end: i * 100 + 50 })
        const pane = make({ width: 470, height: 700, b: webBackend({ descriptionHtml: data.description },
                                                                  { courses: list }) })
        verify(child(pane, "cardCol").narrow)
        const area = child(pane, "descriptionArea")
        const body = child(pane, "descriptionText")
        const lines = Math.min(body.lineCount, 3)
        verify(area.height + 0.5 >= lines * body.contentHeight / body.lineCount,
               "the description shows " + area.height + " px of " + body.contentHeight)
        const card = child(pane, "detailsCard")
        const link = child(pane, "previewLink")
        verify(link.mapToItem(card, 0, link.height).y <= card.height - 16, "the link inside the card")
        compare(PageHarness.fitBreaches(pane), [])
    }

    function test_compactCardIsNeverNarrowAndSizesToItsContent() {
        resizeWindow(1000, 480)
        const pane = make({ width: 400, height: 480, b: webBackend() })
        verify(!child(pane, "cardCol").narrow)
        const card = child(pane, "detailsCard")
        compare(card.Layout.preferredHeight, Math.max(260, child(pane, "cardCol").implicitHeight + 32))
        compare(card.Layout.minimumHeight, 200)
    }

    function test_webAndLocalTitleRows() {
        const web = make({ width: 900, height: 1600, b: webBackend() })
        compare(child(web, "rideName").text, "Col du Galibier")
        verify(child(web, "placeRow").visible)
        compare(child(web, "countryLabel").text, "France")
        tryVerify(() => child(web, "placeFlag").visible)
        for (const name of ["favoriteButton", "scheduledButton", "websiteButton"])
            verify(child(web, name).visible)
        verify(child(web, "difficultyCell").visible)
        compare(child(web, "difficultyPill").text, "Hard 1300")
        verify(sameColor(child(web, "difficultyPill").background.color, "#f76707"))

        // A local ride with a country: no country row, no flags, three figures.
        const local = make({ width: 900, height: 1600, b: localBackend() })
        verify(!child(local, "placeRow").visible)
        for (const name of ["favoriteButton", "scheduledButton", "websiteButton"])
            verify(!child(local, name).visible)
        verify(!child(local, "difficultyCell").visible)
        const name = child(local, "rideName")
        compare(name.width, child(local, "cardCol").width)
        // Ride time takes the third of the four cells.
        const time = child(local, "rideTimeStat")
        compare(time.y, child(local, "distanceStat").y)
        verify(time.x > child(local, "elevationStat").x)
        compare(child(time, "statValue").text, "~0:42")

        // A web ride with no country shows no country row either.
        const nowhere = make({ width: 900, height: 1600, b: webBackend({}, { country: "" }) })
        verify(!child(nowhere, "placeRow").visible)
    }

    function test_noBackendLaysOutEmpty() {
        const pane = make({ width: 900, height: 900 })
        compare(child(pane, "rideName").text, "")
        verify(!child(pane, "placeRow").visible)
        verify(!child(pane, "favoriteButton").visible)
        verify(!child(pane, "difficultyCell").visible)
        compare(child(child(pane, "distanceStat"), "statValue").text, "")
        compare(child(child(pane, "distanceStat"), "statCaption").text, "Distance")
        compare(child(pane, "coursesList").count, 0)
        verify(!child(pane, "createCourseButton").enabled)
        verify(!child(pane, "removeCourseButton").enabled)
        verify(!child(pane, "descriptionColumn").visible)
        const select = child(pane, "selectRideButton")
        verify(!select.enabled)
        verify(sameColor(select.background.color, pane.surface2))
        verify(sameColor(select.contentItem.color, pane.faintText))
        compare(child(pane, "rideProfile").tooltipForX(100), "")
    }

    function test_longNamesStopAtTwoLines() {
        const longText = "Around the lakes and over the passes of the Engadin valley, from St. Moritz to Maloja "
                     + "and back again by the old road past Sils and Silvaplana in the evening light"
        const pane = make({ width: 520, height: 1600, b: webBackend({}, { name: longText }) })
        const name = child(pane, "rideName")
        compare(name.lineCount, 2)
        verify(name.truncated)
        // The flag buttons keep their place at the row's end.
        const website = child(pane, "websiteButton")
        compare(website.width, 30)
        compare(website.x + website.width, child(pane, "titleRow").width)
    }

    // A name of words wider than the card (a file's, without a blank) breaks inside them and
    // still stops at two lines, within the card.
    function test_unbrokenNamesKeepToTheCard_data() {
        return [
            { tag: "words", name: "Around the lakes of the Engadin" },
            { tag: "one word wider than the card", name: "%1%2%n" + "W".repeat(200) + "<b>bold</b>" },
        ]
    }
    function test_unbrokenNamesKeepToTheCard(data) {
        const pane = make({ width: 520, height: 1600, b: webBackend({}, { name: data.name }) })
        const name = child(pane, "rideName")
        verify(name.lineCount <= 2)
        verify(name.contentWidth <= name.width + 0.5, name.contentWidth + " of " + name.width)
        compare(PageHarness.fitBreaches(pane), [])
    }

    function test_flagWidthKeepsTheAspect_data() {
        return [
            { tag: "640 x 480", width: 640, height: 480, laid: 17 },
            { tag: "2 : 1", width: 40, height: 20, laid: 26 },
            { tag: "17.5 rounds up", width: 35, height: 26, laid: 18 },
        ]
    }
    function test_flagWidthKeepsTheAspect(data) {
        const country = "Flagland " + (++serial)
        pictures.warm("flags", country, data.width, data.height)
        const pane = make({ width: 900, height: 1600, b: webBackend({}, { country: country }) })
        const flag = child(pane, "placeFlag")
        tryVerify(() => flag.visible)
        tryCompare(flag, "width", data.laid)
        compare(flag.height, 13)
        // The label follows the flag once the row is laid out again, which may take a frame.
        tryCompare(child(pane, "countryLabel"), "x", data.laid + 8)
    }

    function test_aFlagThatCannotBeHadStaysHidden() {
        ignoreWarning(/Nowhere/)
        const pane = make({ width: 900, height: 1600, b: webBackend({}, { country: "Nowhere" }) })
        const flag = child(pane, "placeFlag")
        tryVerify(() => flag.status === Image.Error || flag.status === Image.Null)
        verify(!flag.visible)
        compare(flag.width, 0)
        compare(child(pane, "countryLabel").text, "Nowhere")
    }

    // The pane only asks; the heart fills when the backend announces the flag.
    function test_flagButtonsAskTheBackend() {
        const fake = webBackend()
        const pane = make({ width: 900, height: 1600, b: fake })
        const heart = child(pane, "favoriteButton")
        mouseClick(heart)
        compare(fake.record(), ["toggleFavorite()"])
        verify(!heart.on)
        fake.put("isFavorite", true)
        verify(heart.on)
        mouseClick(child(pane, "scheduledButton"))
        mouseClick(child(pane, "websiteButton"))
        compare(fake.record(), ["toggleFavorite()", "toggleScheduled()", "openOnWebsite()"])
        fake.put("isScheduled", true)
        verify(child(pane, "scheduledButton").on)
        verify(!child(pane, "websiteButton").on)
        fake.put("flagsVisible", false)
        verify(!heart.visible && !child(pane, "websiteButton").visible)
    }

    function test_rideTimeCaptionTip() {
        const pane = make({ width: 900, height: 1600, b: webBackend() })
        const time = child(pane, "rideTimeStat")
        mouseMove(child(time, "statCaption"), 5, 5)
        PageHarness.advance(499)
        verify(!time.tipShown)
        PageHarness.advance(1)
        verify(time.tipShown)
        // Only the caption carries it.
        mouseMove(child(time, "statValue"), 5, 5)
        tryVerify(() => !time.tipShown)
        const distance = child(pane, "distanceStat")
        mouseMove(child(distance, "statCaption"), 5, 5)
        PageHarness.advance(600)
        verify(!distance.tipShown)
    }

    // ---- Courses and description ------------------------------------------------------------

    function rowOf(pane, index) {
        const list = child(pane, "coursesList")
        list.positionViewAtIndex(index, ListView.Contain)
        tryVerify(() => list.itemAtIndex(index) !== null, 5000, "row " + index)
        return list.itemAtIndex(index)
    }

    function test_aClickWritesOnceAndDownWritesTheNextRow() {
        const fake = webBackend()
        const pane = make({ width: 900, height: 1600, b: fake })
        const list = child(pane, "coursesList")
        compare(list.count, 5)
        mouseClick(rowOf(pane, 2))
        compare(list.currentIndex, 2)
        verify(list.activeFocus)
        // The backend's announcement that follows the write causes no second one.
        compare(fake.record(), ["currentCourseIndex=2"])
        compare(fake.currentCourseIndex, 2)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 3)
        compare(fake.record(), ["currentCourseIndex=2", "currentCourseIndex=3"])
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(fake.record(), ["currentCourseIndex=2", "currentCourseIndex=3", "currentCourseIndex=2",
                                "currentCourseIndex=1"])
        // A click on the chosen row writes nothing.
        mouseClick(rowOf(pane, 1))
        compare(fake.record().length, 4)
    }

    function test_backendChangesWriteNothing() {
        const fake = webBackend()
        fake.put("currentCourseIndex", 3)
        const pane = make({ width: 900, height: 1600, b: fake })
        const list = child(pane, "coursesList")
        // Set from the backend once the list is made.
        compare(list.currentIndex, 3)
        fake.put("currentCourseIndex", 1)
        compare(list.currentIndex, 1)
        // Another ride: the list is refilled and follows the backend to row 0.
        fake.showRide({ name: "Passo dello Stelvio", courses: courses.slice(0, 3) })
        compare(list.count, 3)
        compare(list.currentIndex, 0)
        fake.put("currentCourseIndex", 2)
        compare(list.currentIndex, 2)
        compare(fake.record(), [])
    }

    // An index outside the list is the first course to the backend, and Select ride rides it:
    // the list shows that course, writing nothing back.
    function test_anIndexOutsideTheListShowsTheFirstCourse_data() {
        return [
            { tag: "past the end", before: 3, index: 5 },
            { tag: "far past the end", before: 2, index: 40 },
            { tag: "below the first", before: 4, index: -1 },
            { tag: "outside when the pane comes", before: 9, index: 9 }
        ]
    }
    function test_anIndexOutsideTheListShowsTheFirstCourse(data) {
        const fake = webBackend()
        fake.put("currentCourseIndex", data.before)
        const pane = make({ width: 900, height: 1600, b: fake })
        const list = child(pane, "coursesList")
        compare(list.count, 5)
        fake.put("currentCourseIndex", data.index)
        compare(list.currentIndex, 0)
        verify(rowOf(pane, 0).current)
        compare(fake.record(), [])
    }

    function test_courseRowLooks() {
        const fake = webBackend()
        const pane = make({ width: 900, height: 1600, b: fake })
        const plain = rowOf(pane, 1)
        const resume = rowOf(pane, 4)
        const chosen = rowOf(pane, 0)
        verify(sameColor(chosen.color, pane.accentSoft))
        verify(sameColor(child(chosen, "courseDot").color, pane.palette.highlight))
        compare(child(chosen, "courseDot").border.width, 0)
        compare(child(chosen, "courseLabel").font.weight, Font.DemiBold)
        verify(sameColor(plain.color, "transparent"))
        compare(child(plain, "courseDot").border.width, 1.5)
        verify(sameColor(child(plain, "courseDot").border.color, pane.faintText))
        compare(child(plain, "courseLabel").font.weight, Font.Normal)
        mouseMove(plain, 50, 10)
        tryVerify(() => sameColor(plain.color, pane.surface2))
        // The resume course in the accent until it is chosen.
        verify(sameColor(child(resume, "courseLabel").color, pane.palette.highlight))
        compare(child(resume, "courseLabel").font.weight, Font.DemiBold)
        fake.put("currentCourseIndex", 4)
        verify(sameColor(child(resume, "courseLabel").color, pane.palette.windowText))
        verify(sameColor(resume.color, pane.accentSoft))
        compare(resume.height, 32)
    }

    function test_courseButtonsAndTheProfileStretch() {
        const fake = webBackend()
        const pane = make({ width: 900, height: 1600, b: fake })
        const remove = child(pane, "removeCourseButton")
        verify(!remove.enabled)
        mouseClick(child(pane, "createCourseButton"))
        compare(fake.record(), ["createNewCourse()"])
        mouseClick(rowOf(pane, 3))
        // A private custom course may be removed.
        verify(remove.enabled)
        mouseClick(remove)
        compare(fake.record(), ["createNewCourse()", "currentCourseIndex=3", "removeCurrentCourse()"])
        const profile = child(pane, "rideProfile")
        compare(profile.highlightStartDistance, 2000)
        compare(profile.highlightEndDistance, 4000)
        mouseClick(rowOf(pane, 0))
        compare(profile.highlightStartDistance, -1)
        compare(profile.highlightEndDistance, -1)
    }

    function test_descriptionAndPreview_data() {
        return [
            { tag: "both", description: true, preview: true },
            { tag: "description only", description: true, preview: false },
            { tag: "preview only", description: false, preview: true },
            { tag: "neither", description: false, preview: false },
        ]
    }
    function test_descriptionAndPreview(data) {
        const fake = webBackend({ hasDescription: data.description, videoPreviewEnabled: data.preview,
                                  descriptionHtml: data.description ? "<span>Up the <b>valley</b>.</span>" : "" })
        const pane = make({ width: 900, height: 1600, b: fake })
        const column = child(pane, "descriptionColumn")
        compare(column.visible, data.description || data.preview)
        compare(child(pane, "aboutLabel").visible, data.description)
        compare(child(pane, "descriptionArea").visible, data.description)
        compare(child(pane, "previewLink").visible, data.preview)
        const grid = child(pane, "courseGrid")
        const courses = child(pane, "courseColumn")
        if (column.visible) {
            compare(Math.round(courses.width), Math.round(column.width))
        } else {
            // No empty strip beside the courses.
            compare(courses.width, grid.width)
        }
        if (data.description)
            compare(child(pane, "descriptionText").getText(0, 100), "Up the valley.")
        if (data.preview) {
            const link = child(pane, "previewLink")
            mouseMove(link, 5, 5)
            tryVerify(() => link.contentItem.font.underline)
            mouseClick(link)
            compare(fake.record(), ["openVideoPreview()"])
            // The pane opens nothing itself.
            compare(PageHarness.openedLinks.length, 0)
            mouseMove(pane, 1, 1)
            tryVerify(() => !link.contentItem.font.underline)
        }
    }

    function test_compactCourseColumnEndsUnderThePhoto() {
        resizeWindow(1000, 480)
        const pane = make({ width: 600, height: 480, b: webBackend() })
        const cardCol = child(pane, "cardCol")
        const hero = child(pane, "heroPanel")
        compare(child(pane, "courseColumn").Layout.preferredWidth,
                Math.max(140, Math.min(0.6 * cardCol.width, hero.width - 16)))
        compare(child(pane, "courseColumn").width, hero.width - 16)
    }

    // ---- Profile tip --------------------------------------------------------------------

    function test_tipPlace_data() {
        return [
            { tag: "right of the pointer", cx: 15, cy: 30, w: 150, h: 28, x: 29, y: 48 },
            { tag: "flipped at the edge", cx: 500, cy: 30, w: 150, h: 28, x: 336, y: 48 },
            { tag: "exactly fits: stays right", cx: 436, cy: 30, w: 150, h: 28, x: 450, y: 48 },
            { tag: "clamped at the bottom", cx: 15, cy: 160, w: 150, h: 28, x: 29, y: 152 },
            { tag: "wider than the card", cx: 300, cy: 30, w: 700, h: 28, x: 0, y: 48 },
            { tag: "taller than the card", cx: 15, cy: 30, w: 150, h: 200, x: 29, y: 0 },
        ]
    }
    function test_tipPlace(data) {
        const pane = make({ width: 600, height: 1600, b: localBackend() })
        const box = child(pane, "profileBox")
        compare(box.width, 600)
        compare(box.height, 180)
        const at = box.tipPlace(data.cx, data.cy, data.w, data.h)
        compare(at.x, data.x)
        compare(at.y, data.y)
    }

    function test_tipFollowsThePointer() {
        const fake = localBackend()
        const pane = make({ width: 600, height: 950, b: fake })
        const box = child(pane, "profileBox")
        const area = child(pane, "profileHoverArea")
        const tip = child(pane, "profileTip")
        const profile = child(pane, "rideProfile")
        compare(area.x, 10)
        compare(area.width, profile.width)
        verify(!tip.visible)
        mouseMove(area, 5, 20)
        verify(tip.visible)
        compare(tip.text, profile.tooltipForX(5))
        compare(tip.x, 29)
        compare(tip.y, 48)
        // Near the right edge it flips to the pointer's left.
        mouseMove(area, 570, 20)
        compare(tip.x, 580 - 14 - tip.width)
        // A click neither hides it nor is taken.
        mousePress(area, 570, 20)
        verify(tip.visible)
        mouseRelease(area, 570, 20)
        // Into the card's margin: hidden, though still over the card.
        mouseMove(box, 4, 50)
        verify(!tip.visible)
        // No ride: no text, no tip; the next move with a text shows it again.
        mouseMove(area, 100, 20)
        verify(tip.visible)
        fake.clearRide()
        mouseMove(area, 110, 20)
        verify(!tip.visible)
        fake.showRide({ name: "Back again", web: false })
        mouseMove(area, 120, 20)
        verify(tip.visible)
    }

    // ---- Download card ------------------------------------------------------------------

    readonly property var downloadStates: ({
        none: { downloadButtonVisible: true, downloadButtonEnabled: true,
                downloadButtonTooltip: "Download video file to avoid video streaming when riding" },
        busy: { downloadButtonVisible: true, downloadButtonEnabled: false,
                downloadButtonTooltip: "Another video file is being downloaded" },
        downloading: { downloadStateText: "Active", pauseResumeVisible: true, pauseResumeEnabled: true,
                       pauseResumeText: "\u2016  Pause", progressBarVisible: true, deleteDownloadVisible: true,
                       deleteDownloadEnabled: true, deleteDownloadTooltip: "Delete downloaded video to free up space on computer",
                       progressValue: 40, progressMaximum: 100, progressText: "40% 1:05 remaining" },
        waiting: { downloadStateText: "Paused", pauseResumeVisible: true, pauseResumeEnabled: false,
                   pauseResumeText: "\u2026  Queued", progressBarVisible: true, deleteDownloadVisible: true,
                   deleteDownloadEnabled: true, progressText: "0 %" },
        paused: { downloadStateText: "Paused", pauseResumeVisible: true, pauseResumeEnabled: true,
                  pauseResumeText: "\u25B6  Resume", progressBarVisible: true, deleteDownloadVisible: true,
                  deleteDownloadEnabled: true, progressValue: 3, progressMaximum: 10, progressText: "" },
        complete: { downloadStateText: "Downloaded", deleteDownloadVisible: true, deleteDownloadEnabled: true,
                    deleteDownloadTooltip: "Delete downloaded video to free up space on computer" },
        shared: { downloadStateText: "Downloaded, shared with you", deleteDownloadVisible: true,
                  deleteDownloadEnabled: false,
                  deleteDownloadTooltip: "This video file is being shared with you. It should be deleted by the owner" },
    })

    function downloadPane(state, extra) {
        const values = { downloadRowVisible: true }
        const given = downloadStates[state]
        for (const key in given)
            values[key] = given[key]
        for (const key in extra)
            values[key] = extra[key]
        const fake = webBackend(values)
        const pane = make({ width: 900, height: 950, b: fake })
        const card = child(child(pane, "pinnedDownloadControls").item, "downloadCard")
        return { fake: fake, pane: pane, card: card }
    }

    function test_downloadCardStates_data() {
        return [
            { tag: "none", state: "none", label: "Download to ride without streaming", bar: false, text: false,
              pause: "", del: false, download: true, downloadEnabled: true },
            { tag: "too many downloads", state: "busy", label: "Download to ride without streaming", bar: false,
              text: false, pause: "", del: false, download: true, downloadEnabled: false },
            { tag: "downloading", state: "downloading", label: "Active", bar: true, text: true,
              pause: "\u2016  Pause", pauseEnabled: true, del: true, delEnabled: true, download: false },
            { tag: "waiting to start", state: "waiting", label: "Paused", bar: true, text: true,
              pause: "\u2026  Queued", pauseEnabled: false, del: true, delEnabled: true, download: false },
            { tag: "paused, no progress text", state: "paused", label: "Paused", bar: true, text: false,
              pause: "\u25B6  Resume", pauseEnabled: true, del: true, delEnabled: true, download: false },
            { tag: "complete", state: "complete", label: "Downloaded", bar: false, text: false, pause: "",
              del: true, delEnabled: true, download: false },
            { tag: "shared", state: "shared", label: "Downloaded, shared with you", bar: false, text: false,
              pause: "", del: true, delEnabled: false, download: false },
        ]
    }
    function test_downloadCardStates(data) {
        const rig = downloadPane(data.state)
        const card = rig.card
        compare(child(card, "downloadStateLabel").text, data.label)
        compare(child(card, "progressBar").visible, data.bar)
        compare(child(card, "progressText").visible, data.text)
        compare(child(card, "downloadSpacer").visible, !data.bar)
        const pause = child(card, "pauseResumeButton")
        compare(pause.visible, data.pause !== "")
        if (data.pause !== "") {
            compare(pause.text, data.pause)
            compare(pause.enabled, data.pauseEnabled)
        }
        const del = child(card, "deleteDownloadButton")
        compare(del.visible, data.del)
        if (data.del) {
            compare(del.text, "\u00D7  Delete")
            compare(del.enabled, data.delEnabled)
        }
        const download = child(card, "downloadButton")
        compare(download.visible, data.download)
        if (data.download) {
            compare(download.text, "\u2193  Download")
            compare(download.enabled, data.downloadEnabled)
        }
        compare(card.implicitHeight, 44)
        // The buttons stand at the row's right end.
        const row = child(card, "dlRow")
        const last = data.download ? download : del
        compare(Math.round(last.x + last.width), Math.round(row.width))
    }

    function test_downloadButtonsCallTheBackend() {
        const rig = downloadPane("none")
        mouseClick(child(rig.card, "downloadButton"))
        rig.fake.putAll(downloadStates.downloading)
        rig.fake.put("downloadButtonVisible", false)
        const pause = child(rig.card, "pauseResumeButton")
        const del = child(rig.card, "deleteDownloadButton")
        // Clicked where the row has laid them out.
        tryVerify(() => pause.x + pause.width < del.x && del.x + del.width > child(rig.card, "dlRow").width - 1)
        mouseClick(pause)
        mouseClick(child(rig.card, "deleteDownloadButton"))
        compare(rig.fake.record(), ["onDownloadButtonClicked()", "onPauseResumeClicked()", "onDeleteDownloadClicked()"])
        // The card follows the backend's announcement alone.
        verify(child(rig.card, "progressBar").visible)
        compare(child(rig.card, "downloadStateLabel").text, "Active")
    }

    function test_downloadTooltips_data() {
        return [
            { tag: "disabled Delete tells why", state: "shared", button: "deleteDownloadButton",
              tip: "This video file is being shared with you. It should be deleted by the owner" },
            { tag: "busy Download tells why", state: "busy", button: "downloadButton",
              tip: "Another video file is being downloaded" },
            { tag: "Download", state: "none", button: "downloadButton",
              tip: "Download video file to avoid video streaming when riding" },
            { tag: "an empty tip shows none", state: "waiting", button: "deleteDownloadButton", tip: "" },
            { tag: "Pause has none", state: "downloading", button: "pauseResumeButton", tip: "" },
        ]
    }
    function test_downloadTooltips(data) {
        const rig = downloadPane(data.state)
        const button = child(rig.card, data.button)
        mouseMove(button, button.width / 2, button.height / 2)
        if (data.tip === "") {
            PageHarness.advance(1000)
            verify(!button.ToolTip.visible)
        } else {
            tryVerify(() => button.ToolTip.visible)
            compare(button.ToolTip.text, data.tip)
            // Away from the button it goes.
            mouseMove(child(rig.card, "downloadStateLabel"), 2, 2)
            tryVerify(() => !button.ToolTip.visible)
        }
    }

    function test_longTextsElideAndKeepTheButtons() {
        const longText = "A state in a language with very long words that no card could ever hold on one line at all"
        const rig = downloadPane("downloading", { downloadStateText: longText, progressText: longText })
        const row = child(rig.card, "dlRow")
        const label = child(rig.card, "downloadStateLabel")
        const text = child(rig.card, "progressText")
        verify(label.truncated)
        verify(label.width <= row.width * 0.5 + 0.5)
        verify(text.truncated)
        verify(text.width <= row.width * 0.35 + 0.5)
        const del = child(rig.card, "deleteDownloadButton")
        fuzzyCompare(del.width, del.implicitWidth, 1)
        compare(Math.round(del.x + del.width), Math.round(row.width))
        // Without the bar, the label alone elides before the buttons.
        rig.fake.putAll({ progressBarVisible: false, pauseResumeVisible: false })
        tryCompare(child(rig.card, "downloadSpacer"), "visible", true)
        tryVerify(() => Math.round(del.x + del.width) === Math.round(row.width))
        verify(label.truncated)
        verify(label.x + label.width <= del.x)
    }

    // On a narrow card the bar gives way before a short state or progress text.
    function test_aNarrowRowKeepsShortTextsWhole() {
        const rig = downloadPane("downloading", { progressText: "37% 4:12 remaining" })
        rig.pane.width = 520
        const label = child(rig.card, "downloadStateLabel")
        const text = child(rig.card, "progressText")
        const del = child(rig.card, "deleteDownloadButton")
        const row = child(rig.card, "dlRow")
        tryVerify(() => row.width <= 500)
        tryVerify(() => Math.round(del.x + del.width) === Math.round(row.width))
        verify(!label.truncated)
        verify(!text.truncated)
        verify(child(rig.card, "progressBar").width > 0)
    }

    function test_progressFill_data() {
        return [
            { tag: "nothing yet", value: 0, maximum: 100, fraction: 0 },
            { tag: "half", value: 5, maximum: 10, fraction: 0.5 },
            { tag: "all", value: 10, maximum: 10, fraction: 1 },
            { tag: "beyond the end", value: 12, maximum: 10, fraction: 1 },
        ]
    }
    function test_progressFill(data) {
        const rig = downloadPane("downloading", { progressValue: data.value, progressMaximum: data.maximum })
        const bar = child(rig.card, "progressBar")
        const fill = child(rig.card, "progressFill")
        verify(bar.contentItem.width > 0)
        compare(fill.width, bar.contentItem.width * data.fraction)
        // The bar and its text move with each report.
        rig.fake.putAll({ progressValue: 0, progressText: "0 %" })
        compare(fill.width, 0)
        compare(child(rig.card, "progressText").text, "0 %")
    }

    // ---- Bottom row ---------------------------------------------------------------------

    function test_selectRideCallsOncePerClick() {
        const fake = webBackend()
        const pane = make({ width: 900, height: 950, b: fake })
        const select = child(pane, "selectRideButton")
        compare(select.text, "\u25B6  Select ride")
        compare(select.height, 54)
        compare(select.width, pane.width)
        mouseClick(select)
        compare(fake.record(), ["selectRide()"])
        mouseClick(select)
        compare(fake.record(), ["selectRide()", "selectRide()"])
        // A ride that cannot be ridden: disabled, its click delivers nothing.
        fake.put("selectRideEnabled", false)
        verify(!select.enabled)
        mouseClick(select)
        compare(fake.record().length, 2)
        verify(sameColor(select.background.color, pane.surface2))
    }

    function test_selectRideLooks() {
        const pane = make({ width: 900, height: 950, b: webBackend() })
        const select = child(pane, "selectRideButton")
        const accent = pane.palette.highlight
        verify(sameColor(select.background.color, accent))
        mouseMove(select, 20, 20)
        tryVerify(() => sameColor(select.background.color, Qt.lighter(accent, 1.08)))
        // Pressed wins over hovered.
        mousePress(select, 20, 20)
        verify(sameColor(select.background.color, Qt.darker(accent, 1.15)))
        mouseRelease(select, 20, 20)
        // Focus from a click draws no ring; from the keyboard it does.
        compare(select.background.border.width, 0)
        child(pane, "coursesList").forceActiveFocus()
        let guard = 0
        while (!select.activeFocus && guard++ < 20)
            keyClick(Qt.Key_Tab)
        verify(select.activeFocus)
        compare(select.background.border.width, 2)
        verify(sameColor(select.background.border.color, pane.palette.highlightedText))
        verify(sameColor(select.contentItem.color, pane.palette.highlightedText))
    }

    function test_compactShowsTwoEqualButtons() {
        resizeWindow(1000, 480)
        const pane = make({ width: 800, height: 480, b: webBackend() })
        const back = child(pane, "backToListButton")
        const select = child(pane, "selectRideButton")
        verify(back.visible)
        compare(back.text, "\u25C0  Back to list")
        compare(back.width, select.width)
        compare(back.width, (800 - 18) / 2)
        compare(select.x - back.x - back.width, 18)
        compare(back.height, 54)
        verify(sameColor(back.contentItem.color, pane.palette.highlight))
        verify(sameColor(back.background.color, pane.surface2))
        mouseMove(back, 20, 20)
        tryVerify(() => sameColor(back.background.color, pane.surface3))
        mouseClick(back)
        compare(backs.count, 1)
        // Back to the desktop: Select ride alone across the row, no empty half.
        resizeWindow(1000, 800)
        verify(!back.visible)
        compare(select.width, pane.width)
    }

    function test_backToListWorksWithoutABackend() {
        resizeWindow(1000, 480)
        const pane = make({ width: 800, height: 480 })
        mouseClick(child(pane, "backToListButton"))
        compare(backs.count, 1)
    }

    // Every text of the pane is translated in its document's context, the glyphs outside.
    function test_textsAreTranslatedInThePanesContext() {
        resizeWindow(1000, 480)
        const pane = make({ width: 800, height: 480, b: webBackend({ downloadRowVisible: true, downloadButtonVisible: true }) })
        const marks = PageHarness.contextValue(pane, "textMarks")
        marks.mark(pane, ["VideoDetails"])
        try {
            compare(child(pane, "selectRideButton").text, "\u25B6  <Select ride>")
            compare(child(pane, "backToListButton").text, "\u25C0  <Back to list>")
            compare(child(pane, "createCourseButton").text, "+  <Create new course>")
            compare(child(pane, "removeCourseButton").text, "<Remove course>")
            compare(child(pane, "previewLink").text, "\u2197  <Show preview in browser>")
            compare(child(child(pane, "distanceStat"), "statCaption").text, "<Distance>")
            compare(child(pane, "rideTimeStat").tip, "<Estimated ride time>")
            compare(child(pane, "aboutLabel").text, "<About this ride>")
            const card = child(pane, "compactDownloadSlot").item
            compare(child(card, "downloadStateLabel").text, "<Download to ride without streaming>")
            compare(child(card, "downloadButton").text, "\u2193  <Download>")
            compare(child(card, "deleteDownloadButton").text, "\u00D7  <Delete>")
        } finally {
            marks.unmark(pane)
        }
    }

    // ---- Keyboard -----------------------------------------------------------------------

    function test_tabReachesEveryControlInReadingOrder_data() {
        return [
            { tag: "desktop", windowHeight: 1000,
              order: ["coursesList", "createCourseButton", "removeCourseButton", "previewLink",
                      "pauseResumeButton", "deleteDownloadButton", "selectRideButton"] },
            { tag: "compact", windowHeight: 480,
              order: ["coursesList", "createCourseButton", "removeCourseButton", "previewLink",
                      "pauseResumeButton", "deleteDownloadButton", "backToListButton", "selectRideButton"] },
        ]
    }
    function test_tabReachesEveryControlInReadingOrder(data) {
        resizeWindow(1000, data.windowHeight)
        const values = { downloadRowVisible: true, removeCourseEnabled: true }
        for (const key in downloadStates.downloading)
            values[key] = downloadStates.downloading[key]
        const pane = make({ width: 800, height: data.windowHeight, b: webBackend(values) })
        pane.forceActiveFocus()
        const reached = []
        for (let i = 0; i < data.order.length; ++i) {
            keyClick(Qt.Key_Tab)
            reached.push(focusedName(pane))
        }
        compare(reached, data.order)
    }
}
