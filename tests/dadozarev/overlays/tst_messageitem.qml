import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "MessageItem"
    visible: true

    Item {
        id: holder
        width: 1200
        height: 700
    }

    Text {
        id: plain
        visible: false
        font.family: "Roboto"
        font.styleName: "Medium"
        font.pixelSize: 36
        textFormat: Text.PlainText
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }

    function message(properties) {
        const item = PageHarness.createPage(PageHarness.document("MessageItem.qml"), holder, properties || {})
        verify(item)
        made.push(item)
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function test_fades() {
        const item = message({ "maxWidth": 600 })
        const panel = part(item, "messageRectangle")
        const shadow = part(item, "messageShadow")
        compare(panel.opacity, 0)
        item.messageText = "Lap 3: 4:12"
        PageHarness.advance(240)
        verify(panel.opacity > 0.2 && panel.opacity < 0.3, String(panel.opacity))
        compare(shadow.opacity, panel.opacity)
        PageHarness.advance(272)
        compare(panel.opacity, 0.5)
        // Replaced while shown: no flicker, the new size at once.
        const width = panel.width
        item.messageText = "A longer message than before"
        compare(panel.opacity, 0.5)
        verify(panel.width > width)
        // Cleared: the words go at once, the empty panel fades.
        item.messageText = ""
        compare(part(item, "messageTextItem").text, "")
        compare(panel.width, 2 * 4)
        PageHarness.advance(240)
        verify(panel.opacity > 0.2 && panel.opacity < 0.3, String(panel.opacity))
        PageHarness.advance(272)
        compare(panel.opacity, 0)
    }

    function test_sizes_data() {
        return [
            { tag: "defaults", fontSize: undefined, scale: undefined, pixels: 12, padding: 4 },
            { tag: "top banner at 1", fontSize: 36, scale: 1, pixels: 36, padding: 13 },
            { tag: "top banner at 0.5", fontSize: 36, scale: 0.5, pixels: 18, padding: 6 }
        ]
    }
    function test_sizes(data) {
        const properties = { "maxWidth": 2000, "messageText": "Hello" }
        if (data.fontSize !== undefined)
            properties.fontSize = data.fontSize
        if (data.scale !== undefined)
            properties.guiScale = data.scale
        const item = message(properties)
        const text = part(item, "messageTextItem")
        compare(text.font.pixelSize, data.pixels)
        compare(text.x, data.padding)
        compare(text.y, data.padding)
        compare(item.width, text.width + 2 * data.padding)
        compare(item.height, text.height + 2 * data.padding)
    }

    // Sized by what is drawn: the tags of a point-of-interest notice take no room.
    function test_richTextSizedByDrawnText() {
        const notice = "<center><b>Col du Galibier</b></center>2642 m"
        const item = message({ "maxWidth": 2000, "fontSize": 36, "guiScale": 1, "messageText": notice })
        const text = part(item, "messageTextItem")
        plain.text = notice
        verify(text.width < plain.implicitWidth * 0.8, text.width + " " + plain.implicitWidth)
        plain.text = "Col du Galibier"
        plain.font.bold = true
        fuzzyCompare(text.width, plain.implicitWidth, 3)
        plain.font.bold = false
        // The title above its description.
        verify(text.height > 1.5 * plain.implicitHeight, text.height + " " + plain.implicitHeight)
    }

    function test_wrapsWithinMaxWidth_data() {
        return [
            { tag: "wraps", maxWidth: 200, wraps: true },
            { tag: "hugs a short one", maxWidth: 2000, wraps: false },
            { tag: "no room", maxWidth: 0, wraps: false },
            { tag: "less than the padding", maxWidth: 5, wraps: false }
        ]
    }
    function test_wrapsWithinMaxWidth(data) {
        const item = message({ "maxWidth": data.maxWidth, "messageText": "Queue totals: 42.1 km, 812 m climbed, 1:34:12 ridden" })
        const text = part(item, "messageTextItem")
        verify(text.width >= 0)
        if (data.maxWidth < 2 * 4)
            compare(text.width, 0)
        else
            verify(item.width <= data.maxWidth)
        // One line of the message's font at the default scale.
        plain.font.pixelSize = 12
        plain.text = "Queue"
        if (data.wraps)
            verify(text.height > 1.5 * plain.implicitHeight, text.height + " " + plain.implicitHeight)
        else if (data.maxWidth > 8)
            verify(text.height < 1.5 * plain.implicitHeight, text.height + " " + plain.implicitHeight)
        plain.font.pixelSize = 36
    }

    function test_panelColourFromTheController() {
        const item = message()
        verify(Qt.colorEqual(part(item, "messageRectangle").color, item.guiControl.metricsBackgroundColorVal))
    }
}
