import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs

// The About pane: the header's columns by width, the badge by the window's lightness, the
// version and the update button by what the context holds, and the components with their
// licence links, which go to the link opener.
PageTestCase {
    id: test
    name: "AboutPane"
    visible: true
    width: 1000
    height: 900

    Item {
        id: holder
        width: 1000
        height: 900
    }

    Component {
        id: hostMaker
        SpySettingsHost {
        }
    }

    property var pane: null
    property var host: null

    function make(values, width) {
        pane = PageHarness.createPage(PageHarness.document("SettingsAboutPane.qml"), holder,
                                      { width: width || 900, height: 900 }, values)
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("aboutHeader"))
        return pane
    }
    function withBackends(canCheck) {
        host = hostMaker.createObject(test, { canCheckForUpdates: canCheck === undefined ? true : canCheck })
        return { settingsHost: host, aboutInfo: { appVersion: "1.4.2.310" } }
    }
    function item(name) {
        const found = Dialogs.find(pane, name)
        verify(found, name)
        return found
    }
    function rows() {
        const found = []
        for (let i = 0; i < 10; ++i)
            found.push(item("componentRow_" + i))
        return found
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
        PageHarness.setTheme("light")
        PageHarness.clearLinks()
    }

    // From 800 px three columns with the badge at the top right; narrower, the badge has the
    // second row to itself at the left.
    function test_headerColumns_data() {
        return [{ tag: "799", width: 799, columns: 2 }, { tag: "800", width: 800, columns: 3 }]
    }
    function test_headerColumns(data) {
        make(withBackends(), data.width)
        const header = item("aboutHeader")
        const badge = item("stravaBadge")
        const logo = item("aboutLogo")
        compare(header.columns, data.columns)
        fuzzyCompare(badge.width, 30 * 437 / 37, 0.5)
        compare(badge.height, 30)
        if (data.columns === 3) {
            compare(badge.y, 0)
            fuzzyCompare(badge.x + badge.width, header.width, 0.5)
        } else {
            compare(badge.x, 0)
            const text = item("aboutText")
            compare(badge.y, Math.max(logo.y + logo.height, text.y + text.height) + 12)
        }
    }

    function test_badgeFollowsTheWindowsLightness_data() {
        return [
            { tag: "light", theme: "light", source: "qrc:/res/logos/strava-compatible.png" },
            { tag: "dark", theme: "dark_slate", source: "qrc:/res/logos/strava-compatible-white.png" }
        ]
    }
    function test_badgeFollowsTheWindowsLightness(data) {
        PageHarness.setTheme(data.theme)
        make(withBackends())
        compare(item("stravaBadge").source.toString(), data.source)
        compare(item("stravaBadge").status, Image.Ready)
    }

    function test_versionLine_data() {
        return [
            { tag: "version", values: { aboutInfo: { appVersion: "1.4.2.310" } }, visible: true, text: "Version 1.4.2.310" },
            { tag: "empty version", values: { aboutInfo: { appVersion: "" } }, visible: false },
            { tag: "no backend", values: {}, visible: false },
            { tag: "null backend", values: { aboutInfo: null }, visible: false }
        ]
    }
    function test_versionLine(data) {
        make(data.values)
        const version = item("versionLine")
        compare(version.visible, data.visible)
        if (data.visible)
            compare(version.text, data.text)
        // Hidden, it leaves no gap: the website link follows the name at the column's spacing.
        const name = item("productName")
        const next = data.visible ? version : item("websiteLink")
        compare(next.y, name.y + name.height + 6)
    }

    function test_updateButton_data() {
        return [
            { tag: "host that checks", host: true, canCheck: true, visible: true },
            { tag: "host that cannot", host: true, canCheck: false, visible: false },
            { tag: "no host", host: false, visible: false },
            { tag: "null host", host: null, visible: false }
        ]
    }
    function test_updateButton(data) {
        const values = data.host === true ? withBackends(data.canCheck) : data.host === null ? { settingsHost: null } : {}
        make(values)
        const button = item("updateButton")
        compare(button.visible, data.visible)
        if (data.visible) {
            mouseClick(button)
            compare(host.record, ["checkForUpdates"])
        }
    }

    // Ten rows in table order, the noted platforms in parentheses, hairlines under all but
    // the last.
    function test_componentRows() {
        make(withBackends())
        const made = rows()
        const names = made.map((row) => Dialogs.find(row, "componentName").text)
        compare(names, ["Qt 6", "FFmpeg", "OpenSSL 3", "libsodium", "zlib", "WinSparkle", "Sparkle", "Tabler Icons",
                        "libusb", "ANT SDK"])
        compare(Dialogs.find(made[5], "componentUse").text, "Automatic updates (Windows)")
        compare(Dialogs.find(made[6], "componentUse").text, "Automatic updates (macOS)")
        compare(Dialogs.find(made[8], "componentUse").text, "USB access for ANT+ sticks (Windows)")
        compare(Dialogs.find(made[0], "componentUse").text, "Application framework")
        compare(made.map((row) => Dialogs.find(row, "componentHairline").visible),
                [true, true, true, true, true, true, true, true, true, false])
        compare(made[0].height, 44)
        compare(Dialogs.find(made[0], "componentName").width, 110)
    }

    // Links carry the theme's link colour and go to the link opener.
    function test_linksGoToTheOpener() {
        make(withBackends())
        const website = item("websiteLink")
        verify(website.text.indexOf("href=\"" + VelorinWebsite.url + "\"") >= 0, website.text)
        verify(website.text.indexOf("color:" + ThemeColors.link.toString()) >= 0, website.text)
        mouseClick(website, 4, website.height / 2)
        const licence = Dialogs.find(rows()[0], "componentLicence")
        mouseClick(licence, 4, licence.height / 2)
        compare(PageHarness.openedLinks, [VelorinWebsite.url, "https://www.gnu.org/licenses/lgpl-3.0.html"])
    }

    // A narrow pane gives a long use text a second line, whole; the name keeps its width.
    function test_longUseTextTakesASecondLine() {
        make(withBackends(), 420)
        const row = rows()[1]
        const use = Dialogs.find(row, "componentUse")
        verify(!use.truncated)
        compare(use.lineCount, 2)
        compare(Dialogs.find(row, "componentName").width, 110)
        verify(Dialogs.find(row, "componentLicence").width > 0)
    }
}
