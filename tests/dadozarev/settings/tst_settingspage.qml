import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "../pages/kitsupport.js" as Kit

// The settings page: which pane a key opens, when panes are made (once, on their first
// visit), and what the page asks of the settings host on the way in, on the way out and after
// a pane was made.
PageTestCase {
    id: test
    name: "SettingsPage"
    visible: true
    width: 1300
    height: 820

    Item {
        id: holder
        width: 1300
        height: 820
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    Component {
        id: hostMaker
        SpySettingsHost {
        }
    }
    Component {
        id: generalMaker
        FakeGeneralPaneBackend {
        }
    }
    Component {
        id: riderMaker
        FakeRiderProfilePaneBackend {
        }
    }
    Component {
        id: sensorsMaker
        FakeSensorsPaneBackend {
        }
    }

    property var page: null
    property var host: null

    // The page with every backend and, unless told otherwise, the spy host.
    function make(properties, withHost) {
        host = hostMaker.createObject(test)
        const values = { general: generalMaker.createObject(test), rider: riderMaker.createObject(test),
                         sensors: sensorsMaker.createObject(test), aboutInfo: { appVersion: "1.4.2.310" } }
        if (withHost === undefined || withHost === true)
            values.settingsHost = host
        else if (withHost === null)
            values.settingsHost = null
        page = PageHarness.createPage(PageHarness.document("SettingsPage.qml"), holder,
                                      Object.assign({ width: 1220, height: 800 }, properties || {}), values)
        verify(page)
        return page
    }
    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    function slotOf(key) {
        return item("paneSlot_" + key)
    }
    function madePanes() {
        return page.panes.filter((row) => slotOf(row.key).item !== null).map((row) => row.key)
    }
    function calls() {
        return host.record.join(",")
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
    }

    // Coming on screen refreshes once, and the pane it makes asks once more when it stands;
    // leaving flushes once; coming back with the pane made refreshes once and makes nothing.
    function test_activationRefreshesAndLeavingFlushes() {
        make()
        compare(madePanes(), [])
        page.active = true
        compare(calls(), "refreshPanes")
        compare(madePanes(), ["general"])
        const general = slotOf("general").item
        wait(0)
        compare(calls(), "refreshPanes,refreshPanes")
        page.active = false
        compare(calls(), "refreshPanes,refreshPanes,flushSettings")
        page.active = true
        wait(0)
        compare(calls(), "refreshPanes,refreshPanes,flushSettings,refreshPanes")
        compare(madePanes(), ["general"])
        verify(slotOf("general").item === general)
    }

    function test_keyOpensItsPane_data() {
        return [
            { tag: "sensors", key: "sensors", shown: "sensors", title: "Sensors", pane: "SettingsSensorsPane" },
            { tag: "rider", key: "rider", shown: "rider", title: "Rider Profile", pane: "SettingsRiderProfilePane" },
            { tag: "about", key: "about", shown: "about", title: "About", pane: "SettingsAboutPane" },
            { tag: "trainer", key: "trainer", shown: "trainer", title: "Trainer", pane: "SettingsTrainerPane" },
            { tag: "ride experience", key: "rideExperience", shown: "rideExperience", title: "Ride Experience",
              pane: "SettingsRideExperiencePane" },
            { tag: "account", key: "account", shown: "account", title: "Account", pane: "SettingsAccountPane" },
            { tag: "videos", key: "videos", shown: "videos", title: "Videos", pane: "SettingsVideosPane" },
            { tag: "integrations", key: "integrations", shown: "integrations", title: "Integrations",
              pane: "SettingsIntegrationsPane" },
            { tag: "other letter case", key: "Sensors", shown: "general", title: "General", pane: "SettingsGeneralPane" },
            { tag: "empty", key: "", shown: "general", title: "General", pane: "SettingsGeneralPane" },
            { tag: "unknown", key: "bogus", shown: "general", title: "General", pane: "SettingsGeneralPane" }
        ]
    }
    function test_keyOpensItsPane(data) {
        make({ active: true })
        page.openPane("about")
        page.openPane(data.key)
        compare(page.currentKey, data.shown)
        compare(page.currentIndex, page.panes.findIndex((row) => row.key === data.shown))
        compare(item("paneTitle").text, data.title)
        compare(item("paneStack").currentIndex, page.currentIndex)
        verify(slotOf(data.shown).item !== null)
        compare(slotOf(data.shown).item.objectName, data.pane)
        compare(item("paneEntry_" + data.shown).selected, true)
        compare(Dialogs.findAll(page, "accentBar").filter((bar) => bar.visible).length, 1)
    }

    // Written directly, a key no row has shows General while the page keeps the key.
    function test_unlistedKeyWrittenDirectlyShowsGeneral() {
        make({ active: true })
        page.openPane("sensors")
        page.currentKey = "Rider"
        compare(page.currentIndex, 0)
        compare(item("paneTitle").text, "General")
        compare(page.currentKey, "Rider")
    }

    // Opened while off screen, the pane is made at once and pulls its state; the page's
    // coming on screen then refreshes once more and makes nothing again.
    function test_paneOpenedOffScreenIsMadeAtOnce() {
        make()
        page.openPane("sensors")
        compare(madePanes(), ["sensors"])
        compare(calls(), "")
        wait(0)
        compare(calls(), "refreshPanes")
        const sensors = slotOf("sensors").item
        page.active = true
        wait(0)
        compare(calls(), "refreshPanes,refreshPanes")
        verify(slotOf("sensors").item === sensors)
        compare(madePanes(), ["sensors"])
    }

    // A pane chosen on the page refreshes nothing but its own first coming; a pane returned
    // to is the same one.
    function test_switchingPanesRequestsOnlyTheNewPanesRefresh() {
        make({ active: true })
        wait(0)
        host.record = []
        page.openPane("rider")
        wait(0)
        compare(calls(), "refreshPanes")
        const rider = slotOf("rider").item
        page.openPane("general")
        page.openPane("rider")
        wait(0)
        compare(calls(), "refreshPanes")
        verify(slotOf("rider").item === rider)
    }

    // Built while on screen, the page makes the current pane alone: one refresh for coming
    // on screen, one once the pane stands.
    function test_pageMadeActiveMakesTheCurrentPaneOnly() {
        make({ active: true, currentKey: "about" })
        compare(madePanes(), ["about"])
        wait(0)
        compare(calls(), "refreshPanes,refreshPanes")
    }

    function test_withoutHostPanesStillSwitch_data() {
        return [{ tag: "no host", host: false }, { tag: "null host", host: null }]
    }
    function test_withoutHostPanesStillSwitch(data) {
        make({}, data.host)
        page.active = true
        for (const row of page.panes)
            page.openPane(row.key)
        wait(0)
        page.active = false
        compare(madePanes(), page.panes.map((row) => row.key))
        compare(calls(), "")
    }

    function test_entryClickOpensPane() {
        make({ active: true })
        mouseClick(item("paneEntry_sensors"))
        compare(page.currentKey, "sensors")
        compare(item("paneTitle").text, "Sensors")
    }

    // The selected entry tinted with its bar and in demi-bold; another one tinted only while
    // the pointer is over it.
    function test_entryLooks() {
        make({ active: true })
        const chosen = item("paneEntry_general")
        const other = item("paneEntry_videos")
        verify(Kit.near(Dialogs.find(chosen, "entryBackground").color, Kit.tint(palette.highlight, 0.18)))
        compare(Dialogs.find(chosen, "accentBar").visible, true)
        compare(Dialogs.find(chosen, "entryLabel").font.weight, Font.DemiBold)
        compare(Dialogs.find(other, "entryBackground").color, Qt.rgba(0, 0, 0, 0))
        compare(Dialogs.find(other, "accentBar").visible, false)
        compare(Dialogs.find(other, "entryLabel").font.weight, Font.Normal)
        verify(Kit.near(Dialogs.find(other, "entryLabel").color, Kit.ink(palette, 0.65)))
        mouseMove(other, 20, other.height / 2)
        verify(Kit.near(Dialogs.find(other, "entryBackground").color, Kit.ink(palette, 0.06)))
        mouseMove(chosen, 20, chosen.height / 2)
        compare(Dialogs.find(other, "entryBackground").color, Qt.rgba(0, 0, 0, 0))
    }

    // Tab reaches the entries; Return opens the focused one, with its focus drawn.
    function test_keyboardOpensFocusedEntry() {
        make({ active: true })
        const entry = item("paneEntry_about")
        entry.forceActiveFocus()
        compare(Dialogs.find(entry, "entryBackground").border.width, 1)
        keyClick(Qt.Key_Return)
        compare(page.currentKey, "about")
    }

    // The list at its 220 px: the entries 14 px in and 191 px wide; a list that fits neither
    // drags nor shows a bar, one taller than the page does both.
    function test_paneListGeometryAndScrolling() {
        make({ active: true })
        const entries = item("paneEntries")
        compare(item("paneList").width, 220)
        compare(entries.mapToItem(item("paneList"), 0, 0).x, 14)
        compare(entries.width, 191)
        const flick = item("paneListFlick")
        compare(flick.interactive, false)
        compare(item("paneListScrollBar").policy, ScrollBar.AlwaysOff)
        page.height = 240
        verify(flick.contentHeight > flick.height)
        compare(flick.interactive, true)
        compare(item("paneListScrollBar").policy, ScrollBar.AsNeeded)
        compare(flick.boundsBehavior, Flickable.StopAtBounds)
    }

    // A pane opened again, from the list or with the page coming back on screen, shows its
    // top: its first rows (General's language) are where the rider looks for them.
    function test_reopenedPaneShowsItsTop_data() {
        return [
            { tag: "general, from the list", key: "general", other: "about", leave: false },
            { tag: "general, page back on screen", key: "general", other: "", leave: true },
            { tag: "about, from the list", key: "about", other: "general", leave: false },
            { tag: "about, page back on screen", key: "about", other: "", leave: true }
        ]
    }
    function test_reopenedPaneShowsItsTop(data) {
        make({ active: true, height: 400 })
        page.openPane(data.key)
        const scroll = Dialogs.find(slotOf(data.key).item, data.key === "about" ? "aboutScroll" : "paneScroll")
        verify(scroll)
        const flick = scroll.contentItem
        tryVerify(() => flick.contentHeight > flick.height + 100)
        flick.contentY = flick.contentHeight - flick.height
        if (data.leave) {
            page.active = false
            page.active = true
        } else {
            page.openPane(data.other)
            page.openPane(data.key)
        }
        compare(flick.contentY, 0)
    }

    // The stack stays left-aligned at no more than 900 px.
    function test_stackWidth_data() {
        return [
            { tag: "wide area", pageWidth: 1220, width: 900 },
            { tag: "area of 948", pageWidth: 1168, width: 900 },
            { tag: "area of 600", pageWidth: 820, width: 552 },
            { tag: "tiny", pageWidth: 250, width: -18 }
        ]
    }
    function test_stackWidth(data) {
        make({ active: true, width: data.pageWidth })
        const stack = item("paneStack")
        compare(stack.width, data.width)
        compare(stack.x, 24)
        compare(stack.y, item("paneTitle").y + item("paneTitle").height)
        compare(stack.clip, true)
    }
}
