import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The text field and the number field: fills and edges by state, the tiles and their
// dimming at the ends of the range, the mirrored layout and the glyphs.
PageTestCase {
    id: test
    name: "CalmFields"
    visible: true
    width: 600
    height: 400

    Item {
        id: holder
        width: 600
        height: 400
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    SignalSpy {
        id: modifiedSpy
        signalName: "valueModified"
    }

    property var field: null
    property var other: null

    function make(document, properties) {
        // The offscreen platform turns hover off by default; the desktop has it on.
        field = PageHarness.createPage(PageHarness.document(document), holder,
                                       Object.assign({ x: 20, y: 20, hoverEnabled: true }, properties || {}))
        verify(field)
        other = PageHarness.createPage(PageHarness.document("CalmTextField.qml"), holder, { x: 20, y: 200 })
        return field
    }

    function cleanupPage() {
        for (const item of [field, other]) {
            if (item)
                item.destroy()
        }
        field = null
        other = null
        mouseMove(holder, 595, 395)
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }
    function tile(name) {
        return findChild(field, name)
    }

    // The first state that holds decides: focus (a click's too), hover, rest.
    function test_fillAndEdge_data() {
        return [
            { tag: "text field at rest", document: "CalmTextField.qml", alpha: 0.07, edge: 0 },
            { tag: "text field hovered", document: "CalmTextField.qml", hover: true, alpha: 0.09, edge: 0 },
            { tag: "text field focused by a click", document: "CalmTextField.qml", click: true, alpha: 0.10, edge: 1 },
            { tag: "text field focused and hovered", document: "CalmTextField.qml", click: true, hover: true, alpha: 0.10, edge: 1 },
            { tag: "text field focused by Tab", document: "CalmTextField.qml", tab: true, alpha: 0.10, edge: 1 },
            { tag: "number field at rest", document: "CalmSpinBox.qml", alpha: 0.07, edge: 0 },
            { tag: "number field hovered", document: "CalmSpinBox.qml", hover: true, alpha: 0.09, edge: 0 },
            { tag: "number field focused by a click", document: "CalmSpinBox.qml", click: true, alpha: 0.10, edge: 1 }
        ]
    }
    function test_fillAndEdge(data) {
        make(data.document, { width: 200 })
        if (data.click)
            mouseClick(field, 100, 19)
        if (data.tab)
            field.forceActiveFocus(Qt.TabFocusReason)
        if (data.hover)
            mouseMove(field, 100, 19)
        const background = field.background
        verify(Qt.colorEqual(background.color, ink(data.alpha)), String(background.color))
        compare(background.border.width, data.edge)
        verify(Qt.colorEqual(background.border.color, palette.highlight))
        compare(background.radius, 10)
        if (data.click) {
            // Leaving the field takes the edge away.
            mouseClick(other, 10, 10)
            verify(!field.activeFocus)
            compare(background.border.width, 0)
        }
    }

    function test_textFieldLook() {
        make("CalmTextField.qml", { placeholderText: "Name of the sensor" })
        compare(field.implicitHeight, 38)
        compare(field.leftPadding, 12)
        compare(field.rightPadding, 12)
        compare(field.background.implicitWidth, 160)
        compare(field.implicitWidth, 160)
        verify(Qt.colorEqual(field.color, palette.windowText))
        verify(Kit.near(field.placeholderTextColor, ink(0.45)))
        verify(Qt.colorEqual(field.selectionColor, palette.highlight))
        verify(Qt.colorEqual(field.selectedTextColor, palette.highlightedText))
        const own = PageHarness.createPage(PageHarness.document("CalmTextField.qml"), holder, { placeholderTextColor: "#808080" })
        verify(Qt.colorEqual(own.placeholderTextColor, "#808080"))
        own.destroy()
    }

    function test_disabled_data() {
        return [{ tag: "text field", document: "CalmTextField.qml" }, { tag: "number field", document: "CalmSpinBox.qml" }]
    }
    function test_disabled(data) {
        make(data.document)
        compare(field.opacity, 1)
        field.enabled = false
        compare(field.opacity, 0.45)
    }

    // Tiles of 32 at 3 from the edges, as high as the box less 6; the value between them.
    function test_tiles_data() {
        return [{ tag: "implicit height", height: 38, tileHeight: 32 }, { tag: "50 high", height: 50, tileHeight: 44 }]
    }
    function test_tiles(data) {
        make("CalmSpinBox.qml", { width: 200, height: data.height, from: 0, to: 10, value: 5 })
        compare(field.implicitHeight, 38)
        const minus = tile("minusTile")
        const plus = tile("plusTile")
        for (const t of [minus, plus]) {
            compare(t.width, 32)
            compare(t.height, data.tileHeight)
            compare(t.y, 3)
            compare(t.radius, 8)
        }
        compare(minus.x, 3)
        compare(plus.x, 200 - 32 - 3)
        compare(field.leftPadding, 38)
        compare(field.rightPadding, 38)
        compare(field.contentItem.x, 38)
        compare(field.contentItem.width, 200 - 76)
        verify(field.contentItem.clip)
        compare(field.contentItem.horizontalAlignment, Qt.AlignHCenter)
        compare(field.contentItem.text, "5")
        compare(field.background.implicitWidth, 140)
    }

    // A tile at the end of the range shows no tint and a faint glyph; the other works.
    function test_tileAtTheEnd_data() {
        return [
            { tag: "at to", from: 0, to: 10, value: 10, plusEnd: true, minusEnd: false },
            { tag: "at from", from: 0, to: 10, value: 0, plusEnd: false, minusEnd: true },
            { tag: "from equals to", from: 4, to: 4, value: 4, plusEnd: true, minusEnd: true },
            { tag: "inside", from: 0, to: 10, value: 5, plusEnd: false, minusEnd: false }
        ]
    }
    function test_tileAtTheEnd(data) {
        make("CalmSpinBox.qml", { width: 200, from: data.from, to: data.to, value: data.value })
        for (const [name, end] of [["plus", data.plusEnd], ["minus", data.minusEnd]]) {
            const t = tile(name + "Tile")
            compare(t.atEnd, end)
            verify(Kit.near(findChild(t, name + "Glyph").color, ink(end ? 0.25 : 0.75)))
            mouseMove(t, 16, 16)
            verify(Qt.colorEqual(t.color, end ? "transparent" : ink(0.10)), name + " hovered " + t.color)
            mousePress(t, 16, 16)
            verify(Qt.colorEqual(t.color, end ? "transparent" : ink(0.16)), name + " pressed " + t.color)
            mouseRelease(t, 16, 16)
            field.value = data.value
            mouseMove(holder, 595, 395)
            verify(Qt.colorEqual(t.color, "transparent"))
        }
    }

    // Stepping off the end and a new range from outside change the dimming at once.
    function test_dimmingFollows() {
        make("CalmSpinBox.qml", { width: 200, from: 0, to: 10, value: 10 })
        const plus = tile("plusTile")
        verify(plus.atEnd)
        mouseClick(tile("minusTile"), 16, 16)
        compare(field.value, 9)
        verify(!plus.atEnd)
        verify(Kit.near(findChild(plus, "plusGlyph").color, ink(0.75)))
        field.to = 9
        verify(plus.atEnd)
        field.to = 20
        field.value = 20
        verify(plus.atEnd)
    }

    function test_mirrored() {
        make("CalmSpinBox.qml", { width: 200, "LayoutMirroring.enabled": true })
        verify(field.mirrored)
        compare(tile("plusTile").x, 3)
        compare(tile("minusTile").x, 200 - 32 - 3)
        compare(field.leftPadding, 38)
        compare(field.rightPadding, 38)
    }

    // Not editable: no typing, but selection by the mouse, and the tiles still step.
    function test_notEditable() {
        make("CalmSpinBox.qml", { width: 200, from: 0, to: 100, value: 42, editable: false })
        modifiedSpy.target = field
        modifiedSpy.clear()
        const text = field.contentItem
        verify(text.readOnly)
        verify(text.selectByMouse)
        mouseClick(tile("plusTile"), 16, 16)
        compare(field.value, 43)
        compare(modifiedSpy.count, 1)
        field.editable = true
        verify(!text.readOnly)
    }

    // The text item shows displayText and passes the instance's validator and hints on, so
    // tenths with a unit work unchanged.
    function test_tenthsWithUnit() {
        make("CalmSpinBox.qml", {
            width: 200, from: 300, to: 1500, stepSize: 5, value: 725, editable: true,
            inputMethodHints: Qt.ImhFormattedNumbersOnly,
            textFromValue: (value, locale) => (value / 10).toFixed(1) + " kg",
            valueFromText: (text, locale) => Math.round(parseFloat(text) * 10)
        })
        compare(field.contentItem.text, "72.5 kg")
        compare(field.contentItem.inputMethodHints, Qt.ImhFormattedNumbersOnly)
        compare(field.contentItem.validator, field.validator)
        mouseClick(tile("plusTile"), 16, 16)
        compare(field.value, 730)
        compare(field.contentItem.text, "73.0 kg")
    }

    // The glyphs come from the application font, 3 points larger, whatever the field's own.
    function test_glyphs() {
        make("CalmSpinBox.qml", { width: 200, "font.pointSize": 20 })
        const minus = findChild(field, "minusGlyph")
        const plus = findChild(field, "plusGlyph")
        compare(minus.text, "\u2212")
        compare(plus.text, "+")
        for (const glyph of [minus, plus]) {
            compare(glyph.font.pointSize, Qt.application.font.pointSize + 3)
            compare(glyph.font.family, Qt.application.font.family)
        }
        compare(field.contentItem.font.pointSize, 20)
    }

    function test_followsTheTheme() {
        make("CalmSpinBox.qml", { width: 200, from: 0, to: 10, value: 10 })
        const text = PageHarness.createPage(PageHarness.document("CalmTextField.qml"), holder, { x: 300 })
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(field.background.color, ink(0.07)))
        verify(Kit.near(field.contentItem.color, palette.windowText))
        verify(Qt.colorEqual(field._ink, palette.windowText))
        verify(Kit.near(findChild(field, "plusGlyph").color, ink(0.25)))
        verify(Qt.colorEqual(text.background.color, ink(0.07)))
        verify(Qt.colorEqual(text.color, palette.windowText))
        text.destroy()
    }
}
