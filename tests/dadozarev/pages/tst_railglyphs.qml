import QtQuick
import QtTest
import velorinox.test 1.0
import "railsupport.js" as Rail

// The rail's glyphs and the sensor glyphs, read back from the pixels they paint.
PageTestCase {
    id: test
    name: "RailGlyphs"
    visible: true
    width: 200
    height: 200

    Rectangle {
        id: backdrop
        width: 120
        height: 120
        color: "white"
    }

    property var icon: null

    function make(document, properties) {
        icon = PageHarness.createPage(PageHarness.document(document), backdrop, properties)
        verify(icon)
        return icon
    }

    // Each glyph drawn in black, by the colour property its document has.
    function black(document, properties) {
        properties[document === "NavRailIcon.qml" ? "color" : "inactiveColor"] = "black"
        return properties
    }

    // A canvas paints once it is available, on the frame after.
    function grab(item) {
        tryVerify(() => item.available)
        waitForRendering(item)
        return grabImage(item)
    }

    function cleanupPage() {
        if (icon)
            icon.destroy()
        icon = null
    }

    // The glyph sits in the largest square, centred in an item of any shape.
    function test_glyphSquareIsCentred_data() {
        return [
            { tag: "rail, wide", document: "NavRailIcon.qml", kind: "updates", width: 40, height: 26 },
            { tag: "rail, tall", document: "NavRailIcon.qml", kind: "updates", width: 26, height: 40 },
            { tag: "sensor, wide", document: "SensorIcon.qml", kind: "spd", width: 40, height: 20 },
            { tag: "sensor, tall", document: "SensorIcon.qml", kind: "spd", width: 20, height: 40 }
        ]
    }
    function test_glyphSquareIsCentred(data) {
        make(data.document, black(data.document, { kind: data.kind, width: data.width, height: data.height }))
        const side = Math.min(data.width, data.height)
        const box = Rail.inkBox(grab(icon))
        verify(box)
        const ox = (data.width - side) / 2
        const oy = (data.height - side) / 2
        // Nothing outside the square; the glyph's margins on both sides of the long axis agree.
        verify(box.left >= Math.floor(ox) && box.right <= Math.ceil(ox + side), JSON.stringify(box))
        verify(box.top >= Math.floor(oy) && box.bottom <= Math.ceil(oy + side), JSON.stringify(box))
        if (data.width > data.height)
            verify(Math.abs(box.left - (data.width - 1 - box.right)) <= 1.5, JSON.stringify(box))
    }

    // The base line width has a floor of 1.5 px and the gear's teeth one of 2.5 px; a glyph
    // drawn after the gear starts from the base settings again.
    function test_railLineWidths_data() {
        return [
            { tag: "small", side: 12, line: 1.5 },
            { tag: "small teeth", side: 16, tooth: 2.5 },
            { tag: "implicit", side: 26, line: 2.08, tooth: 3.12 },
            { tag: "large", side: 60, line: 4.8, tooth: 7.2 }
        ]
    }
    function test_railLineWidths(data) {
        const side = data.side
        make("NavRailIcon.qml", { kind: "settings", width: side, height: side, color: "black" })
        // The tooth pointing right, across the column at u = 0.84 near the middle.
        if (data.tooth !== undefined) {
            const image = grab(icon)
            fuzzyCompare(Rail.inkAcrossColumn(image, Math.floor(0.84 * side), Math.round(0.4 * side), Math.round(0.6 * side)),
                         data.tooth, 0.2)
        }
        if (data.line !== undefined) {
            icon.kind = "updates"
            // The shaft crosses the row at v = 0.3 alone.
            fuzzyCompare(Rail.inkAcrossRow(grab(icon), Math.floor(0.3 * side), 0, side - 1), data.line, 0.3)
        }
    }

    // The sensor glyphs scale their strokes with the square: the chainring is 0.12 of it.
    function test_sensorLineWidths_data() {
        return [{ tag: "small", side: 20 }, { tag: "large", side: 60 }]
    }
    function test_sensorLineWidths(data) {
        make("SensorIcon.qml", { kind: "cad", width: data.side, height: data.side, inactiveColor: "black" })
        const image = grab(icon)
        fuzzyCompare(Rail.inkAcrossColumn(image, Math.floor(0.54 * data.side), 0, Math.floor(0.3 * data.side)),
                     0.12 * data.side, 0.4)
    }

    // Every known kind draws; other kinds (letter case included) leave the canvas empty, also
    // after a glyph was drawn.
    function test_kinds_data() {
        const rows = []
        for (const kind of ["home", "rides", "challenges", "training", "settings", "feedback", "theme", "updates"])
            rows.push({ tag: "rail " + kind, document: "NavRailIcon.qml", kind: kind, drawn: true })
        for (const kind of ["pow", "hr", "cad", "spd", "train"])
            rows.push({ tag: "sensor " + kind, document: "SensorIcon.qml", kind: kind, drawn: true })
        for (const kind of ["", "Home", "hme", "pow"])
            rows.push({ tag: "rail unknown '" + kind + "'", document: "NavRailIcon.qml", kind: kind, drawn: false })
        for (const kind of ["", "HR", "home", "power"])
            rows.push({ tag: "sensor unknown '" + kind + "'", document: "SensorIcon.qml", kind: kind, drawn: false })
        return rows
    }
    function test_kinds(data) {
        const first = data.document === "NavRailIcon.qml" ? "home" : "pow"
        make(data.document, black(data.document, { kind: first, width: 26, height: 26 }))
        verify(Rail.inkBox(grab(icon)) !== null)
        icon.kind = data.kind
        compare(Rail.inkBox(grab(icon)) !== null, data.drawn)
    }

    // A new colour repaints the same glyph, fills and strokes alike.
    function test_tintChanges() {
        make("NavRailIcon.qml", { kind: "home", width: 26, height: 26, color: "#0000ff" })
        // The door is filled, the wall stroked.
        const door = [Math.round(0.50 * 26), Math.round(0.75 * 26)]
        const wall = [Math.floor(0.22 * 26), Math.round(0.70 * 26)]
        let image = grab(icon)
        verify(Qt.colorEqual(image.pixel(door[0], door[1]), "#0000ff"))
        verify(Qt.colorEqual(image.pixel(wall[0], wall[1]), "#0000ff"))
        icon.color = "#00ff00"
        image = grab(icon)
        verify(Qt.colorEqual(image.pixel(door[0], door[1]), "#00ff00"))
        verify(Qt.colorEqual(image.pixel(wall[0], wall[1]), "#00ff00"))
        icon.destroy()

        make("SensorIcon.qml", { kind: "pow", width: 24, height: 24, inactiveColor: "#0000ff", activeColor: "#00ff00" })
        const bolt = [Math.round(0.50 * 24), Math.round(0.48 * 24)]
        verify(Qt.colorEqual(grab(icon).pixel(bolt[0], bolt[1]), "#0000ff"))
        icon.active = true
        verify(Qt.colorEqual(icon.glyphColor, "#00ff00"))
        verify(Qt.colorEqual(grab(icon).pixel(bolt[0], bolt[1]), "#00ff00"))
    }

    // The heart's pulse line is cut through: the backdrop shows along it inside the heart,
    // and outside the heart the line leaves nothing.
    function test_heartPulseLineIsTransparent() {
        backdrop.color = "#ff0000"
        make("SensorIcon.qml", { kind: "hr", width: 100, height: 100, inactiveColor: "#0000ff" })
        waitForRendering(icon)
        const image = grabImage(backdrop)
        verify(Qt.colorEqual(image.pixel(20, 54), "#ff0000"))
        verify(Qt.colorEqual(image.pixel(75, 54), "#ff0000"))
        verify(Qt.colorEqual(image.pixel(20, 44), "#0000ff"))
        verify(Qt.colorEqual(image.pixel(2, 54), "#ff0000"))
        verify(Qt.colorEqual(image.pixel(96, 54), "#ff0000"))
        backdrop.color = "white"
    }
}
