import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The check box, the radio button and the slider: indicator placement, the keyboard's focus
// ring, the disabled look that keeps the colours, and the slider's fill under its handle.
PageTestCase {
    id: test
    name: "PrefChecks"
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

    property var control: null
    property var other: null

    function make(document, properties) {
        control = PageHarness.createPage(PageHarness.document(document), holder,
                                         Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(control)
        // Somewhere for the focus to come from.
        other = PageHarness.createPage(PageHarness.document("PrefCheckBox.qml"), holder, { x: 20, y: 300, text: "Other" })
        return control
    }

    function cleanupPage() {
        for (const item of [control, other]) {
            if (item)
                item.destroy()
        }
        control = null
        other = null
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }

    // At leftPadding beside a text, at the right end when mirrored, centred without a text;
    // always centred vertically in the content area.
    function test_indicatorPlacement_data() {
        const rows = []
        for (const document of ["PrefCheckBox.qml", "PrefRadioButton.qml"]) {
            rows.push({ tag: document + " with text", document: document, text: "Agree", mirrored: false, place: "left" })
            rows.push({ tag: document + " with text, mirrored", document: document, text: "Agree", mirrored: true, place: "right" })
            rows.push({ tag: document + " without text", document: document, text: "", mirrored: false, place: "centre" })
            rows.push({ tag: document + " without text, mirrored", document: document, text: "", mirrored: true, place: "centre" })
        }
        return rows
    }
    function test_indicatorPlacement(data) {
        make(data.document, { text: data.text, width: 240, height: 60, "LayoutMirroring.enabled": data.mirrored })
        const indicator = control.indicator
        compare(indicator.width, 20)
        compare(indicator.height, 20)
        const x = data.place === "left" ? control.leftPadding
                : data.place === "right" ? control.width - 20 - control.rightPadding
                                         : control.leftPadding + (control.availableWidth - 20) / 2
        compare(indicator.x, x)
        compare(indicator.y, control.topPadding + (control.availableHeight - 20) / 2)
        // The ring covers the whole control.
        compare(control.background.width, control.width)
        compare(control.background.height, control.height)
    }

    // Tab shows the ring, a click does not, leaving takes it away.
    function test_focusRing_data() {
        return [{ tag: "check box", document: "PrefCheckBox.qml" }, { tag: "radio button", document: "PrefRadioButton.qml" }]
    }
    function test_focusRing(data) {
        make(data.document, { text: "Agree" })
        const ring = control.background
        compare(ring.border.width, 2)
        compare(ring.radius, 4)
        verify(Qt.colorEqual(ring.color, "transparent"))
        mouseClick(control)
        verify(control.activeFocus)
        verify(Qt.colorEqual(ring.border.color, "transparent"))
        other.forceActiveFocus(Qt.TabFocusReason)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus)
        verify(Qt.colorEqual(ring.border.color, palette.highlight))
        other.forceActiveFocus(Qt.TabFocusReason)
        verify(Qt.colorEqual(ring.border.color, "transparent"))
    }

    function test_checkBoxIndicator() {
        make("PrefCheckBox.qml", { text: "Agree" })
        const box = control.indicator
        const glyph = findChild(control, "checkGlyph")
        compare(box.radius, 3)
        verify(Qt.colorEqual(box.color, palette.base))
        verify(Qt.colorEqual(box.border.color, palette.mid))
        compare(box.border.width, 1)
        verify(!glyph.visible)
        mouseClick(control)
        verify(control.checked)
        verify(Qt.colorEqual(box.color, palette.highlight))
        verify(Qt.colorEqual(box.border.color, palette.highlight))
        verify(glyph.visible)
        compare(glyph.text, "✓")
        verify(Kit.near(glyph.color, palette.highlightedText))
        compare(glyph.font.pixelSize, 15)
        verify(glyph.font.bold)
        compare(glyph.font.family, Qt.application.font.family)
        compare(glyph.x + glyph.width / 2, 10)
    }

    function test_radioIndicator() {
        make("PrefRadioButton.qml", { text: "Simulation" })
        const circle = control.indicator
        const dot = findChild(control, "radioDot")
        compare(circle.radius, 10)
        verify(Qt.colorEqual(circle.color, ink(0.07)))
        compare(circle.border.width, 1.5)
        verify(Qt.colorEqual(circle.border.color, ink(0.35)))
        verify(!dot.visible)
        mouseClick(control)
        verify(control.checked)
        compare(circle.border.width, 2)
        verify(Qt.colorEqual(circle.border.color, palette.highlight))
        verify(Qt.colorEqual(circle.color, ink(0.07)))
        verify(dot.visible)
        compare(dot.width, 10)
        compare(dot.height, 10)
        compare(dot.radius, 5)
        compare(dot.x, 5)
        compare(dot.y, 5)
        verify(Qt.colorEqual(dot.color, palette.highlight))
    }

    // Dimmed as a whole, with the colours it has when enabled; hover and press change nothing.
    function test_disabledKeepsColours_data() {
        return [{ tag: "check box", document: "PrefCheckBox.qml" }, { tag: "radio button", document: "PrefRadioButton.qml" }]
    }
    function test_disabledKeepsColours(data) {
        make(data.document, { text: "Agree", checked: true, hoverEnabled: true })
        // Copies: a colour read from a property follows the property.
        const colour = String(control.indicator.color)
        const edge = String(control.indicator.border.color)
        mouseMove(control, 10, 10)
        mousePress(control, 10, 10)
        verify(Kit.near(control.indicator.color, colour))
        verify(Kit.near(control.indicator.border.color, edge))
        mouseRelease(holder, 500, 350)
        control.enabled = false
        compare(control.opacity, 0.45)
        verify(Kit.near(control.indicator.color, colour))
        verify(Kit.near(control.indicator.border.color, edge))
        verify(control.indicator.children[0].visible)
    }

    // The fill ends under the handle: at its left end at 0, its right end at 1, its centre
    // at the midpoint, never more than 9 px from the centre.
    function test_sliderGeometry_data() {
        return [{ tag: "from", value: 0 }, { tag: "quarter", value: 25 }, { tag: "midpoint", value: 50 }, { tag: "to", value: 100 }]
    }
    function test_sliderGeometry(data) {
        make("PrefSlider.qml", { from: 0, to: 100, value: data.value, width: 260 })
        const groove = control.background
        const fill = findChild(control, "sliderFill")
        const handle = control.handle
        compare(groove.x, control.leftPadding)
        compare(groove.width, control.availableWidth)
        compare(groove.height, 6)
        compare(groove.radius, 3)
        compare(groove.y, control.topPadding + control.availableHeight / 2 - 3)
        verify(Qt.colorEqual(groove.color, palette.mid))
        verify(Qt.colorEqual(fill.color, palette.highlight))
        compare(handle.width, 18)
        compare(handle.radius, 9)
        compare(handle.y, control.topPadding + control.availableHeight / 2 - 9)
        const position = data.value / 100
        compare(fill.width, position * groove.width)
        compare(handle.x, control.leftPadding + position * (control.availableWidth - 18))
        const fillEnd = groove.x + fill.width
        const centre = handle.x + 9
        verify(Math.abs(fillEnd - centre) <= 9)
        if (data.value === 50)
            compare(fillEnd, centre)
        if (data.value === 0)
            compare(handle.x, groove.x)
        if (data.value === 100)
            compare(handle.x + 18, groove.x + groove.width)
    }

    // Pressed: the button colour darkened by 1.15; with keyboard focus the accent edge too.
    function test_sliderHandle() {
        make("PrefSlider.qml", { from: 0, to: 100, value: 50, width: 260 })
        const handle = control.handle
        verify(Qt.colorEqual(handle.color, palette.button))
        compare(handle.border.width, 1)
        verify(Qt.colorEqual(handle.border.color, palette.mid))
        control.forceActiveFocus(Qt.TabFocusReason)
        compare(handle.border.width, 2)
        verify(Qt.colorEqual(handle.border.color, palette.highlight))
        mousePress(handle, 9, 9)
        verify(control.pressed)
        verify(Qt.colorEqual(handle.color, Qt.darker(palette.button, 1.15)))
        compare(handle.border.width, 2)
        mouseRelease(handle, 9, 9)
        verify(Qt.colorEqual(handle.color, palette.button))
    }

    // A palette set on the control leaves the drawing alone; the application's repaints it.
    function test_paletteSources() {
        make("PrefCheckBox.qml", { text: "Agree", checked: true })
        const slider = PageHarness.createPage(PageHarness.document("PrefSlider.qml"), holder, { y: 100, value: 0.5 })
        control.palette.highlight = "#ff00ff"
        slider.palette.mid = "#ff00ff"
        verify(Qt.colorEqual(control.indicator.color, palette.highlight))
        verify(Qt.colorEqual(slider.background.color, palette.mid))
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(control.indicator.color, palette.highlight))
        verify(Qt.colorEqual(slider.background.color, palette.mid))
        verify(Qt.colorEqual(slider.handle.color, palette.button))
        slider.destroy()
    }
}
