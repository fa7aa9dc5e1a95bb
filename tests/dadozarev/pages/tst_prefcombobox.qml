import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The calm dropdown: its box, its chevron and text, its list and rows, over plain and object
// models.
PageTestCase {
    id: test
    name: "PrefComboBox"
    visible: true
    width: 600
    height: 500

    Item {
        id: holder
        width: 600
        height: 500
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    property var box: null
    readonly property var themes: [{ tag: "plain strings", model: ["Light", "Dark", "System"] },
                                   { tag: "objects with a text role", textRole: "name", valueRole: "id",
                                     model: [{ id: "l", name: "Light" }, { id: "d", name: "Dark" }, { id: "s", name: "System" }] }]

    function make(properties) {
        // The offscreen platform turns hover off by default; the desktop has it on.
        box = PageHarness.createPage(PageHarness.document("PrefComboBox.qml"), holder,
                                     Object.assign({ x: 20, y: 20, width: 300, hoverEnabled: true,
                                                     model: ["Light", "Dark", "System"] }, properties || {}))
        verify(box)
        activatedSpy.target = box
        activatedSpy.clear()
        return box
    }

    function cleanupPage() {
        if (box) {
            box.popup.close()
            box.destroy()
        }
        box = null
        mouseMove(holder, 595, 495)
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }
    function accent(alpha) {
        return Kit.tint(palette.highlight, alpha)
    }
    function open() {
        box.popup.open()
        tryVerify(() => box.popup.opened)
        const list = box.popup.contentItem
        waitForItemPolished(list)
        return list
    }
    function row(index) {
        return box.popup.contentItem.itemAtIndex(index)
    }

    function test_boxFillByState_data() {
        return [
            { tag: "at rest", alpha: 0.08 },
            { tag: "hovered", hover: true, alpha: 0.11 },
            { tag: "pressed", press: true, alpha: 0.14 },
            { tag: "open", open: true, alpha: 0.14 },
            { tag: "hovered while open", open: true, hover: true, alpha: 0.14 }
        ]
    }
    function test_boxFillByState(data) {
        make()
        if (data.hover)
            mouseMove(box, 20, 10)
        if (data.open)
            open()
        if (data.press)
            mousePress(box, 20, 10)
        const background = box.background
        verify(Qt.colorEqual(background.color, ink(data.alpha)), String(background.color))
        compare(background.radius, 10)
        compare(background.border.width, 0)
        if (data.press)
            mouseRelease(box, 20, 10)
    }

    function test_geometry() {
        make()
        compare(box.implicitHeight, 36)
        compare(box.leftPadding, 12)
        compare(box.rightPadding, 34)
        const chevron = box.indicator
        compare(chevron.width, 10)
        compare(chevron.height, 6)
        compare(chevron.x, 300 - 10 - 14)
        compare(chevron.y, 15)
        verify(!chevron.up)
        verify(Qt.colorEqual(chevron.color, ink(0.55)))
        verify(Kit.near(box.contentItem.color, palette.windowText))
    }

    // Dimmed as a whole, with the colours of the enabled control.
    function test_disabled() {
        make()
        // A copy: a colour read from a property follows the property.
        const fill = String(box.background.color)
        box.enabled = false
        compare(box.opacity, 0.45)
        verify(Kit.near(box.background.color, fill))
        verify(Kit.near(box.contentItem.color, palette.windowText))
        box.enabled = true
        compare(box.opacity, 1)
    }

    // An edge for focus from the keyboard only.
    function test_focusEdge() {
        make()
        const other = PageHarness.createPage(PageHarness.document("PrefComboBox.qml"), holder, { y: 100, width: 300 })
        other.forceActiveFocus(Qt.MouseFocusReason)
        mouseClick(box, 20, 10)
        verify(box.activeFocus)
        compare(box.background.border.width, 0)
        box.popup.close()
        other.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(box.visualFocus)
        compare(box.background.border.width, 1)
        verify(Qt.colorEqual(box.background.border.color, palette.highlight))
        other.destroy()
    }

    // A chosen text wider than the box ends in an ellipsis before the chevron.
    function test_elidedText() {
        make({ width: 150, model: ["A very long name of a metrics layout"] })
        waitForItemPolished(box.contentItem)
        verify(box.contentItem.truncated)
        compare(box.contentItem.lineCount, 1)
        compare(box.indicator.x, 150 - 10 - 14)
        verify(box.contentItem.x + box.contentItem.width <= box.indicator.x - 10 + 0.5)
    }

    // At least 200 wide, growing to the right; 4 px below the box; rows of 34 with 1 between
    // them and 6 of padding.
    function test_listSize_data() {
        return [{ tag: "150 wide box", width: 150, listWidth: 200 }, { tag: "300 wide box", width: 300, listWidth: 300 }]
    }
    function test_listSize(data) {
        make({ width: data.width })
        const list = open()
        const popup = box.popup
        compare(popup.width, data.listWidth)
        compare(popup.x, 0)
        compare(popup.y, box.height + 4)
        compare(popup.height, 3 * 34 + 2 + 12)
        compare(popup.padding, 6)
        compare(list.width, data.listWidth - 12)
        compare(row(0).width, list.width)
        compare(row(0).height, 34)
        compare(row(1).y - row(0).y, 35)
        compare(popup.background.radius, 14)
        compare(popup.background.border.width, 1)
        verify(Qt.colorEqual(popup.background.border.color, ink(0.10)))
    }

    // A list taller than the window less its margins is cut and scrolls, and the keyboard's
    // highlight stays in view.
    function test_longListScrolls() {
        const names = []
        for (let i = 0; i < 40; ++i)
            names.push("Channel group " + (i + 1))
        make({ model: names, currentIndex: 0 })
        box.forceActiveFocus(Qt.TabFocusReason)
        const list = open()
        const window = box.Window
        compare(box.popup.height, window.height - 12)
        const bar = list.ScrollBar.vertical
        verify(bar.visible)
        verify(bar.size < 1)
        for (let i = 0; i < 30; ++i)
            keyClick(Qt.Key_Down)
        compare(box.highlightedIndex, 30)
        // The list jumps on the next frame, with no glide.
        PageHarness.advance(16)
        waitForItemPolished(list)
        const highlighted = row(30)
        verify(highlighted)
        verify(highlighted.y >= list.contentY)
        verify(highlighted.y + highlighted.height <= list.contentY + list.height)
        verify(highlighted.highlighted)
        keyClick(Qt.Key_Return)
        compare(box.currentIndex, 30)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 30)
    }

    // The current row: the tick at x 10, DemiBold, the accent tint; a hovered other row the
    // ink tint; the rest clear. Over both kinds of model the rows show the base's texts.
    function test_rows_data() {
        return themes
    }
    function test_rows(data) {
        make({ model: data.model, textRole: data.textRole || "", valueRole: data.valueRole || "", currentIndex: 1 })
        compare(box.displayText, "Dark")
        open()
        compare([row(0).text, row(1).text, row(2).text], ["Light", "Dark", "System"])
        const current = row(1)
        const tick = current.indicator
        verify(tick.visible)
        compare(tick.text, "✓")
        compare(tick.x, 10)
        compare(tick.y, (current.height - tick.height) / 2)
        verify(Kit.near(tick.color, palette.highlight))
        compare(tick.font.weight, Font.DemiBold)
        compare(current.font.weight, Font.DemiBold)
        compare(current.leftPadding, 32)
        verify(Qt.colorEqual(current.background.color, accent(0.16)))
        compare(current.background.radius, 8)
        compare(row(0).font.weight, Font.Normal)
        verify(!row(0).indicator.visible)
        verify(Qt.colorEqual(row(0).background.color, "transparent"))
        mouseMove(row(2), 40, 10)
        verify(row(2).highlighted)
        verify(Qt.colorEqual(row(2).background.color, ink(0.07)))
        verify(Qt.colorEqual(row(0).background.color, "transparent"))
        // The current row keeps its tint while highlighted.
        mouseMove(current, 40, 10)
        verify(Qt.colorEqual(current.background.color, accent(0.16)))
        mouseClick(row(2), 40, 10)
        compare(box.currentIndex, 2)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 2)
        verify(!box.popup.visible)
        if (data.valueRole)
            compare(box.currentValue, "s")
    }

    function test_noSelection() {
        make({ textRole: "name", valueRole: "id", model: themes[1].model })
        box.currentIndex = box.indexOfValue("missing")
        compare(box.currentIndex, -1)
        compare(box.contentItem.text, "")
        open()
        for (let i = 0; i < 3; ++i) {
            verify(!row(i).indicator.visible)
            compare(row(i).font.weight, Font.Normal)
        }
    }

    // What the caller shows in the box; the rows keep their own texts.
    function test_callersDisplayText() {
        make({ model: [], displayText: "No sensors found" })
        compare(box.contentItem.text, "No sensors found")
        box.model = ["Power meter"]
        compare(box.contentItem.text, "No sensors found")
        open()
        compare(row(0).text, "Power meter")
    }

    function test_followsTheTheme() {
        make({ currentIndex: 0 })
        open()
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(box.background.color, ink(0.14)))
        verify(Qt.colorEqual(box.indicator.color, ink(0.55)))
        verify(Kit.near(box.contentItem.color, palette.windowText))
        verify(Qt.colorEqual(row(0).background.color, accent(0.16)))
        verify(Kit.near(row(0).contentItem.color, palette.windowText))
        const panel = box.popup.background
        verify(Qt.colorEqual(panel.color, Qt.rgba(0.94 * palette.window.r + 0.06 * palette.windowText.r,
                                                  0.94 * palette.window.g + 0.06 * palette.windowText.g,
                                                  0.94 * palette.window.b + 0.06 * palette.windowText.b, 1)))
        verify(Qt.colorEqual(panel.border.color, ink(0.10)))
    }
}
