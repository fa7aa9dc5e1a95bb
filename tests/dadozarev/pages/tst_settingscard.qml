import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit
import "qrc:/qt/qml/velorinox/dadozarev"

// The settings card, its rows and the info label.
PageTestCase {
    id: test
    name: "SettingsCard"
    visible: true
    width: 600
    height: 500

    // The program's "Inter", which the row's stacked rule is measured in.
    Control {
        id: holder
        width: 600
        height: 500
        font.family: "Inter"
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    // A control of a fixed size, as a row's slot sees it.
    Component {
        id: block
        Rectangle {
            property real w: 28
            property real h: 28
            implicitWidth: w
            implicitHeight: h
            color: "gray"
        }
    }

    Component {
        id: twoRowCard
        SettingsGroupBox {
            width: 400
            title: "Display"
            content: ColumnLayout {
                spacing: 0
                SettingsRow {
                    label: "Units"
                    Rectangle { implicitWidth: 60; implicitHeight: 28 }
                }
                SettingsRow {
                    label: "Map"
                    last: true
                    Rectangle { implicitWidth: 60; implicitHeight: 28 }
                }
            }
        }
    }

    Component {
        id: rowWithButton
        SettingsRow {
            width: 400
            label: "Auto pause"
            tip: "Pauses the ride while you stop pedalling."
            property alias button: button
            Button {
                id: button
                text: "Reset"
                property int clicks: 0
                onClicked: clicks++
            }
        }
    }

    Component {
        id: rowWithDropdown
        SettingsRow {
            width: 560
            label: "Theme"
            tip: "The colours of the program's pages and dialogs."
            property alias dropdown: dropdown
            PrefComboBox {
                id: dropdown
                Layout.preferredWidth: 300
                model: ["Light", "Dark slate", "Sepia", "Night"]
            }
        }
    }

    property var made: []

    function make(component, properties) {
        const item = component.createObject(holder, properties || {})
        verify(item)
        made.push(item)
        return item
    }
    function makeDocument(document, properties) {
        const item = PageHarness.createPage(PageHarness.document(document), holder, properties || {})
        verify(item)
        made.push(item)
        return item
    }
    function makeRow(properties, controls) {
        const row = makeDocument("SettingsRow.qml", properties)
        for (const size of controls || [])
            block.createObject(findChild(row, "slot"), { w: size[0], h: size[1] })
        return settled(row)
    }
    // The layouts inside have sized themselves, as they have by the time a window draws.
    function settled(item) {
        for (const name of ["slot", "textCol", "contentColumn"]) {
            const layout = findChild(item, name)
            if (layout)
                waitForItemPolished(layout)
        }
        waitForItemPolished(item)
        return item
    }

    function cleanupPage() {
        mouseMove(holder, 595, 495)
        PageHarness.advance(600)
        for (const item of made)
            item.destroy()
        made = []
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }

    function test_cardWithoutTitle() {
        const box = makeDocument("SettingsGroupBox.qml", { width: 300 })
        verify(!findChild(box, "titleText").visible)
        compare(box.titleSpace, 0)
        const card = findChild(box, "card")
        compare(card.y, 0)
        compare(box.implicitHeight, card.implicitHeight)
        // No content: an empty card of its paddings alone.
        compare(card.height, 28)
        compare(box.implicitWidth, 36)
        compare(card.radius, 16)
        verify(Qt.colorEqual(card.color, ink(0.045)))
    }

    // The heading's room is its height + 10 with the fraction dropped; the rows' heights
    // climb through the column and the card to the box.
    function test_cardHeights() {
        const box = settled(make(twoRowCard))
        const heading = findChild(box, "titleText")
        verify(heading.visible)
        compare(heading.x, 4)
        compare(heading.font.weight, Font.DemiBold)
        compare(heading.font.pointSize, Qt.application.font.pointSize + 1.5)
        compare(box.titleSpace, Math.trunc(heading.implicitHeight + 10))
        const card = findChild(box, "card")
        compare(card.y, box.titleSpace)
        const column = findChild(box, "contentColumn")
        compare(column.implicitHeight, 104)
        compare(card.height, 132)
        compare(box.implicitHeight, box.titleSpace + 132)
        compare(box.Layout.preferredHeight, box.implicitHeight)
        // The content spans the column, inset 18 px on either side and 14 px from the top.
        compare(column.x, 18)
        compare(column.y, 14)
        compare(column.width, 400 - 36)
        compare(box.content.parent, column)
        compare(box.content.width, 364)
        // A longer heading grows the room above the card.
        heading.font.pointSize = 30
        compare(box.titleSpace, Math.trunc(heading.implicitHeight + 10))
        compare(card.y, box.titleSpace)
    }

    function test_contentAfterCompletionStaysOut() {
        const box = makeDocument("SettingsGroupBox.qml", { width: 300, title: "Later" })
        const late = block.createObject(null, { h: 80 })
        box.content = late
        compare(late.parent, null)
        compare(findChild(box, "card").height, 28)
        late.destroy()
    }

    // A narrow pane keeps a long heading inside the box, on more lines, and the card below them.
    function test_longHeadingWrapsInItsBox() {
        const box = makeDocument("SettingsGroupBox.qml", { width: 120, title: "A heading far wider than its narrow box" })
        const heading = findChild(box, "titleText")
        verify(heading.x + heading.contentWidth <= box.width)
        verify(!heading.truncated)
        verify(heading.lineCount > 1)
        compare(findChild(box, "card").y, Math.trunc(heading.implicitHeight + 10))
    }

    // Stacked when the room left of the controls falls under 180 px, strictly.
    function test_rowStackedRule_data() {
        return [
            { tag: "220 in 400", width: 400, controls: [[220, 28]], stacked: false, nameWidth: 160 },
            { tag: "221 in 400", width: 400, controls: [[221, 28]], stacked: true, nameWidth: 400 },
            { tag: "two controls 8 apart", width: 400, controls: [[110, 28], [102, 28]], stacked: false, nameWidth: 160 },
            { tag: "not laid out", width: 0, controls: [[400, 28]], stacked: false, nameWidth: 0 },
            { tag: "no controls, 200 wide", width: 200, controls: [], stacked: false, nameWidth: 180 },
            { tag: "no controls, 150 wide", width: 150, controls: [], stacked: true, nameWidth: 150 }
        ]
    }
    function test_rowStackedRule(data) {
        const row = makeRow({ width: data.width, label: "Rider weight" }, data.controls)
        compare(row.stacked, data.stacked)
        compare(findChild(row, "textCol").width, data.nameWidth)
        const slot = findChild(row, "slot")
        compare(slot.x + slot.width, data.width)
    }

    function test_rowSwitchesFormWithItsWidth() {
        const row = makeRow({ width: 400, label: "Rider weight" }, [[220, 28]])
        verify(!row.stacked)
        row.width = 399
        verify(row.stacked)
        row.width = 400
        verify(!row.stacked)
    }

    // Side by side: the largest of 52, the text + 24 and the controls + 20, both centred.
    function test_rowSideBySideHeight_data() {
        return [
            { tag: "28 px control", control: 28, description: "" },
            { tag: "40 px control", control: 40, description: "" },
            { tag: "with a description", control: 28, description: "Used for speed on climbs" },
            { tag: "a long wrapping name", control: 28, description: "", label: "A setting whose name is long enough to wrap over lines" }
        ]
    }
    function test_rowSideBySideHeight(data) {
        const row = makeRow({ width: 400, label: data.label || "Rider weight", description: data.description }, [[200, data.control]])
        verify(!row.stacked)
        const text = findChild(row, "textCol")
        compare(row.implicitHeight, Math.max(52, text.implicitHeight + 24, data.control + 20))
        compare(row.height, row.implicitHeight)
        compare(text.y, (row.height - text.height) / 2)
        const slot = findChild(row, "slot")
        compare(slot.y, (row.height - slot.height) / 2)
        if (data.control === 40)
            verify(row.implicitHeight >= 60)
        if (!data.label && !data.description)
            compare(row.implicitHeight, Math.max(52, data.control + 20))
    }

    function test_rowStackedPlacement() {
        const row = makeRow({ width: 300, label: "Rider weight" }, [[200, 28]])
        verify(row.stacked)
        const text = findChild(row, "textCol")
        const slot = findChild(row, "slot")
        compare(row.implicitHeight, text.implicitHeight + 10 + 28 + 24)
        compare(text.y, 12)
        compare(text.width, 300)
        compare(slot.y + slot.height, row.height - 12)
        compare(slot.x, 100)
    }

    // An empty description takes neither room nor the column's spacing.
    function test_rowDescription() {
        const row = makeRow({ width: 400, label: "Rider weight" }, [[100, 28]])
        const text = findChild(row, "textCol")
        const name = findChild(row, "rowLabel")
        const description = findChild(row, "rowDescription")
        verify(!description.visible)
        compare(text.implicitHeight, name.implicitHeight)
        row.description = "Used for speed on climbs"
        settled(row)
        verify(description.visible)
        compare(text.implicitHeight, name.implicitHeight + 2 + description.implicitHeight)
        compare(description.font.pointSize, Qt.application.font.pointSize - 1)
        verify(Kit.near(description.color, ink(0.6)))
        verify(Kit.near(name.color, palette.windowText))
    }

    function test_rowHairline() {
        const row = makeRow({ width: 400, label: "Rider weight" }, [[100, 28]])
        const line = findChild(row, "hairline")
        verify(line.visible)
        compare(line.height, 1)
        compare(line.y, row.height - 1)
        compare(line.width, 400)
        verify(Qt.colorEqual(line.color, ink(0.09)))
        const height = row.height
        row.last = true
        verify(!line.visible)
        compare(row.height, height)
    }

    // After 500 ms over the row, its controls included, and gone once the pointer leaves;
    // the controls keep their clicks.
    function test_rowTooltip() {
        const row = settled(make(rowWithButton))
        mouseMove(row, 20, row.height / 2)
        PageHarness.advance(499)
        verify(!row.toolTipShown)
        PageHarness.advance(1)
        verify(row.toolTipShown)
        compare(row.ToolTip.text, "Pauses the ride while you stop pedalling.")
        mouseMove(holder, 595, 495)
        verify(!row.toolTipShown)
        mouseMove(row.button, 5, 5)
        PageHarness.advance(500)
        verify(row.toolTipShown)
        mouseClick(row.button)
        compare(row.button.clicks, 1)
    }

    // A press on one of the row's controls puts the tip away: what the control opens (here
    // the dropdown's list, which the tip would stand over near the window's top) is in front
    // of the rider. It comes back only once the pointer has left and returned.
    function test_rowTooltipGoesWhenItsControlOpens() {
        const row = settled(make(rowWithDropdown))
        const box = row.dropdown
        mouseMove(box, 150, 18)
        PageHarness.advance(500)
        verify(row.toolTipShown)
        mouseClick(box, 150, 18)
        verify(box.popup.visible, "the press reaches the dropdown")
        verify(!row.toolTipShown)
        PageHarness.advance(1000)
        verify(!row.toolTipShown)
        box.popup.close()
        mouseMove(holder, 595, 495)
        mouseMove(box, 150, 18)
        PageHarness.advance(500)
        verify(row.toolTipShown)
    }

    function test_rowWithoutTipShowsNothing() {
        const row = makeRow({ width: 400, label: "Rider weight" }, [[100, 28]])
        mouseMove(row, 20, row.height / 2)
        PageHarness.advance(1000)
        verify(!row.toolTipShown)
    }

    function test_infoLabelGlyph_data() {
        return [{ tag: "a name", text: "Rider Weight", shown: "Rider Weight  ⓘ" }, { tag: "empty", text: "", shown: "  ⓘ" }]
    }
    function test_infoLabelGlyph(data) {
        const label = makeDocument("InfoLabel.qml", { text: data.text })
        compare(label.text, data.shown)
        compare(label.text.charCodeAt(label.text.length - 1), 0x24D8)
    }

    function test_infoLabelTooltip_data() {
        return [{ tag: "with a tip", tip: "Your weight with clothes", shown: true }, { tag: "without", tip: "", shown: false }]
    }
    function test_infoLabelTooltip(data) {
        const label = makeDocument("InfoLabel.qml", { text: "Rider Weight", tip: data.tip })
        mouseMove(label, 5, label.height / 2)
        PageHarness.advance(499)
        verify(!label.toolTipShown)
        PageHarness.advance(1)
        compare(label.toolTipShown, data.shown)
        mouseMove(holder, 595, 495)
        verify(!label.toolTipShown)
    }

    function test_cardAndRowFollowTheTheme() {
        const box = make(twoRowCard)
        const row = findChild(box, "hairline").parent
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(findChild(box, "card").color, ink(0.045)))
        verify(Kit.near(findChild(box, "titleText").color, palette.windowText))
        verify(Qt.colorEqual(findChild(row, "hairline").color, ink(0.09)))
    }
}
