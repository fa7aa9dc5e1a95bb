import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Sensors pane on its backend's fake: the configuration dropdown, the stale-sensor
// notice, the readout, the simulation line, the channel group and the buttons.
PageTestCase {
    id: test
    name: "SensorsPane"
    visible: true
    width: 900
    height: 1200

    Item {
        id: holder
        width: 900
        height: 1200
    }

    Component {
        id: fakeMaker
        FakeSensorsPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsSensorsPane.qml"), holder,
                                      { width: width || 860, height: 1200 }, noBackend ? {} : { sensors: fake })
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
    function stepDown(name) {
        item(name).forceActiveFocus()
        keyClick(Qt.Key_Down)
    }
    function topOf(name) {
        return item(name).mapToItem(item("paneColumn"), 0, 0).y
    }
    function bottomOf(name) {
        return topOf(name) + item(name).height
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    function test_emptyListShowsNoConfiguration() {
        make({ availableConfigurations: [], currentConfigurationName: "", editDeleteEnabled: false })
        const combo = item("configCombo")
        compare(combo.enabled, false)
        compare(combo.opacity, 0.45)
        compare(combo.displayText, "-- No Configuration Set --")
        compare(item("editButton").enabled, false)
        compare(item("deleteButton").enabled, false)
        compare(item("createButton").enabled, true)
    }

    // A current name the list lacks (or none) shows no entry, as no configuration is used,
    // and writes nothing; a pick writes the name, the same one again too.
    function test_configurationPick_data() {
        return [
            { tag: "first", current: "Garage trainer", index: 0, shown: "Garage trainer", key: Qt.Key_Down, picked: "Living room" },
            { tag: "listed", current: "Living room", index: 1, shown: "Living room", key: Qt.Key_Up, picked: "Garage trainer" },
            { tag: "unlisted", current: "Old bike", index: -1, shown: "-- No Configuration Set --", key: Qt.Key_Down, picked: "Garage trainer" },
            { tag: "empty", current: "", index: -1, shown: "-- No Configuration Set --", key: Qt.Key_Down, picked: "Garage trainer" }
        ]
    }
    function test_configurationPick(data) {
        make({ currentConfigurationName: data.current })
        const combo = item("configCombo")
        compare(combo.currentIndex, data.index)
        compare(combo.displayText, data.shown)
        compare(fake.record, [])
        combo.forceActiveFocus()
        keyClick(data.key)
        compare(Support.recorded(fake), JSON.stringify([{ write: "currentConfigurationName", value: data.picked }]))
    }

    function test_buttonsCallTheBackend() {
        make()
        mouseClick(item("createButton"))
        mouseClick(item("editButton"))
        mouseClick(item("deleteButton"))
        mouseClick(item("bleScanButton"))
        compare(Support.recorded(fake), JSON.stringify([{ call: "createConfiguration" }, { call: "editConfiguration" },
                                                         { call: "deleteConfiguration" }, { call: "runBleScan" }]))
    }

    // A button's tip shows after half a second of hover and goes with the press that opens
    // the button's window, which would otherwise wear it; it comes back only on a new hover.
    function test_tipGoesWhenTheButtonOpensItsWindow_data() {
        return [{ tag: "create", button: "createButton" }, { tag: "BLE scan", button: "bleScanButton" },
                { tag: "remove stale sensor", button: "removeStaleButton",
                  values: { hasStaleSensor: true, staleSensorWarning: "Heart rate monitor has not connected." } }]
    }
    function test_tipGoesWhenTheButtonOpensItsWindow(data) {
        make(data.values)
        const button = item(data.button)
        // As on a desktop, where the controls hear the pointer pass.
        button.hoverEnabled = true
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
        mouseClick(button)
        verify(!button.ToolTip.visible)
        PageHarness.advance(2000)
        verify(!button.ToolTip.visible)
        mouseMove(item("paneColumn"), 1, 1)
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
    }

    // Hidden, the notice takes no room; shown, it is as tall as its wrapped warning and 28 px.
    function test_staleNotice() {
        make()
        compare(item("staleNotice").visible, false)
        compare(topOf("sensorsGroup"), bottomOf("configurationGroup") + 28)
        const warning = "Heart rate monitor — HRM-Pro (F1:22:33:44:55:66) — has not connected for the last 12 rides, "
                        + "while your other sensors have. Velorinox keeps looking for it every time you ride."
        fake.put({ hasStaleSensor: true, staleSensorWarning: warning })
        waitForItemPolished(item("paneColumn"))
        const notice = item("staleNotice")
        compare(notice.visible, true)
        compare(item("staleWarning").text, warning)
        compare(item("staleWarning").textFormat, Text.PlainText)
        verify(item("staleWarning").lineCount > 1)
        compare(notice.height, item("staleRow").implicitHeight + 28)
        compare(topOf("sensorsGroup"), bottomOf("staleNotice") + 28)
        mouseClick(item("removeStaleButton"))
        compare(Support.recorded(fake), JSON.stringify([{ call: "removeStaleSensor" }]))
    }

    // Each row shows its backend text as it is, plain, shortened in the middle past 380 px.
    function test_readoutRows() {
        const longName = "[BLE] Very Long Smart Trainer Name Of The Maker With Many Words, C4:7D:2E:91:5A:1B"
        make({ smartTrainerSensorLabel: longName, heartRateSensorLabel: "<b>HRM</b>" })
        const trainer = Dialogs.find(item("smartTrainerRow"), "sensorValue")
        waitForItemPolished(item("paneColumn"))
        compare(trainer.text, longName)
        compare(trainer.width, 380)
        compare(trainer.elide, Text.ElideMiddle)
        verify(trainer.truncated)
        const heart = Dialogs.find(item("heartRateRow"), "sensorValue")
        compare(heart.textFormat, Text.PlainText)
        compare(Dialogs.find(item("speedRow"), "sensorValue").text, "-")
        compare(item("smartTrainerRow").last, true)
        compare(item("powerRow").last, false)
    }

    function test_simulationLine_data() {
        return [{ tag: "empty", text: "", visible: false }, { tag: "two lines", text: "Power measured.\nRoad Speed is calculated using this power.", visible: true }]
    }
    function test_simulationLine(data) {
        make({ simulationSettingLabel: data.text })
        waitForItemPolished(item("paneColumn"))
        compare(item("simulationLine").visible, data.visible)
        if (data.visible) {
            compare(topOf("simulationLine"), bottomOf("sensorsGroup") + 14)
            compare(topOf("channelGroup"), bottomOf("simulationLine") + 28)
        } else {
            compare(topOf("channelGroup"), bottomOf("sensorsGroup") + 28)
        }
    }

    // The channel group is written by its id; a value no option has shows none.
    function test_channelGroup_data() {
        return [
            { tag: "default", stored: "default", index: 0, next: "alt1" },
            { tag: "alternative", stored: "alt1", index: 1, next: "alt2" },
            { tag: "unknown", stored: "alt9", index: -1, next: "default" }
        ]
    }
    function test_channelGroup(data) {
        make({ antChannelGroup: data.stored })
        compare(item("channelCombo").currentIndex, data.index)
        compare(fake.record, [])
        stepDown("channelCombo")
        compare(Support.recorded(fake), JSON.stringify([{ write: "antChannelGroup", value: data.next }]))
    }

    function test_channelCardHidden() {
        make({ antChannelGroupVisible: false })
        waitForItemPolished(item("paneColumn"))
        compare(item("channelGroup").visible, false)
        compare(topOf("bleScanButton"), bottomOf("simulationLine") + 28)
    }

    // Narrow, the three buttons wrap onto more lines, 8 px apart.
    function test_buttonsWrapWhenNarrow() {
        make({}, false, 420)
        const create = item("createButton")
        const edit = item("editButton")
        verify(edit.y >= create.y + create.height + 8)
    }

    function test_sampleValuesWithoutBackend() {
        make({}, true)
        compare(item("configCombo").displayText, "Demo Configuration")
        compare(Dialogs.find(item("heartRateRow"), "sensorValue").text, "-")
        compare(item("simulationLine").visible, false)
        compare(item("staleNotice").visible, false)
        compare(item("channelCombo").displayText, "Default")
        stepDown("channelCombo")
        compare(item("channelCombo").displayText, "Alternative 1")
        mouseClick(item("bleScanButton"))
        compare(fake.record, [])
    }
}
