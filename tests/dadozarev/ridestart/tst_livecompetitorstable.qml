import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The live competitors table: its two widths, the empty hint, zebra, and a cursor that
// selects nothing.
PageTestCase {
    id: test
    name: "LiveCompetitorsTable"
    visible: true
    width: 900
    height: 600

    Item {
        id: holder
        width: 900
        height: 600
    }
    Component {
        id: listMaker
        ListModel {}
    }

    property var made: []

    function make(width, count) {
        const model = listMaker.createObject(test)
        for (let i = 0; i < count; ++i)
            model.append({ nameRole: "Rider " + i, distanceRole: (i * 1.5).toFixed(2) + " km" })
        made.push(model)
        const table = PageHarness.createPage(PageHarness.document("LiveCompetitorsTable.qml"), holder,
                                             { width: width, height: 400, competitorsModel: model })
        verify(table)
        made.push(table)
        waitForRendering(table)
        return table
    }
    function item(parent, name) {
        const found = findChild(parent, name)
        verify(found, name)
        return found
    }
    function cleanup() {
        for (const object of made.reverse())
            object.destroy()
        made = []
    }

    function test_widths_data() {
        return [
            { tag: "559", width: 559, title: "Distance", column: 90 },
            { tag: "560", width: 560, title: "Current Distance", column: 140 },
            { tag: "270", width: 270, title: "Distance", column: 90 },
            { tag: "800", width: 800, title: "Current Distance", column: 140 }
        ]
    }
    function test_widths(data) {
        const table = make(data.width, 2)
        compare(item(table, "distanceHeader").text, data.title)
        compare(item(table, "distanceHeader").width, data.column)
        compare(item(table, "nameHeader").width, data.width - 8 - 24 - 8 - data.column)
    }

    function test_emptyHint() {
        const table = make(600, 0)
        const hint = item(table, "emptyHint")
        verify(hint.visible)
        compare(hint.text, "No riders are currently on this ride.")
        table.competitorsModel.append({ nameRole: "Ann", distanceRole: "1.00 km" })
        item(table, "list").forceLayout()
        verify(!hint.visible)
        table.competitorsModel = null
        verify(hint.visible)
    }

    // Zebra on odd rows; a left tap outlines its row and focuses the list; a right one does nothing.
    function test_rows() {
        const table = make(600, 3)
        const list = item(table, "list")
        const first = list.itemAtIndex(0)
        const second = list.itemAtIndex(1)
        compare(first.color, Qt.rgba(0, 0, 0, 0))
        compare(second.color, table.zebra)
        mouseClick(second, 10, 10, Qt.RightButton)
        verify(!list.activeFocus)
        mouseClick(second)
        verify(list.activeFocus)
        compare(list.currentIndex, 1)
        compare(second.border.width, 1)
        compare(first.border.width, 0)
        compare(item(table, "rowsFrame").border.width, 1)
        compare(second.height, 30)
    }
}
