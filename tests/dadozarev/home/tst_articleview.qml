import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The article reader over the fake home backend: its reading column and picture, the two
// bodies each in its own format, the ride button's forms, the states of loading and failing,
// and Esc only while the reader is on screen.
PageTestCase {
    id: test
    name: "ArticleView"
    visible: true
    width: 1200
    height: 900

    Item {
        id: holder
        width: 1200
        height: 900
    }

    Pane {
        id: pane
        z: -1
        width: 1200
        height: 900
        padding: 0
        font.family: "Inter"
    }

    Component {
        id: homeFake
        FakeHomeBackend {}
    }
    Component {
        id: keyboardTaker
        KeyboardTaker {}
    }

    property var made: []
    property var home: null

    function article(fields) {
        return Object.assign({ title: "What is new this spring", url: "https://www.velorinox.com/news/spring",
                               imageUrl: "", label: "News", labelColor: "#206bc4", dateText: "3 Mar 2026",
                               isMarkdown: true, summary: "Home page and challenges.",
                               body: "## A home of your own\n\nThe **home page** greets you.", rideID: 0, rideName: "" },
                             fields || {})
    }
    function make(width, properties, parent) {
        home = homeFake.createObject(test)
        made.push(home)
        const view = PageHarness.createPage(PageHarness.document("ArticleView.qml"), parent || holder,
                                            Object.assign({ width: width || 1200, height: 900, home: home }, properties || {}))
        verify(view)
        made.push(view)
        home.articleOpen = true
        waitForRendering(view)
        return view
    }
    function cleanupPage() {
        for (const one of made.reverse())
            one.destroy()
        made = []
        home = null
    }

    function test_readingColumn_data() {
        return [
            { tag: "wide", width: 1200, column: 860, picture: 420 },
            { tag: "908 is the first at 860", width: 908, column: 860, picture: 420 },
            { tag: "narrow", width: 688, column: 640, picture: 360 },
        ]
    }
    function test_readingColumn(data) {
        const view = make(data.width)
        home.article = article({ imageUrl: "image://rides/p.jpg" })
        const column = findChild(view, "articleColumn")
        compare(column.width, data.column)
        compare(column.x, (data.width - data.column) / 2)
        const picture = findChild(view, "articleImage")
        verify(picture.visible)
        tryCompare(picture, "height", data.picture)
    }

    function test_bodiesKeepTheirFormats() {
        const view = make()
        home.article = article({ isMarkdown: false, body: "<p>Old <b>news</b></p>", summary: "Hidden lead" })
        const markdown = findChild(view, "markdownBody")
        const html = findChild(view, "htmlBody")
        verify(html.visible)
        verify(!markdown.visible)
        verify(!findChild(view, "articleLead").visible)
        // A Markdown post after an HTML one: its heading is a block of its own, not raw marks
        // run into the next line.
        home.article = article({ body: "# Spring\nline one\n\nline two" })
        verify(markdown.visible)
        verify(!html.visible)
        compare(html.text, "")
        // Three blocks: well over the one line the same text makes as rich text.
        tryVerify(() => markdown.contentHeight > 3 * markdown.fontInfo.pixelSize)
        verify(findChild(view, "articleLead").visible)
        home.article = article({ summary: "" })
        verify(!findChild(view, "articleLead").visible)
    }

    function test_rideButton_data() {
        return [
            { tag: "named", ride: { rideID: 4, rideName: "Demo Ride" }, shown: true, text: "Ride Demo Ride" },
            { tag: "unnamed", ride: { rideID: 4, rideName: "" }, shown: true, text: "Ride it" },
            { tag: "none", ride: { rideID: 0, rideName: "Demo Ride" }, shown: false },
        ]
    }
    function test_rideButton(data) {
        const view = make()
        home.article = article(data.ride)
        const ride = findChild(view, "articleRide")
        compare(ride.visible, data.shown)
        if (!data.shown)
            return
        compare(ride.text, data.text)
        mouseClick(ride)
        compare(home.callsOf("openRide"), [4])
        verify(home.articleOpen)
    }

    function test_headerAndPill() {
        const view = make(700)
        home.article = article({ title: "A title far longer than the header's room can ever hold, so it is cut at the right" })
        const title = findChild(view, "headerTitle")
        tryVerify(() => title.truncated)
        const globe = findChild(view, "articleWebsite")
        verify(globe.visible)
        tryVerify(() => globe.x >= title.x + title.width)
        compare(findChild(view, "articleLabel").text, "NEWS")
        mouseClick(globe)
        compare(home.callsOf("openUrl"), ["https://www.velorinox.com/news/spring"])
        mouseClick(findChild(view, "footerBack"))
        compare(home.callsOf("closeArticle").length, 1)
    }

    // In the page's own font, as the home page gives it: a title with room to spare is whole.
    function test_headerTitleWholeWithRoom() {
        const view = make(1200, {}, pane)
        home.article = article({ title: "Group ride on Sunday" })
        const title = findChild(view, "headerTitle")
        compare(title.font.family, "Inter")
        tryVerify(() => title.width > 0)
        verify(!title.truncated)
    }

    function test_loadingAndFailed() {
        const view = make()
        home.article = article()
        home.openArticle("next")
        verify(findChild(view, "articleBusy").visible)
        compare(findChild(view, "headerTitle").text, "")
        verify(!findChild(view, "articleWebsite").visible)
        verify(!findChild(view, "articleFooter").visible)
        verify(!findChild(view, "articleFailed").visible)
        home.articleLoading = false
        home.articleFailed = true
        verify(findChild(view, "articleFailed").visible)
        verify(!findChild(view, "articleBusy").visible)
        verify(!findChild(view, "articleTitle").visible)
        mouseClick(findChild(view, "headerBack"))
        compare(home.callsOf("closeArticle").length, 1)
    }

    function test_escapeOnlyWhileShown() {
        const view = make()
        home.article = article()
        view.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(home.callsOf("closeArticle").length, 1)
        view.visible = false
        keyClick(Qt.Key_Escape)
        compare(home.callsOf("closeArticle").length, 1)
    }

    // Esc closes the article only while nothing drawn over it holds the keyboard.
    function test_escapeUnderWhatHoldsTheKeyboard_data() {
        return [
            { tag: "the reader has it", taker: "", closes: 1 },
            { tag: "a card over the reader has it", taker: "card", closes: 0 },
            { tag: "an unopened link's notice has it", taker: "notice", closes: 0 },
        ]
    }
    function test_escapeUnderWhatHoldsTheKeyboard(data) {
        const view = make()
        home.article = article()
        view.forceActiveFocus()
        const taker = data.taker !== "" ? keyboardTaker.createObject(test, { kind: data.taker }) : null
        if (taker) {
            made.push(taker)
            taker.take()
        }
        keyClick(Qt.Key_Escape)
        compare(home.callsOf("closeArticle").length, data.closes)
        if (taker)
            compare(taker.heard, 1)
    }

    function test_bodyLinksGoThroughTheOpener() {
        const view = make()
        home.article = article({ body: "Ride the [Demo Ride](https://www.velorinox.com/ride/1) today." })
        PageHarness.clearLinks()
        const body = findChild(view, "markdownBody")
        body.linkActivated("https://www.velorinox.com/ride/1")
        compare(PageHarness.openedLinks, ["https://www.velorinox.com/ride/1"])
    }

    function test_withoutBackendOnlyBack() {
        const view = PageHarness.createPage(PageHarness.document("ArticleView.qml"), holder, { width: 800, height: 600 })
        made.push(view)
        verify(findChild(view, "headerBack").visible)
        verify(!findChild(view, "articleBusy").visible)
        verify(!findChild(view, "articleFailed").visible)
        verify(!findChild(view, "articleFooter").visible)
        mouseClick(findChild(view, "headerBack"))
    }
}
