import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "../sensordialogs/dialogsupport.js" as Dialogs

// The first-run wizard on its backend's fake: the navigation with its store calls, the ends
// of the wizard, the rider profile in either unit, the other pages' buttons, switches and
// cards, the compact form and the keyboard.
PageTestCase {
    id: test
    name: "FirstRunWizard"
    visible: true
    width: 800
    height: 780

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 780
        height: 760
    }

    Component {
        id: bareWizard
        // Made in the test's own context, where no backend is defined at all.
        FirstRunWizard {}
    }

    property var page: null

    // Placed as the settings host places a card: its implicit size within the overlay less 48.
    function makeCard(contextValues) {
        page = PageHarness.createPage(PageHarness.document("FirstRunWizard.qml"), overlay, {}, contextValues || {})
        verify(page)
        place()
        page.forceActiveFocus()
        return page
    }
    function place() {
        page.width = Math.min(page.implicitWidth, Math.max(200, overlay.width - 48))
        page.height = Math.min(page.implicitHeight, Math.max(200, overlay.height - 48))
        page.x = (overlay.width - page.width) / 2
        page.y = (overlay.height - page.height) / 2
        waitForItemPolished(item("wizardColumn"))
    }
    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        overlay.height = 760
    }
    // Back shows and goes with the page: the row lays out anew before the next click.
    function next() {
        mouseClick(item("nextButton"))
        settled()
    }
    function back() {
        mouseClick(item("backButton"))
        settled()
    }
    function settled() {
        const backButton = item("backButton")
        tryVerify(() => !backButton.visible || backButton.x > item("cancelButton").width)
    }
    function goTo(index) {
        while (page.currentPage < index)
            next()
        page.m.clearRecord()
    }
    // Commits a typed text in a weight field as the rider does.
    function type(field, text) {
        field.contentItem.forceActiveFocus()
        field.contentItem.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Tab)
    }

    function test_navigation() {
        makeCard()
        const nextButton = item("nextButton")
        compare(page.currentPage, 0)
        verify(!item("backButton").visible)
        compare(nextButton.text, "Next")
        next()
        compare(page.m.record(), [])
        compare(page.currentPage, 1)
        verify(item("backButton").visible)
        // Leaving the profile forward stores it first, each time.
        next()
        compare(page.m.record(), ["persistRiderProfile()"])
        back()
        compare(page.currentPage, 1)
        next()
        compare(page.m.record(), ["persistRiderProfile()", "persistRiderProfile()"])
        next()
        next()
        compare(page.currentPage, 4)
        page.m.clearRecord()
        next()
        compare(page.m.record(), ["persistRideDisplay()"])
        compare(page.currentPage, 5)
        compare(nextButton.text, "Finish")
        compare(item("stepLine").text, "Step 6 of 6")
        compare(item("pageTitle").text, "All set!")
        // Finish asks once and stays: the host closes the wizard.
        page.m.clearRecord()
        next()
        compare(page.m.record(), ["finishWizard()"])
        compare(page.currentPage, 5)
        back()
        compare(nextButton.text, "Next")
        // The progress bar shows the pages done and the current one.
        const parts = Dialogs.findAll(page, "progressPart")
        compare(parts.length, 6)
        compare(parts[4].color, page.pal.highlight)
        compare(parts[5].color, page.surface3)
    }

    function test_cancelAndEscape_data() {
        return [
            { tag: "Cancel on Welcome", at: 0, escape: false },
            { tag: "Esc on Welcome", at: 0, escape: true },
            { tag: "Cancel on the profile", at: 1, escape: false },
            { tag: "Esc on the last page", at: 5, escape: true }
        ]
    }
    function test_cancelAndEscape(data) {
        makeCard()
        goTo(data.at)
        page.forceActiveFocus()
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(item("cancelButton"))
        compare(page.m.record(), ["cancelWizard()"])
        compare(page.currentPage, data.at)
    }

    // Without a backend the rider can page through, but nothing ends the wizard.
    function test_withoutABackend() {
        page = bareWizard.createObject(overlay)
        verify(page)
        place()
        page.forceActiveFocus()
        next()
        next()
        back()
        compare(page.currentPage, 1)
        goToBare(5)
        next()
        mouseClick(item("cancelButton"))
        keyClick(Qt.Key_Escape)
        compare(page.currentPage, 5)
        verify(!item("sensorSummary").visible)
        verify(!item("networkSummary").visible)
    }
    function goToBare(index) {
        while (page.currentPage < index)
            next()
    }

    // Enter and Return never move the wizard on nor end it, also with a button of its row
    // focused and the program's key filter installed; Space presses the focused button.
    function test_returnLeavesTheWizardWhereItIs_data() {
        return [
            { tag: "Next", at: 0, button: "nextButton", key: Qt.Key_Return, spaced: 1, record: [] },
            { tag: "Next on the keypad's Enter", at: 1, button: "nextButton", key: Qt.Key_Enter, spaced: 2,
              record: ["persistRiderProfile()"] },
            { tag: "Back", at: 2, button: "backButton", key: Qt.Key_Return, spaced: 1, record: [] },
            { tag: "Cancel", at: 3, button: "cancelButton", key: Qt.Key_Return, spaced: 3, record: ["cancelWizard()"] },
            { tag: "Finish", at: 5, button: "nextButton", key: Qt.Key_Return, spaced: 5, record: ["finishWizard()"] }
        ]
    }
    function test_returnLeavesTheWizardWhereItIs(data) {
        makeCard()
        goTo(data.at)
        const button = item(data.button)
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.activeFocus)
        keyClick(data.key)
        keyClick(data.key)
        compare(page.currentPage, data.at)
        compare(page.m.record(), [])
        keyClick(Qt.Key_Space)
        settled()
        compare(page.currentPage, data.spaced)
        compare(page.m.record(), data.record)
    }

    // A tabbed-to button shows its ring; a click shows none.
    function test_focusRingOnlyFromTheKeyboard() {
        makeCard()
        item("nextButton").forceActiveFocus(Qt.TabFocusReason)
        verify(item("nextButton").visualFocus)
        compare(item("nextBackground").border.width, 2)
        mouseClick(item("cancelButton"))
        compare(item("cancelBackground").border.width, 0)
    }

    function test_compact_data() {
        return [
            { tag: "519 high", height: 519, compact: true, pad: 16 },
            { tag: "520 high", height: 520, compact: false, pad: 32 }
        ]
    }
    function test_compact(data) {
        makeCard()
        page.height = data.height
        compare(page.compact, data.compact)
        compare(page.pad, data.pad)
        waitForItemPolished(item("wizardColumn"))
        const row = item("navigationRow")
        compare(row.x, data.pad - 8)
        compare(page.height - 1 - (row.mapToItem(page, 0, 0).y + row.height), data.compact ? 10 : 22)
        compare(item("wizardHeader").x, data.pad)
        // The navigation row stays inside the card whatever its height.
        verify(row.mapToItem(page, 0, 0).y + row.height <= page.height)
    }

    // The rider profile: the held kilograms in either unit within the unit's bounds, a unit
    // switch writing nothing back, steps written at once, typed text read by the rule.
    function test_profileUnits() {
        makeCard()
        goTo(1)
        const rider = item("riderWeightSb")
        const bike = item("bikeWeightSb")
        compare(rider.displayText, "75.0 kg")
        compare(bike.displayText, "8.0 kg")
        page.m.unitSystem = "Imperial"
        compare(item("unitsCombo").currentIndex, 1)
        compare(rider.displayText, "165.3 lbs")
        compare(bike.displayText, "17.6 lbs")
        compare(page.m.record(), ["unitSystem=Imperial"])
        compare(page.m.heldKilograms[0], 75)
        compare(page.m.heldKilograms[1], 8)
        rider.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(rider.displayText, "165.8 lbs")
        compare(page.m.record(), ["unitSystem=Imperial", "riderWeight=165.8"])
        keyClick(Qt.Key_Down)
        compare(rider.displayText, "165.3 lbs")
        verify(Math.abs(page.m.heldKilograms[0] - 74.9788) < 0.0001)
    }

    // Weights beyond the new unit's bounds show at the bound and stay held as they were.
    function test_profileBounds_data() {
        return [
            { tag: "200 kg rider in pounds", rider: 200, bike: 25, unit: "Imperial", riderText: "440.0 lbs", bikeText: "55.0 lbs" },
            { tag: "35 kg rider in kilograms", rider: 35, bike: 8, unit: "Metric", riderText: "40.0 kg", bikeText: "8.0 kg" }
        ]
    }
    function test_profileBounds(data) {
        makeCard()
        goTo(1)
        page.m.heldKilograms = [data.rider, data.bike]
        if (data.unit !== "Metric")
            page.m.unitSystem = data.unit
        compare(item("riderWeightSb").displayText, data.riderText)
        compare(item("bikeWeightSb").displayText, data.bikeText)
        compare(page.m.heldKilograms[0], data.rider)
        compare(page.m.heldKilograms[1], data.bike)
    }

    function test_profileTyping_data() {
        return [
            { tag: "a decimal with its unit", text: "80.5 kg", shown: "80.5 kg", written: "riderWeight=80.5" },
            { tag: "a decimal comma", text: "80,5", shown: "80.0 kg", written: "riderWeight=80" },
            { tag: "an exponent", text: "1.2e2", shown: "120.0 kg", written: "riderWeight=120" },
            { tag: "nothing readable", text: "abc", shown: "40.0 kg", written: "riderWeight=40" },
            { tag: "a weight that rounds to nothing", text: "0.01", shown: "40.0 kg", written: "riderWeight=40" },
            { tag: "above the bound", text: "250", shown: "200.0 kg", written: "riderWeight=200" }
        ]
    }
    function test_profileTyping(data) {
        makeCard()
        goTo(1)
        const rider = item("riderWeightSb")
        type(rider, data.text)
        compare(rider.displayText, data.shown)
        compare(page.m.record(), [data.written])
    }

    function test_unitsPick() {
        makeCard()
        goTo(1)
        const units = item("unitsCombo")
        units.activated(1)
        compare(page.m.record(), ["unitSystem=Imperial"])
        units.activated(0)
        compare(page.m.record(), ["unitSystem=Imperial", "unitSystem=Metric"])
        page.m.put("unitSystem", "imperial")
        compare(units.currentIndex, 0)
    }

    // The sensors and network pages: the buttons ask the backend, the cards show its summaries
    // and hide while one is empty.
    function test_sensorAndNetworkPages() {
        makeCard()
        goTo(2)
        mouseClick(item("configureSensorsButton"))
        compare(page.m.record(), ["requestConfigureSensors()"])
        verify(item("sensorSummary").visible)
        page.m.put("sensorSummaryHtml", "")
        verify(!item("sensorSummary").visible)
        next()
        page.m.clearRecord()
        mouseClick(item("runTestButton"))
        compare(page.m.record(), ["requestRunNetworkTest()"])
        page.m.put("networkSummaryHtml", "<p>Download region: <b>North America</b></p>")
        compare(Dialogs.find(item("networkSummary"), "resultText").text, "<p>Download region: <b>North America</b></p>")
    }

    // A saved configuration is named by the rider, with or without blanks; a summary with a
    // long name wraps inside its card on the narrowest wizard and nothing of it is cut off.
    function test_longConfigurationNameStaysInItsCard_data() {
        return [
            {tag: "one word", name: "Wahoo".repeat(40)},
            {tag: "with blanks", name: "My trainer in the garage ".repeat(8)},
            {tag: "address", name: "https://example.org/" + "x".repeat(150)},
        ]
    }
    function test_longConfigurationNameStaysInItsCard(data) {
        makeCard()
        page.width = 420
        page.height = 500
        goTo(2)
        page.m.put("sensorSummaryHtml", "<p><b>Saved configurations:</b></p>&bull; " + data.name)
        waitForItemPolished(item("wizardColumn"))
        waitForRendering(page)
        const card = item("sensorSummary")
        const text = Dialogs.find(card, "resultText")
        verify(text.contentWidth <= text.width + 0.5, text.contentWidth + " in " + text.width)
        compare(card.height, text.implicitHeight + 28)
        compare(PageHarness.fitBreaches(page), [])
    }

    // The ride screen: one write per flip, the map choice, and an unknown stored mode as off.
    function test_rideScreenPage() {
        makeCard()
        goTo(4)
        const rows = ["controlsBelowVideoRow", "poiRow", "powerZoneRow"]
        for (const name of rows)
            mouseClick(Dialogs.find(item(name), "switchRowSwitch"))
        compare(page.m.record(), ["controlsBelowVideo=true", "poiEnabled=false", "powerZoneEnabled=true"])
        verify(Dialogs.find(item("poiRow"), "switchRowSwitch").checked === false)
        // A change from the backend moves the switch without a write.
        page.m.clearRecord()
        page.m.put("poiEnabled", true)
        verify(Dialogs.find(item("poiRow"), "switchRowSwitch").checked)
        compare(page.m.record(), [])
        const map = item("mapModeControl")
        map.activated(1)
        compare(page.m.record(), ["mapModeIndex=1"])
        compare(map.currentIndex, 1)
        page.m.put("mapModeIndex", 7)
        compare(map.currentIndex, 0)
        compare(map.options, ["Off (no map)", "Outdoor map"])
        // Each row but the map row has its hairline.
        for (const name of rows)
            verify(Dialogs.find(item(name), "switchRowSeparator").visible)
    }

    // The done page's last help text can be scrolled to its last line: a help text's box holds
    // all it draws, on a wizard as wide as it gets and on a short one whose page scrolls.
    function test_lastHelpTextScrollsIntoViewWhole_data() {
        return [{ tag: "tall", height: 0 }, { tag: "short", height: 420 }]
    }
    function test_lastHelpTextScrollsIntoViewWhole(data) {
        makeCard()
        goTo(5)
        if (data.height > 0) {
            overlay.height = 560
            page.height = data.height
        }
        waitForItemPolished(item("wizardColumn"))
        wait(0)
        const done = item("donePage")
        done.ScrollBar.vertical.position = 1 - done.ScrollBar.vertical.size
        wait(0)
        compare(PageHarness.fitBreaches(done), [])
    }

    // The shortcuts card grows with its text on a narrow wizard and the page scrolls.
    function test_shortcutsCardGrowsAndThePageScrolls() {
        makeCard()
        goTo(5)
        const card = item("shortcutsCard")
        const text = item("shortcutsText")
        compare(card.height, text.implicitHeight + 32)
        const wide = card.height
        overlay.height = 560
        page.width = 420
        page.height = 500
        waitForItemPolished(item("wizardColumn"))
        wait(0)
        verify(card.height > wide, card.height + " after " + wide)
        compare(card.height, text.implicitHeight + 32)
        const done = item("donePage")
        verify(done.contentHeight > done.height)
        compare(done.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
    }
}
