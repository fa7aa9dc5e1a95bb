import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "dialogsupport.js" as Dialogs

// The sensor configuration dialog's frame: the title and the ANT+ stick row, the name and
// Save with its tooltip, Cancel and Esc, the height that follows the content, and the page
// without a backend.
PageTestCase {
    id: test
    name: "AddSensorConfigDialog"
    visible: true
    width: 700
    height: 1000

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 700
        height: 1000
    }

    Component {
        id: bareDialog
        AddSensorConfigDialog {}
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var fake: null
    readonly property string createTitle: "Create New Sensor Configuration"

    function make(contextValues) {
        const values = contextValues || { addSensorConfigTitle: createTitle }
        const made = PageHarness.createPage(PageHarness.document("AddSensorConfigDialog.qml"), overlay, {}, values)
        verify(made)
        // As the host sizes the card.
        made.width = Qt.binding(() => Math.min(made.implicitWidth, Math.max(200, overlay.width - 48)))
        made.height = Qt.binding(() => Math.min(made.implicitHeight, Math.max(200, overlay.height - 48)))
        made.x = 24
        made.y = 24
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

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        fake = null
        overlay.height = 1000
        mouseMove(test, test.width - 2, test.height - 2)
    }

    function typeInName(text) {
        const field = item("nameField")
        field.forceActiveFocus()
        for (const character of text)
            keyClick(character)
        return field
    }

    // Hovering the Save button for a while, on the pages' clock.
    function hoverSave(milliseconds) {
        const save = item("saveButton")
        mouseMove(save, save.width / 2, save.height / 2)
        PageHarness.advance(milliseconds)
        return save
    }

    function test_cardValues() {
        make()
        compare(page.implicitWidth, 600)
        compare(page.pad, 24)
        compare(page.width, 600)
        verify(page.asCard)
        compare(page.radius, 22)
        compare(page.border.width, 1)
        // The body column 24 in from the card's sides and below its top, the footer 24 in.
        const body = item("cardBody")
        const scroller = item("cardScroller")
        compare(Dialogs.topIn(scroller, page), 1 + 24)
        compare(body.x, 24)
        compare(body.width, scroller.availableWidth - 48)
        compare(body.spacing, 16)
        const footer = item("cardFooter")
        compare(Dialogs.topIn(footer, page) + footer.height, page.height - 1 - 24)
        // The save button last, at the right end.
        const save = item("saveButton")
        const cancel = item("cancelButton")
        verify(cancel.x < save.x)
        compare(save.mapToItem(page, save.width, 0).x, page.width - 1 - 24)
        compare(page.implicitHeight, 24 + body.implicitHeight + 16 + footer.implicitHeight + 24)
    }

    function test_titleFromTheHost_data() {
        return [
            { tag: "create", context: { addSensorConfigTitle: "Create New Sensor Configuration" },
              title: "Create New Sensor Configuration" },
            { tag: "edit", context: { addSensorConfigTitle: "Edit Sensor Configuration" }, title: "Edit Sensor Configuration" },
            { tag: "defined but empty", context: { addSensorConfigTitle: "" }, title: "" },
            { tag: "not given", context: {}, title: "Sensor Configuration" },
            { tag: "markup shown as text", context: { addSensorConfigTitle: "<b>Home</b>" }, title: "<b>Home</b>" }
        ]
    }
    function test_titleFromTheHost(data) {
        make(data.context)
        const title = item("titleLabel")
        compare(title.text, data.title)
        compare(title.textFormat, Text.PlainText)
        compare(title.font.weight, Font.DemiBold)
        compare(title.font.pointSize, Qt.application.font.pointSize + 6)
    }

    // A title that wraps grows the card by its extra line.
    function test_longTitleWrapsAndGrowsTheCard() {
        make()
        const title = item("titleLabel")
        const oneLine = page.implicitHeight
        const lineHeight = title.implicitHeight
        title.text = "Edit Sensor Configuration of the rider's old road bike on the trainer in the garage"
        laidOut()
        compare(title.lineCount, 2)
        verify(title.width <= item("cardBody").width)
        tryCompare(page, "implicitHeight", oneLine + title.implicitHeight - lineHeight)
        verify(title.implicitHeight > lineHeight)
    }

    function test_stickRowHidesAndTheCardShrinks() {
        make()
        const row = item("antStickRow")
        compare(item("antStickStatus").text, "Found")
        const withRow = page.implicitHeight
        const rowHeight = row.height
        fake.put("antUsbStickVisible", false)
        laidOut()
        verify(!row.visible)
        tryCompare(page, "implicitHeight", withRow - rowHeight - 6)
    }

    // A long status is cut short on one line and leaves the card's width alone.
    function test_longStickStatusElides() {
        make()
        const height = page.implicitHeight
        fake.put("antUsbStickStatusText", "Found: an ANT USB-m stick of a maker whose name is much too long for this row, really")
        laidOut()
        const status = item("antStickStatus")
        verify(status.truncated)
        compare(status.lineCount, 1)
        compare(page.implicitWidth, 600)
        compare(page.implicitHeight, height)
    }

    // Neither radio on this computer: both rows say so and the note above the name tells what
    // to do; the note wraps within the card and grows it.
    function test_noRadioNote() {
        make()
        compare(item("bluetoothAdapterStatus").text, "Found")
        verify(!item("noRadioNote").visible)
        const height = page.implicitHeight
        const text = "This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. "
            + "Plug one in and open this dialog again, or ride with Fixed Power."
        fake.putAll({ antUsbStickStatusText: "Not Found", bluetoothAdapterStatusText: "Not Found", noRadioText: text })
        laidOut()
        compare(item("antStickStatus").text, "Not Found")
        compare(item("bluetoothAdapterStatus").text, "Not Found")
        const note = item("noRadioNote")
        verify(note.visible)
        compare(item("noRadioText").text, text)
        verify(item("noRadioText").lineCount > 1)
        verify(note.width <= item("cardBody").width)
        tryVerify(() => page.implicitHeight > height)
        // Above the name, so it is read first.
        verify(note.mapToItem(page, 0, 0).y < item("nameField").mapToItem(page, 0, 0).y)
    }

    function test_emptyNameDisablesSaveAndShowsWhy() {
        make()
        const save = item("saveButton")
        verify(!save.enabled)
        verify(!save.accent)
        compare(item("nameField").placeholderText, "Set a name for the configuration")
        hoverSave(499)
        verify(!save.ToolTip.visible)
        PageHarness.advance(1)
        tryVerify(() => save.ToolTip.visible)
        compare(save.ToolTip.text, "Set a name for the configuration")
        // Clicking a disabled Save does nothing.
        mouseClick(save)
        compare(fake.record(), [])
    }

    // A name held by a configuration this account may not use: the note below the field and
    // the disabled Save's tip say why, and both go with the name.
    function test_aTakenNameIsExplained() {
        make()
        const text = "This name belongs to a configuration this account can't use. Choose another name."
        verify(!item("nameTakenNote").visible)
        fake.putAll({ configurationName: "Studio", nameTakenText: text })
        laidOut()
        const note = item("nameTakenNote")
        verify(note.visible)
        compare(item("nameTakenText").text, text)
        verify(note.width <= item("cardBody").width)
        verify(note.mapToItem(page, 0, 0).y > item("nameField").mapToItem(page, 0, 0).y)
        const save = item("saveButton")
        verify(!save.enabled)
        hoverSave(500)
        tryVerify(() => save.ToolTip.visible)
        compare(save.ToolTip.text, text)
        fake.putAll({ configurationName: "Studio 2", nameTakenText: "", saveButtonEnabled: true })
        verify(!note.visible)
    }

    // Each edit writes the whole text; the backend's answer enables Save with the accent.
    function test_typingWritesTheNameAndSaveFollowsTheBackend() {
        make()
        typeInName("H")
        compare(fake.record(), ["configurationName=H"])
        const save = item("saveButton")
        verify(!save.enabled)
        fake.put("saveButtonEnabled", true)
        verify(save.enabled)
        verify(save.accent)
        hoverSave(600)
        verify(!save.ToolTip.visible)
        mouseClick(save)
        compare(fake.record(), ["configurationName=H", "saveConfiguration()"])
    }

    // Blanks are a name to the page: written as typed, never trimmed.
    function test_blanksAreWrittenAsTyped() {
        make()
        typeInName("  ")
        compare(fake.record(), ["configurationName= ", "configurationName=  "])
        const field = item("nameField")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(fake.record()[3], "configurationName=")
        compare(field.text, "")
    }

    // A name the backend sets shows in the field and is not written back.
    function test_nameFollowsTheBackend() {
        make()
        fake.put("configurationName", "Home trainer")
        compare(item("nameField").text, "Home trainer")
        compare(fake.record(), [])
    }

    function test_returnNeitherSavesNorCloses_data() {
        return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
    }
    function test_returnNeitherSavesNorCloses(data) {
        make()
        fake.put("configurationName", "Home")
        fake.put("saveButtonEnabled", true)
        typeInName("x")
        keyClick(data.key)
        compare(fake.record(), ["configurationName=Homex"])
        verify(page.visible)
    }

    function test_cancelAndEscapeCancel() {
        make()
        mouseClick(item("cancelButton"))
        item("nameField").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(fake.record(), ["cancelDialog()", "cancelDialog()"])
    }

    // Taller than the overlay leaves: the card stops there, the body scrolls, the buttons stay.
    function test_contentTallerThanTheOverlayScrolls() {
        make()
        const full = page.implicitHeight
        overlay.height = 500
        laidOut()
        compare(page.height, 452)
        verify(full > page.height)
        const scroller = item("cardScroller")
        verify(scroller.contentHeight > scroller.height)
        compare(scroller.contentWidth, scroller.availableWidth)
        const save = item("saveButton")
        const top = Dialogs.topIn(save, page)
        verify(top + save.height <= page.height - 24)
        scroller.contentItem.contentY = 200
        compare(Dialogs.topIn(save, page), top)
        verify(item("cancelButton").visible)
    }

    // Without a backend: a name can be typed, Save stays disabled with its tooltip, the note
    // stays hidden, and Cancel, Save and Esc do nothing.
    function test_withoutABackend() {
        page = bareDialog.createObject(overlay, { x: 24, y: 24, width: 600, height: 900 })
        verify(page)
        laidOut()
        compare(item("titleLabel").text, "Sensor Configuration")
        compare(item("antStickStatus").text, "Searching…")
        typeInName("Ab")
        compare(page.m.configurationName, "Ab")
        const save = item("saveButton")
        verify(!save.enabled)
        hoverSave(500)
        tryVerify(() => save.ToolTip.visible)
        verify(!item("suggestionNote").visible)
        const pick = Dialogs.find(item("smartTrainerPick"), "pickCombo")
        compare(pick.count, 1)
        compare(pick.currentText, "Searching…")
        mouseClick(item("cancelButton"))
        keyClick(Qt.Key_Escape)
        verify(page.visible)
    }
}
