import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The General pane on its backend's fake: what each control shows of a stored value, what a
// pick writes, and the log actions with the note.
PageTestCase {
    id: test
    name: "GeneralPane"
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
        FakeGeneralPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsGeneralPane.qml"), holder,
                                      { width: width || 860, height: 1400 }, noBackend ? {} : { general: fake })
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
    // Down on a dropdown as the rider presses it: the next entry, activated.
    function stepDown(name, times) {
        const combo = item(name)
        combo.forceActiveFocus()
        for (let i = 0; i < times; ++i)
            keyClick(Qt.Key_Down)
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // A stored theme or language the list lacks shows no entry and stays until a pick, which
    // writes the entry's own value.
    function test_unlistedValueShowsNoEntry_data() {
        return [
            { tag: "theme", combo: "themeCombo", member: "currentThemeId", stored: "neon", first: "light" },
            { tag: "language", combo: "langCombo", member: "currentLanguageCode", stored: "fr", first: "en" }
        ]
    }
    function test_unlistedValueShowsNoEntry(data) {
        const values = {}
        values[data.member] = data.stored
        make(values)
        compare(item(data.combo).currentIndex, -1)
        compare(Support.recorded(fake), "[]")
        stepDown(data.combo, 1)
        compare(Support.recorded(fake), JSON.stringify([{ write: data.member, value: data.first }]))
        compare(item(data.combo).currentIndex, 0)
    }

    function test_listedValueShowsItsEntry() {
        make({ currentThemeId: "dark_slate", currentLanguageCode: "de" })
        compare(item("themeCombo").currentIndex, 1)
        compare(item("themeCombo").displayText, "Dark slate")
        compare(item("langCombo").displayText, "Deutsch")
    }

    // Anything but a key shows Home and is left alone; a pick writes the rail's key.
    function test_startScreen_data() {
        return [
            { tag: "empty", stored: "", index: 0 },
            { tag: "not a key", stored: "news", index: 0 },
            { tag: "challenges", stored: "challenges", index: 2 },
            { tag: "other case", stored: "Rides", index: 0 }
        ]
    }
    function test_startScreen(data) {
        make({ startScreen: data.stored })
        compare(item("startScreenCombo").currentIndex, data.index)
        compare(Support.recorded(fake), "[]")
        stepDown("startScreenCombo", 3 - data.index)
        compare(fake.startScreen, "training")
        compare(item("startScreenCombo").currentText, "Training Plans")
    }

    // Only the exact "Imperial" shows Imperial; a pick writes the stored spelling.
    function test_unitSystem_data() {
        return [
            { tag: "Imperial", stored: "Imperial", index: 1 },
            { tag: "lower case", stored: "imperial", index: 0 },
            { tag: "empty", stored: "", index: 0 },
            { tag: "Metric", stored: "Metric", index: 0 }
        ]
    }
    function test_unitSystem(data) {
        make({ unitSystem: data.stored })
        const units = item("unitCombo")
        compare(units.currentIndex, data.index)
        compare(Support.recorded(fake), "[]")
        mouseClick(Dialogs.find(units, "segment" + (1 - data.index)))
        compare(Support.recorded(fake), JSON.stringify([{ write: "unitSystem", value: data.index === 1 ? "Metric" : "Imperial" }]))
    }

    function test_fileFormatWritesTheFlag() {
        make({ saveTcxAlongsideFit: false })
        const format = item("fileFormatCombo")
        compare(format.currentIndex, 0)
        mouseClick(Dialogs.find(format, "segment1"))
        compare(Support.recorded(fake), JSON.stringify([{ write: "saveTcxAlongsideFit", value: true }]))
        compare(format.currentIndex, 1)
    }

    // The buttons ask the backend; the log actions take the note as it stands, empty too.
    function test_buttonsCallTheBackend() {
        make()
        mouseClick(item("wizardButton"))
        mouseClick(item("folderButton"))
        mouseClick(item("saveLogsButton"))
        const note = item("issueDescription")
        note.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        mouseClick(item("uploadButton"))
        compare(Support.recorded(fake), JSON.stringify([
            { call: "rerunSetupWizard" }, { call: "pickTcxFolder" }, { call: "saveLogsToFile", value: "" },
            { call: "uploadLogs", value: "ab" }]))
    }

    function test_folderRowShowsTheBackendsFolder() {
        make()
        compare(item("folderRow").description, "/home/rider/Documents/Velorinox")
        fake.put({ tcxFolder: "/media/rides" })
        compare(item("folderRow").description, "/media/rides")
    }

    // While a log action runs only the note and the two log buttons wait.
    function test_uploadDisablesOnlyNoteAndLogButtons() {
        make({ uploadInProgress: true })
        compare(item("issueDescription").enabled, false)
        compare(item("uploadButton").enabled, false)
        compare(item("saveLogsButton").enabled, false)
        for (const name of ["wizardButton", "folderButton", "themeCombo", "langCombo", "startScreenCombo",
                            "unitCombo", "fileFormatCombo"])
            compare(item(name).enabled, true, name)
        fake.put({ uploadInProgress: false })
        compare(item("issueDescription").enabled, true)
        compare(item("uploadButton").enabled, true)
    }

    function test_uploadFinishedClearsNoteOnSuccessOnly_data() {
        return [{ tag: "success", success: true, left: "" }, { tag: "failure", success: false, left: "HRM dropped" }]
    }
    function test_uploadFinishedClearsNoteOnSuccessOnly(data) {
        make()
        item("issueDescription").text = "HRM dropped"
        fake.uploadFinished(data.success, "Upload Logs")
        compare(item("issueDescription").text, data.left)
    }

    // On a narrow pane the note's example runs on over more lines, whole, until the rider types.
    function test_notePlaceholderWrapsWhole() {
        make({}, false, 480)
        const note = item("issueDescription")
        const example = item("issuePlaceholder")
        verify(example.visible)
        verify(!example.truncated)
        verify(example.lineCount > 1)
        verify(example.x + example.contentWidth <= note.width)
        note.text = "HRM dropped"
        verify(!example.visible)
    }

    // The status comes as it is: tags shown as characters, selectable, hidden when empty.
    function test_statusLineIsPlainSelectableText() {
        make()
        const status = item("uploadStatus")
        compare(status.visible, false)
        fake.put({ uploadStatusText: "<b>Uploaded</b> as ticket 42" })
        compare(status.visible, true)
        compare(status.textFormat, TextEdit.PlainText)
        compare(status.readOnly, true)
        compare(status.selectByMouse, true)
        compare(status.getText(0, status.length), "<b>Uploaded</b> as ticket 42")
        status.selectAll()
        compare(status.selectedText, "<b>Uploaded</b> as ticket 42")
    }

    function test_noteBorderFollowsFocus() {
        make()
        const note = item("issueDescription")
        compare(item("noteBackground").border.width, 0)
        note.forceActiveFocus()
        compare(item("noteBackground").border.width, 1)
    }

    // The save's tooltip ends with the support team's address, a setting of the build.
    // A log button's tip shows after half a second of hover and goes with the press, so that it
    // does not stand over what the upload or the save says; it comes back only on a new hover.
    function test_tipGoesWithThePress_data() {
        return [{ tag: "upload", button: "uploadButton" }, { tag: "save", button: "saveLogsButton" }]
    }
    function test_tipGoesWithThePress(data) {
        make()
        const button = item(data.button)
        // As on a desktop, where the controls hear the pointer pass.
        button.hoverEnabled = true
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
        mousePress(button)
        verify(!button.ToolTip.visible)
        mouseRelease(button)
        PageHarness.advance(2000)
        verify(!button.ToolTip.visible)
        mouseMove(item("paneColumn"), 1, 1)
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
    }

    function test_saveLogsTipNamesTheSupportAddress() {
        make()
        verify(VelorinWebsite.supportEmail.indexOf("@") > 0, VelorinWebsite.supportEmail)
        const tip = item("saveLogsButton").ToolTip.text
        verify(tip.endsWith("single .zip on your Desktop, then email it to " + VelorinWebsite.supportEmail + "."), tip)
    }

    // Without a backend: the sample values, and buttons that do nothing.
    function test_sampleValuesWithoutBackend() {
        make({}, true)
        compare(item("unitCombo").currentIndex, 0)
        compare(item("themeCombo").displayText, "Light Default")
        compare(item("langCombo").displayText, "English")
        compare(item("startScreenCombo").currentText, "Home")
        compare(item("fileFormatCombo").currentIndex, 0)
        compare(item("folderRow").description, "/Users/example/Velo-Rin")
        compare(item("uploadStatus").visible, false)
        mouseClick(item("uploadButton"))
        mouseClick(item("wizardButton"))
        compare(Support.recorded(fake), "[]")
    }
}
