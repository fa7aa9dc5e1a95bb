import QtQuick
import QtTest
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "GeoMarker"

    Item {
        id: holder
        width: 400
        height: 300
    }

    function marker(properties) {
        const made = PageHarness.createPage(PageHarness.document("GeoMarker.qml"), holder, properties || {})
        verify(made)
        return made
    }
    function outlineOf(made) {
        const shape = findChild(made, "geoMarkerShape")
        verify(shape)
        return shape.data[0]
    }

    function test_defaultPlace() {
        const made = marker()
        compare(made.width, 100)
        compare(made.height, 166)
        compare(made.x, 0)
        compare(made.y, -166)
        made.destroy()
    }

    // The tip stands on the given point; the head is as wide as the pin and just below its top.
    function test_tipOnItsPoint() {
        const made = marker({ "height": 60, "width": 60 / 1.67, "pinPointX": 200, "pinPointY": 100 })
        fuzzyCompare(made.x, 200 - 60 / 1.67 / 2, 1e-9)
        compare(made.y, 40)
        const shape = findChild(made, "geoMarkerShape")
        compare(shape.width, made.width)
        compare(shape.height, 60)
        const outline = outlineOf(made)
        // Tip, the head's two lower points, and back to the tip.
        compare(outline.startX, made.width / 2)
        compare(outline.startY, 60)
        const left = outline.pathElements[0]
        const arc = outline.pathElements[1]
        fuzzyCompare(left.x, made.width / 10, 1e-9)
        compare(made.y + left.y, 65)
        fuzzyCompare(arc.x, made.width - made.width / 10, 1e-9)
        compare(made.y + arc.y, 65)
        fuzzyCompare(arc.radiusX, made.width / 2, 1e-9)
        compare(arc.radiusY, 12.5)
        verify(arc.useLargeArc)
        // The ellipse's centre at 0.7 of the lower points: the head is widest at 57.5 and
        // highest at 45 in the parent.
        compare(made.y + 0.7 * left.y, 57.5)
        compare(made.y + 0.7 * left.y - arc.radiusY, 45)
        compare(outline.pathElements[2].x, made.width / 2)
        compare(outline.pathElements[2].y, 60)
        made.destroy()
    }

    function test_outline_data() {
        return [
            { tag: "dark, bold", dark: true, bold: true, scale: 1, color: "#60353839", width: 2.5 },
            { tag: "light, thin, half scale", dark: false, bold: false, scale: 0.5, color: "#60F5F5F5", width: 0.75 },
            { tag: "light, bold", dark: false, bold: true, scale: 1, color: "#60F5F5F5", width: 2.5 },
            { tag: "dark, thin, map scale", dark: true, bold: false, scale: 2, color: "#60353839", width: 3 }
        ]
    }
    function test_outline(data) {
        // A small pin keeps the same outline width: it looks relatively bolder.
        const made = marker({ "height": 30, "width": 18, "outlineDark": data.dark, "outlineBold": data.bold,
                              "strokeScale": data.scale, "fillColor": "#1e90ff" })
        const outline = outlineOf(made)
        verify(Qt.colorEqual(outline.strokeColor, data.color), String(outline.strokeColor))
        compare(outline.strokeWidth, data.width)
        verify(Qt.colorEqual(outline.fillColor, "#1e90ff"))
        made.destroy()
    }

    // The filled outline answers, not the item's box.
    function test_containment() {
        const made = marker({ "height": 60, "width": 60 / 1.67, "pinPointX": 200, "pinPointY": 100 })
        const shape = findChild(made, "geoMarkerShape")
        verify(!shape.contains(Qt.point(0, 0)))
        verify(shape.contains(Qt.point(made.width / 2, 60 / 2.4 * 0.7)))
        verify(shape.contains(Qt.point(made.width / 2, 55)))
        made.destroy()
    }

    function test_horizontalMoveKeepsTheShape() {
        const made = marker({ "height": 60, "width": 36, "pinPointX": 200, "pinPointY": 100 })
        const outline = outlineOf(made)
        const before = [made.y, made.width, made.height, outline.pathElements[1].x, outline.pathElements[1].y]
        made.pinPointX = 260
        compare(made.x, 242)
        compare([made.y, made.width, made.height, outline.pathElements[1].x, outline.pathElements[1].y], before)
        made.destroy()
    }
}
