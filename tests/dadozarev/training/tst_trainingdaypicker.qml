import QtQuick
import QtTest
import velorinox.test 1.0

// The day picker: what a tap emits (and that the picker never writes its days), the labels,
// the wrap onto a second row, and the looks of a day on, hovered, focused and disabled.
PageTestCase {
    id: test
    name: "TrainingDayPicker"
    visible: true
    width: 800
    height: 400

    Item {
        id: holder
        width: 800
        height: 400
    }

    property var pages: []

    SignalSpy {
        id: pickedSpy
        signalName: "picked"
    }

    function make(properties) {
        const picker = PageHarness.createPage(PageHarness.document("TrainingDayPicker.qml"), holder,
                                              Object.assign({ width: 600 }, properties || {}))
        verify(picker)
        pages.push(picker)
        pickedSpy.clear()
        pickedSpy.target = picker
        waitForRendering(picker)
        return picker
    }
    function button(picker, day) {
        return findChild(picker, "dayButton" + day)
    }
    function shownDays(picker) {
        const on = []
        for (let day = 1; day <= 7; ++day) {
            if (button(picker, day).on)
                on.push(day)
        }
        return on
    }

    function cleanupPage() {
        for (const page of pages)
            page.destroy()
        pages = []
        pickedSpy.target = null
    }

    function test_tap_data() {
        return [
            { tag: "adds a day in sorted place", days: [7, 1], tap: 3, picked: [1, 3, 7] },
            { tag: "removes a chosen day", days: [2, 4, 6], tap: 4, picked: [2, 6] },
            { tag: "the only day tapped leaves none", days: [5], tap: 5, picked: [] },
            { tag: "from nothing", days: [], tap: 1, picked: [1] },
            { tag: "values outside the week stay in place", days: [9, 2, 0], tap: 4, picked: [0, 2, 4, 9] },
        ]
    }
    function test_tap(data) {
        const picker = make({ days: data.days })
        const before = shownDays(picker)
        mouseClick(button(picker, data.tap))
        compare(pickedSpy.count, 1)
        compare(Array.from(pickedSpy.signalArguments[0][0]), data.picked)
        // Nobody stored the list: the picker's own days and buttons are as they were.
        compare(Array.from(picker.days), data.days)
        compare(shownDays(picker), before)
    }

    function test_ownerStoresThePick() {
        const picker = make({ days: [2] })
        picker.picked.connect(newDays => picker.days = newDays)
        mouseClick(button(picker, 6))
        compare(shownDays(picker), [2, 6])
        mouseClick(button(picker, 2))
        compare(shownDays(picker), [6])
    }

    function test_outsideValuesLightNoButton() {
        const picker = make({ days: [0, 8, 3] })
        compare(shownDays(picker), [3])
    }

    function test_labels() {
        const picker = make({ names: ["Mo", "Tu", "We", "Th"], minButtonWidth: 40 })
        compare(button(picker, 1).text, "Mo")
        compare(button(picker, 4).text, "Th")
        for (let day = 5; day <= 7; ++day) {
            compare(button(picker, day).text, "")
            compare(button(picker, day).width, 40)
        }
        // A label wider than the minimum widens its button.
        picker.names = ["A much longer name"]
        verify(button(picker, 1).width > 40)
        compare(button(picker, 1).width, findChild(button(picker, 1), "dayLabel").implicitWidth + 20)
        compare(button(picker, 1).height, 34)
    }

    // Seven 40 px buttons and six 6 px gaps need 316 px in one row.
    function test_wraps_data() {
        return [
            { tag: "one row at 316", width: 316, rows: 1 },
            { tag: "the last day wraps at 315", width: 315, rows: 2 },
            { tag: "wide", width: 600, rows: 1 },
        ]
    }
    function test_wraps(data) {
        const picker = make({ width: data.width, minButtonWidth: 40, names: ["M", "T", "W", "T", "F", "S", "S"] })
        compare(button(picker, 1).y, 0)
        compare(button(picker, 7).y > 0, data.rows > 1)
        if (data.rows > 1) {
            compare(button(picker, 6).y, 0)
            compare(button(picker, 7).y, 34 + 6)
            compare(button(picker, 7).x, 0)
            verify(picker.implicitHeight >= 2 * 34 + 6)
        }
    }

    function test_looks() {
        const picker = make({ days: [1], accent: "#206bc4" })
        const on = button(picker, 1)
        const off = button(picker, 2)
        const onBackground = findChild(on, "dayBackground")
        const offBackground = findChild(off, "dayBackground")
        verify(Qt.colorEqual(onBackground.color, "#206bc4"))
        verify(Qt.colorEqual(onBackground.border.color, "#206bc4"))
        verify(findChild(on, "dayLabel").font.bold)
        verify(Qt.colorEqual(findChild(on, "dayLabel").color, "white"))
        verify(!findChild(off, "dayLabel").font.bold)
        verify(Qt.colorEqual(offBackground.color, "transparent"))

        mouseMove(off, off.width / 2, off.height / 2)
        verify(off.hovered)
        verify(offBackground.color.a > 0)

        off.forceActiveFocus(Qt.TabFocusReason)
        compare(offBackground.border.width, 2)
        keyClick(Qt.Key_Space)
        compare(pickedSpy.count, 1)
        compare(Array.from(pickedSpy.signalArguments[0][0]), [1, 2])

        picker.enabled = false
        compare(findChild(off, "dayLabel").opacity, 0.45)
        mouseClick(off)
        compare(pickedSpy.count, 1)
    }
}
