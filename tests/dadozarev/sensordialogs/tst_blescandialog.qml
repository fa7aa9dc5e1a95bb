import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "dialogsupport.js" as Dialogs
import "../pages/kitsupport.js" as Kit

// The Bluetooth diagnostic's rows: the kind of sensor, Scan and Show all, the device list with
// its one-way selection, the connection buttons, the seven live tiles, the trainer controls
// with their typed power and grade, and the status bar. The backend's answers are put by the
// tests, as the backend would answer.
PageTestCase {
    id: test
    name: "BleScanDialog"
    visible: true
    width: 700
    height: 1300

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 700
        height: 1300
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var fake: null

    // Tall enough that nothing scrolls.
    function make() {
        page = PageHarness.createPage(PageHarness.document("BleScanDialog.qml"), overlay, { x: 40, y: 20 })
        verify(page)
        page.width = 620
        page.height = 1260
        fake = page.m
        laidOut()
        return page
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
    function devices(names) {
        return names.map((name, index) => ({ displayText: name, address: "AA:BB:CC:00:00:0" + index }))
    }
    function rows() {
        const list = item("deviceList")
        waitForItemPolished(list)
        const made = []
        for (let i = 0; i < list.count; ++i)
            made.push(list.itemAtIndex(i))
        return made
    }
    function typeInto(spinBox, text) {
        const input = spinBox.contentItem
        input.forceActiveFocus()
        input.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }
    function connect() {
        fake.putAll({ ftmsControlVisible: true, ftmsControlEnabled: true, disconnectButtonEnabled: true })
        laidOut()
    }

    function cleanupPage() {
        PageHarness.speak("")
        if (page)
            page.destroy()
        page = null
        fake = null
        mouseMove(test, test.width - 2, test.height - 2)
    }

    // The dialog in each language the program speaks, with the backend's kinds of sensor from
    // the program's own catalogue: whichever kind the rider picks reads whole.
    function test_fitsInEveryLanguage_data() {
        return ["en", "de", "es", "fr", "it", "nl"].map(language => ({ tag: language, language: language }))
    }
    function test_fitsInEveryLanguage(data) {
        verify(PageHarness.speak(data.language === "en" ? "" : data.language))
        make()
        const kinds = ["Fitness Sensors", "Heart Rate", "Power", "Speed & Cadence", "Smart Trainer (FTMS)"]
        fake.put("modeOptions", kinds.map(kind => qsTranslate("velorin::dadozarev::BleScanDialogBackend", kind)))
        laidOut()
        compare(PageHarness.fitBreaches(page), [])
    }

    // What an idle dialog shows: Scan is the one accented button, the trainer group hidden.
    function test_opensIdle() {
        make()
        compare(item("titleLabel").text, "BLE Sensor Diagnostic")
        compare(item("bannerLabel").textFormat, Text.RichText)
        compare(item("modeCombo").currentText, "Fitness Sensors")
        compare(item("modeCombo").width, 200)
        verify(item("scanButton").accent)
        verify(!item("connectButton").enabled)
        verify(!item("disconnectButton").enabled)
        verify(!item("connectButton").accent)
        verify(!item("showAllSwitch").checked)
        compare(item("deviceList").count, 0)
        verify(!item("trainerControl").visible)
        compare(item("statusLabel").text, "Idle.")
        compare(Dialogs.findAll(page, "tileValue").map(tile => tile.text), ["—", "—", "—", "—", "—", "—", "—"])
    }

    // The kind of sensor is written as chosen, and stays while a test connection is up.
    function test_typeComboWritesTheModeAndWaitsForTheTestToEnd() {
        make()
        const combo = item("modeCombo")
        combo.popup.open()
        tryVerify(() => combo.popup.opened)
        waitForItemPolished(combo.popup.contentItem)
        mouseClick(combo.popup.contentItem.itemAtIndex(4))
        compare(fake.record(), ["currentMode=4"])
        fake.putAll({ currentMode: 4, ftmsControlVisible: true })
        verify(item("trainerControl").visible)
        fake.put("disconnectButtonEnabled", true)
        verify(!combo.enabled)
        fake.put("disconnectButtonEnabled", false)
        verify(combo.enabled)
    }

    function test_scanAndShowAll() {
        make()
        const scan = item("scanButton")
        mouseClick(scan)
        compare(fake.record(), ["startScan()"])
        fake.putAll({ scanButtonEnabled: false, statusText: "Scanning…" })
        verify(!scan.enabled)
        verify(!scan.accent)
        compare(item("statusLabel").text, "Scanning…")
        mouseClick(scan)
        const showAll = item("showAllSwitch")
        mouseClick(showAll)
        compare(fake.record(), ["startScan()", "showAll=true"])
        // Its tooltip after the pointer has rested half a second.
        mouseMove(showAll, 10, showAll.height / 2)
        PageHarness.advance(499)
        verify(!showAll.ToolTip.visible)
        PageHarness.advance(1)
        tryVerify(() => showAll.ToolTip.visible)
        compare(showAll.ToolTip.text, "Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).")
    }

    // A click asks the backend; the highlight moves only when the backend answers.
    function test_clickSelectsThroughTheBackend() {
        make()
        fake.put("devices", devices(["Heart strap", "KICKR CORE 5B1A  —  AA:BB", "Power meter"]))
        const made = rows()
        compare(made.length, 3)
        compare(made[1].text, "KICKR CORE 5B1A  —  AA:BB")
        mouseClick(made[1])
        compare(fake.record(), ["currentDeviceIndex=1"])
        fake.put("connectButtonEnabled", true)
        verify(made[1].highlighted)
        compare(Dialogs.find(made[1], "deviceRowText").font.weight, Font.DemiBold)
        compare(Dialogs.find(made[0], "deviceRowText").font.weight, Font.Normal)
        verify(Kit.near(made[1].background.color, Kit.tint(palette.highlight, 0.16)))
        verify(item("connectButton").enabled)
        mouseClick(item("connectButton"))
        compare(fake.record()[1], "connectToCurrent()")
        // The click left the view following the backend.
        fake.put("currentDeviceIndex", 2)
        verify(made[2].highlighted)
        verify(!made[1].highlighted)
    }

    // Tab shows where the focus is; the arrow keys leave the selection alone.
    function test_arrowKeysLeaveTheSelection() {
        make()
        fake.putAll({ devices: devices(["One", "Two", "Three"]), currentDeviceIndex: 0 })
        const list = item("deviceList")
        const box = item("deviceBox")
        compare(box.border.width, 0)
        list.forceActiveFocus(Qt.TabFocusReason)
        compare(box.border.width, 2)
        verify(Qt.colorEqual(box.border.color, palette.highlight))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
        compare(fake.record(), [])
    }

    // A new scan empties the list and clears the selection: Test Connection waits for a click.
    // The list is replaced whole on every change, which moves a view to its first row: the
    // selection stays the backend's.
    function test_newScanClearsTheSelection() {
        make()
        fake.putAll({ devices: devices(["One", "Two"]), currentDeviceIndex: 1, connectButtonEnabled: true })
        compare(item("deviceList").currentIndex, 1)
        fake.put("devices", devices(["One", "Two", "Late"]))
        compare(item("deviceList").currentIndex, 1)
        fake.putAll({ devices: [], currentDeviceIndex: -1, connectButtonEnabled: false })
        compare(item("deviceList").count, 0)
        compare(item("deviceList").currentIndex, -1)
        verify(!item("connectButton").enabled)
        // Devices found anew come unselected.
        fake.put("devices", devices(["Three"]))
        compare(item("deviceList").currentIndex, -1)
        verify(!rows()[0].highlighted)
    }

    // Rows are plain text, cut short at the right; a hovered row takes the ink tint; four fit,
    // the fifth scrolls.
    function test_deviceRows() {
        make()
        const longName = "<b>Trainer</b> with an advertised name far too long for the row of the list  —  AA:BB:CC:DD:EE:FF"
        fake.put("devices", devices([longName, "Two", "Three", "Four", "Five"]))
        laidOut()
        const made = rows()
        const text = Dialogs.find(made[0], "deviceRowText")
        compare(text.textFormat, Text.PlainText)
        compare(text.text, longName)
        verify(text.truncated)
        compare(made[0].height, 36)
        mouseMove(made[2], 20, 18)
        tryVerify(() => made[2].hovered)
        verify(Kit.near(made[2].background.color, Kit.ink(palette, 0.06)))
        verify(Qt.colorEqual(made[1].background.color, "transparent"))
        const list = item("deviceList")
        verify(list.contentHeight > list.height)
    }

    function test_connectionButtons() {
        make()
        fake.putAll({ connectButtonEnabled: false, disconnectButtonEnabled: true })
        mouseClick(item("connectButton"))
        mouseClick(item("disconnectButton"))
        const save = item("saveToConfigurationButton")
        mouseClick(save)
        compare(fake.record(), ["disconnectFromCurrent()", "saveToConfiguration()"])
        mouseMove(save, 10, save.height / 2)
        PageHarness.advance(500)
        tryVerify(() => save.ToolTip.visible)
        compare(save.ToolTip.text, "Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.")
    }

    // Seven tiles in three columns: the last row holds "Elapsed (s)" alone, one column wide.
    function test_sevenTilesInThreeColumns() {
        make()
        fake.putAll({ bpmValue: "142", powerValue: "231", cadenceValue: "88", speedValue: "32.4", wheelRpmValue: "270",
                      distanceValue: "1250", elapsedValue: "95" })
        const captions = Dialogs.findAll(page, "tileCaption")
        const values = Dialogs.findAll(page, "tileValue")
        compare(captions.map(caption => caption.text),
                ["Heart rate", "Power (W)", "Cadence", "Speed (km/h)", "Wheel (rpm)", "Distance (m)", "Elapsed (s)"])
        compare(values.map(value => value.text), ["142", "231", "88", "32.4", "270", "1250", "95"])
        const tiles = captions.map(caption => caption.parent.parent)
        waitForItemPolished(item("liveGrid"))
        for (let i = 0; i < 7; ++i) {
            compare(tiles[i].x, tiles[i % 3].x)
            compare(tiles[i].width, tiles[0].width)
            compare(tiles[i].y, tiles[3 * Math.floor(i / 3)].y)
        }
        verify(tiles[3].y > tiles[0].y)
        verify(tiles[6].y > tiles[3].y)
        compare(tiles[0].radius, 12)
        compare(values[0].font.weight, Font.Light)
        compare(values[0].font.pointSize, Qt.application.font.pointSize + 5)
    }

    function test_trainerControls() {
        make()
        fake.put("ftmsControlVisible", true)
        const names = ["requestControlButton", "targetPowerSb", "setTargetPowerButton", "gradeSb", "setGradeButton", "stopButton"]
        for (const name of names)
            verify(!item(name).enabled, name)
        connect()
        for (const name of names)
            verify(item(name).enabled, name)
        mouseClick(item("requestControlButton"))
        mouseClick(item("setTargetPowerButton"))
        mouseClick(item("stopButton"))
        typeInto(item("gradeSb"), "2.5")
        mouseClick(item("setGradeButton"))
        compare(fake.record(), ["requestControl()", "setTargetPower(150)", "stopTrainer()", "setGrade(2.5)"])
    }

    function test_targetPowerReadsTypedText_data() {
        return [
            { tag: "as shown", text: "180 W", watts: 180, shown: "180 W" },
            { tag: "unit without a blank", text: "250W", watts: 250, shown: "250 W" },
            { tag: "above the range", text: "2000", watts: 1500, shown: "1500 W" },
            { tag: "signed", text: "+90", watts: 90, shown: "90 W" },
            { tag: "below the range", text: "-20", watts: 0, shown: "0 W" }
        ]
    }
    function test_targetPowerReadsTypedText(data) {
        make()
        connect()
        const power = item("targetPowerSb")
        typeInto(power, data.text)
        compare(power.value, data.watts)
        compare(power.displayText, data.shown)
        mouseClick(item("setTargetPowerButton"))
        compare(fake.record(), ["setTargetPower(" + data.watts + ")"])
    }

    function test_gradeReadsTypedText_data() {
        return [
            { tag: "half up", text: "2.25", tenths: 23, shown: "2.3 %" },
            { tag: "negative half up", text: "-2.25", tenths: -22, shown: "-2.2 %" },
            { tag: "as shown", text: "-1.5 %", tenths: -15, shown: "-1.5 %" },
            { tag: "above the range", text: "30", tenths: 250, shown: "25.0 %" },
            { tag: "zero", text: "0", tenths: 0, shown: "0.0 %" },
            { tag: "a point first", text: ".5", tenths: 5, shown: "0.5 %" },
            { tag: "an exponent", text: "1e1", tenths: 100, shown: "10.0 %" },
            { tag: "rounds to zero", text: "-0.04", tenths: 0, shown: "0.0 %" }
        ]
    }
    function test_gradeReadsTypedText(data) {
        make()
        connect()
        const grade = item("gradeSb")
        compare(grade.inputMethodHints, Qt.ImhFormattedNumbersOnly)
        grade.value = 7
        typeInto(grade, data.text)
        compare(grade.value, data.tenths)
        compare(grade.displayText, data.shown)
        mouseClick(item("setGradeButton"))
        compare(fake.record(), ["setGrade(" + data.tenths / 10 + ")"])
    }

    // No number is the lower end, a comma is no decimal separator; typed, a letter stays in the
    // field and the text it starts reads as no number.
    function test_unreadableTextGivesTheLowerEnd() {
        make()
        const power = item("targetPowerSb")
        const grade = item("gradeSb")
        compare(power.valueFromText("abc", Qt.locale()), 0)
        compare(power.valueFromText("W150", Qt.locale()), 0)
        compare(grade.valueFromText("abc", Qt.locale()), -200)
        compare(grade.valueFromText("2,5", Qt.locale()), 20)
        compare(grade.valueFromText("1e400", Qt.locale()), 250)
        connect()
        grade.contentItem.forceActiveFocus()
        grade.contentItem.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("a")
        keyClick("3")
        compare(grade.contentItem.text, "a3")
        keyClick(Qt.Key_Return)
        compare(grade.value, -200)
    }

    // The page's own values: through a change of type, a test that ends, and the group hidden;
    // a new opening starts again at 150 W and 0.0 %.
    function test_fieldsKeepTheirValues() {
        make()
        connect()
        typeInto(item("targetPowerSb"), "275")
        typeInto(item("gradeSb"), "-3.5")
        fake.putAll({ ftmsControlEnabled: false, disconnectButtonEnabled: false, ftmsControlVisible: false })
        fake.put("currentMode", 2)
        fake.putAll({ currentMode: 4, ftmsControlVisible: true })
        compare(item("targetPowerSb").value, 275)
        compare(item("gradeSb").displayText, "-3.5 %")
        page.destroy()
        make()
        compare(item("targetPowerSb").displayText, "150 W")
        compare(item("gradeSb").displayText, "0.0 %")
    }

    // Hidden, the trainer group takes no room: the status bar follows the live data at 14 + 4.
    function test_statusBarWrapsAndFollowsTheLiveData() {
        make()
        const bar = item("statusBar")
        const live = item("liveData")
        compare(Dialogs.topIn(bar, page), Dialogs.topIn(live, page) + live.height + 14 + 4)
        fake.put("ftmsControlVisible", true)
        laidOut()
        const group = item("trainerControl")
        compare(Dialogs.topIn(bar, page), Dialogs.topIn(group, page) + group.height + 14 + 4)
        const oneLine = bar.height
        fake.put("statusText", "“KICKR” is already connected through your active Sensor Configuration, and Bluetooth LE allows "
                 + "only one connection per device. To test it here, switch to a configuration without it in Settings → "
                 + "Sensors, then reopen this dialog. <b>not bold</b>")
        laidOut()
        const label = item("statusLabel")
        verify(label.lineCount > 2)
        verify(!label.truncated)
        compare(label.textFormat, Text.PlainText)
        compare(bar.height, label.implicitHeight + 16)
        verify(bar.height > oneLine)
    }
}
