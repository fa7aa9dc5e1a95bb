import QtQuick
import QtQuick.Shapes
import QtTest
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

// The chevron's points, stroke and colour, and its pixels on the software renderer (the
// offscreen platform's), drawn ten times larger so that caps and joins show whole pixels.
PageTestCase {
    id: test
    name: "CalmChevron"
    visible: true
    width: 240
    height: 140

    Rectangle {
        id: paper
        width: 240
        height: 140
        color: "white"

        Item {
            id: magnifier
            scale: 10
            transformOrigin: Item.TopLeft

            CalmChevron {
                id: chevron
                color: "red"
            }
        }
    }

    function cleanupPage() {
        chevron.up = false
        chevron.color = "red"
        chevron.width = undefined
        chevron.height = undefined
    }

    function path() {
        return findChild(chevron, "chevronPath")
    }
    function points() {
        const p = path()
        const tip = findChild(chevron, "chevronTip")
        const end = findChild(chevron, "chevronEnd")
        return [[p.startX, p.startY], [tip.x, tip.y], [end.x, end.y]]
    }

    function test_defaults() {
        const fresh = PageHarness.createPage(PageHarness.document("CalmChevron.qml"), paper)
        verify(fresh)
        compare(fresh.implicitWidth, 10)
        compare(fresh.implicitHeight, 6)
        verify(Qt.colorEqual(fresh.color, "gray"))
        verify(!fresh.up)
        const stroke = findChild(fresh, "chevronPath")
        compare(stroke.strokeWidth, 1.6)
        verify(Qt.colorEqual(stroke.fillColor, "transparent"))
        compare(stroke.capStyle, ShapePath.RoundCap)
        compare(stroke.joinStyle, ShapePath.RoundJoin)
        fresh.destroy()
    }

    function test_points_data() {
        return [
            { tag: "down", up: false, points: [[1, 1], [5, 5], [9, 1]] },
            { tag: "up", up: true, points: [[1, 5], [5, 1], [9, 5]] },
            { tag: "20 x 10 down", width: 20, height: 10, up: false, points: [[1, 1], [10, 9], [19, 1]] },
            { tag: "20 x 10 up", width: 20, height: 10, up: true, points: [[1, 9], [10, 1], [19, 9]] }
        ]
    }
    function test_points(data) {
        if (data.width) {
            chevron.width = data.width
            chevron.height = data.height
        }
        chevron.up = data.up
        compare(points(), data.points)
        compare(path().strokeWidth, 1.6)
        // And back at once.
        chevron.up = !data.up
        verify(JSON.stringify(points()) !== JSON.stringify(data.points))
        chevron.up = data.up
        compare(points(), data.points)
    }

    function isInk(image, x, y) {
        return image.red(x, y) > 200 && image.green(x, y) < 90
    }
    function isPaper(image, x, y) {
        return image.red(x, y) > 240 && image.green(x, y) > 240
    }

    // Ten times larger: the stroke is 16 px, its caps and join reach 8 px around the points.
    function test_pixels_data() {
        return [
            { tag: "down", up: false, width: 10, height: 6 },
            { tag: "up", up: true, width: 10, height: 6 },
            { tag: "20 x 10 down", up: false, width: 20, height: 10 },
            { tag: "20 x 10 up", up: true, width: 20, height: 10 }
        ]
    }
    function test_pixels(data) {
        chevron.width = data.width
        chevron.height = data.height
        chevron.up = data.up
        waitForRendering(paper)
        const image = grabImage(paper)
        for (const point of points())
            verify(isInk(image, point[0] * 10, point[1] * 10), "ink at " + point)
        // Stroked, never filled: the inside of the V stays paper.
        const tip = points()[1]
        verify(isPaper(image, tip[0] * 10, data.up ? (data.height - 1) * 10 - 2 : 12), "paper inside the V")
        if (data.width !== 10)
            return
        // Round caps: 8 px behind the start point, but not at the corner where a square cap
        // would reach; the same at the end.
        const startY = points()[0][1] * 10
        verify(isInk(image, 5, startY))
        verify(isPaper(image, 0, startY))
        verify(isInk(image, 94, startY))
        verify(isPaper(image, 99, startY))
        // A round join: 8 px beyond the tip, short of where a miter would reach, and beyond
        // where a bevel would stop.
        if (data.up) {
            verify(isInk(image, 50, 2))
            verify(isPaper(image, 50, 0))
        } else {
            verify(isInk(image, 50, 57))
            verify(isPaper(image, 50, 59))
        }
    }

    function test_colourRepaints() {
        chevron.color = "blue"
        waitForRendering(paper)
        const image = grabImage(paper)
        verify(image.blue(50, 50) > 200 && image.red(50, 50) < 90)
    }
}
