import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "dialogsupport.js" as Dialogs
import "../pages/kitsupport.js" as Kit

// The Sensors and Simulation Mode groups of the configuration dialog: the five picks, the
// smart-trainer suggestion, the three mode radios with the trainer model, the wheel block and
// the fixed power. The backend's answers to a write are put by the tests, as the backend would
// answer.
PageTestCase {
    id: test
    name: "SensorChoices"
    visible: true
    width: 700
    height: 1100

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 700
        height: 1100
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var fake: null

    function make() {
        const made = PageHarness.createPage(PageHarness.document("AddSensorConfigDialog.qml"), overlay, { x: 24, y: 24 },
                                            { addSensorConfigTitle: "Create New Sensor Configuration" })
        verify(made)
        made.width = 600
        made.height = Qt.binding(() => Math.min(made.implicitHeight, 1052))
        page = made
        fake = made.m
        laidOut()
        return made
    }

    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    // The layouts settle on the next polish: sizes read before it are stale.
    function laidOut() {
        waitForItemPolished(item("cardBody"))
        wait(0)
        waitForItemPolished(item("cardBody"))
    }
    function combo(pick) {
        return Dialogs.find(item(pick), "pickCombo")
    }
    function radios() {
        return [item("directRadio"), item("virtualRadio"), item("fixedRadio")].map(radio => radio.checked)
    }

    // Picks an entry as the rider does: the list opened, the entry clicked.
    function choose(box, index) {
        box.popup.open()
        tryVerify(() => box.popup.opened)
        const list = box.popup.contentItem
        waitForItemPolished(list)
        const row = list.itemAtIndex(index)
        verify(row, "entry " + index)
        mouseClick(row)
        tryVerify(() => !box.popup.visible)
    }

    // Types into a spin box as the rider does and leaves it with Return.
    function typeInto(spinBox, text) {
        const input = spinBox.contentItem
        input.forceActiveFocus()
        input.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        fake = null
        mouseMove(test, test.width - 2, test.height - 2)
    }

    function test_eachPickShowsItsListAndWritesItsIndex_data() {
        return [
            { tag: "smart trainer", pick: "smartTrainerPick", label: "Smart Trainer", options: "smartTrainerOptions", index: "smartTrainerIndex" },
            { tag: "power meter", pick: "powerMeterPick", label: "Power Meter", options: "powerMeterOptions", index: "powerMeterIndex" },
            { tag: "cadence", pick: "cadencePick", label: "Cadence Sensor", options: "cadenceOptions", index: "cadenceIndex" },
            { tag: "speed", pick: "speedPick", label: "Speed Sensor", options: "speedOptions", index: "speedIndex" },
            { tag: "heart rate", pick: "heartRatePick", label: "Heart Rate Sensor", options: "heartRateOptions", index: "heartRateIndex" }
        ]
    }
    function test_eachPickShowsItsListAndWritesItsIndex(data) {
        make()
        compare(Dialogs.find(item(data.pick), "pickLabel").text, data.label)
        const box = combo(data.pick)
        compare(box.currentText, "Searching…")
        // Names are the devices' own: shown as they came.
        fake.put(data.options, ["Don't use", "[BLE] <b>Kickr</b>  -  AA:BB", "[ANT+] 4711"])
        fake.put(data.index, 2)
        compare(box.currentText, "[ANT+] 4711")
        compare(box.contentItem.textFormat, Text.PlainText)
        choose(box, 1)
        compare(fake.record(), [data.index + "=1"])
        // Until the backend answers, the list shows the rider's pick; then its answer.
        fake.put(data.index, 0)
        compare(box.currentIndex, 0)
    }

    // A scan that finds one more device sends each list anew while the picks stay where they
    // were: every list still shows the device chosen, not the head entry.
    function test_aDeviceFoundKeepsThePickShown_data() {
        return test_eachPickShowsItsListAndWritesItsIndex_data()
    }
    function test_aDeviceFoundKeepsThePickShown(data) {
        make()
        const box = combo(data.pick)
        fake.put(data.options, ["Don't use", "[BLE] Kickr  -  AA:BB", "[ANT+] 4711"])
        fake.put(data.index, 2)
        compare(box.currentText, "[ANT+] 4711")
        fake.put(data.options, ["Don't use", "[BLE] Kickr  -  AA:BB", "[ANT+] 4711", "[ANT+] 815"])
        compare(box.currentIndex, 2)
        compare(box.currentText, "[ANT+] 4711")
        compare(fake.record(), [])
    }

    // A long role name is cut at 150 px; the list takes the rest of the row.
    function test_longRoleNameElides() {
        make()
        const pick = item("smartTrainerPick")
        const label = Dialogs.find(pick, "pickLabel")
        pick.label = "Smart Trainer with a name translated into a very long word"
        compare(label.width, 150)
        verify(label.truncated)
        const box = Dialogs.find(pick, "pickCombo")
        compare(box.x, 150 + 16)
        compare(box.x + box.width, pick.width)
    }

    // A new configuration: fixed power checked, the others disabled, the trainer model list
    // disabled, no wheel block, 100 W.
    function test_newConfiguration() {
        make()
        compare(radios(), [false, false, true])
        verify(!item("directRadio").enabled)
        verify(!item("virtualRadio").enabled)
        verify(item("fixedRadio").enabled)
        verify(!item("trainerModelCombo").enabled)
        compare(item("trainerModelCombo").count, 10)
        verify(!item("wheelBlock").visible)
        verify(!item("suggestionNote").visible)
        compare(item("fixedPowerSb").displayText, "100 W")
        verify(item("fixedPowerSb").enabled)
    }

    // The radios follow the backend's mode, whichever way it came: a power meter picked in
    // fixed mode makes it "direct"; clearing it again with a speed sensor chosen, "virtual".
    function test_radiosFollowTheMode() {
        make()
        fake.put("powerMeterOptions", ["Don't use", "[ANT+] 12"])
        choose(combo("powerMeterPick"), 1)
        compare(fake.record(), ["powerMeterIndex=1"])
        fake.putAll({ powerMeterIndex: 1, simulationMode: "direct", directPowerEnabled: true })
        compare(radios(), [true, false, false])
        verify(item("directRadio").enabled)
        verify(!item("fixedPowerSb").enabled)
        fake.putAll({ powerMeterIndex: 0, speedIndex: 1, simulationMode: "virtual", directPowerEnabled: false,
                      virtualPowerEnabled: true, wheelControlsVisible: true, wheelOverrideEnabled: true })
        compare(radios(), [false, true, false])
        verify(item("trainerModelCombo").enabled)
        verify(item("wheelBlock").visible)
        // A mode left standing while its radio is disabled stays checked.
        fake.putAll({ speedIndex: 0, virtualPowerEnabled: false })
        compare(radios(), [false, true, false])
        verify(!item("virtualRadio").enabled)
    }

    // Checking a radio writes its mode, once; the radio the group unchecks writes nothing.
    function test_checkingARadioWritesItsMode() {
        make()
        fake.putAll({ simulationMode: "direct", directPowerEnabled: true })
        const fixed = item("fixedRadio")
        mouseClick(fixed)
        compare(fake.record(), ["simulationMode=fixed"])
        fake.put("simulationMode", "fixed")
        verify(item("fixedPowerSb").enabled)
        // Checking the checked one again writes nothing.
        mouseClick(fixed)
        compare(fake.record(), ["simulationMode=fixed"])
        mouseClick(item("directRadio"))
        compare(fake.record(), ["simulationMode=fixed", "simulationMode=direct"])
    }

    // Without fixed power: its row takes no room, and no radio is checked in the fixed mode.
    function test_withoutFixedPower() {
        make()
        const height = page.implicitHeight
        const row = item("fixedRow")
        const rowHeight = row.height
        fake.put("fixedPowerVisible", false)
        laidOut()
        verify(!row.visible)
        // The fixed radio is gone with its row: none shows as checked.
        verify(!item("directRadio").checked)
        verify(!item("virtualRadio").checked)
        tryCompare(page, "implicitHeight", height - rowHeight - 8)
    }

    function test_virtualPowerTooltipShowsAlsoWhileDisabled_data() {
        return [
            { tag: "a power sensor paired", tip: "No virtual power needed, because a power sensor is paired." },
            { tag: "none paired", tip: "" }
        ]
    }
    function test_virtualPowerTooltipShowsAlsoWhileDisabled(data) {
        make()
        fake.putAll({ directPowerEnabled: data.tip.length > 0, virtualPowerTooltip: data.tip })
        const radio = item("virtualRadio")
        verify(!radio.enabled)
        mouseMove(radio, 10, radio.height / 2)
        PageHarness.advance(499)
        verify(!radio.ToolTip.visible)
        PageHarness.advance(1)
        if (data.tip.length > 0) {
            tryVerify(() => radio.ToolTip.visible)
            compare(radio.ToolTip.text, data.tip)
        } else {
            wait(0)
            verify(!radio.ToolTip.visible)
        }
        mouseMove(test, test.width - 2, test.height - 2)
        tryVerify(() => !radio.ToolTip.visible)
    }

    // The suggested device's advertised name goes in bold, escaped; a click takes it up.
    function test_suggestionNote() {
        make()
        const note = item("suggestionNote")
        verify(!note.visible)
        const height = page.implicitHeight
        fake.put("trainerSuggestionName", "<i>Kickr</i> & \"Co's\"")
        laidOut()
        verify(note.visible)
        compare(item("suggestionText").text,
                "<b>&lt;i&gt;Kickr&lt;/i&gt; &amp; &quot;Co&#39;s&quot;</b> can also control your resistance. Use it as your Smart Trainer?")
        compare(item("suggestionText").textFormat, Text.RichText)
        verify(Kit.near(note.color, Kit.tint(palette.highlight, 0.12)))
        compare(note.radius, 12)
        tryVerify(() => page.implicitHeight === height + note.height + 10, 5000, String(page.implicitHeight))
        // On one or two lines beside its button.
        verify(note.height < 80, String(note.height))
        // The note sits between the power meter and the cadence rows.
        verify(Dialogs.topIn(note, page) > Dialogs.topIn(item("powerMeterPick"), page))
        verify(Dialogs.topIn(note, page) < Dialogs.topIn(item("cadencePick"), page))
        mouseClick(item("useSuggestionButton"))
        compare(fake.record(), ["useSuggestedTrainer()"])
        fake.put("trainerSuggestionName", "")
        laidOut()
        verify(!note.visible)
        tryCompare(page, "implicitHeight", height)
    }

    // The override swaps the tyre row for the custom size row; both values stay the backend's.
    function test_wheelOverrideSwapsTheRows() {
        make()
        fake.putAll({ simulationMode: "virtual", virtualPowerEnabled: true, wheelControlsVisible: true,
                      wheelOverrideEnabled: true, wheelCircumferenceIndex: 4 })
        laidOut()
        const tyre = item("tyreRow")
        const custom = item("customSizeRow")
        verify(tyre.visible)
        verify(!custom.visible)
        compare(item("tyreCombo").currentText, "25-622 (700x25C) 2105 mm")
        mouseClick(item("wheelOverrideSwitch"))
        compare(fake.record(), ["wheelOverride=true"])
        fake.put("wheelOverride", true)
        laidOut()
        verify(!tyre.visible)
        verify(custom.visible)
        const size = item("customSizeSb")
        compare(size.value, 2096)
        compare(size.displayText, "2096")
        compare(size.from, 1000)
        compare(size.to, 3000)
        size.increase()
        size.valueModified()
        compare(fake.record()[1], "customWheelSize=2097")
        fake.put("wheelOverride", false)
        laidOut()
        verify(tyre.visible)
        compare(item("tyreCombo").currentIndex, 4)
        choose(item("tyreCombo"), 2)
        compare(fake.record()[2], "wheelCircumferenceIndex=2")
        choose(item("trainerModelCombo"), 9)
        compare(fake.record()[3], "virtualPowerIndex=9")
    }

    // The fixed power steps by 5 within 10 to 1500, shows its unit, and reads what is typed:
    // decimal or hexadecimal at the start, whatever follows.
    function test_fixedPowerStepsAndRange() {
        make()
        const watts = item("fixedPowerSb")
        compare(watts.from, 10)
        compare(watts.to, 1500)
        compare(watts.stepSize, 5)
        watts.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(fake.record(), ["fixedPower=105"])
        compare(watts.displayText, "105 W")
        fake.put("fixedPower", 1500)
        compare(watts.displayText, "1500 W")
    }

    function test_fixedPowerReadsTypedText_data() {
        return [
            { tag: "as shown", text: "250 W", watts: 250 },
            { tag: "unit without a blank", text: "230W", watts: 230 },
            { tag: "leading blanks", text: "  42", watts: 42 },
            { tag: "hexadecimal", text: "0x1F4", watts: 500 },
            { tag: "hexadecimal with the unit", text: "0X6E W", watts: 110 },
            { tag: "zero", text: "0", watts: 10 },
            { tag: "negative", text: "-50", watts: 10 },
            { tag: "above the range", text: "2000", watts: 1500 }
        ]
    }
    function test_fixedPowerReadsTypedText(data) {
        make()
        const watts = item("fixedPowerSb")
        typeInto(watts, data.text)
        compare(fake.record(), ["fixedPower=" + data.watts])
    }

    // Nothing readable is 10, also typed: a letter stays in the field, and the text it starts
    // reads as no number.
    function test_fixedPowerRefusesOtherText() {
        make()
        const watts = item("fixedPowerSb")
        compare(watts.valueFromText("abc", Qt.locale()), 10)
        compare(watts.valueFromText("", Qt.locale()), 10)
        compare(watts.valueFromText("W 250", Qt.locale()), 10)
        watts.contentItem.forceActiveFocus()
        watts.contentItem.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("x")
        keyClick("5")
        compare(watts.contentItem.text, "x5")
        keyClick(Qt.Key_Return)
        compare(watts.value, 10)
    }
}
