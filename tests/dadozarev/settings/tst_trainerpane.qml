import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Trainer pane on its backend's fake: what the sliders, fields and switches show of the
// stored values and what the rider's moves write, and the sample values without a backend.
PageTestCase {
    id: test
    name: "TrainerPane"
    visible: true
    width: 900
    height: 1400

    Item {
        id: holder
        width: 900
        height: 1400
    }

    Component {
        id: fakeMaker
        FakeTrainerPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsTrainerPane.qml"), holder,
                                      { width: 860, height: 1400 }, noBackend ? {} : { trainer: fake })
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name, within) {
        const found = Dialogs.find(within || pane, name)
        verify(found, name)
        return found
    }
    function valueText(row) {
        return item("sliderValue", item(row)).text
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // The labels show plain numbers (a hyphen-minus) and follow the backend, not the handle.
    function test_sliderLabelsFollowTheBackend() {
        make()
        compare(valueText("uphillRow"), "25 %")
        compare(valueText("downhillRow"), "-25 %")
        compare(valueText("difficultyRow"), "100 %")
        fake.put({ maxDownhill: -7 })
        compare(valueText("downhillRow"), "-7 %")
        compare(item("slider", item("downhillRow")).value, -7)
        compare(Support.recorded(fake), "[]")
    }

    // A drag writes every whole step it reaches, at once; none on release. The first move goes
    // past the platform's drag distance, from which the handle follows.
    function test_dragWritesEachStepPassed() {
        make()
        const slider = item("slider", item("uphillRow"))
        const handle = item("sliderHandle", slider)
        const y = slider.height / 2
        const stepWidth = (slider.availableWidth - handle.width) / 25
        const startX = slider.leftPadding + handle.width / 2 + 25 * stepWidth
        const at = (step) => startX - (25 - step) * stepWidth
        mousePress(slider, startX, y)
        for (let step = 22; step >= 20; --step)
            mouseMove(slider, at(step), y)
        compare(Support.recorded(fake), JSON.stringify([{ write: "maxUphill", value: 22 }, { write: "maxUphill", value: 21 },
                                                        { write: "maxUphill", value: 20 }]))
        compare(valueText("uphillRow"), "20 %")
        // Between two steps the handle stays on the nearer one: nothing new to write.
        mouseMove(slider, at(20) - 0.3 * stepWidth, y)
        compare(fake.record.length, 3)
        mouseMove(slider, at(10), y)
        mouseRelease(slider, at(10), y)
        compare(fake.record.length, 4)
        compare(fake.record[3], { write: "maxUphill", value: 10 })
        compare(fake.maxUphill, 10)
        compare(valueText("uphillRow"), "10 %")
    }

    function test_derivedRow_data() {
        return [
            { tag: "signed in", values: {}, enabled: true, opacity: 1, text: "176 W" },
            { tag: "signed out", values: { derivedErgTargetPower: 0, derivedErgTargetPowerValid: false },
              enabled: false, opacity: 0.5, text: "0 W" },
            { tag: "no backend", noBackend: true, enabled: false, opacity: 0.5, text: "220 W" }
        ]
    }
    function test_derivedRow(data) {
        make(data.values, data.noBackend)
        compare(item("derivedRow").enabled, data.enabled)
        compare(item("derivedRow").opacity, data.opacity)
        compare(item("derivedPower").text, data.text)
    }

    // The switch enables the field and writes only its flag; the field keeps the stored value.
    function test_overrideSwitchWritesOnlyTheFlag() {
        make({ userSuppliedTargetPower: 235 })
        const field = item("overrideField")
        compare(field.enabled, false)
        compare(field.displayText, "235 W")
        mouseClick(item("overrideSwitch"))
        compare(field.enabled, true)
        compare(Support.recorded(fake), JSON.stringify([{ write: "useUserSuppliedTargetPower", value: true }]))
    }

    // The leading whole number; none, or 0, is the lower bound.
    function test_textToValue_data() {
        return [
            { tag: "override, unit", field: "overrideField", text: "235 W", value: 235 },
            { tag: "override, letters", field: "overrideField", text: "abc", value: 10 },
            { tag: "override, zero", field: "overrideField", text: "0", value: 10 },
            { tag: "override, decimal", field: "overrideField", text: "12.7", value: 12 },
            { tag: "override, blank and sign", field: "overrideField", text: "  +40W", value: 40 },
            { tag: "correction, letters", field: "correctionField", text: "abc", value: 0 },
            { tag: "correction, unit", field: "correctionField", text: "15 %", value: 15 }
        ]
    }
    function test_textToValue(data) {
        make()
        const field = item(data.field)
        compare(field.valueFromText(data.text, Qt.locale()), data.value)
    }

    // Typed as the rider types, unit and all: the validator lets it through, the field keeps
    // the range, the backend gets the value.
    function test_typedValueIsWritten_data() {
        return [
            { tag: "override, unit", field: "overrideField", member: "userSuppliedTargetPower", text: "235 W", value: 235 },
            { tag: "override, decimal", field: "overrideField", member: "userSuppliedTargetPower", text: "12.7", value: 12 },
            { tag: "override, over range", field: "overrideField", member: "userSuppliedTargetPower", text: "900", value: 500 },
            { tag: "correction, unit", field: "correctionField", member: "powerForElevationCorrection", text: "15 %", value: 15 },
            { tag: "correction, over range", field: "correctionField", member: "powerForElevationCorrection", text: "40", value: 15 }
        ]
    }
    function test_typedValueIsWritten(data) {
        make({ useUserSuppliedTargetPower: true, userSuppliedTargetPower: 300, powerForElevationCorrection: 5 })
        const field = item(data.field)
        const input = item("spinText", field)
        input.forceActiveFocus()
        input.selectAll()
        for (const ch of data.text)
            keyClick(ch)
        compare(input.text, data.text)
        keyClick(Qt.Key_Return)
        compare(field.value, data.value)
        compare(Support.recorded(fake), JSON.stringify([{ write: data.member, value: data.value }]))
    }

    function test_fieldsStepAndWrite_data() {
        return [
            { tag: "override", field: "overrideField", member: "userSuppliedTargetPower", stored: 200, next: 205, text: "205 W" },
            { tag: "correction", field: "correctionField", member: "powerForElevationCorrection", stored: 5, next: 6, text: "6 %" }
        ]
    }
    function test_fieldsStepAndWrite(data) {
        const values = { useUserSuppliedTargetPower: true }
        values[data.member] = data.stored
        make(values)
        const field = item(data.field)
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(Support.recorded(fake), JSON.stringify([{ write: data.member, value: data.next }]))
        compare(field.displayText, data.text)
    }

    function test_switchesWriteTheirMember_data() {
        return [
            { tag: "road feel", name: "roadFeelSwitch", member: "tacxNeoRoadFeelEnabled", stored: true },
            { tag: "airbrake", name: "airbrakeSwitch", member: "wattbikeAirbrakeIndicator", stored: false }
        ]
    }
    function test_switchesWriteTheirMember(data) {
        make({ bikeStudioVisible: true })
        const toggle = item(data.name)
        compare(toggle.checked, data.stored)
        mouseClick(toggle)
        compare(Support.recorded(fake), JSON.stringify([{ write: data.member, value: !data.stored }]))
        fake.put({ [data.member]: data.stored })
        compare(toggle.checked, data.stored)
    }

    // Without the permission the group takes no room: the next one follows at the usual gap.
    function test_bikeStudioOnlyWhenVisible() {
        make()
        const studio = item("bikeStudioGroup")
        const roadFeel = item("roadFeelGroup")
        const elevation = item("elevationGroup")
        compare(studio.visible, false)
        compare(elevation.y, roadFeel.y + roadFeel.height + 28)
        fake.put({ bikeStudioVisible: true })
        waitForItemPolished(item("paneColumn"))
        compare(studio.visible, true)
        compare(studio.y, roadFeel.y + roadFeel.height + 28)
        compare(elevation.y, studio.y + studio.height + 28)
    }

    // The link goes out in the theme's link colour.
    function test_elevationTextIsLinked() {
        make()
        const text = item("elevationText")
        compare(text.textFormat, Text.RichText)
        verify(text.text.indexOf("https://") > 0, text.text)
        verify(text.text.indexOf("<a style=\"color:" + String(ThemeColors.link)) >= 0, text.text)
    }

    // Without a backend: the sample values, and the rider's changes stay in the sample.
    function test_sampleValuesWithoutBackend() {
        make({}, true)
        compare(valueText("uphillRow"), "25 %")
        compare(item("overrideField").displayText, "200 W")
        compare(item("roadFeelSwitch").checked, true)
        compare(item("bikeStudioGroup").visible, false)
        mouseClick(item("roadFeelSwitch"))
        compare(item("roadFeelSwitch").checked, false)
        compare(pane.m.tacxNeoRoadFeelEnabled, false)
        compare(Support.recorded(fake), "[]")
    }
}
