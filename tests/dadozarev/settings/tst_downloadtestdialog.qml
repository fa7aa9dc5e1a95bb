import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The video settings test's sheet on its backend's fake: the accented next step, the calls of
// its buttons and Esc, the values and pills as the backend gives them, the card rule, and a
// short sheet that scrolls only its body.
PageTestCase {
    id: test
    name: "DownloadTestDialog"
    visible: true
    width: 700
    height: 1000

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 700
        height: 1000
    }
    Item {
        id: elsewhere
        width: 700
        height: 1000
    }

    Component {
        id: fakeMaker
        FakeDownloadTestBackend {
        }
    }

    property var page: null
    property var fake: null

    function make(values, noBackend, parent, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        page = PageHarness.createPage(PageHarness.document("DownloadTestDialog.qml"), parent || overlay, { x: 20, y: 10 },
                                      noBackend ? {} : { downloadTest: fake })
        verify(page)
        page.width = width || 560
        page.height = page.implicitHeight
        laidOut()
        page.height = page.implicitHeight
        laidOut()
        return page
    }
    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    function laidOut() {
        waitForItemPolished(item("cardBody"))
        wait(0)
        waitForItemPolished(item("cardBody"))
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
    }

    // At most one accent: Start Tests while it alone is enabled, OK whenever it is enabled.
    function test_accent_data() {
        return [
            { tag: "opened", start: true, ok: false, startAccent: true },
            { tag: "running", start: false, ok: false, startAccent: false },
            { tag: "results in", start: true, ok: true, startAccent: false }
        ]
    }
    function test_accent(data) {
        make({ startButtonEnabled: data.start, okButtonEnabled: data.ok })
        compare(item("startButton").enabled, data.start)
        compare(item("startButton").accent, data.startAccent)
        compare(item("okButton").enabled, data.ok)
        compare(item("okButton").accent, data.ok)
    }

    function test_buttonsAndEscape() {
        make({ okButtonEnabled: true })
        mouseClick(item("startButton"))
        mouseClick(item("okButton"))
        mouseClick(item("cancelButton"))
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        // From a control inside the sheet too.
        item("startButton").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(Support.recorded(fake), JSON.stringify([{ call: "startTest" }, { call: "acceptDialog" }, { call: "cancelDialog" },
                                                        { call: "cancelDialog" }, { call: "cancelDialog" }]))
    }

    function test_regionTextDash_data() {
        return [{ tag: "empty", given: "", shown: "-" }, { tag: "a region", given: "Europe", shown: "Europe" }]
    }
    function test_regionTextDash(data) {
        make({ currentDownloadRegionText: data.given })
        compare(item("regionText").text, data.shown)
    }

    // Long values are cut at 280 px; the best region's pill reads rich text, the quality's not.
    function test_valuesAndPills() {
        make({ currentSpeedText: "Unable to reach the Velorinox server. Check your connection and try again.",
               bestDownloadRegionText: "<b>Could not be measured</b> — check your internet connection and run the test again.",
               optimalVideoQualityText: "<b>4K UHD</b>" })
        const speed = item("speedText")
        compare(speed.width, 280)
        verify(speed.truncated)
        const best = item("bestRegionPill")
        compare(best.width, 280)
        compare(best.label.textFormat, Text.RichText)
        // Rich text cannot be elided: the long one wraps within the pill, which grows to hold it.
        laidOut()
        // (Qt counts no lines of rich text: the height tells.)
        verify(best.label.contentHeight > 1.5 * speed.contentHeight, best.label.contentHeight)
        verify(best.label.contentWidth <= 256, best.label.contentWidth)
        verify(best.height >= best.label.contentHeight + 12, best.height)
        const quality = item("qualityPill")
        compare(quality.label.textFormat, Text.AutoText)
        fake.put({ bestDownloadRegionText: "<b>Europe @ 51 980 kb/s</b>" })
        verify(best.width < 280)
        // Rich text draws no tags: shown as characters the same words come out wider.
        const tagged = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", test)
        tagged.font = best.label.font
        tagged.text = "<b>Europe @ 51 980 kb/s</b>"
        verify(best.label.implicitWidth < tagged.implicitWidth - 20, best.label.implicitWidth + " " + tagged.implicitWidth)
        tagged.destroy()
    }

    function test_progressFollowsTheBackend() {
        make()
        fake.downloading()
        compare(item("downloadProgress").value, 55)
        verify(Math.abs(Dialogs.find(item("downloadProgress"), "progressFill").width - 0.55 * 240) < 1)
        fake.finished()
        compare(item("decodingProgress").value, 100)
        compare(item("statusText").text, "Ready")
        compare(item("qualityPill").text, "4K UHD")
    }

    // Card in the overlay when narrower by more than a pixel; square otherwise.
    function test_cardRule_data() {
        return [
            { tag: "card", inOverlay: true, width: 560, card: true },
            { tag: "one pixel narrower", inOverlay: true, width: 699, card: false },
            { tag: "as wide", inOverlay: true, width: 700, card: false },
            { tag: "another parent", inOverlay: false, width: 560, card: false }
        ]
    }
    function test_cardRule(data) {
        make({}, false, data.inOverlay ? overlay : elsewhere, data.width)
        compare(page.asCard, data.card)
        compare(page.radius, data.card ? 22 : 0)
        compare(page.border.width, data.card ? 1 : 0)
        compare(item("cardPane").x, data.card ? 1 : 0)
    }

    // The sheet's height follows its texts; a short sheet scrolls the body, the footer stays.
    function test_shortSheetScrollsOnlyItsBody() {
        make()
        const natural = page.implicitHeight
        compare(natural, 24 + item("cardBody").implicitHeight + 16 + item("cardFooter").implicitHeight + 24)
        page.height = 400
        laidOut()
        const footer = item("cardFooter")
        compare(footer.mapToItem(page, 0, footer.height).y, 400 - 24 - 1)
        const scroller = item("cardScroller")
        verify(scroller.contentHeight > scroller.height)
        compare(scroller.contentWidth, scroller.availableWidth)
        const flick = scroller.contentItem
        flick.contentY = 100
        compare(footer.mapToItem(page, 0, footer.height).y, 400 - 24 - 1)
        compare(flick.contentX, 0)
    }

    function test_fontsAndTitle() {
        make()
        compare(item("cardPane").font.family, "Inter")
        compare(item("titleLabel").font.family, "Inter")
        compare(item("titleLabel").font.pointSize, Qt.application.font.pointSize + 6)
        compare(item("introLabel").textFormat, Text.RichText)
    }

    // Without a backend: the idle values, and nothing reacts.
    function test_fallback() {
        make({}, true)
        compare(item("regionText").text, "-")
        compare(item("statusText").text, "Not Started")
        compare(item("startButton").accent, true)
        compare(item("okButton").enabled, false)
        mouseClick(item("startButton"))
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(Support.recorded(fake), "[]")
        verify(page.visible)
    }
}
