import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit
import "qrc:/qt/qml/velorinox/dadozarev"

// The tooltip styler: the calm panel of the engine's one shared tooltip, its text in "Inter",
// its width cap and wrapping, theme switches, and a second styler. (A window of its own
// engine without a styler: tst_defaulttooltips.)
PageTestCase {
    id: test
    name: "CalmToolTips"
    visible: true
    width: 600
    height: 400

    CalmToolTips {
        id: styler
    }

    Item {
        id: tipped
        x: 20
        y: 20
        width: 100
        height: 30
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    Component {
        id: secondStyler
        CalmToolTips {}
    }

    function cleanupPage() {
        tipped.ToolTip.hide()
        PageHarness.setTheme("light")
    }

    function ink(alpha) {
        return Kit.ink(palette, alpha)
    }
    function panelColour() {
        return Qt.rgba(0.92 * palette.window.r + 0.08 * palette.windowText.r,
                       0.92 * palette.window.g + 0.08 * palette.windowText.g,
                       0.92 * palette.window.b + 0.08 * palette.windowText.b, 1)
    }
    function show(text) {
        tipped.ToolTip.show(text)
        const tip = ToolTip.toolTip
        tryVerify(() => tip.visible)
        waitForItemPolished(tip.contentItem)
        return tip
    }
    function verifyCalm(tip) {
        const panel = tip.background
        compare(panel.radius, 8)
        verify(Qt.colorEqual(panel.color, panelColour()), String(panel.color))
        compare(panel.border.width, 1)
        verify(Qt.colorEqual(panel.border.color, ink(0.14)))
        const text = tip.contentItem
        compare(text.font.family, "Inter")
        compare(text.font.pointSize, Qt.application.font.pointSize - 0.5)
        compare(text.wrapMode, Text.Wrap)
        compare(text.lineHeight, 1.1)
        verify(Kit.near(text.color, palette.windowText))
        compare(tip.leftPadding, 10)
        compare(tip.rightPadding, 10)
        compare(tip.topPadding, 6)
        compare(tip.bottomPadding, 6)
        // The pieces live in the popup's own item.
        compare(text.parent, panel.parent)
    }

    // A small panel: the word plus 10 on each side, its line plus 6 above and below.
    function test_oneWord() {
        const tip = show("Home")
        verifyCalm(tip)
        compare(tip.contentItem.text, "Home")
        compare(tip.width, tip.contentItem.implicitWidth + 20)
        verify(tip.width < 100)
        compare(tip.height, tip.contentItem.implicitHeight + 12)
        compare(tip.contentItem.lineCount, 1)
    }

    // A name with markup in it is shown as it stands, not drawn as markup.
    function test_markupIsShownAsText() {
        const plainWidth = show("Signed in as Ann").contentItem.implicitWidth
        const tip = show("Signed in as <b>Ann</b><br>Account")
        compare(tip.contentItem.lineCount, 1)
        verify(tip.contentItem.implicitWidth > plainWidth + 30)
    }

    // A long text: a 420 px panel, wrapped within the 400 inside the paddings.
    function test_widthCap() {
        let text = "Your sensors are green while data is coming in"
        for (let words = 0; words < 40 && show(text).contentItem.implicitWidth < 600; ++words)
            text += " and more words"
        const tip = ToolTip.toolTip
        verify(tip.contentItem.implicitWidth >= 600)
        compare(tip.width, 420)
        compare(tip.contentItem.width, 400)
        verify(tip.contentItem.lineCount > 1)
        compare(tip.height, tip.contentItem.implicitHeight + 12)
        // A shorter text takes the panel back to its own width.
        show("Short")
        verify(tip.width < 100)
    }

    // Delay and timeout stay each item's own.
    function test_itemsKeepTheirSettings() {
        tipped.ToolTip.delay = 700
        tipped.ToolTip.timeout = 4000
        tipped.ToolTip.text = "Settings of the item"
        tipped.ToolTip.visible = true
        const tip = ToolTip.toolTip
        compare(tip.delay, 700)
        compare(tip.timeout, 4000)
        compare(tip.text, "Settings of the item")
        tipped.ToolTip.visible = false
        tipped.ToolTip.delay = 0
        tipped.ToolTip.timeout = -1
    }

    function test_followsTheTheme() {
        const tip = show("Home")
        // A copy: a colour read from a property follows the property.
        const light = String(tip.background.color)
        PageHarness.setTheme("dark_slate")
        verify(!Qt.colorEqual(tip.background.color, light))
        verifyCalm(tip)
    }

    // Also when it restyles the tooltip while that holds a long text.
    function test_secondStylerLooksTheSame() {
        const width = show("Home").width
        show("Your sensors are green while data is coming in; click the lights to open the sensors pane of the settings.")
        // It stays for the window's life, as a styler does.
        verify(secondStyler.createObject(test))
        verifyCalm(ToolTip.toolTip)
        const tip = show("Home")
        verifyCalm(tip)
        compare(tip.width, width)
    }

    // A styler that goes leaves the tooltip to the next one.
    function test_stylerThatGoes() {
        secondStyler.createObject(test).destroy()
        wait(0)
        verify(secondStyler.createObject(test))
        const tip = show("Home")
        verifyCalm(tip)
        compare(tip.contentItem.text, "Home")
        show("Settings")
        compare(tip.contentItem.text, "Settings")
    }
}
