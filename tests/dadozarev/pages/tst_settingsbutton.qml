import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The settings button and the toggle switch: sizes in the program's "Inter", fills and
// edges by state, the disabled looks and the knob's slide on the manual clock.
PageTestCase {
    id: test
    name: "SettingsButton"
    visible: true
    width: 600
    height: 400

    Control {
        id: holder
        width: 600
        height: 400
        font.family: "Inter"
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    // A button's label in its own weight.
    TextMetrics {
        id: medium
        font.family: "Inter"
        font.pointSize: holder.font.pointSize
        font.weight: Font.Medium
    }
    TextMetrics {
        id: regular
        font.family: "Inter"
        font.pointSize: holder.font.pointSize
    }

    SignalSpy {
        id: toggledSpy
        signalName: "toggled"
    }

    property var control: null
    property var other: null

    function make(document, properties) {
        // The offscreen platform turns hover off by default; the desktop has it on.
        control = PageHarness.createPage(PageHarness.document(document), holder,
                                         Object.assign({ x: 20, y: 20, hoverEnabled: true }, properties || {}))
        verify(control)
        other = PageHarness.createPage(PageHarness.document("SettingsButton.qml"), holder, { x: 20, y: 300, text: "Other" })
        toggledSpy.target = document === "SettingsSwitch.qml" ? control : null
        toggledSpy.clear()
        return control
    }

    function cleanupPage() {
        for (const item of [control, other]) {
            if (item)
                item.destroy()
        }
        control = null
        other = null
        mouseMove(holder, 595, 395)
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }
    function widthOf(metrics, text) {
        metrics.text = text
        return metrics.advanceWidth
    }

    // At least 96, else the text's width and both paddings, which the caller may change.
    function test_buttonWidth_data() {
        return [
            { tag: "short text", text: "OK" },
            { tag: "long text", text: "Download all control files" },
            { tag: "long text with paddings of 18", text: "Download all control files", padding: 18 },
            { tag: "short text with paddings of 18", text: "OK", padding: 18 }
        ]
    }
    function test_buttonWidth(data) {
        const properties = { text: data.text }
        if (data.padding) {
            properties.leftPadding = data.padding
            properties.rightPadding = data.padding
        }
        make("SettingsButton.qml", properties)
        const padding = data.padding || 16
        const natural = widthOf(medium, data.text)
        compare(control.font.family, "Inter")
        compare(control.font.weight, Font.Medium)
        if (natural + 2 * padding < 96) {
            compare(control.implicitWidth, 96)
        } else {
            // A text item counts a pixel beyond the advance of its text.
            verify(Math.abs(control.implicitWidth - (natural + 2 * padding)) <= 1,
                   control.implicitWidth + " for a text of " + natural)
        }
        compare(control.implicitHeight, 36)
    }

    function test_buttonElidesOnOneLine() {
        make("SettingsButton.qml", { text: "Download all control files", width: 90 })
        waitForItemPolished(control.contentItem)
        verify(control.contentItem.truncated)
        compare(control.contentItem.lineCount, 1)
    }

    // The first state that holds decides; disabled looks alike for both kinds.
    function test_buttonStates_data() {
        return [
            { tag: "quiet at rest", fill: () => ink(0.08), label: () => palette.windowText },
            { tag: "quiet hovered", hover: true, fill: () => ink(0.13), label: () => palette.windowText },
            { tag: "quiet pressed", hover: true, press: true, fill: () => ink(0.13), label: () => palette.windowText },
            { tag: "accent at rest", accent: true, fill: () => palette.highlight, label: () => palette.highlightedText },
            { tag: "accent hovered", accent: true, hover: true, fill: () => Qt.lighter(palette.highlight, 1.08), label: () => palette.highlightedText },
            { tag: "accent pressed over hovered", accent: true, hover: true, press: true, fill: () => Qt.darker(palette.highlight, 1.15), label: () => palette.highlightedText },
            { tag: "quiet disabled", disabled: true, hover: true, fill: () => ink(0.04), label: () => ink(0.4) },
            { tag: "accent disabled", accent: true, disabled: true, hover: true, fill: () => ink(0.04), label: () => ink(0.4) }
        ]
    }
    function test_buttonStates(data) {
        make("SettingsButton.qml", { text: "Save", accent: !!data.accent, enabled: !data.disabled })
        if (data.hover)
            mouseMove(control, 20, 10)
        if (data.press)
            mousePress(control, 20, 10)
        verify(Qt.colorEqual(control.background.color, data.fill()), String(control.background.color))
        verify(Kit.near(control.contentItem.color, data.label()))
        compare(control.background.radius, 10)
        compare(control.background.border.width, 0)
        compare(control.opacity, 1)
        verify(Qt.colorEqual(control.quiet, ink(0.08)))
        verify(Qt.colorEqual(control.quietHover, ink(0.13)))
        if (data.press)
            mouseRelease(control, 20, 10)
    }

    function test_buttonFocusEdge_data() {
        return [{ tag: "quiet", accent: false, edge: "highlight" }, { tag: "accent", accent: true, edge: "highlightedText" }]
    }
    function test_buttonFocusEdge(data) {
        make("SettingsButton.qml", { text: "Save", accent: data.accent })
        mouseClick(control)
        compare(control.background.border.width, 0)
        other.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Backtab)
        verify(control.visualFocus)
        compare(control.background.border.width, 1)
        verify(Qt.colorEqual(control.background.border.color, palette[data.edge]))
    }

    function test_buttonFollowsTheTheme() {
        make("SettingsButton.qml", { text: "Save", accent: true })
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(control.background.color, palette.highlight))
        verify(Kit.near(control.contentItem.color, palette.highlightedText))
        control.accent = false
        verify(Qt.colorEqual(control.background.color, ink(0.08)))
    }

    // 44 x 24 without text; a text begins 54 px in; the track stays centred.
    function test_switchSizes() {
        make("SettingsSwitch.qml")
        compare(control.implicitWidth, 44)
        compare(control.implicitHeight, 24)
        const track = control.indicator
        compare(track.x, 0)
        compare(track.y, 0)
        compare(track.width, 44)
        compare(track.height, 24)
        compare(track.radius, 12)
        compare(control.contentItem.leftPadding, 44)
        control.text = "Build a queue"
        compare(control.contentItem.leftPadding, 54)
        verify(Math.abs(control.implicitWidth - (54 + widthOf(regular, "Build a queue"))) < 1)
        control.font.pointSize = 30
        verify(control.implicitHeight > 24)
        compare(track.height, 24)
        compare(track.y, (control.height - 24) / 2)
    }

    function test_switchTextToggles() {
        make("SettingsSwitch.qml", { text: "Build a queue" })
        mouseClick(control, control.width - 5, control.height / 2)
        verify(control.checked)
        compare(toggledSpy.count, 1)
    }

    // Off: the grey track, a lighter tint under the pointer and no shade while pressed; on:
    // the accent, darker while down.
    function test_switchTrack_data() {
        return [
            { tag: "off", fill: () => ink(0.22) },
            { tag: "off hovered", hover: true, fill: () => ink(0.30) },
            { tag: "off pressed", hover: true, press: true, fill: () => ink(0.30) },
            { tag: "on", checked: true, fill: () => palette.highlight },
            { tag: "on hovered", checked: true, hover: true, fill: () => palette.highlight },
            { tag: "on pressed", checked: true, hover: true, press: true, fill: () => Qt.darker(palette.highlight, 1.1) }
        ]
    }
    function test_switchTrack(data) {
        make("SettingsSwitch.qml", { checked: !!data.checked })
        if (data.hover)
            mouseMove(control, 10, 10)
        if (data.press)
            mousePress(control, 10, 10)
        verify(Qt.colorEqual(control.indicator.color, data.fill()), String(control.indicator.color))
        compare(control.indicator.border.width, 0)
        if (data.press)
            mouseRelease(holder, 500, 350)
    }

    function test_switchFocusEdge() {
        make("SettingsSwitch.qml")
        mouseClick(control)
        verify(control.activeFocus)
        compare(control.indicator.border.width, 0)
        other.forceActiveFocus(Qt.TabFocusReason)
        control.forceActiveFocus(Qt.TabFocusReason)
        compare(control.indicator.border.width, 2)
        verify(Qt.colorEqual(control.indicator.border.color, Kit.tint(palette.highlight, 0.6)))
    }

    // The knob slides between 3 and 23 over 120 ms, from a click and from code alike.
    function test_knobSlides() {
        make("SettingsSwitch.qml")
        const knob = findChild(control, "switchKnob")
        compare(knob.x, 3)
        compare(knob.width, 18)
        compare(knob.y, 3)
        verify(Qt.colorEqual(knob.color, "white"))
        verify(Qt.colorEqual(knob.border.color, Qt.rgba(0, 0, 0, 0.08)))
        mouseClick(control)
        verify(control.checked)
        PageHarness.advance(48)
        verify(knob.x > 3 && knob.x < 23, String(knob.x))
        PageHarness.advance(80)
        compare(knob.x, 23)
        control.checked = false
        PageHarness.advance(48)
        verify(knob.x > 3 && knob.x < 23, String(knob.x))
        PageHarness.advance(80)
        compare(knob.x, 3)
    }

    function test_switchStartingOnShowsNoSlide() {
        make("SettingsSwitch.qml", { checked: true })
        compare(findChild(control, "switchKnob").x, 23)
    }

    function test_switchDisabled() {
        make("SettingsSwitch.qml", { checked: true, text: "Build a queue" })
        // A copy: a colour read from a property follows the property.
        const fill = String(control.indicator.color)
        control.enabled = false
        compare(control.opacity, 0.45)
        verify(Kit.near(control.indicator.color, fill))
        compare(findChild(control, "switchKnob").x, 23)
    }
}
