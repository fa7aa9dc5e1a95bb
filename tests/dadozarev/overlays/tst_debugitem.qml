import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "DebugItem"
    visible: true

    Item {
        id: holder
        width: 1600
        height: 200
    }

    Text {
        id: sample
        visible: false
    }
    TextMetrics {
        id: metrics
        font: sample.font
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    function bar() {
        const item = PageHarness.createPage(PageHarness.document("DebugItem.qml"), holder, { "width": 1600 })
        verify(item)
        made.push(item)
        return item
    }
    function slot(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function sampleWidth(text) {
        metrics.text = text
        return metrics.boundingRect.width
    }

    function test_initialTexts() {
        const item = bar()
        compare(slot(item, "codecText").text, "unknown 1920x1080")
        compare(slot(item, "serverText").text, "Velorinox_XX_Y")
        compare(slot(item, "downloadBufferText").text, "download buffer: 0 %")
        compare(slot(item, "playingBufferText").text, "playing buffer: 0 %")
        compare(slot(item, "downloadRateText").text, "download: 0 kb/s")
        compare(slot(item, "playingRateText").text, "play (avg): 0 kb/s")
        compare(slot(item, "frameRateText").text, "fr: 0 fps")
        compare(slot(item, "roadSurfaceText").text, "rs: UNKNOWN")
        compare(item.height, slot(item, "codecText").height)
        compare(slot(item, "debugStrip").opacity, 0.8)
    }

    function test_formats() {
        const item = bar()
        const figures = item.debugItemObject
        figures.codec = "h264 3840x2160"
        figures.serverName = "Velorinox_EU_1"
        figures.downloadBuffer = 100
        figures.frameBuffer = 42
        figures.downloadKbps = 12345
        figures.playingKbps = 100000
        figures.frameRate = 30
        figures.roadSurface = "GRAVEL"
        compare(slot(item, "codecText").text, "h264 3840x2160")
        compare(slot(item, "serverText").text, "Velorinox_EU_1")
        compare(slot(item, "downloadBufferText").text, "download buffer: 100 %")
        compare(slot(item, "playingBufferText").text, "playing buffer: 42 %")
        compare(slot(item, "downloadRateText").text, "download: 12345 kb/s")
        compare(slot(item, "playingRateText").text, "play (avg): 100000 kb/s")
        compare(slot(item, "frameRateText").text, "fr: 30 fps")
        compare(slot(item, "roadSurfaceText").text, "rs: GRAVEL")
    }

    // Slots whose digits change keep their width; the others take their text's.
    function test_fixedSlots() {
        const item = bar()
        const percent = sampleWidth("download buffer: 100%")
        const rate = sampleWidth("play (avg): 99999 kb/s")
        const frames = sampleWidth("fr: 99 fps")
        compare(slot(item, "downloadBufferText").width, percent)
        compare(slot(item, "playingBufferText").width, percent)
        compare(slot(item, "downloadRateText").width, rate)
        compare(slot(item, "playingRateText").width, rate)
        compare(slot(item, "frameRateText").width, frames)
        const row = slot(item, "debugRow")
        waitForItemPolished(row)
        const before = slot(item, "frameRateText").x
        item.debugItemObject.downloadKbps = 99999
        item.debugItemObject.frameRate = 9
        waitForItemPolished(row)
        compare(slot(item, "frameRateText").x, before)
        // An empty location takes no room: the row's positioner passes over a text of no width.
        item.debugItemObject.serverName = ""
        waitForItemPolished(row)
        compare(slot(item, "serverText").width, 0)
        compare(slot(item, "downloadBufferText").x, slot(item, "codecText").width + 10)
        // A longer codec text moves every later slot.
        const withoutServer = slot(item, "frameRateText").x
        item.debugItemObject.codec = "UNKNOWN_CODEC with a long name"
        waitForItemPolished(row)
        verify(slot(item, "frameRateText").x > withoutServer)
    }
}
