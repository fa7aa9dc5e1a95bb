import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Rider Profile pane on its backend's fake: weights in tenths of the rider's unit, what
// typed text gives, the re-set on a switch of units, the override FTP written once after a
// quiet 250 ms, and the switch and slider.
PageTestCase {
    id: test
    name: "RiderProfilePane"
    visible: true
    width: 900
    height: 1100

    Item {
        id: holder
        width: 900
        height: 1100
    }

    Component {
        id: fakeMaker
        FakeRiderProfilePaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsRiderProfilePane.qml"), holder,
                                      { width: 860, height: 1100 }, noBackend ? {} : { rider: fake })
        verify(pane)
        // The cards' inner layouts settle in the frames after the column's.
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name) {
        const found = Dialogs.find(pane, name)
        verify(found, name)
        return found
    }
    function typeInto(name, text) {
        const input = item(name).contentItem
        input.forceActiveFocus()
        input.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }
    function writes() {
        return fake.record
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // The number at the start, in tenths; nothing or zero gives the lower bound, and the
    // bounds hold. A changed value is written at once in the shown unit.
    function test_typedWeight_data() {
        return [
            { tag: "no number", field: "userWeightSb", member: "userWeight", text: "abc", value: 450, shown: "45.0 kg" },
            { tag: "zero", field: "userWeightSb", member: "userWeight", text: "0", value: 450, shown: "45.0 kg" },
            { tag: "decimals and unit", field: "userWeightSb", member: "userWeight", text: "72.34 kg", value: 723, shown: "72.3 kg" },
            { tag: "comma ends the number", field: "userWeightSb", member: "userWeight", text: "80,5", value: 800, shown: "80.0 kg" },
            { tag: "above the bound", field: "roadBikeWeightSb", member: "roadBikeWeight", text: "1000", value: 600, shown: "60.0 kg" },
            { tag: "below the bound", field: "gravelBikeWeightSb", member: "gravelBikeWeight", text: "3.2", value: 75, shown: "7.5 kg" }
        ]
    }
    function test_typedWeight(data) {
        make()
        typeInto(data.field, data.text)
        const field = item(data.field)
        compare(field.value, data.value)
        compare(field.displayText, data.shown)
        compare(writes().length, 1)
        compare(writes()[0].write, data.member)
        fuzzyCompare(writes()[0].value, data.value / 10, 1e-9)
    }

    // Off the half-unit grid, a step keeps the remainder; the bound stops it.
    function test_stepKeepsRemainder_data() {
        return [
            { tag: "rider", field: "userWeightSb", member: "userWeight", weight: 75.3, after: 758 },
            { tag: "road bike at its bound", field: "roadBikeWeightSb", member: "roadBikeWeight", weight: 59.8, after: 600 }
        ]
    }
    function test_stepKeepsRemainder(data) {
        const values = {}
        values[data.member] = data.weight
        make(values)
        const field = item(data.field)
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(field.value, data.after)
        fuzzyCompare(fake[data.member], data.after / 10, 1e-9)
    }

    // A switch of units re-sets every field to its weight in the new unit with the new bound
    // and writes nothing; back to kilograms each field ends at its weight, not at the pounds'
    // lower bound that held it while the new weight came.
    function test_unitSwitchResetsTheFields() {
        make({ userWeight: 80.5 })
        fake.switchUnits(true)
        const rider = item("userWeightSb")
        compare(rider.from, Math.round(45.0 * 2.20462262 * 10))
        compare(rider.value, Math.round(80.5 * 2.20462262 * 10))
        compare(rider.displayText, (Math.round(80.5 * 2.20462262 * 10) / 10).toFixed(1) + " lbs")
        compare(rider.to, 4000)
        compare(item("roadBikeWeightSb").to, 600)
        compare(item("roadBikeWeightSb").value, Math.round(8.0 * 2.20462262 * 10))
        fake.switchUnits(false)
        compare(rider.value, 805)
        compare(rider.from, 450)
        compare(rider.displayText, "80.5 kg")
        compare(item("roadBikeWeightSb").value, 80)
        compare(item("gravelBikeWeightSb").value, 90)
        compare(writes(), [])
    }

    // A weight over the fixed bound shows at the bound and is left alone until edited.
    function test_weightAboveBoundShowsTheBound() {
        make({ userWeight: 200, roadBikeWeight: 30 })
        fake.switchUnits(true)
        compare(item("userWeightSb").displayText, "400.0 lbs")
        compare(item("roadBikeWeightSb").displayText, "60.0 lbs")
        compare(writes(), [])
    }

    function test_derivedFtpRow_data() {
        return [
            { tag: "valid", valid: true, ftp: 245, opacity: 1, text: "245 W" },
            { tag: "no rider", valid: false, ftp: 0, opacity: 0.5, text: "0 W" }
        ]
    }
    function test_derivedFtpRow(data) {
        make({ derivedFtpValid: data.valid, derivedFtp: data.ftp })
        compare(item("derivedFtpRow").enabled, data.valid)
        compare(item("derivedFtpRow").opacity, data.opacity)
        compare(item("derivedFtpValue").text, data.text)
    }

    // A held arrow climbs by 10 a tick and writes once, 250 ms after its last change.
    function test_heldArrowWritesOnceAfterQuiet() {
        make({ userSuppliedFtp: 300 })
        const field = item("customFtpSb")
        field.forceActiveFocus()
        PageHarness.holdKey(field, Qt.Key_Up, 6)
        verify(field.value > 300)
        const shown = field.value
        compare(writes(), [])
        PageHarness.advance(249)
        compare(writes(), [])
        PageHarness.advance(1)
        compare(Support.recorded(fake), JSON.stringify([{ write: "userSuppliedFtp", value: shown }]))
        PageHarness.advance(1000)
        compare(writes().length, 1)
    }

    function test_heldArrowStopsAtTheTop() {
        make({ userSuppliedFtp: 680 })
        const field = item("customFtpSb")
        field.forceActiveFocus()
        PageHarness.holdKey(field, Qt.Key_Up, 5)
        compare(field.value, 700)
        PageHarness.advance(250)
        compare(Support.recorded(fake), JSON.stringify([{ write: "userSuppliedFtp", value: 700 }]))
    }

    function test_typedOverrideFtp_data() {
        return [
            { tag: "no number", text: "abc", value: 25 },
            { tag: "zero", text: "0", value: 25 },
            { tag: "decimals", text: "250.7", value: 250 },
            { tag: "with unit", text: "280 W", value: 280 },
            { tag: "above the top", text: "1200", value: 700 }
        ]
    }
    function test_typedOverrideFtp(data) {
        make({ userSuppliedFtp: 300 })
        typeInto("customFtpSb", data.text)
        compare(item("customFtpSb").value, data.value)
        compare(item("customFtpSb").displayText, data.value + " W")
        compare(writes(), [])
        PageHarness.advance(250)
        compare(Support.recorded(fake), JSON.stringify([{ write: "userSuppliedFtp", value: data.value }]))
    }

    // Off: the field waits, still showing the value, and only the flag is written; on again
    // writes no value either.
    function test_switchWritesOnlyTheFlag() {
        make({ useUserSuppliedFtp: true, userSuppliedFtp: 310 })
        const toggle = item("ftpOverrideSwitch")
        mouseClick(toggle)
        compare(Support.recorded(fake), JSON.stringify([{ write: "useUserSuppliedFtp", value: false }]))
        compare(item("customFtpSb").enabled, false)
        compare(item("customFtpSb").displayText, "310 W")
        mouseClick(toggle)
        PageHarness.advance(300)
        compare(Support.recorded(fake), JSON.stringify([{ write: "useUserSuppliedFtp", value: false },
                                                         { write: "useUserSuppliedFtp", value: true }]))
        compare(item("customFtpSb").enabled, true)
    }

    function test_mountainBikeRow_data() {
        return [{ tag: "hidden", visible: false }, { tag: "shown", visible: true }]
    }
    function test_mountainBikeRow(data) {
        make({ mountainBikeWeightVisible: data.visible })
        compare(item("mountainRow").visible, data.visible)
        compare(item("gravelRow").last, !data.visible)
        compare(Dialogs.find(item("gravelRow"), "hairline").visible, data.visible)
    }

    function test_sliderWritesWholeSteps() {
        make()
        const slider = item("coachSlider")
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(Support.recorded(fake), JSON.stringify([{ write: "pacerSlopeSliderValue", value: 1 },
                                                         { write: "pacerSlopeSliderValue", value: 2 }]))
    }

    function test_sampleValuesWithoutBackend() {
        make({}, true)
        compare(item("userWeightSb").displayText, "75.0 kg")
        compare(item("roadBikeWeightSb").displayText, "8.0 kg")
        compare(item("gravelBikeWeightSb").displayText, "9.0 kg")
        compare(item("mountainRow").visible, false)
        compare(item("derivedFtpValue").text, "220 W")
        compare(item("derivedFtpRow").opacity, 0.5)
        compare(item("ftpOverrideSwitch").checked, false)
        compare(item("customFtpSb").enabled, false)
        compare(item("customFtpSb").displayText, "300 W")
        compare(item("coachSlider").value, 0)
    }
}
