import QtQuick
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

PageTestCase {
    id: test
    name: "ThemeMenuItem"
    visible: true
    width: 400
    height: 200

    Item {
        id: holder
        width: 400
        height: 200
    }

    SignalSpy {
        id: pickSpy
        signalName: "pickTheme"
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var rows: []

    function makeRow(properties) {
        const row = PageHarness.createPage(PageHarness.document("ThemeMenuItem.qml"), holder,
                                           Object.assign({ width: 240, y: rows.length * 34 }, properties))
        verify(row)
        rows.push(row)
        return row
    }

    function cleanupPage() {
        for (const row of rows)
            row.destroy()
        rows = []
    }

    function part(row, name) {
        return findChild(row, name)
    }

    // Exactly the row whose id matches the current id, letter case included, carries the check.
    function test_check_data() {
        return [
            { tag: "one matches", current: "alpine", checks: [false, true, false] },
            { tag: "none matches", current: "nordic", checks: [false, false, false] },
            { tag: "other letter case", current: "Alpine", checks: [false, false, false] }
        ]
    }
    function test_check(data) {
        const made = ["light", "alpine", "dark_slate"].map(id => makeRow({ themeId: id, displayName: id, currentId: data.current }))
        compare(made.map(row => row.isCurrent), data.checks)
        compare(made.map(row => part(row, "themeCheck").text), data.checks.map(on => on ? "✓" : ""))
        compare(made.map(row => part(row, "themeName").font.weight), data.checks.map(on => on ? Font.DemiBold : Font.Normal))
        compare(made[0].checkable, false)
        compare(made[0].height, 34)
    }

    // The current row keeps its accent under the pointer; other rows tint only there.
    function test_tints_data() {
        return [
            { tag: "current", current: true, highlighted: false, colour: () => Kit.tint(palette.highlight, 0.16) },
            { tag: "current and highlighted", current: true, highlighted: true, colour: () => Kit.tint(palette.highlight, 0.16) },
            { tag: "highlighted", current: false, highlighted: true, colour: () => Kit.tint(palette.windowText, 0.08) },
            { tag: "at rest", current: false, highlighted: false, colour: () => "transparent" }
        ]
    }
    function test_tints(data) {
        const row = makeRow({ themeId: "light", displayName: "Light", currentId: data.current ? "light" : "alpine" })
        row.highlighted = data.highlighted
        const background = part(row, "themeRowBackground")
        compare(background.radius, 8)
        verify(Qt.colorEqual(background.color, data.colour()), String(background.color))
    }

    // A missing swatch leaves only the swatch's border.
    function test_swatch() {
        const plain = makeRow({ themeId: "plain", displayName: "Plain" })
        const coloured = makeRow({ themeId: "light", displayName: "Light", swatchColor: "#ffeeeeee" })
        verify(Qt.colorEqual(part(plain, "themeSwatch").color, "transparent"))
        verify(Qt.colorEqual(part(coloured, "themeSwatch").color, "#ffeeeeee"))
        const swatch = part(plain, "themeSwatch")
        compare([swatch.width, swatch.height, swatch.radius, swatch.border.width], [14, 14, 7, 1])
        verify(Qt.colorEqual(swatch.border.color, Qt.rgba(0, 0, 0, 0.25)))
    }

    // A long name is cut at its right end; the check slot and the swatch keep their place.
    function test_longNameElides() {
        const brief = makeRow({ themeId: "a", displayName: "Alpine", currentId: "b" })
        const lengthy = makeRow({ themeId: "b", currentId: "b",
                               displayName: "A theme with a name far longer than any row of the menu can hold" })
        waitForItemPolished(lengthy.contentItem)
        verify(part(lengthy, "themeName").truncated)
        verify(!part(brief, "themeName").truncated)
        compare(part(lengthy, "themeSwatch").x, part(brief, "themeSwatch").x)
        compare(part(lengthy, "themeName").x, part(brief, "themeName").x)
        verify(part(lengthy, "themeName").x + part(lengthy, "themeName").width <= lengthy.width)
    }

    // Triggering asks for the row's theme, also when it is the theme in use; the row itself
    // changes nothing.
    function test_pickEmitsTheRowsTheme_data() {
        return [{ tag: "another theme", current: "light" }, { tag: "the theme in use", current: "alpine" }]
    }
    function test_pickEmitsTheRowsTheme(data) {
        const row = makeRow({ themeId: "alpine", displayName: "Alpine", currentId: data.current })
        const wasCurrent = row.isCurrent
        pickSpy.target = row
        pickSpy.clear()
        mouseClick(row)
        compare(pickSpy.count, 1)
        compare(pickSpy.signalArguments[0][0], "alpine")
        compare(row.isCurrent, wasCurrent)
        compare(row.currentId, data.current)
    }
}
