import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "dialogsupport.js" as Dialogs
import "../pages/kitsupport.js" as Kit

// The dialog card, on the Bluetooth diagnostic with its values: the card rule in the shell's
// overlay and in a window of its own, the palette, tokens and font it hands down, the model
// with its stand-in, the body that scrolls under a footer that stays, and Esc.
PageTestCase {
    id: test
    name: "DialogCard"
    visible: true
    width: 760
    height: 860

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 700
        height: 820
    }

    Item {
        id: elsewhere
        objectName: "notTheOverlay"
        width: 700
        height: 820
    }

    Component {
        id: ownWindow
        Window {
            width: 620
            height: 720
            visible: true
        }
    }

    // A dialog with a layout of its own, as the first-run wizard has.
    Component {
        id: ownLayout
        DialogCard {
            implicitWidth: 720
            implicitHeight: 700
            paneContent: [
                Rectangle {
                    objectName: "ownLayout"
                    anchors.fill: parent
                    color: "transparent"
                }
            ]
        }
    }

    Component {
        id: bareDialog
        // Made in the test's own context, where no backend is defined at all.
        BleScanDialog {}
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var window: null

    // The dialog sized as the host sizes a card: its implicit size, at most the overlay's
    // less 48, centred.
    function makeCard(parentItem, contextValues) {
        const host = parentItem || overlay
        page = PageHarness.createPage(PageHarness.document("BleScanDialog.qml"), host, {}, contextValues || {})
        verify(page)
        page.width = Math.min(page.implicitWidth, Math.max(200, host.width - 48))
        page.height = Math.min(page.implicitHeight, Math.max(200, host.height - 48))
        page.x = (host.width - page.width) / 2
        page.y = (host.height - page.height) / 2
        laidOut()
        return page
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
        if (window)
            window.destroy()
        window = null
        overlay.width = 700
        overlay.height = 820
        PageHarness.setTheme("light")
    }

    function verifySquare() {
        verify(!page.asCard)
        compare(page.radius, 0)
        compare(page.border.width, 0)
        const pane = item("cardPane")
        compare(pane.x, 0)
        compare(pane.y, 0)
        compare(pane.width, page.width)
        compare(pane.height, page.height)
    }

    function test_ownWindowIsSquareAndBorderless() {
        window = ownWindow.createObject(test)
        verify(window)
        page = PageHarness.createPage(PageHarness.document("BleScanDialog.qml"), window.contentItem)
        verify(page)
        page.width = window.width
        page.height = window.height
        laidOut()
        verifySquare()
        // The window's root takes the focus, so Esc reaches it there too.
        tryVerify(() => page.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(page.m.record(), ["cancelDialog()"])
    }

    // A page at least as wide as the overlay less one pixel fills it and is drawn square; one
    // more pixel of room makes it a card.
    function test_cardRuleAtTheOverlaysWidth_data() {
        return [
            { tag: "as wide as the overlay", width: 700, card: false },
            { tag: "1 px narrower", width: 699, card: false },
            { tag: "2 px narrower", width: 698, card: true },
            { tag: "the host's card", width: 620, card: true },
            { tag: "under another item", width: 620, card: false, elsewhere: true }
        ]
    }
    function test_cardRuleAtTheOverlaysWidth(data) {
        makeCard(data.elsewhere ? elsewhere : overlay)
        page.width = data.width
        laidOut()
        if (!data.card) {
            verifySquare()
            return
        }
        verify(page.asCard)
        compare(page.radius, 22)
        compare(page.border.width, 1)
        verify(Kit.near(page.border.color, Kit.ink(palette, 0.09)))
        const pane = item("cardPane")
        compare(pane.x, 1)
        compare(pane.y, 1)
        compare(pane.width, data.width - 2)
        // The body stands 22 in from the hairline and wraps at the visible width.
        const scroller = item("cardScroller")
        compare(scroller.width, data.width - 46)
        compare(item("cardBody").width, scroller.availableWidth)
        compare(scroller.contentWidth, scroller.availableWidth)
        // The footer's bottom edge 23 above the card's.
        const footer = item("cardFooter")
        compare(Dialogs.topIn(footer, page) + footer.height, page.height - 23)
    }

    // The overlay grows and shrinks under an open card: the rule follows the width.
    function test_cardRuleFollowsTheOverlay() {
        makeCard()
        verify(page.asCard)
        overlay.width = 621
        verify(!page.asCard)
        overlay.width = 622
        verify(page.asCard)
        page.parent = elsewhere
        verify(!page.asCard)
    }

    // In the lowest shell window (an overlay 700 high) the card is 652 high: the body scrolls
    // under a footer that stays in view.
    function test_lowOverlayScrollsTheBodyAndKeepsTheFooter() {
        overlay.height = 700
        makeCard()
        compare(page.height, 652)
        const scroller = item("cardScroller")
        const close = item("closeButton")
        verify(scroller.contentHeight > scroller.height, scroller.contentHeight + " in " + scroller.height)
        verify(scroller.ScrollBar.vertical.size < 1)
        compare(scroller.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        const closeTop = Dialogs.topIn(close, page)
        verify(closeTop + close.height <= page.height - 23)
        const flickable = scroller.contentItem
        flickable.contentY = flickable.contentHeight - flickable.height
        verify(flickable.contentY > 0)
        compare(Dialogs.topIn(close, page), closeTop)
        verify(close.visible)
    }

    // The seventeen roles less the three this Qt's system palette lacks; the link colour from
    // the theme.
    function test_mirrorsTheActivePalette() {
        makeCard()
        const roles = ["window", "windowText", "base", "alternateBase", "text", "button", "buttonText", "light",
                       "midlight", "mid", "dark", "shadow", "highlight", "highlightedText"]
        for (const role of roles)
            verify(Qt.colorEqual(page.palette[role], palette[role]), role)
        verify(Qt.colorEqual(page.palette.link, ThemeColors.link))
        verify(Qt.colorEqual(page.color, palette.window))
        compare(item("cardPane").font.family, "Inter")
        compare(item("titleLabel").font.family, "Inter")
        verify(Kit.near(page.surface, Kit.ink(palette, 0.045)))
        verify(Kit.near(page.mutedText, Kit.ink(palette, 0.65)))
    }

    function test_themeChangeRecoloursTheOpenDialog() {
        makeCard()
        const label = item("titleLabel")
        const lightWindow = String(page.color)
        const lightText = String(label.color)
        PageHarness.setTheme("dark_slate")
        verify(String(page.color) !== lightWindow)
        verify(String(label.color) !== lightText)
        verify(Qt.colorEqual(page.color, palette.window))
        verify(Kit.near(label.color, palette.windowText))
        verify(Kit.near(page.border.color, Kit.ink(palette, 0.09)))
        verify(Kit.near(item("deviceBox").color, Kit.ink(palette, 0.045)))
        verify(Kit.near(item("statusLabel").color, Kit.ink(palette, 0.65)))
        verify(Qt.colorEqual(page.palette.highlight, palette.highlight))
        verify(Qt.colorEqual(page.palette.link, ThemeColors.link))
        // A control of the kit inside follows too.
        verify(Kit.near(item("scanButton").background.color, palette.highlight))
    }

    // Null counts as missing: the idle stand-in, whose actions do nothing.
    function test_missingBackendUsesTheStandIn_data() {
        return [{ tag: "defined but null", context: { bleScan: null } }, { tag: "not defined" }]
    }
    function test_missingBackendUsesTheStandIn(data) {
        if (data.context) {
            makeCard(overlay, data.context)
        } else {
            page = bareDialog.createObject(overlay, { width: 620, height: 720 })
            verify(page)
            laidOut()
        }
        verify(page.m !== null)
        compare(page.m.statusText, "Idle.")
        compare(item("statusLabel").text, "Idle.")
        compare(item("modeCombo").count, 5)
        compare(item("modeCombo").currentText, "Fitness Sensors")
        verify(item("scanButton").accent)
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        mouseClick(item("closeButton"))
        mouseClick(item("scanButton"))
        // The stand-in takes the rider's choices and nothing else happens.
        mouseClick(item("showAllSwitch"))
        verify(page.m.showAll)
        verify(page.visible)
    }

    // Content of its own takes the whole pane, inside the hairline, in the frame's font.
    function test_ownLayoutTakesThePane() {
        page = ownLayout.createObject(overlay, { width: 720, height: 700 })
        verify(page)
        page.width = 698
        const own = item("ownLayout")
        const pane = item("cardPane")
        verify(page.asCard)
        compare(own.width, pane.width)
        compare(own.height, pane.height)
        compare(own.mapToItem(page, 0, 0).x, 1)
        compare(pane.font.family, "Inter")
        compare(page.m, null)
    }

    // An open list takes Esc for itself; the next one reaches the dialog.
    function test_escapeClosesAnOpenDropdownFirst() {
        makeCard()
        const combo = item("modeCombo")
        mouseClick(combo)
        tryVerify(() => combo.popup.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !combo.popup.visible)
        compare(page.m.record(), [])
        keyClick(Qt.Key_Escape)
        compare(page.m.record(), ["cancelDialog()"])
        mouseClick(item("closeButton"))
        compare(page.m.record(), ["cancelDialog()", "cancelDialog()"])
    }
}
