import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "SplashScreen"
    visible: true
    width: 960
    height: 480

    Item {
        id: holder
        width: 960
        height: 480
    }

    // The start-up's host as the page reads it.
    Component {
        id: host
        QtObject {
            property string message: ""
            property string version: "8.0.1.300"
            readonly property bool is64Bit: true
        }
    }

    property var page: null
    property var splash: null

    function open(values, withoutHost) {
        splash = withoutHost ? null : host.createObject(test, values || {})
        page = PageHarness.createPage(PageHarness.document("SplashScreen.qml"), holder, {},
                                      withoutHost ? {} : { splash: splash })
        verify(page)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function cleanupPage() {
        PageHarness.speak("")
        if (page)
            page.destroy()
        page = null
        if (splash)
            splash.destroy()
        splash = null
    }

    function test_versions_data() {
        return [
            { tag: "four fields", version: "8.0.1.300", major: "8.0" },
            { tag: "one field", version: "8", major: "8" },
            { tag: "none", version: "", major: "" }
        ]
    }
    function test_versions(data) {
        open({ version: data.version })
        compare(page.fullVersion, data.version)
        compare(page.majorVersion, data.major)
        compare(part("majorVersion").text, data.major)
        const footer = part("footer").text.split("\n")
        compare(footer.length, 2)
        compare(footer[1], "Version " + data.version)
        compare(footer[0], "\u00A9 " + WallClock.now().getFullYear() + " Velorin Motion Labs. All rights reserved.")
    }

    function test_withoutAHost() {
        open({}, true)
        compare(page.fullVersion, "")
        compare(part("majorVersion").text, "")
        compare(part("status").text, "")
        compare(part("footer").text.split("\n")[1], "Version ")
    }

    function test_statusLine() {
        open()
        const status = part("status")
        compare(status.text, "")
        splash.message = "Signing in\u2026"
        compare(status.text, "Signing in\u2026")
        compare(status.font.capitalization, Font.AllUppercase)
        compare(status.font.weight, Font.Medium)
        compare(status.font.family, "Inter")
        compare(status.font.pixelSize, 11)
        verify(!status.truncated)
        // Its bottom edge stays 84 px above the window's.
        compare(status.y + status.height, 480 - 84)
        // Outside texts never read as markup, and a long one is cut on the right.
        splash.message = "<b>Loading ride catalog</b> " + "and much, much more ".repeat(6)
        compare(status.textFormat, Text.PlainText)
        compare(status.width, 300)
        verify(status.truncated)
        compare(status.y + status.height, 480 - 84)
    }

    // Every status the start-up shows, in every language the program speaks: the line cuts
    // only what is not the program's own.
    function test_everyStatusFits_data() {
        return ["en", "de", "es", "fr", "it", "nl"].map(language => ({ tag: language, language: language }))
    }
    function test_everyStatusFits(data) {
        verify(PageHarness.speak(data.language === "en" ? "" : data.language))
        open()
        const status = part("status")
        const statuses = ["Checking Terms & Conditions", "Signing in\u2026", "Verifying your account\u2026",
                          "Loading ride catalog\u2026", "Ready", "Startup OK", "Startup aborted",
                          "Unable to import rides list"]
        const cut = []
        for (const source of statuses) {
            splash.message = qsTranslate("StartupSequence", source)
            if (status.truncated)
                cut.push(status.text)
        }
        compare(cut, [])
    }

    function test_shimmerSlidesForever() {
        open()
        const shimmer = part("shimmer")
        const track = part("track")
        compare(track.width, 220)
        compare(track.clip, true)
        compare(shimmer.x, -70)
        PageHarness.advance(400)
        const quarter = shimmer.x
        // In-out: slow at the ends, half way at half time.
        verify(quarter > -70 && quarter < 75 - 40)
        PageHarness.advance(400)
        fuzzyCompare(shimmer.x, 75, 4)
        PageHarness.advance(784)
        verify(shimmer.x > 200)
        // The next loop starts again just left of the track, status or no status.
        splash.message = ""
        PageHarness.advance(32)
        verify(shimmer.x < -60)
        PageHarness.advance(784)
        fuzzyCompare(shimmer.x, 75, 4)
    }

    function test_pictures_data() {
        return [
            { tag: "photograph", name: "photograph", x: 242, y: 0, width: 718, height: 480, source: [760, 508] },
            { tag: "wordmark", name: "wordmark", x: 48, y: 140, width: 250, height: 66, source: [800, 212] },
            { tag: "badge", name: "badge", x: 878, y: 408, width: 56, height: 50, source: [56, 50] }
        ]
    }
    function test_pictures(data) {
        open()
        const picture = part(data.name)
        // Loaded before the first frame.
        compare(picture.status, Image.Ready)
        compare(picture.asynchronous, false)
        compare(picture.visible, true)
        compare(Qt.rect(picture.x, picture.y, picture.width, picture.height),
                Qt.rect(data.x, data.y, data.width, data.height))
        compare(picture.implicitWidth, data.source[0])
        compare(picture.implicitHeight, data.source[1])
    }

    function test_textsUnderTheWordmark() {
        open()
        compare(part("majorVersion").y, 214)
        compare(part("tagline").y, 250)
        compare(part("tagline").text, "Real roads, for your smart trainer.")
        const footer = part("footer")
        compare(footer.y + footer.height, 480 - 28)
        compare(footer.font.capitalization, Font.AllUppercase)
    }
}
