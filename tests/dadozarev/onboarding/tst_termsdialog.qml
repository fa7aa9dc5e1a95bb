import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "../sensordialogs/dialogsupport.js" as Dialogs

// The terms dialog on its backend's fake: OK only once agreed, the box writing the backend,
// Cancel asking to reject, the links in the theme's colour and handed on, and the box and the
// footer in view at the window's minimum size.
PageTestCase {
    id: test
    name: "TermsAndConditionsDialog"
    visible: true
    width: 640
    height: 740

    Component {
        id: bareDialog
        // Made in the test's own context, where no backend is defined at all.
        TermsAndConditionsDialog {}
    }

    property var page: null

    function make(contextValues) {
        page = PageHarness.createPage(PageHarness.document("TermsAndConditionsDialog.qml"), test, {},
                                      contextValues || {})
        verify(page)
        return page
    }
    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        PageHarness.clearLinks()
        PageHarness.setBrowserStarts(true)
        LinkOpener.dismissUnopened()
        PageHarness.setTheme("light")
    }

    function test_okOnlyOnceAgreed() {
        make()
        const ok = item("ok")
        verify(!ok.enabled)
        verify(!ok.accent)
        verify(item("cancel").enabled)
        mouseClick(item("agree"))
        compare(page.m.record(), ["agreed=true"])
        verify(ok.enabled)
        verify(ok.accent)
        mouseClick(ok)
        mouseClick(item("agree"))
        verify(!ok.enabled)
        verify(!ok.accent)
        mouseClick(item("cancel"))
        compare(page.m.record(), ["agreed=true", "accept()", "agreed=false", "requestReject()"])
        // The box follows the backend, also after the rider's clicks.
        page.m.put("agreed", true)
        verify(item("agree").checked)
        verify(ok.enabled)
    }

    // No backend, or a null one: nothing to show, nothing written, OK never on.
    function test_withoutABackend_data() {
        return [{ tag: "absent", absent: true }, { tag: "null", absent: false }]
    }
    function test_withoutABackend(data) {
        if (data.absent) {
            page = bareDialog.createObject(test)
            verify(page)
        } else {
            make({ tac: null })
        }
        compare(item("terms").text, "")
        mouseClick(item("agree"))
        verify(item("agree").checked)
        verify(!item("ok").enabled)
        verify(!item("ok").accent)
        mouseClick(item("cancel"))
        mouseClick(item("agree"))
        verify(!item("agree").checked)
    }

    // A link no browser can be opened at is not lost: the page says so and shows the address
    // whole, to copy, until the rider closes the notice.
    function test_aLinkNoBrowserOpensShowsItsAddress() {
        make()
        const notice = item("unopenedLinkNotice")
        verify(!notice.visible)
        PageHarness.setBrowserStarts(false)
        item("terms").linkActivated("https://example.org/privacy?lang=de")
        compare(PageHarness.openedLinks, [])
        verify(notice.visible)
        compare(item("unopenedAddress").text, "https://example.org/privacy?lang=de")
        verify(item("unopenedLinkText").text.indexOf("browser") >= 0)
        compare(PageHarness.fitBreaches(notice), [])
        const copy = item("copyUnopenedAddress")
        compare(copy.text, "Copy address")
        mouseClick(copy)
        compare(copy.text, "Copied")
        mouseClick(item("closeUnopenedLinkNotice"))
        verify(!notice.visible)
        // A browser that starts again opens the next link, and nothing is shown.
        PageHarness.setBrowserStarts(true)
        item("terms").linkActivated("https://example.org/terms")
        compare(PageHarness.openedLinks, ["https://example.org/terms"])
        verify(!notice.visible)
    }

    // The notice takes the keyboard when it comes, so Escape closes it, and gives it back to
    // what had it; Escape goes to the notice even from its address field.
    function test_escapeClosesTheNoticeAndGivesTheKeyboardBack_data() {
        return [{ tag: "the notice", field: false }, { tag: "its address field", field: true }]
    }
    function test_escapeClosesTheNoticeAndGivesTheKeyboardBack(data) {
        make()
        const notice = item("unopenedLinkNotice")
        const agree = item("agree")
        agree.forceActiveFocus()
        PageHarness.setBrowserStarts(false)
        item("terms").linkActivated("https://example.org/privacy")
        verify(notice.visible)
        verify(notice.activeFocus)
        if (data.field) {
            mouseClick(item("unopenedAddress"))
            verify(item("unopenedAddress").activeFocus)
        }
        keyClick(Qt.Key_Escape)
        verify(!notice.visible)
        compare(LinkOpener.unopenedAddress, "")
        verify(agree.activeFocus)
    }

    // Every anchor, capitals too, wears the theme's link colour, and follows a theme change.
    function test_linksInTheThemesColour() {
        make()
        const terms = item("terms")
        const colour = "color:" + String(ThemeColors.link)
        compare(terms.text.split(colour).length - 1, 2)
        PageHarness.setTheme("dark")
        compare(terms.text.split("color:" + String(ThemeColors.link)).length - 1, 2)
    }

    // A link in the terms is handed on; a click beside it does nothing.
    function test_linksAreHandedOn() {
        make()
        const terms = item("terms")
        waitForItemPolished(terms)
        terms.linkActivated("https://example.org/privacy")
        compare(PageHarness.openedLinks, ["https://example.org/privacy"])
        mouseClick(terms, 20, 20)
        compare(PageHarness.openedLinks, ["https://example.org/privacy"])
    }

    // At the window's minimum size the terms scroll in their card, up and down only; the box
    // and the footer stay below it.
    function test_minimumSizeKeepsTheBoxAndTheFooter() {
        make()
        page.m.put("termsHtml", "<p>" + "Ride within your limits and look after your trainer. ".repeat(120) + "</p>")
        page.width = 520
        page.height = 600
        const scroll = item("termsScroll")
        waitForItemPolished(scroll)
        wait(0)
        verify(scroll.contentHeight > scroll.height)
        compare(scroll.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        compare(item("terms").width, scroll.availableWidth)
        for (const name of ["agree", "ok", "cancel"]) {
            const control = item(name)
            const top = control.mapToItem(page, 0, 0).y
            verify(top >= scroll.mapToItem(page, 0, 0).y + scroll.height, name)
            verify(top + control.height <= page.height - 22, name)
        }
    }
}
