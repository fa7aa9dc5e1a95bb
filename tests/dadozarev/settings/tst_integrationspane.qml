import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Integrations pane on its backend's fake: the partner groups' columns and their artwork
// or Disconnect, the intervals.icu key field and buttons, and the sample without a backend.
PageTestCase {
    id: test
    name: "IntegrationsPane"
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
        FakeIntegrationsPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsIntegrationsPane.qml"), holder,
                                      { width: width || 860, height: 1200 }, noBackend ? {} : { integrations: fake })
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name) {
        const found = Dialogs.find(pane, name)
        verify(found, name)
        return found
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // Under 540 px the artwork stands under the status; from 540 px beside it.
    function test_columns_data() {
        return [{ tag: "539", width: 539, narrow: true }, { tag: "540", width: 540, narrow: false }]
    }
    function test_columns(data) {
        make({ stravaConnected: false }, false, data.width)
        compare(pane.narrow, data.narrow)
        const status = item("stravaStatus")
        const art = item("stravaConnect")
        const statusAt = status.mapToItem(pane, 0, 0)
        const artAt = art.mapToItem(pane, 0, 0)
        if (data.narrow) {
            verify(artAt.y >= statusAt.y + status.height, artAt.y)
        } else {
            verify(artAt.x >= statusAt.x + status.width, artAt.x)
            compare(artAt.y, statusAt.y)
        }
    }

    // One of artwork and Disconnect at a time, following the backend's state.
    function test_artworkOrDisconnect_data() {
        return [
            { tag: "Strava", name: "strava", member: "stravaConnected", height: 48, connect: "connectStrava",
              disconnect: "disconnectStrava" },
            { tag: "TrainingPeaks", name: "trainingPeaks", member: "trainingPeaksConnected", height: 58,
              connect: "connectTrainingPeaks", disconnect: "disconnectTrainingPeaks" }
        ]
    }
    function test_artworkOrDisconnect(data) {
        make({ [data.member]: false })
        const art = item(data.name + "Connect")
        const disconnect = item(data.name + "Disconnect")
        compare(art.visible, true)
        compare(disconnect.visible, false)
        compare(art.width, 237)
        compare(art.height, data.height)
        compare(art.icon.color, Qt.rgba(0, 0, 0, 0))
        mouseClick(art)
        fake.put({ [data.member]: true })
        compare(art.visible, false)
        compare(disconnect.visible, true)
        compare(disconnect.width, 237)
        mouseClick(disconnect)
        compare(Support.recorded(fake), JSON.stringify([{ call: data.connect }, { call: data.disconnect }]))
    }

    // Each keystroke reaches the backend; nothing is saved, and Test and Disconnect wait for a
    // saved key. A key the backend reloads is not written back.
    function test_typingWritesEachEditButSavesNothing() {
        make()
        const field = item("apiKeyField")
        compare(field.echoMode, TextInput.Password)
        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Backspace)
        compare(Support.recorded(fake), JSON.stringify([{ write: "intervalsIcuApiKey", value: "a" },
                                                        { write: "intervalsIcuApiKey", value: "ab" },
                                                        { write: "intervalsIcuApiKey", value: "a" }]))
        compare(item("testKeyButton").enabled, false)
        compare(item("disconnectKeyButton").enabled, false)
        compare(item("saveKeyButton").enabled, true)
        fake.record = []
        fake.put({ intervalsIcuApiKey: "k3y" })
        compare(field.text, "k3y")
        compare(Support.recorded(fake), "[]")
    }

    // A masked field gives nothing to the clipboard.
    function test_keyDoesNotCopyOut() {
        make({ intervalsIcuApiKey: "secret-key" })
        const field = item("apiKeyField")
        compare(field.displayText.indexOf("secret"), -1)
        field.forceActiveFocus()
        field.selectAll()
        field.copy()
        // Pasting back what the clipboard holds: the key never got there.
        field.text = ""
        field.paste()
        compare(field.text.indexOf("secret-key"), -1)
    }

    function test_buttons_data() {
        return [
            { tag: "no key", connected: false, inFlight: false, test: false, disconnect: false },
            { tag: "saved key", connected: true, inFlight: false, test: true, disconnect: true },
            { tag: "testing", connected: true, inFlight: true, test: false, disconnect: true }
        ]
    }
    function test_buttons(data) {
        make({ intervalsIcuConnected: data.connected, intervalsIcuTestInFlight: data.inFlight })
        compare(item("saveKeyButton").enabled, true)
        compare(item("testKeyButton").enabled, data.test)
        compare(item("disconnectKeyButton").enabled, data.disconnect)
        mouseClick(item("saveKeyButton"))
        mouseClick(item("testKeyButton"))
        mouseClick(item("disconnectKeyButton"))
        const expected = [{ call: "saveIntervalsIcuApiKey" }]
        if (data.test)
            expected.push({ call: "testIntervalsIcuConnection" })
        if (data.disconnect)
            expected.push({ call: "disconnectIntervalsIcu" })
        compare(Support.recorded(fake), JSON.stringify(expected))
    }

    // An empty status takes no room; a status shows below the buttons.
    function test_statusHiddenWhenEmpty() {
        make()
        const status = item("intervalsStatus")
        compare(status.visible, false)
        fake.put({ intervalsIcuStatusHtml: "<p>Key saved.</p>" })
        compare(status.visible, true)
        tryVerify(() => status.mapToItem(pane, 0, 0).y > item("saveKeyButton").mapToItem(pane, 0, 0).y)
    }

    function test_keyFieldLooks() {
        make({}, false, 1400)
        const field = item("apiKeyField")
        compare(field.width, 420)
        compare(item("apiKeyBackground").border.width, 0)
        field.forceActiveFocus()
        compare(item("apiKeyBackground").border.width, 1)
    }

    // Without a backend: both services unconnected, and no button has an effect.
    function test_sampleWithoutBackend() {
        make({}, true)
        verify(item("stravaStatus").text.indexOf("Connect with Strava to upload activities.") >= 0)
        compare(item("stravaStatus").textFormat, Text.RichText)
        verify(item("trainingPeaksStatus").text.indexOf("Connect with TrainingPeaks to upload activities.") >= 0)
        compare(item("stravaConnect").visible, true)
        compare(item("testKeyButton").enabled, false)
        compare(item("disconnectKeyButton").enabled, false)
        compare(item("intervalsStatus").visible, false)
        mouseClick(item("stravaConnect"))
        mouseClick(item("saveKeyButton"))
        compare(Support.recorded(fake), "[]")
    }
}
