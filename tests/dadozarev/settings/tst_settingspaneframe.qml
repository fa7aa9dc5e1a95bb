import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "qrc:/qt/qml/velorinox/dadozarev/SettingsChoices.js" as Choices
import "../sensordialogs/dialogsupport.js" as Dialogs

// The frame the scrolling panes stand in, and the readings of a choice list beside it.
PageTestCase {
    id: test
    name: "SettingsPaneFrame"
    visible: true
    width: 1000
    height: 600

    Component {
        id: framed
        SettingsPaneFrame {
            property alias first: first
            property alias last: last

            height: 300

            SettingsGroupBox {
                id: first
                Layout.fillWidth: true
                Layout.topMargin: 20
                title: "First"
                content: Rectangle {
                    implicitHeight: 180
                }
            }
            SettingsGroupBox {
                objectName: "hidden"
                Layout.fillWidth: true
                visible: false
                content: Rectangle {
                    implicitHeight: 80
                }
            }
            SettingsGroupBox {
                id: last
                Layout.fillWidth: true
                Layout.bottomMargin: 9
                title: "Last"
                content: Rectangle {
                    implicitHeight: 260
                }
            }
        }
    }

    property var frame: null

    function cleanupPage() {
        if (frame)
            frame.destroy()
        frame = null
    }

    // At any width: the column 18 px narrower at x 9, the first card 20 px down, 28 px
    // between cards (a hidden one takes none), 53 px after the last, no sideways scrolling.
    function test_columnGeometry_data() {
        return [{ tag: "900", width: 900 }, { tag: "552", width: 552 }, { tag: "301", width: 301 }]
    }
    function test_columnGeometry(data) {
        frame = framed.createObject(test, { width: data.width })
        const column = Dialogs.find(frame, "paneColumn")
        waitForItemPolished(column)
        compare(column.x, 9)
        compare(column.width, data.width - 18)
        compare(frame.first.width, data.width - 18)
        compare(frame.first.y, 20)
        compare(frame.last.y, frame.first.y + frame.first.height + 28)
        const scroll = frame.scrollView
        compare(scroll.contentWidth, scroll.availableWidth)
        compare(scroll.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        compare(scroll.contentHeight - (frame.last.y + frame.last.height), 53)
    }

    // The frame hands the desktop's colours, and the application's link colour, to its controls.
    function test_controlsTakeTheDesktopColours() {
        frame = framed.createObject(test, { width: 500 })
        const pal = frame.pal
        compare(frame.color, pal.window)
        compare(frame.palette.window, pal.window)
        compare(frame.palette.windowText, pal.windowText)
        compare(frame.palette.highlight, pal.highlight)
        compare(frame.palette.button, pal.button)
        compare(frame.palette.link, ThemeColors.link)
    }

    function test_labelsOf_data() {
        return [
            { tag: "list", list: [{ id: 1, displayName: "One" }, { id: "b", displayName: "Bee" }], labels: ["One", "Bee"] },
            { tag: "empty", list: [], labels: [] },
            { tag: "null", list: null, labels: [] },
            { tag: "undefined", list: undefined, labels: [] }
        ]
    }
    function test_labelsOf(data) {
        compare(Choices.labelsOf(data.list), data.labels)
    }

    function test_indexOfId_data() {
        const list = [{ id: 0, displayName: "Off" }, { id: 2, displayName: "Two" }, { id: "2", displayName: "Text two" },
                      { id: 2, displayName: "Two again" }]
        return [
            { tag: "number", list: list, id: 2, index: 1 },
            { tag: "text is not the number", list: list, id: "2", index: 2 },
            { tag: "first of twins", list: [{ id: 5 }, { id: 5 }], id: 5, index: 0 },
            { tag: "zero", list: list, id: 0, index: 0 },
            { tag: "missing", list: list, id: 7, index: 0 },
            { tag: "text two in a list of numbers", list: [{ id: 1 }, { id: 2 }], id: "2", index: 0 },
            { tag: "no list", list: null, id: 2, index: 0 },
            { tag: "undefined list", list: undefined, id: 2, index: 0 }
        ]
    }
    function test_indexOfId(data) {
        compare(Choices.indexOfId(data.list, data.id), data.index)
    }

    // The pickers that show no choice for a value their list lacks.
    function test_rowOfValue_data() {
        const list = [{ code: "en" }, { code: "de" }]
        return [
            { tag: "found", list: list, value: "de", row: 1 },
            { tag: "missing", list: list, value: "fr", row: -1 },
            { tag: "other case", list: list, value: "DE", row: -1 },
            { tag: "no list", list: null, value: "en", row: -1 }
        ]
    }
    function test_rowOfValue(data) {
        compare(Choices.rowOfValue(data.list, "code", data.value), data.row)
    }
}
