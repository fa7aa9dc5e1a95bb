import QtQuick
import QtTest
import velorinox.test 1.0
import "kitsupport.js" as Kit

// The primary button, the progress strip and the ride flag button.
PageTestCase {
    id: test
    name: "PageWidgets"
    visible: true
    width: 400
    height: 300

    Rectangle {
        id: holder
        width: 400
        height: 300
        color: "white"

        // The card a flag button sits on.
        MouseArea {
            id: card
            property int clicks: 0
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: clicks++
        }
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    property var widget: null

    function make(document, properties) {
        widget = PageHarness.createPage(PageHarness.document(document), holder, properties || {})
        verify(widget)
        clickSpy.target = document === "ProgressStrip.qml" ? null : widget
        clickSpy.clear()
        return widget
    }

    function cleanupPage() {
        mouseMove(holder, 390, 290)
        if (widget)
            widget.destroy()
        widget = null
        card.clicks = 0
        PageHarness.setTheme("light")
    }

    // The flag's glyph once painted (a canvas paints when it is available, on the frame
    // after), cut from a grab of the whole button: a grab of the glyph alone misses its offset.
    function grabGlyph(flag) {
        const canvas = findChild(flag, "flagGlyph")
        tryVerify(() => canvas.available)
        waitForRendering(canvas)
        const image = grabImage(flag)
        return {
            pixel: (x, y) => image.pixel(x + canvas.x, y + canvas.y),
            red: (x, y) => image.red(x + canvas.x, y + canvas.y)
        }
    }

    // The first state that holds decides the colours: disabled, pressed, hovered or focused by
    // keyboard, at rest.
    function test_primaryButtonStates_data() {
        return [
            { tag: "at rest", fill: "highlight", edge: "highlight", label: "highlightedText" },
            { tag: "hovered", hover: true, fill: "highlight", edge: "highlightedText", label: "highlightedText" },
            { tag: "keyboard focus", keyboard: true, fill: "highlight", edge: "highlightedText", label: "highlightedText" },
            { tag: "pressed, hovered and focused", hover: true, keyboard: true, press: true, fill: "dark", edge: "dark", label: "highlightedText" },
            { tag: "disabled and hovered", disabled: true, hover: true, fill: "button", edge: "button", label: "buttonText" }
        ]
    }
    function test_primaryButtonStates(data) {
        // The offscreen platform turns hover off by default; the desktop has it on.
        const button = make("PrimaryButton.qml", { text: "Ride now", width: 160, hoverEnabled: true })
        if (data.disabled)
            button.enabled = false
        if (data.keyboard) {
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.visualFocus)
        }
        if (data.hover)
            mouseMove(button, 10, 10)
        if (data.press)
            mousePress(button, 10, 10)
        verify(Qt.colorEqual(button.background.color, palette[data.fill]))
        verify(Qt.colorEqual(button.background.border.color, palette[data.edge]))
        verify(Qt.colorEqual(button.contentItem.color, palette[data.label]))
        compare(button.opacity, 1)
        if (data.press) {
            mouseRelease(button, 10, 10)
            // Released with the pointer still over it: the accent with its lit edge.
            verify(Qt.colorEqual(button.background.color, palette.highlight))
            verify(Qt.colorEqual(button.background.border.color, palette.highlightedText))
            compare(clickSpy.count, 1)
        }
    }

    // big asks for 64 px and 21 pt; a page's own height or point size wins.
    function test_primaryButtonSize_data() {
        return [
            { tag: "default", properties: {}, height: 34, points: () => Qt.application.font.pointSize },
            { tag: "big", properties: { big: true }, height: 64, points: () => 21 },
            { tag: "big with the page's own", properties: { big: true, implicitHeight: 44, "font.pointSize": 15 }, height: 44, points: () => 15 }
        ]
    }
    function test_primaryButtonSize(data) {
        const button = make("PrimaryButton.qml", Object.assign({ text: "Start" }, data.properties))
        compare(button.implicitHeight, data.height)
        compare(button.font.pointSize, data.points())
        compare(button.contentItem.font.pointSize, data.points())
        verify(button.contentItem.font.bold)
        compare(button.leftPadding, 16)
        compare(button.rightPadding, 16)
        compare(button.background.radius, 6)
        compare(button.background.border.width, 2)
    }

    function test_primaryButtonElidesOnOneLine() {
        const button = make("PrimaryButton.qml", { text: "Choose a ride for the next day of the plan", width: 120 })
        waitForItemPolished(button)
        verify(button.contentItem.truncated)
        compare(button.contentItem.lineCount, 1)
    }

    function test_primaryButtonFollowsTheTheme() {
        const button = make("PrimaryButton.qml", { text: "Start" })
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(button.background.color, palette.highlight))
        verify(Qt.colorEqual(button.contentItem.color, palette.highlightedText))
    }

    // The fill is the width times the progress clamped to 0..1.
    function test_progressStripFill_data() {
        return [
            { tag: "below 0", progress: -0.5, fill: 0 },
            { tag: "0", progress: 0, fill: 0 },
            { tag: "half", progress: 0.5, fill: 100 },
            { tag: "1", progress: 1, fill: 200 },
            { tag: "above 1", progress: 1.7, fill: 200 }
        ]
    }
    function test_progressStripFill(data) {
        const strip = make("ProgressStrip.qml", { width: 200, progress: data.progress })
        compare(findChild(strip, "progressFill").width, data.fill)
        strip.width = 300
        compare(findChild(strip, "progressFill").width, data.fill * 1.5)
    }

    // Pill-shaped ends at every height, the fill with the track's radius.
    function test_progressStripRadius_data() {
        return [{ tag: "implicit", height: undefined, radius: 4 }, { tag: "6", height: 6, radius: 3 }, { tag: "10", height: 10, radius: 5 }]
    }
    function test_progressStripRadius(data) {
        const strip = make("ProgressStrip.qml", data.height === undefined ? { width: 200, progress: 0.02 }
                                                                         : { width: 200, height: data.height, progress: 0.02 })
        compare(strip.radius, data.radius)
        const fill = findChild(strip, "progressFill")
        compare(fill.radius, data.radius)
        compare(fill.height, strip.height)
    }

    // The default track follows the theme; a fill of the page's own stays.
    function test_progressStripColours() {
        const strip = make("ProgressStrip.qml", { width: 200, progress: 0.5, fillColor: "#206bc4" })
        verify(Qt.colorEqual(strip.color, Kit.tint(palette.windowText, 0.12)))
        PageHarness.setTheme("dark_slate")
        verify(Qt.colorEqual(strip.color, Kit.tint(palette.windowText, 0.12)))
        verify(Qt.colorEqual(findChild(strip, "progressFill").color, "#206bc4"))
    }

    // The tooltip and the accessible name by kind and state; unknown kinds are favourites.
    function test_flagTexts_data() {
        return [
            { tag: "favourite off", kind: "favorite", on: false, text: "Add to favorites" },
            { tag: "favourite on", kind: "favorite", on: true, text: "Remove from favorites" },
            { tag: "scheduled off", kind: "scheduled", on: false, text: "Add to scheduled rides" },
            { tag: "scheduled on", kind: "scheduled", on: true, text: "Remove from scheduled rides" },
            { tag: "website", kind: "website", on: false, text: "On the website" },
            { tag: "website on", kind: "website", on: true, text: "On the website" },
            { tag: "empty kind", kind: "", on: true, text: "Remove from favorites" }
        ]
    }
    function test_flagTexts(data) {
        const flag = make("RideFlagButton.qml", { kind: data.kind, on: data.on })
        compare(flag.toolTipText, data.text)
        compare(flag.Accessible.name, data.text)
        compare(flag.Accessible.role, Accessible.Button)
        mouseMove(flag, flag.width / 2, flag.height / 2)
        PageHarness.advance(599)
        verify(!flag.toolTipShown)
        PageHarness.advance(1)
        verify(flag.toolTipShown)
        flag.on = !data.on
        compare(flag.Accessible.name, data.kind === "website" ? data.text
                                      : flag.on ? data.text.replace("Add to", "Remove from")
                                                : data.text.replace("Remove from", "Add to"))
    }

    // A set flag is filled in gold, a cleared one outlined in the off tint; the globe is always
    // outlined and the bell's clapper always filled.
    function test_flagGlyphs_data() {
        return [
            { tag: "heart off", kind: "favorite", on: false, centre: "white" },
            { tag: "heart on", kind: "favorite", on: true, centre: "#FFC107" },
            { tag: "bell off", kind: "scheduled", on: false, centre: "white", clapper: "#000000" },
            { tag: "bell on", kind: "scheduled", on: true, centre: "#FFC107", clapper: "#FFC107" },
            { tag: "globe on", kind: "website", on: true, centre: "white" }
        ]
    }
    function test_flagGlyphs(data) {
        const flag = make("RideFlagButton.qml", { kind: data.kind, on: data.on, size: 40, offColor: "black" })
        const image = grabGlyph(flag)
        // Inside the heart and the bell, between the globe's lines.
        verify(Qt.colorEqual(image.pixel(17, 22), data.centre), String(image.pixel(17, 22)))
        if (data.clapper) {
            const off = Qt.rgba(0, 0, 0, 0.62)
            const expected = data.on ? Qt.color(data.clapper) : Qt.tint("white", off)
            const pixel = image.pixel(20, 34)
            verify(Math.abs(pixel.r - expected.r) < 0.02 && Math.abs(pixel.b - expected.b) < 0.02, String(pixel))
        }
    }

    // A flag set the other way shows that state's picture, each painted once: the button of a
    // recycled card, whose next ride has the flag the other way, paints nothing anew.
    function test_flagFlipsPaintNothing() {
        const flag = make("RideFlagButton.qml", { kind: "favorite", size: 40, offColor: "black" })
        const glyph = findChild(flag, "flagGlyph")
        const canvases = [glyph].concat(glyph.children).filter(item => item.requestPaint !== undefined)
        let paints = 0
        for (const canvas of canvases)
            canvas.painted.connect(() => ++paints)
        grabGlyph(flag)
        for (let flip = 0; flip < 2; ++flip) {
            flag.on = !flag.on
            waitForRendering(flag)
        }
        paints = 0
        for (let flip = 0; flip < 4; ++flip) {
            flag.on = !flag.on
            waitForRendering(flag)
        }
        compare(paints, 0)
        flag.on = true
        verify(Qt.colorEqual(grabGlyph(flag).pixel(17, 22), "#FFC107"))
        flag.on = false
        verify(Qt.colorEqual(grabGlyph(flag).pixel(17, 22), "white"))
    }

    // The off tint keeps the colour at alpha 0.62, whatever alpha the colour has.
    function test_flagTint() {
        const flag = make("RideFlagButton.qml", { offColor: Qt.rgba(0.2, 0.4, 0.6, 0.3) })
        verify(Qt.colorEqual(flag.offTint, Qt.rgba(0.2, 0.4, 0.6, 0.62)))
        verify(Qt.colorEqual(flag.onColor, "#FFC107"))
    }

    // Line width max(1.4, 0.075 x size); the drawn equator of a large globe shows it is used.
    function test_flagLineWidth_data() {
        return [{ tag: "floor", size: 18, width: 1.4 }, { tag: "default", size: 22, width: 1.65 },
                { tag: "24", size: 24, width: 1.8 }, { tag: "large", size: 40, width: 3.0, measured: true }]
    }
    function test_flagLineWidth(data) {
        const flag = make("RideFlagButton.qml", { kind: "website", size: data.size, offColor: "black" })
        compare(flag.implicitWidth, data.size + 8)
        compare(flag.implicitHeight, data.size + 8)
        fuzzyCompare(flag.lineWidth, data.width, 1e-9)
        if (!data.measured)
            return
        const image = grabGlyph(flag)
        // Black at alpha 0.62 on white: 0.62 of ink per covered pixel.
        let ink = 0
        for (let y = Math.floor(0.42 * data.size); y < Math.ceil(0.58 * data.size); ++y)
            ink += (255 - image.red(Math.floor(0.25 * data.size), y)) / 255
        fuzzyCompare(ink / 0.62, data.width, 0.3)
    }

    // A left click emits once and leaves the flag to its owner; a right click does nothing;
    // the card beneath hears neither.
    function test_flagClicks() {
        const flag = make("RideFlagButton.qml", { kind: "favorite" })
        mouseClick(flag)
        compare(clickSpy.count, 1)
        compare(flag.on, false)
        mouseClick(flag, flag.width / 2, flag.height / 2, Qt.RightButton)
        compare(clickSpy.count, 1)
        compare(card.clicks, 0)
        mouseClick(holder, 300, 200)
        compare(card.clicks, 1)
    }

    // The disc: 0.10 under the pointer, 0.20 pressed; a pill when stretched.
    function test_flagDisc() {
        const flag = make("RideFlagButton.qml", { offColor: "#336699" })
        const disc = findChild(flag, "flagDisc")
        compare(disc.opacity, 0)
        verify(Qt.colorEqual(disc.color, "#336699"))
        mouseMove(flag, 15, 15)
        compare(disc.opacity, 0.10)
        mousePress(flag, 15, 15)
        compare(disc.opacity, 0.20)
        mouseRelease(flag, 15, 15)
        compare(disc.opacity, 0.10)
        flag.width = 60
        compare(disc.radius, 30)
        compare(findChild(flag, "flagGlyph").width, 22)
        compare(findChild(flag, "flagGlyph").x, 19)
    }
}
