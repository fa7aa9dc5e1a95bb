import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "endrun.js" as EndRun

// The end-of-ride page's footer: one line or two by the dialog's width, the buttons of each
// stage of the ride and what they call, the stars and the heart, the key hint, the save path
// and the buttons' looks.
PageTestCase {
    id: test
    name: "EndRunFooter"
    visible: true
    width: 1180
    height: 860

    Item {
        id: holder
        width: 1180
        height: 860
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var page: null
    property var ert: null

    function make(width, stage, web) {
        page = PageHarness.createPage(PageHarness.document("EndRunDialog.qml"), holder,
                                      {width: width || 1180, height: 700})
        verify(page)
        ert = PageHarness.contextValue(page, "ert")
        EndRun.offer(ert, stage === undefined ? 1 : stage, web !== false)
        ert.summary = RideScene.rideSummary(page, {power: 230, heartRate: 142, cadence: 88, ftp: 250})
        EndRun.route(ert, RideScene.rollingRide(page, 8000))
        waitForRendering(page)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function ink(alpha) {
        return EndRun.ink(pal, alpha)
    }

    function rightEdge(item) {
        return item.mapToItem(page, item.width, 0).x
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        ert = null
        mouseMove(holder, 1, 1)
        PageHarness.setTheme("light")
    }

    function test_saveRideHoldsTheFocus() {
        make()
        tryVerify(() => part("saveRide").activeFocus)
        compare(part("saveRide").kind, 0)
    }

    // The dialog's width decides, never the grid's.
    function test_oneRowFromTheDialogsWidth_data() {
        return [
            {tag: "web ride at 1180", width: 1180, web: true},
            {tag: "web ride at 1023", width: 1023, web: true},
            {tag: "web ride at 800", width: 800, web: true},
            {tag: "web ride at the least width", width: 560, web: true},
            {tag: "local ride at 800", width: 800, web: false},
            {tag: "local ride at the least width", width: 560, web: false}
        ]
    }
    function test_oneRowFromTheDialogsWidth(data) {
        make(data.width, 1, data.web)
        const grid = part("footerGrid")
        const feedback = part("feedbackRow")
        const buttons = part("buttonsRow")
        compare(feedback.visible, data.web)
        const needed = (data.web ? feedback.implicitWidth + 10 : 0) + buttons.implicitWidth + 20
        compare(grid.oneRow, data.width - 64 >= needed)
        compare(grid.columns, grid.oneRow ? 3 : 1)
        // Buttons at the right in every case; nothing past the right margin.
        verify(Math.abs(rightEdge(buttons) - (data.width - 32)) < 1, rightEdge(buttons))
        for (const item of [feedback, buttons, part("ringsPill"), part("savePath"), part("keyHint"), part("saveRide")])
            verify(!item.visible || rightEdge(item) <= data.width - 32 + 0.5, item.objectName + " at " + rightEdge(item))
        compare(page.width, data.width)
        if (data.web) {
            // Two lines: the feedback on its own, at the left, above the buttons.
            if (grid.oneRow)
                compare(feedback.y, buttons.y + (buttons.height - feedback.height) / 2)
            else
                verify(buttons.y >= feedback.y + feedback.height, buttons.y + " under " + feedback.y)
            compare(feedback.mapToItem(page, 0, 0).x, 32)
            // Its parts stay together at the left.
            const stars = part("stars")
            compare(part("favoriteToggle").mapToItem(page, 0, 0).x, stars.mapToItem(page, stars.width + 14, 0).x)
        }
    }

    function test_theDefaultDialogHoldsTheFooterOnOneLine() {
        make(1180)
        verify(part("footerGrid").oneRow)
        make(900)
        verify(!part("footerGrid").oneRow)
    }

    function test_buttonsOfEachStage_data() {
        return [
            {tag: "before the ride proper", stage: 0, shown: ["cancel", "discard", "saveRide"],
             title: "End and save ride?", hint: "Enter or S to save · Esc to cancel"},
            {tag: "riding", stage: 1, shown: ["cancel", "discard", "coolDown", "saveRide"],
             title: "End and save ride?", hint: "Enter or S to save · Esc to cancel"},
            {tag: "after the ride", stage: 2, shown: ["discard", "saveRide"], title: "Save ride?",
             hint: "Enter or S to save"}
        ]
    }
    function test_buttonsOfEachStage(data) {
        make(1180, data.stage)
        const all = ["cancel", "discard", "coolDown", "saveRide"]
        compare(all.filter(name => part(name).visible), data.shown)
        compare(part("title").text, data.title)
        compare(part("keyHint").text, data.hint)
        compare(part("cancel").kind, 2)
        compare(part("discard").kind, 2)
        compare(part("coolDown").kind, 1)
    }

    function test_buttonsCallTheBackend_data() {
        return [
            {tag: "Cancel", button: "cancel", call: "requestContinue"},
            {tag: "Discard", button: "discard", call: "requestDiscard"},
            {tag: "Cool down", button: "coolDown", call: "requestCoolDown"},
            {tag: "Save ride", button: "saveRide", call: "requestSave"}
        ]
    }
    function test_buttonsCallTheBackend(data) {
        make()
        mouseClick(part(data.button))
        compare(ert.calls, [data.call])
    }

    function test_starsSetTheRating() {
        make()
        const glyphs = () => [0, 1, 2, 3, 4].map(i => part("star" + i).filled)
        compare(glyphs(), [false, false, false, false, false])
        mouseClick(part("star3"))
        compare(ert.rating, 4)
        compare(glyphs(), [true, true, true, true, false])
        mouseClick(part("star1"))
        compare(ert.rating, 2)
        mouseClick(part("star1"))
        compare(ert.rating, 2)
        compare(ert.writes, ["rating=4", "rating=2", "rating=2"])
        compare(glyphs(), [true, true, false, false, false])
        // The glyph and its colour.
        const text = findChild(part("star0"), "starGlyph")
        compare(text.text, "★")
        verify(EndRun.sameColour(text.color, page.gold))
        const hollow = findChild(part("star4"), "starGlyph")
        compare(hollow.text, "☆")
        verify(EndRun.sameColour(hollow.color, page.text3))
    }

    function test_heartTogglesTheFavourite() {
        make()
        compare(part("heart").text, "♡")
        compare(part("favoriteWords").text, "Add to favourites")
        mouseClick(part("favoriteToggle"))
        verify(ert.favorite)
        compare(part("heart").text, "♥")
        verify(EndRun.sameColour(part("heart").color, "#FFC107"))
        compare(part("favoriteWords").text, "In your favourites")
        mouseClick(part("favoriteToggle"))
        verify(!ert.favorite)
        compare(part("heart").text, "♡")
        verify(EndRun.sameColour(part("heart").color, page.text2))
        compare(ert.calls, [])
    }

    // Plain and cut in the middle: the folder's start and the file's end stay.
    function test_savePathElidesInTheMiddle() {
        make(700)
        const path = "/home/rider/Documents/Velo-Rin/Rides/Velorinox-Harbour_<&>_and_the_three_passes_of_the_island_"
                   + "to_the_lighthouse-2026_05_02_07_30_00.tcx"
        ert.savePath = path
        const label = part("savePath")
        compare(label.text, path)
        compare(label.textFormat, Text.PlainText)
        compare(label.elide, Text.ElideMiddle)
        waitForItemPolished(label)
        verify(label.truncated)
        verify(rightEdge(part("keyHint")) <= 700 - 32 + 0.5)
    }

    function test_buttonLooks_data() {
        return [
            {tag: "primary at rest", button: "saveRide", fill: () => pal.highlight, label: () => pal.highlightedText},
            {tag: "primary hovered", button: "saveRide", hover: true, fill: () => pal.highlight},
            {tag: "primary pressed", button: "saveRide", press: true, fill: () => Qt.darker(pal.highlight, 1.15)},
            {tag: "secondary at rest", button: "coolDown", fill: () => ink(0.07), label: () => pal.windowText},
            {tag: "secondary hovered", button: "coolDown", hover: true, fill: () => ink(0.12)},
            {tag: "secondary pressed", button: "coolDown", press: true, fill: () => ink(0.12)},
            {tag: "quiet at rest", button: "discard", fill: () => "transparent", label: () => ink(0.66)},
            {tag: "quiet hovered", button: "discard", hover: true, fill: () => ink(0.06)},
            {tag: "quiet pressed", button: "discard", press: true, fill: () => ink(0.06)},
            {tag: "disabled", button: "coolDown", disabled: true, fill: () => ink(0.04), label: () => ink(0.4)}
        ]
    }
    function test_buttonLooks(data) {
        make()
        const button = part(data.button)
        button.hoverEnabled = true
        if (data.disabled)
            button.enabled = false
        if (data.hover)
            mouseMove(button, button.width / 2, button.height / 2)
        if (data.press)
            button.down = true
        const background = findChild(button, "actionBackground")
        verify(EndRun.sameColour(background.color, data.fill()), background.color + " for " + data.tag)
        compare(background.radius, 10)
        compare(button.height, 42)
        if (data.label)
            verify(EndRun.sameColour(findChild(button, "actionLabel").color, data.label()))
        button.down = undefined
    }

    // The ring shows for the keyboard's focus only, not the mouse's.
    function test_focusRing() {
        make()
        const save = findChild(part("saveRide"), "actionBackground")
        mouseClick(part("coolDown"))
        compare(findChild(part("coolDown"), "actionBackground").border.width, 0)
        keyClick(Qt.Key_Tab)
        verify(part("saveRide").activeFocus)
        compare(save.border.width, 2)
        verify(EndRun.sameColour(save.border.color, "#1d273b"))
    }
}
