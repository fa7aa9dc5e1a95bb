import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "WattBikeIndicatorItem"
    visible: true

    Item {
        id: holder
        width: 800
        height: 600
    }

    TextMetrics {
        id: metrics
        text: "10"
        font.family: "Roboto Mono"
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    // Flat to 500 m, 5 m up to 600 m, flat, 2.5 m up from 1000 m to 1100 m, flat to the end.
    function indicator(properties) {
        const initial = { "ride": RideScene.ride(holder, [[0, 0], [500, 0], [600, 5], [1000, 5], [1100, 7.5], [3000, 7.5]], 0, 3000) }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("WattBikeIndicatorItem.qml"), holder, initial)
        verify(item)
        made.push(item)
        return item
    }
    function valueOf(item) {
        return findChild(item, "wattBikeValue").text
    }
    function outlineOf(item) {
        return findChild(item, "wattBikeBox").border.color
    }

    function test_valuesAndOutline() {
        const item = indicator()
        compare(valueOf(item), "1")
        verify(Qt.colorEqual(outlineOf(item), "#353839"))
        item.riderDistance = 500
        PageHarness.advance(1990)
        compare(valueOf(item), "1")
        PageHarness.advance(10)
        compare(valueOf(item), "5")
        verify(Qt.colorEqual(outlineOf(item), "red"))
        PageHarness.advance(1990)
        verify(Qt.colorEqual(outlineOf(item), "red"))
        PageHarness.advance(10)
        compare(valueOf(item), "5")
        verify(Qt.colorEqual(outlineOf(item), "#353839"))
        // A fall within a rise's flash turns it green, for 2 s from the fall.
        item.riderDistance = 400
        PageHarness.advance(2000)
        compare(valueOf(item), "1")
        verify(Qt.colorEqual(outlineOf(item), "green"))
        // 2.5 m over the next 100 m rounds up to 3.
        item.riderDistance = 1000
        PageHarness.advance(2000)
        compare(valueOf(item), "3")
        verify(Qt.colorEqual(outlineOf(item), "red"))
        item.riderDistance = 1100
        PageHarness.advance(1000)
        verify(Qt.colorEqual(outlineOf(item), "red"))
        PageHarness.advance(1000)
        compare(valueOf(item), "1")
        verify(Qt.colorEqual(outlineOf(item), "green"))
        PageHarness.advance(2000)
        verify(Qt.colorEqual(outlineOf(item), "#353839"))
    }

    // Hidden, it asks for nothing; shown again, it waits a fresh 2 s.
    function test_onlyWhileVisible() {
        const item = indicator({ "visible": false, "riderDistance": 500 })
        PageHarness.advance(6000)
        compare(valueOf(item), "1")
        item.visible = true
        PageHarness.advance(1990)
        compare(valueOf(item), "1")
        PageHarness.advance(10)
        compare(valueOf(item), "5")
    }

    function test_noProfile() {
        const item = indicator({ "ride": null, "riderDistance": 500 })
        PageHarness.advance(6000)
        compare(valueOf(item), "1")
        verify(Qt.colorEqual(outlineOf(item), "#353839"))
    }

    function test_sizes_data() {
        return [
            { tag: "default", scale: 0.5, pixels: 36 },
            { tag: "1", scale: 1, pixels: 72 },
            { tag: "0.33", scale: 0.33, pixels: 23 }
        ]
    }
    function test_sizes(data) {
        const item = indicator({ "guiScale": data.scale })
        const value = findChild(item, "wattBikeValue")
        compare(value.font.pixelSize, data.pixels)
        metrics.font.pixelSize = data.pixels
        compare(value.width, 1.5 * metrics.boundingRect.width)
        compare(value.height, metrics.boundingRect.height)
        compare(item.implicitWidth, value.width)
        compare(item.implicitHeight, value.height)
        compare(findChild(item, "wattBikeBox").border.width, value.width / 20)
    }
}
