import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "endrun.js" as EndRun

// The program's message box: where its parts stand with and without an icon, in a window
// and as a card over the shell, how a row of long captions widens it, the default button's
// focus and accent, Return, Esc and links, and plain against rich text.
PageTestCase {
    id: test
    name: "MessageDialog"
    visible: true
    width: 1200
    height: 700

    Item {
        id: holder
        width: 1200
        height: 700
    }
    // Where the shell mounts its cards.
    Item {
        id: overlay
        objectName: "overlayContent"
        width: 1200
        height: 700
    }

    Component {
        id: fakeBox
        FakeMessageBox {}
    }
    Component {
        id: ownWindow
        Window {
            width: 500
            height: 300
            visible: true
        }
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var box: null

    function ok(isDefault) {
        return {text: "OK", value: 0x400, isDefault: isDefault === undefined ? true : isDefault}
    }

    // A box made as its host makes it: the model in place before the page.
    function make(properties, inShell, parentItem) {
        box = fakeBox.createObject(test, Object.assign({iconType: 1, title: "Sensors", text: "Text",
                                                       buttons: [ok()]}, properties || {}))
        page = PageHarness.createPage(PageHarness.document("MessageDialog.qml"),
                                      parentItem || (inShell ? overlay : holder), {}, {msgbox: box})
        verify(page)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        if (box)
            box.destroy()
        page = null
        box = null
        PageHarness.clearLinks()
        PageHarness.setTheme("light")
    }

    function test_readsItsModelFromTheContext() {
        const made = PageHarness.createPage(PageHarness.document("MessageDialog.qml"), holder)
        const context = PageHarness.contextValue(made, "msgbox")
        verify(context)
        compare(made.m, context)
        context.text = "From the host"
        compare(findChild(made, "text").text, "From the host")
        made.destroy()
    }

    function test_textColumnBesideTheIcon_data() {
        return [
            {tag: "no icon", iconType: 0, x: 24, width: 412, glyph: "", disc: false},
            {tag: "information", iconType: 1, x: 80, width: 356, glyph: "i", size: 16, colour: () => pal.highlight},
            {tag: "warning", iconType: 2, x: 80, width: 356, glyph: "!", size: 16, colour: () => "#E0A33B"},
            {tag: "critical", iconType: 3, x: 80, width: 356, glyph: "\u00d7", size: 20, colour: () => "#D64541"},
            {tag: "question", iconType: 4, x: 80, width: 356, glyph: "?", size: 16, colour: () => pal.highlight},
            {tag: "unknown: information's look", iconType: 9, x: 80, width: 356, glyph: "i", size: 16,
             colour: () => pal.highlight}
        ]
    }
    function test_textColumnBesideTheIcon(data) {
        make({iconType: data.iconType})
        const column = part("textColumn")
        compare(column.x, data.x)
        compare(column.y, 24)
        compare(column.width, data.width)
        compare(part("text").width, data.width)
        compare(page.implicitWidth, 460)
        const disc = part("iconDisc")
        compare(disc.visible, data.disc !== false)
        if (data.disc === false)
            return
        compare(Qt.point(disc.x, disc.y), Qt.point(24, 24))
        compare(disc.width, 40)
        compare(disc.radius, 20)
        const glyph = part("iconGlyph")
        compare(glyph.text, data.glyph)
        compare(glyph.font.pointSize, data.size)
        verify(glyph.font.bold)
        verify(EndRun.sameColour(glyph.color, data.colour()))
        const severity = data.colour()
        verify(EndRun.sameColour(disc.color, Qt.rgba(Qt.color(severity).r, Qt.color(severity).g, Qt.color(severity).b, 0.16)))
    }

    // The window host reads the size once, right after the page is made.
    function test_sizeIsFinalWhenMade_data() {
        return [
            {tag: "OK alone", buttons: [{text: "OK", value: 1, isDefault: true}], wide: false},
            {tag: "the queue's four choices",
             buttons: [{text: "Save and continue", value: 0, isDefault: true}, {text: "Save and end queue", value: 1},
                       {text: "Discard and end queue", value: 2}, {text: "Cancel", value: 3}], wide: true}
        ]
    }
    function test_sizeIsFinalWhenMade(data) {
        box = fakeBox.createObject(test, {iconType: 2, text: "Stop the queue?", buttons: data.buttons})
        page = PageHarness.createPage(PageHarness.document("MessageDialog.qml"), null, {}, {msgbox: box})
        const width = page.implicitWidth
        const height = page.implicitHeight
        const row = part("buttonRow")
        if (data.wide) {
            verify(width > 460, width)
            compare(width, row.width + 48)
        } else {
            compare(width, 460)
            compare(part("button0").width, 96)
        }
        // 24 below the 40 px disc, which is higher than one line of text, and 24 below the buttons.
        compare(row.y, 24 + 40 + 24)
        compare(height, row.y + 38 + 24)
        page.parent = holder
        waitForRendering(page)
        compare(page.implicitWidth, width)
        compare(page.implicitHeight, height)
        // Right-aligned, 8 apart, 24 from the right edge; the text keeps its column.
        compare(row.x + row.width, page.width - 24)
        for (let i = 1; i < data.buttons.length; ++i)
            compare(part("button" + i).x, part("button" + (i - 1)).x + part("button" + (i - 1)).width + 8)
        compare(part("textColumn").width, 356)
        for (let i = 0; i < data.buttons.length; ++i)
            compare(part("button" + i).height, 38)
        // At its own size everything of it shows, nothing over another.
        page.width = width
        page.height = height
        waitForRendering(page)
        compare(PageHarness.fitBreaches(page), [])
    }

    function test_buttonsStartBelowTheTallerOfDiscAndText() {
        const longText = "A long explanation that runs over several lines of the text column, so that the column "
                   + "stands taller than the disc beside it and the buttons move down below the text."
        make({text: longText, informativeText: "And a secondary line under it."})
        const column = part("textColumn")
        verify(column.height > 40, column.height)
        compare(part("informativeText").y, part("text").height + 8)
        compare(part("buttonRow").y, 24 + column.height + 24)
    }

    function test_emptyInformativeTextTakesNoRoom() {
        make({informativeText: ""})
        verify(!part("informativeText").visible)
        compare(part("textColumn").height, part("text").height)
    }

    function test_headingOnlyInTheShell_data() {
        return [
            {tag: "in a window", shell: false, title: "Sensors", heading: false},
            {tag: "in the shell", shell: true, title: "Sensors", heading: true},
            {tag: "in the shell without a title", shell: true, title: "", heading: false}
        ]
    }
    function test_headingOnlyInTheShell(data) {
        make({title: data.title}, data.shell)
        const heading = part("heading")
        compare(page.inShell, data.shell)
        compare(heading.visible, data.heading)
        const offset = data.heading ? Math.floor(heading.height + 14) : 0
        compare(page.topOffset, offset)
        compare(part("iconDisc").y, 24 + offset)
        compare(part("textColumn").y, 24 + offset)
        if (data.heading) {
            compare(heading.text, data.title)
            compare(Qt.point(heading.x, heading.y), Qt.point(24, 24))
            compare(heading.width, page.implicitWidth - 48)
            compare(heading.font.weight, Font.DemiBold)
        }
        // The card's rounded frame; the window's own frame is square.
        compare(page.radius, data.shell ? 22 : 0)
        compare(page.border.width, data.shell ? 1 : 0)
    }

    function test_defaultButtonHoldsFocusAndAccent() {
        make({buttons: [{text: "Yes", value: 0x4000}, {text: "No", value: 0x10000, isDefault: true}]})
        const yes = part("button0")
        const no = part("button1")
        tryVerify(() => no.activeFocus)
        verify(no.accent)
        verify(!yes.accent)
        compare(page.defaultButton, no)
        // The shell focuses the root once the card is up: the default button takes it back.
        page.forceActiveFocus()
        tryVerify(() => no.activeFocus)
        // The accent follows the focus.
        yes.forceActiveFocus()
        verify(yes.accent)
        verify(!no.accent)
    }

    function test_returnPressesTheFocusedButton() {
        make({buttons: [{text: "Yes", value: 0x4000, isDefault: true}, {text: "No", value: 0x10000}]})
        tryVerify(() => part("button0").activeFocus)
        keyClick(Qt.Key_Return)
        compare(box.clicks, [0x4000])
        keyClick(Qt.Key_Tab)
        verify(part("button1").activeFocus)
        keyClick(Qt.Key_Enter)
        compare(box.clicks, [0x4000, 0x10000])
    }

    function test_withoutADefaultNothingIsAccented() {
        make({buttons: [{text: "Yes", value: 1}, {text: "No", value: 2}]})
        page.forceActiveFocus()
        verify(page.activeFocus)
        verify(!part("button0").accent)
        verify(!part("button1").accent)
        keyClick(Qt.Key_Return)
        compare(box.clicks, [])
        // Esc still dismisses.
        keyClick(Qt.Key_Escape)
        compare(box.clicks, [-1])
    }

    function test_clickReportsTheButtonsValue() {
        make({buttons: [{text: "Discard", value: 0x800000}, {text: "Cancel", value: 0x400000, isDefault: true}]})
        mouseClick(part("button0"))
        compare(box.clicks, [0x800000])
    }

    function test_escapeDismisses() {
        make({buttons: [{text: "Discard", value: 0x800000}, {text: "Cancel", value: 0x400000, isDefault: true}]})
        tryVerify(() => part("button1").activeFocus)
        keyClick(Qt.Key_Escape)
        compare(box.clicks, [-1])
    }

    function test_withoutAModelEscapeClosesTheWindow() {
        const window = ownWindow.createObject(test)
        page = PageHarness.createPage(PageHarness.document("MessageDialog.qml"), window.contentItem, {},
                                      {msgbox: undefined})
        verify(!part("iconDisc").visible)
        verify(!part("heading").visible)
        compare(part("text").text, "")
        compare(part("buttonRow").width, 0)
        window.requestActivate()
        page.forceActiveFocus()
        tryVerify(() => page.activeFocus)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !window.visible)
        page.destroy()
        page = null
        window.destroy()
    }

    // In-app links end the box first (the escape value); web links open and leave it open.
    function test_linksOpenThroughTheLinkOpener_data() {
        return [
            {tag: "in-app, main text", part: "text", link: "velorinox:settings/sensors", closes: true},
            {tag: "web, main text", part: "text", link: "https://example.org/help", closes: false},
            {tag: "in-app, informative text", part: "informativeText", link: "velorinox:settings/integrations",
             closes: true}
        ]
    }
    function test_linksOpenThroughTheLinkOpener(data) {
        const anchor = "<a href=\"" + data.link + "\">there</a>"
        make({richText: true, text: "Look " + (data.part === "text" ? anchor : "here"),
              informativeText: "More " + (data.part === "informativeText" ? anchor : "")})
        part(data.part).linkActivated(data.link)
        compare(box.clicks, data.closes ? [-1] : [])
        compare(PageHarness.openedLinks, [data.link])
    }

    // A box in a window of its own stands over a modal window or a ride, where the main
    // window's notice is out of reach: a link of it that no browser opened is told in the box,
    // below its buttons, the box growing to hold it; Escape closes the notice, not the box. As
    // a card over the shell, the shell's own notice tells it.
    function test_aLinkNoBrowserOpensIsToldInTheBoxsOwnWindow_data() {
        return [{tag: "in a window", shell: false}, {tag: "in the shell", shell: true}]
    }
    function test_aLinkNoBrowserOpensIsToldInTheBoxsOwnWindow(data) {
        make({richText: true, text: "A new version is out: see <a href=\"https://example.org/download\">the website</a>.",
              buttons: [{text: "Later", value: 1}, {text: "Update", value: 2, isDefault: true}]}, data.shell)
        const notice = part("unopenedLinkNotice")
        const row = part("buttonRow")
        const height = page.implicitHeight
        tryVerify(() => part("button1").activeFocus)
        PageHarness.setBrowserStarts(false)
        try {
            part("text").linkActivated("https://example.org/download")
            compare(LinkOpener.unopenedAddress, "https://example.org/download")
            compare(box.clicks, [])
            if (data.shell) {
                verify(!notice.visible)
                compare(page.implicitHeight, height)
                return
            }
            verify(notice.visible)
            compare(findChild(notice, "unopenedAddress").text, "https://example.org/download")
            compare(page.implicitHeight, height + notice.height + 24)
            compare(notice.y, row.y + row.height + 24)
            page.width = page.implicitWidth
            page.height = page.implicitHeight
            waitForRendering(page)
            compare(PageHarness.fitBreaches(page), [])
            keyClick(Qt.Key_Escape)
            verify(!notice.visible)
            compare(box.clicks, [])
            verify(part("button1").activeFocus)
            compare(page.implicitHeight, height)
        } finally {
            PageHarness.setBrowserStarts(true)
            LinkOpener.dismissUnopened()
        }
    }

    function test_richTextLinksTakeTheThemesColour() {
        make({richText: true, text: "Check <a href=\"velorinox:settings/sensors\">Settings</a>",
              informativeText: "Or <a href=\"https://example.org/\">the site</a>"})
        const colour = ThemeColors.link.toString()
        compare(part("text").textFormat, Text.RichText)
        compare(part("informativeText").textFormat, Text.RichText)
        verify(part("text").text.indexOf("color:" + colour) > 0, part("text").text)
        verify(part("informativeText").text.indexOf("color:" + colour) > 0, part("informativeText").text)
    }

    function test_plainTextShowsWhatItHolds() {
        make({text: "First line\nSecond line", informativeText: "<b>as typed</b>"})
        compare(part("text").textFormat, Text.PlainText)
        compare(part("text").lineCount, 2)
        compare(part("informativeText").text, "<b>as typed</b>")
        compare(part("informativeText").textFormat, Text.PlainText)
    }

    function test_mutedInformativeTextAndThemeChange() {
        make({informativeText: "Secondary"})
        const muted = Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
        verify(EndRun.sameColour(part("informativeText").color, muted))
        verify(EndRun.sameColour(page.color, pal.window))
        PageHarness.setTheme("dark_slate")
        tryVerify(() => EndRun.sameColour(page.color, pal.window))
        verify(EndRun.sameColour(part("text").color, pal.windowText))
    }
}
