import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import velorinox.test 1.0

// The home page's card frame: its height from its content, its link's arrow, hover, tooltip
// and generous click target, and the title giving way to the link.
PageTestCase {
    id: test
    name: "HomeCard"
    visible: true
    width: 800
    height: 600

    Item {
        id: holder
        width: 800
        height: 600
    }

    property var made: []

    function make(properties) {
        const card = PageHarness.createPage(PageHarness.document("HomeCard.qml"), holder,
                                            Object.assign({ width: 400 }, properties || {}))
        verify(card)
        made.push(card)
        waitForRendering(card)
        return card
    }
    function cleanupPage() {
        for (const one of made)
            one.destroy()
        made = []
    }

    function test_heightFollowsTheContent() {
        const card = make({ title: "Recent rides" })
        const header = findChild(card, "cardHeader")
        compare(card.height, header.implicitHeight + 56)
        const filler = Qt.createQmlObject("import QtQuick; Rectangle { implicitHeight: 100 }", card)
        filler.parent = findChild(card, "cardBody")
        tryCompare(card, "height", header.implicitHeight + 56 + 100)
        compare(filler.y + findChild(card, "cardBody").y, header.y + header.height + 14)
    }

    function test_link_data() {
        return [
            { tag: "none", text: "", external: false, shown: false },
            { tag: "in the program", text: "All challenges", external: false, shown: true, label: "All challenges  \u2192" },
            { tag: "on the website", text: "All activities", external: true, shown: true, label: "All activities  \u2197" },
        ]
    }
    function test_link(data) {
        const card = make({ title: "Card", actionText: data.text, actionExternal: data.external })
        const action = findChild(card, "cardAction")
        compare(action.visible, data.shown)
        if (!data.shown)
            return
        compare(action.text, data.label)
        const triggered = []
        card.actionTriggered.connect(() => triggered.push(true))
        mouseMove(action)
        verify(action.font.underline)
        PageHarness.advance(599)
        verify(!action.ToolTip.toolTip.visible)
        PageHarness.advance(10)
        tryCompare(action.ToolTip.toolTip, "visible", data.external)
        if (data.external)
            compare(action.ToolTip.toolTip.text, "On the website")
        // Six pixels beside the words on every side still count; seven do not.
        for (const [x, y] of [[-6, 0], [action.width + 5, 0], [0, -6], [0, action.height + 5]])
            mouseClick(action, x, y)
        compare(triggered.length, 4)
        mouseClick(action, -8, action.height / 2)
        compare(triggered.length, 4)
        mouseMove(card, 5, card.height - 5)
        verify(!action.font.underline)
    }

    function test_longTitleGivesWay() {
        const card = make({ title: "A title far too long for the row of this small card, cut at the right",
                            actionText: "All activities", actionExternal: true })
        const title = findChild(card, "cardTitle")
        const action = findChild(card, "cardAction")
        verify(title.truncated)
        fuzzyCompare(action.width, action.implicitWidth, 1)
        verify(action.x + action.width <= card.width - 20 + 0.5)
    }
}
