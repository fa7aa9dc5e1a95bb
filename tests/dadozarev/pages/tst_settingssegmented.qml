import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The segmented choice: equal segments, the fit rule in the program's "Inter", the accent
// pill, clicks and keys, and the dropdown it turns into.
PageTestCase {
    id: test
    name: "SettingsSegmented"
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

    // The bold font that labels are measured in.
    TextMetrics {
        id: bold
        font.family: "Inter"
        font.pointSize: holder.font.pointSize
        font.weight: Font.DemiBold
    }

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    property var control: null

    function make(properties) {
        control = PageHarness.createPage(PageHarness.document("SettingsSegmented.qml"), holder,
                                         Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(control)
        activatedSpy.target = control
        activatedSpy.clear()
        return control
    }

    function cleanupPage() {
        if (control)
            control.destroy()
        control = null
        mouseMove(holder, 595, 395)
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }
    function segment(index) {
        return findChild(control, "segment" + index)
    }
    function dropdown() {
        return findChild(control, "segmentDropdown")
    }
    function boldWidth(text) {
        bold.text = text
        return bold.advanceWidth
    }

    function test_twoSegments() {
        make({ options: ["Metric", "Imperial"], currentIndex: 0 })
        verify(control.fits)
        compare(control.implicitWidth, 300)
        compare(control.implicitHeight, 36)
        compare(control.width, 300)
        compare(control.segmentWidth, 147)
        const chosen = segment(0)
        const other = segment(1)
        compare(chosen.width, 147)
        compare(chosen.height, 30)
        const origin = chosen.mapToItem(control, 0, 0)
        compare(origin.x, 3)
        compare(origin.y, 3)
        compare(other.mapToItem(control, 0, 0).x, 150)
        verify(!dropdown().visible)
        const track = findChild(control, "segmentTrack")
        compare(track.radius, 10)
        verify(Qt.colorEqual(track.color, ink(0.08)))
        verify(chosen.chosen)
        verify(Qt.colorEqual(chosen.background.color, palette.highlight))
        compare(chosen.background.radius, 8)
        verify(Kit.near(chosen.contentItem.color, palette.highlightedText))
        compare(chosen.contentItem.font.weight, Font.DemiBold)
        compare(chosen.contentItem.font.family, "Inter")
        verify(Qt.colorEqual(other.background.color, "transparent"))
        verify(Kit.near(other.contentItem.color, ink(0.62)))
        compare(other.contentItem.font.weight, Font.Normal)
        compare(other.contentItem.text, "Imperial")
        // Screen readers hear radio buttons.
        compare(chosen.Accessible.role, Accessible.RadioButton)
        compare(chosen.Accessible.name, "Metric")
        verify(chosen.Accessible.checked)
        verify(!other.Accessible.checked)
    }

    // A label fits while its bold width + 20 is at most its segment's width.
    function test_fitRule_data() {
        return [
            { tag: "two entries", options: ["Fill the screen", "Fit"], count: 2 },
            { tag: "three entries", options: ["Low", "Medium", "Highest quality"], count: 3 }
        ]
    }
    function test_fitRule(data) {
        let widest = 0
        for (const option of data.options)
            widest = Math.max(widest, boldWidth(option))
        const room = Math.ceil(data.count * (widest + 20) + 6)
        make({ options: data.options, controlWidth: room })
        verify(control.fits)
        verify(segment(data.count - 1))
        verify(!dropdown().visible)
        control.controlWidth = room - 1
        verify(!control.fits)
        verify(!segment(0))
        verify(dropdown().visible)
        compare(dropdown().count, data.count)
        compare(control.implicitWidth, room - 1)
    }

    function test_longTranslationTurnsIntoDropdown() {
        make({ options: ["FIT", "TCX"], currentIndex: 1 })
        verify(control.fits)
        control.options = ["FIT", "Trainingszentrumsaustauschformat"]
        verify(boldWidth("Trainingszentrumsaustauschformat") + 20 > 147)
        verify(!control.fits)
        const box = dropdown()
        verify(box.visible)
        compare(box.currentIndex, 1)
        compare(box.displayText, "Trainingszentrumsaustauschformat")
    }

    function test_fewOptionsShowTheDropdown_data() {
        return [{ tag: "one", options: ["Only"], count: 1 }, { tag: "none", options: [], count: 0 }, { tag: "unset", options: undefined, count: 0 }]
    }
    function test_fewOptionsShowTheDropdown(data) {
        make(data.options === undefined ? { options: undefined } : { options: data.options })
        compare(control.count, data.count)
        verify(!control.fits)
        verify(dropdown().visible)
        compare(dropdown().count, data.count)
    }

    function test_fourEntries() {
        make({ options: ["A", "B", "C", "D"] })
        compare(control.segmentWidth, 73.5)
        verify(control.fits)
        compare(segment(3).width, 73.5)
    }

    // Only a segment that is not chosen asks; the pill stays until the owner's value comes.
    function test_clicks() {
        make({ options: ["Metric", "Imperial"], currentIndex: 0 })
        mouseClick(segment(0))
        compare(activatedSpy.count, 0)
        mouseClick(segment(1))
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 1)
        compare(control.currentIndex, 0)
        verify(segment(0).chosen)
        verify(!segment(1).chosen)
        control.currentIndex = 1
        verify(segment(1).chosen)
        verify(Qt.colorEqual(segment(1).background.color, palette.highlight))
    }

    // The dropdown passes on every pick, the current one included, and follows the owner.
    function test_dropdownPassesEveryPick() {
        make({ options: ["FIT", "Trainingszentrumsaustauschformat"], currentIndex: 0 })
        const box = dropdown()
        box.popup.open()
        tryVerify(() => box.popup.opened)
        const list = box.popup.contentItem
        waitForItemPolished(list)
        mouseClick(list.itemAtIndex(0), 40, 10)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 0)
        box.popup.open()
        tryVerify(() => box.popup.opened)
        waitForItemPolished(list)
        mouseClick(list.itemAtIndex(1), 40, 10)
        compare(activatedSpy.count, 2)
        compare(activatedSpy.signalArguments[1][0], 1)
        control.currentIndex = 1
        compare(box.currentIndex, 1)
        control.currentIndex = 0
        compare(box.currentIndex, 0)
    }

    function test_hoverTint() {
        make({ options: ["Metric", "Imperial"], currentIndex: 0 })
        mouseMove(segment(1), 20, 10)
        verify(Qt.colorEqual(segment(1).background.color, ink(0.06)))
        mouseMove(segment(0), 20, 10)
        verify(Qt.colorEqual(segment(0).background.color, palette.highlight))
        verify(Qt.colorEqual(segment(1).background.color, "transparent"))
    }

    // Deeper on a light window than on a dark one.
    function test_trackByLightness_data() {
        return [{ tag: "light", theme: "light", dark: false, alpha: 0.08 }, { tag: "dark", theme: "dark_slate", dark: true, alpha: 0.06 }]
    }
    function test_trackByLightness(data) {
        PageHarness.setTheme(data.theme)
        make({ options: ["Metric", "Imperial"] })
        compare(palette.window.hslLightness < 0.5, data.dark)
        compare(control.dark, data.dark)
        verify(Qt.colorEqual(findChild(control, "segmentTrack").color, ink(data.alpha)))
        verify(Qt.colorEqual(segment(0).background.color, palette.highlight))
    }

    // A 2 px edge for keyboard focus: on the pill in its contrast colour.
    function test_focusEdge() {
        make({ options: ["Metric", "Imperial"], currentIndex: 0 })
        mouseClick(segment(1))
        compare(segment(1).background.border.width, 0)
        segment(0).forceActiveFocus(Qt.TabFocusReason)
        verify(segment(0).visualFocus)
        compare(segment(0).background.border.width, 2)
        verify(Qt.colorEqual(segment(0).background.border.color, palette.highlightedText))
        keyClick(Qt.Key_Tab)
        verify(segment(1).visualFocus)
        compare(segment(1).background.border.width, 2)
        verify(Qt.colorEqual(segment(1).background.border.color, palette.highlight))
        // Pressed from the keyboard, it counts as a click.
        keyClick(Qt.Key_Space)
        compare(activatedSpy.count, 2)
        compare(activatedSpy.signalArguments[1][0], 1)
    }

    function test_disabled_data() {
        return [{ tag: "segments", options: ["Metric", "Imperial"], inner: 1 },
                { tag: "dropdown", options: ["Only"], inner: 0.45 }]
    }
    function test_disabled(data) {
        make({ options: data.options, enabled: false })
        compare(control.opacity, 0.45)
        compare(dropdown().opacity, data.inner === 1 ? 0.45 : 0.45)
        if (data.inner === 1)
            verify(Qt.colorEqual(segment(0).background.color, palette.highlight))
        else
            verify(dropdown().visible)
    }

    function test_noChoice() {
        make({ options: ["Metric", "Imperial"], currentIndex: -1 })
        for (let i = 0; i < 2; ++i) {
            verify(!segment(i).chosen)
            verify(Qt.colorEqual(segment(i).background.color, "transparent"))
            compare(segment(i).contentItem.font.weight, Font.Normal)
            verify(Kit.near(segment(i).contentItem.color, ink(0.62)))
        }
    }
}
