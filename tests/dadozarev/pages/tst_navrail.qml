import QtQuick
import QtTest
import velorinox.test 1.0
import "railsupport.js" as Rail

PageTestCase {
    id: test
    name: "NavRail"
    // Shown, so that the rail's parts are visible and take the pointer.
    visible: true
    width: 480
    height: 960

    Item {
        id: holder
        width: 400
        height: 900
    }

    Component {
        id: light
        QtObject {
            property string kind: "pow"
            property bool visible: true
            property bool active: false
            property string valueText: ""
        }
    }

    SignalSpy {
        id: pageSpy
        signalName: "pageSelected"
    }
    SignalSpy {
        id: actionSpy
        signalName: "actionTriggered"
    }
    SignalSpy {
        id: feedbackSpy
        signalName: "feedbackRequested"
    }
    SignalSpy {
        id: themeSpy
        signalName: "themeSelected"
    }

    property var rail: null
    property var made: []

    function makeRail(properties) {
        const values = Object.assign({ items: Rail.shellItems(), bottomItems: Rail.shellBottomItems(true), height: 900 },
                                     properties || {})
        const made = PageHarness.createPage(PageHarness.document("NavRail.qml"), holder, values)
        verify(made)
        // As the shell does: exactly its implicit width.
        made.width = Qt.binding(() => made.implicitWidth)
        rail = made
        for (const spy of [pageSpy, actionSpy, feedbackSpy, themeSpy]) {
            spy.target = rail
            spy.clear()
        }
        return rail
    }

    function lights(states) {
        const made = []
        for (const state of states) {
            const one = state === null ? null : light.createObject(test, state)
            made.push(one)
            if (one)
                test.made.push(one)
        }
        return made
    }

    function entries() {
        return Rail.findAll(rail, "railEntry")
    }

    function entryOfPage(page) {
        return entries().find(entry => entry.modelData.page === page)
    }

    function part(name) {
        return findChild(rail, name)
    }

    // One of the rail's menus, which it builds in the background, now.
    function railMenu(name) {
        rail.buildMenus()
        return rail[name]
    }

    function cleanupPage() {
        if (rail) {
            railMenu("feedbackMenu").close()
            railMenu("themeMenu").close()
            PageHarness.advance(500)
            rail.destroy()
            rail = null
        }
        for (const one of made)
            one.destroy()
        made = []
        mouseMove(holder, 390, 890)
    }

    // The rail turns compact when it is too short for every entry at full size; a rail not
    // laid out yet never is.
    function test_compactThreshold_data() {
        const five = [{}, { kind: "hr" }, { kind: "cad" }, { kind: "spd" }, { kind: "train" }]
        return [
            { tag: "the shell's entries, no light", withUpdates: true, lights: [], limit: 640 },
            { tag: "the shell's entries, five lights", withUpdates: true, lights: five, limit: 776 },
            { tag: "without Updates, no light", withUpdates: false, lights: [], limit: 572 },
            { tag: "lights that are not visible", withUpdates: true, lights: [{ visible: false }, null], limit: 640 },
            { tag: "no entries", withUpdates: false, lights: [], limit: 96, empty: true }
        ]
    }
    function test_compactThreshold(data) {
        makeRail({ sensorLights: lights(data.lights), bottomItems: Rail.shellBottomItems(data.withUpdates) })
        if (data.empty) {
            rail.items = []
            rail.bottomItems = []
        }
        rail.height = data.limit - 1
        verify(rail.compact)
        compare(rail.implicitWidth, 60)
        compare(rail.width, 60)
        rail.height = data.limit
        verify(!rail.compact)
        compare(rail.implicitWidth, 84)
        compare(rail.itemHeight, 64)
        rail.height = 0
        verify(!rail.compact)
    }

    // Compact entries take the largest height up to 44 that keeps the groups apart, never
    // below 32; every entry of both groups asks for it.
    function test_compactEntryHeight_data() {
        return [
            { tag: "small", height: 380, expected: 32 },
            { tag: "middle", height: 500, expected: 38 },
            { tag: "large", height: 600, expected: 44 }
        ]
    }
    function test_compactEntryHeight(data) {
        makeRail({ height: data.height, sensorLights: lights([{}, {}, {}, {}, {}]) })
        verify(rail.compact)
        compare(rail.compactFitHeight, data.expected)
        compare(rail.itemHeight, data.expected)
        const all = entries()
        compare(all.length, 8)
        for (const entry of all)
            compare(entry.height, data.expected)
        compare(part("avatar").height, 40)
    }

    function test_compactHeightWithoutEntries() {
        makeRail({ items: [], bottomItems: [], height: 50 })
        verify(rail.compact)
        compare(rail.compactFitHeight, 44)
    }

    // Compact lights stand two to a row without their readings; full-size lights one to a
    // row with the reading when there is one. Null and hidden lights take no cell.
    function test_lightsLayout() {
        makeRail({ height: 900, sensorLights: lights([{ valueText: "212 W", active: true }, null,
                                                      { kind: "hr", valueText: "" }, { kind: "cad", visible: false },
                                                      { kind: "cad", valueText: "88 rpm" }, { kind: "spd" }, { kind: "train" }]) })
        compare(rail.visibleSensorCount, 5)
        const cells = Rail.findAll(rail, "sensorLight").filter(cell => cell.visible)
        compare(cells.length, 5)
        for (let i = 1; i < cells.length; ++i) {
            compare(cells[i].x, cells[0].x)
            compare(cells[i].y, cells[0].y + 24 * i)
        }
        const readings = cells.map(cell => Rail.findAll(cell, "sensorReading")[0])
        compare(readings.map(reading => reading.visible), [true, false, true, false, false])
        compare(readings[0].text, "212 W")
        compare(part("lights").height, 5 * 24 + 12)
        const icons = cells.map(cell => Rail.findAll(cell, "sensorIcon")[0])
        compare(icons.map(icon => icon.kind), ["pow", "hr", "cad", "spd", "train"])
        compare(icons[0].active, true)
        compare(icons[1].active, false)

        rail.height = 500
        verify(rail.compact)
        compare(readings.map(reading => reading.visible), [false, false, false, false, false])
        // Row by row, two to a row: the fifth alone in the first column of the third row.
        compare(cells[1].y, cells[0].y)
        verify(cells[1].x > cells[0].x)
        compare(cells[2].x, cells[0].x)
        compare(cells[2].y, cells[0].y + 24)
        compare(cells[4].x, cells[0].x)
        compare(cells[4].y, cells[0].y + 48)
        tryCompare(part("lights"), "height", 3 * 24 + 12)
    }

    function test_noVisibleLightHidesTheBlock() {
        makeRail({ sensorLights: lights([{ visible: false }, null]) })
        compare(rail.visibleSensorCount, 0)
        verify(!part("lights").visible)
        made[0].visible = true
        compare(rail.visibleSensorCount, 1)
        verify(part("lights").visible)
    }

    // Which entries are lit, and when the avatar is lit instead of Settings.
    function test_selection_data() {
        return [
            { tag: "the current page", items: Rail.shellItems(), current: 4, accountShown: false, lit: [4], avatarLit: false },
            { tag: "nothing at -1", items: Rail.shellItems(), current: -1, accountShown: false, lit: [], avatarLit: false },
            { tag: "two items of one page", current: 0, accountShown: false, lit: [0, 0], avatarLit: false,
              items: [{ page: 0, label: "A", kind: "rides" }, { page: 0, label: "B", kind: "home" }, { page: 1, label: "C", kind: "home" }] },
            { tag: "settings", items: Rail.shellItems(), current: 6, accountShown: false, lit: [6], avatarLit: false },
            { tag: "the account pane", items: Rail.shellItems(), current: 6, accountShown: true, lit: [], avatarLit: true }
        ]
    }
    function test_selection(data) {
        makeRail({ items: data.items, settingsPageIndex: 6, currentPage: data.current, accountShown: data.accountShown })
        const lit = entries().filter(entry => entry.selected)
        compare(lit.map(entry => entry.modelData.page), data.lit)
        for (const entry of entries()) {
            compare(Rail.findAll(entry, "entryBar")[0].visible, entry.selected)
            const icon = Rail.findAll(entry, "entryIcon")[0]
            verify(Qt.colorEqual(icon.color, entry.selected ? rail.palette.highlight : rail.mutedText))
        }
        compare(part("avatarBar").visible, data.avatarLit)
        verify(Qt.colorEqual(part("avatarTile").color,
                             data.avatarLit ? Qt.rgba(rail.palette.highlight.r, rail.palette.highlight.g, rail.palette.highlight.b, 0.18)
                                            : "transparent"))
    }

    // The selection bar and the labels follow the rail's size.
    function test_compactEntriesDropTheirLabels() {
        makeRail({ currentPage: 3, height: 900 })
        let home = entryOfPage(3)
        compare(Rail.findAll(home, "entryBar")[0].height, 32)
        verify(Rail.findAll(home, "entryLabel")[0].visible)
        compare(Rail.findAll(home, "entryLabel")[0].text, "Home")
        // A label a little too long for the entry ("Settings" in German) shrinks to it whole;
        // a much longer one is cut inside the entry.
        rail.items = [{ page: 3, label: "Einstellungen", kind: "settings" }]
        const word = Rail.findAll(entryOfPage(3), "entryLabel")[0]
        verify(word.implicitWidth > entryOfPage(3).width - 12)
        verify(word.width <= entryOfPage(3).width - 12)
        tryVerify(() => word.contentWidth <= word.width + 0.5, 1000, "contentWidth " + word.contentWidth)
        verify(!word.truncated)
        rail.items = [{ page: 3, label: "Herausforderungen und Wettbewerbe", kind: "challenges" }]
        const lengthy = entryOfPage(3)
        const label = Rail.findAll(lengthy, "entryLabel")[0]
        tryVerify(() => label.truncated)
        verify(label.width <= lengthy.width - 12)
        rail.items = Rail.shellItems()
        home = entryOfPage(3)
        rail.height = 500
        compare(Rail.findAll(home, "entryBar")[0].height, 24)
        verify(!Rail.findAll(home, "entryLabel")[0].visible)
        compare(home.Accessible.name, "Home")
    }

    // Only the boolean true shows the dot.
    function test_badge_data() {
        return [
            { tag: "true", badge: true, shown: true },
            { tag: "the text true", badge: "true", shown: false },
            { tag: "the number 1", badge: 1, shown: false },
            { tag: "false", badge: false, shown: false },
            { tag: "absent", shown: false }
        ]
    }
    function test_badge(data) {
        const home = { page: 3, label: "Home", kind: "home" }
        if (data.badge !== undefined)
            home.badge = data.badge
        makeRail({ items: [home] })
        const dot = Rail.findAll(entries()[0], "entryBadge")[0]
        compare(dot.visible, data.shown)
        compare(dot.x, 26 - 6)
        compare(dot.y, -2)
        compare(dot.width, 9)
    }

    // A click opens the entry's menu, else triggers its action, else asks for its page.
    function test_clickDispatch_data() {
        return [
            { tag: "feedback menu", item: { page: -2, menu: "feedback" }, opens: "feedbackMenu" },
            { tag: "theme menu", item: { page: -3, menu: "theme" }, opens: "themeMenu" },
            { tag: "a menu with an action", item: { page: -3, menu: "theme", action: "updates" }, opens: "themeMenu" },
            { tag: "an action", item: { page: -4, action: "updates" }, action: "updates" },
            { tag: "an unknown menu with an action", item: { page: -5, menu: "other", action: "updates" }, action: "updates" },
            { tag: "an unknown menu", item: { page: 7, menu: "other" }, page: 7 },
            { tag: "an empty action", item: { page: 8, action: "" }, page: 8 },
            { tag: "a page", item: { page: 5 }, page: 5 }
        ]
    }
    function test_clickDispatch(data) {
        makeRail({ items: [], bottomItems: [Object.assign({ label: "Entry", kind: "home" }, data.item)] })
        const entry = entries()[0]
        mouseClick(entry)
        compare(pageSpy.count, data.page === undefined ? 0 : 1)
        if (data.page !== undefined)
            compare(pageSpy.signalArguments[0][0], data.page)
        compare(actionSpy.count, data.action === undefined ? 0 : 1)
        if (data.action !== undefined)
            compare(actionSpy.signalArguments[0][0], data.action)
        compare(railMenu("feedbackMenu").visible, data.opens === "feedbackMenu")
        compare(railMenu("themeMenu").visible, data.opens === "themeMenu")
        if (data.opens) {
            const menu = railMenu(data.opens)
            // Beside the entry: 4 px inside its right edge, level with its top.
            compare(menu.parent, entry)
            compare(menu.x, entry.width - 4)
            compare(menu.y, 0)
        }
    }

    function test_clickOnTheLitEntryAsksAgain() {
        makeRail({ currentPage: 0 })
        const rides = entryOfPage(0)
        verify(rides.selected)
        mouseClick(rides)
        mouseClick(rides)
        compare(pageSpy.count, 2)
        compare(pageSpy.signalArguments[1][0], 0)
    }

    // Entry tooltips only in compact mode, after 500 ms of hovering; the lights' in both.
    function test_entryTooltipOnlyWhenCompact() {
        makeRail({ height: 900 })
        const home = entryOfPage(3)
        const tile = Rail.findAll(home, "entryTile")[0]
        verify(Qt.colorEqual(tile.color, "transparent"))
        mouseMove(home, home.width / 2, home.height / 2)
        // The hover tint of an entry that is not lit.
        verify(Qt.colorEqual(tile.color, Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)))
        PageHarness.advance(1000)
        verify(!home.toolTipShown)
        mouseMove(holder, 390, 890)
        rail.height = 500
        mouseMove(home, home.width / 2, home.height / 2)
        PageHarness.advance(499)
        verify(!home.toolTipShown)
        PageHarness.advance(1)
        verify(home.toolTipShown)
        compare(home.toolTipText, "Home")
        mouseMove(holder, 390, 890)
        verify(!home.toolTipShown)
    }

    function test_lightsTooltipInBothModes_data() {
        return [{ tag: "full", height: 900 }, { tag: "compact", height: 500 }]
    }
    function test_lightsTooltipInBothModes(data) {
        makeRail({ height: data.height, sensorLights: lights([{}]) })
        const block = part("lights")
        mouseMove(block, block.width / 2, block.height / 2)
        PageHarness.advance(499)
        verify(!block.toolTipShown)
        PageHarness.advance(1)
        verify(block.toolTipShown)
        compare(block.toolTipText, "Your sensors — green while data is coming in. Click to open Settings → Sensors.")
        compare(block.Accessible.name, "Sensors")
        mouseClick(block)
        const spy = signalSpy.createObject(test, { target: rail, signalName: "sensorsRequested" })
        mouseClick(block)
        compare(spy.count, 1)
        spy.destroy()
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // The avatar's initials: the first letters of the first and the last word.
    function test_initials_data() {
        return [
            { tag: "blanks around and between", name: "  anna \t maria   lopez  ", initials: "AL", shown: "AL" },
            { tag: "one word", name: "anna", initials: "A", shown: "A" },
            { tag: "blanks only", name: "   ", initials: "", shown: "?" },
            { tag: "empty", name: "", initials: "", shown: "?" },
            { tag: "beyond ASCII", name: "émile zola", initials: "ÉZ", shown: "ÉZ" }
        ]
    }
    function test_initials(data) {
        makeRail({ userSignedIn: true, userName: data.name })
        compare(part("avatar").initials, data.initials)
        compare(part("avatarInitials").text, data.shown)
    }

    // The disc, its colours and the tooltip, signed in or out.
    function test_avatar_data() {
        return [
            { tag: "signed in", signedIn: true, name: "Anna Lopez", text: "AL", tip: "Signed in as Anna Lopez — Account" },
            { tag: "signed in without a name", signedIn: true, name: "", text: "?", tip: "Not signed in — Account" },
            { tag: "signed out with a stored name", signedIn: false, name: "Anna Lopez", text: "?", tip: "Not signed in — Account" }
        ]
    }
    function test_avatar(data) {
        makeRail({ userSignedIn: data.signedIn, userName: data.name })
        const avatar = part("avatar")
        const disc = part("avatarDisc")
        const label = part("avatarInitials")
        verify(disc.visible)
        compare(label.text, data.text)
        const text = rail.palette.windowText
        verify(Qt.colorEqual(disc.color, data.signedIn ? rail.palette.highlight : Qt.rgba(text.r, text.g, text.b, 0.25)))
        verify(Qt.colorEqual(label.color, data.signedIn ? rail.palette.highlightedText : text))
        compare(avatar.Accessible.name, "Account")
        mouseMove(avatar, avatar.width / 2, avatar.height / 2)
        PageHarness.advance(499)
        verify(!avatar.toolTipShown)
        PageHarness.advance(1)
        verify(avatar.toolTipShown)
        compare(avatar.toolTipText, data.tip)
        const spy = signalSpy.createObject(test, { target: rail, signalName: "accountRequested" })
        mouseClick(avatar)
        compare(spy.count, 1)
        spy.destroy()
    }

    // A picture that loads replaces the disc, cut to a circle; one that fails keeps the disc.
    function test_avatarPicture() {
        makeRail({ userSignedIn: true, userName: "Anna Lopez" })
        compare(part("avatarFace").width, 36)
        verify(!part("avatarMask").layer.enabled)
        rail.userPicture = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="
        tryVerify(() => part("avatar").pictureShown)
        verify(!part("avatarDisc").visible)
        verify(part("avatarMaskedPicture").visible)
        compare(part("avatarPicture").sourceSize, Qt.size(96, 96))
        compare(part("avatarMaskedPicture").maskSource, part("avatarMask"))
        verify(part("avatarMask").layer.enabled)
        compare(part("avatarMask").radius, 18)

        ignoreWarning(/avatarPicture|Image/)
        rail.userPicture = "data:image/png;base64,bm90IGEgcGljdHVyZQ=="
        tryCompare(part("avatarPicture"), "status", Image.Error)
        verify(!part("avatar").pictureShown)
        verify(part("avatarDisc").visible)
        compare(part("avatarInitials").text, "AL")
        verify(!part("avatarMask").layer.enabled)
    }

    function test_feedbackRows_data() {
        return [{ tag: "give feedback", row: "giveFeedback", which: "feedback", text: "Give Feedback" },
                { tag: "report an issue", row: "reportIssue", which: "issue", text: "Report an Issue" }]
    }
    function test_feedbackRows(data) {
        makeRail()
        mouseClick(entryOfPage(-2))
        tryCompare(railMenu("feedbackMenu"), "opened", true)
        const row = findChild(railMenu("feedbackMenu").contentItem, data.row)
        compare(row.text, data.text)
        mouseClick(row)
        compare(feedbackSpy.count, 1)
        compare(feedbackSpy.signalArguments[0][0], data.which)
        tryCompare(railMenu("feedbackMenu"), "visible", false)
        compare(pageSpy.count, 0)
    }

    function themeMenuTexts() {
        const texts = []
        for (let i = 0; i < railMenu("themeMenu").count; ++i) {
            const item = railMenu("themeMenu").itemAt(i)
            texts.push(item.objectName === "themeSeparator" ? "|" : item.text)
        }
        return texts
    }

    // LIGHT and DARK sections by isDark; a missing isDark is light; the DARK header stays.
    function test_themeMenuSections_data() {
        return [
            { tag: "both kinds", themes: [{ id: "a", displayName: "A", swatch: "#ffeeeeee", isDark: false },
                                          { id: "c", displayName: "C", swatch: "#ff111111", isDark: true },
                                          { id: "b", displayName: "B", swatch: "#ffdddddd" },
                                          { id: "d", displayName: "D", swatch: "#ff222222", isDark: true }],
              texts: ["LIGHT", "A", "B", "|", "DARK", "C", "D"] },
            { tag: "no dark theme", themes: [{ id: "a", displayName: "A", swatch: "#ffeeeeee", isDark: false }],
              texts: ["LIGHT", "A", "|", "DARK"] },
            { tag: "no theme", themes: [], texts: ["LIGHT", "|", "DARK"] }
        ]
    }
    function test_themeMenuSections(data) {
        makeRail({ themes: data.themes, currentThemeId: "a" })
        compare(themeMenuTexts(), data.texts)
        for (const header of ["lightHeader", "darkHeader"])
            verify(!findChild(railMenu("themeMenu").contentItem, header).enabled)
        // Replaced lists rebuild the rows.
        rail.themes = [{ id: "x", displayName: "X", isDark: true }]
        compare(themeMenuTexts(), ["LIGHT", "|", "DARK", "X"])
    }

    function themeRows() {
        const rows = []
        for (let i = 0; i < railMenu("themeMenu").count; ++i) {
            if (railMenu("themeMenu").itemAt(i).objectName === "themeRow")
                rows.push(railMenu("themeMenu").itemAt(i))
        }
        return rows
    }

    function test_themeRowsFollowTheRail() {
        makeRail({ themes: [{ id: "light", displayName: "Light", swatch: "#fff5f5f5", isDark: false },
                            { id: "plain", displayName: "Plain", swatch: "" },
                            { id: "dark_slate", displayName: "Dark slate", swatch: "#ff2b3035", isDark: true }],
                   currentThemeId: "dark_slate" })
        const rows = themeRows()
        compare(rows.map(row => row.themeId), ["light", "plain", "dark_slate"])
        verify(Qt.colorEqual(rows[0].swatchColor, "#fff5f5f5"))
        verify(Qt.colorEqual(rows[1].swatchColor, "transparent"))
        compare(rows.map(row => row.isCurrent), [false, false, true])
        rail.currentThemeId = "light"
        compare(rows.map(row => row.isCurrent), [true, false, false])
        compare(themeRows()[0], rows[0])
    }

    // Picking the theme in use asks for it again.
    function test_pickingTheCurrentThemeAsksAgain() {
        makeRail({ themes: [{ id: "light", displayName: "Light", swatch: "#fff5f5f5", isDark: false },
                            { id: "dark_slate", displayName: "Dark slate", swatch: "#ff2b3035", isDark: true }],
                   currentThemeId: "dark_slate" })
        mouseClick(entryOfPage(-3))
        tryCompare(railMenu("themeMenu"), "opened", true)
        // A click the moment the rail shows builds the rows then: the rider's next click
        // comes after the frame that lays them out.
        waitForRendering(railMenu("themeMenu").contentItem)
        const current = themeRows()[1]
        mouseClick(current)
        compare(themeSpy.count, 1)
        compare(themeSpy.signalArguments[0][0], "dark_slate")
        tryCompare(railMenu("themeMenu"), "visible", false)
        compare(rail.currentThemeId, "dark_slate")
    }

    // The rail's colours follow the theme: its background, the muted text and the sensor
    // green, deeper on a light rail.
    function test_coloursFollowTheTheme_data() {
        return [{ tag: "light", theme: "light", lightRail: true, green: "#2FB344" },
                { tag: "dark", theme: "dark_slate", lightRail: false, green: "#7FFF7F" }]
    }
    function test_coloursFollowTheTheme(data) {
        makeRail({ sensorLights: lights([{ active: true }, { kind: "hr", active: false }]) })
        PageHarness.setTheme(data.theme)
        compare(rail.lightRail, data.lightRail)
        verify(Qt.colorEqual(rail.sensorActiveColor, data.green))
        verify(Qt.colorEqual(rail.color, palette.alternateBase))
        const text = palette.windowText
        verify(Qt.colorEqual(rail.mutedText, Qt.rgba(text.r, text.g, text.b, 0.65)))
        const icons = Rail.findAll(rail, "sensorIcon")
        verify(Qt.colorEqual(icons[0].glyphColor, data.green))
        verify(Qt.colorEqual(icons[1].glyphColor, rail.mutedText))
        PageHarness.setTheme("light")
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }
}
