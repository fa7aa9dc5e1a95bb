import QtQuick
import QtQuick.Shapes
import QtTest
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

// The rectangle with a radius for each corner, in pixels on the software renderer (the
// offscreen platform's): round corners cut, square ones full, radii no larger than half the
// shorter side, and the gradient in place of the colour.
PageTestCase {
    id: test
    name: "RoundedRect"
    visible: true
    width: 240
    height: 140

    Rectangle {
        id: paper
        width: 240
        height: 140
        color: "white"

        RoundedRect {
            id: rect
            x: 20
            y: 20
            width: 200
            height: 100
            color: "red"
        }
    }

    function cleanupPage() {
        rect.radius = 0
        for (const corner of ["topLeftRadius", "topRightRadius", "bottomRightRadius", "bottomLeftRadius"])
            rect[corner] = Qt.binding(() => rect.radius)
        rect.fillGradient = null
        rect.color = "red"
    }

    function isRed(image, x, y) {
        return image.red(x, y) > 200 && image.green(x, y) < 60 && image.blue(x, y) < 60
    }
    function isPaper(image, x, y) {
        return image.red(x, y) > 240 && image.green(x, y) > 240 && image.blue(x, y) > 240
    }
    // Each corner's very pixel, inside the rectangle.
    function corners() {
        return [[21, 21], [218, 21], [218, 118], [21, 118]]
    }

    function test_corners_data() {
        return [
            { tag: "square", radii: {}, cut: [false, false, false, false] },
            { tag: "all round", radii: { radius: 20 }, cut: [true, true, true, true] },
            { tag: "the top only", radii: { topLeftRadius: 16, topRightRadius: 16 }, cut: [true, true, false, false] },
            { tag: "the right side", radii: { radius: 22, topLeftRadius: 0, bottomLeftRadius: 0 },
              cut: [false, true, true, false] },
            { tag: "one corner", radii: { bottomLeftRadius: 30 }, cut: [false, false, false, true] },
        ]
    }
    function test_corners(data) {
        for (const key in data.radii)
            rect[key] = data.radii[key]
        waitForRendering(paper)
        const image = grabImage(paper)
        const points = corners()
        for (let i = 0; i < points.length; ++i) {
            const [x, y] = points[i]
            verify(data.cut[i] ? isPaper(image, x, y) : isRed(image, x, y), "corner " + i)
        }
        // The middle and the middle of every side are filled.
        for (const [x, y] of [[120, 70], [120, 21], [218, 70], [120, 118], [21, 70]])
            verify(isRed(image, x, y), "at " + x + "," + y)
    }

    function test_radiiAreBounded() {
        rect.radius = 80
        compare(rect.topLeft, 50)
        compare(rect.bottomRight, 50)
        rect.topRightRadius = -5
        compare(rect.topRight, 0)
        rect.height = 40
        compare(rect.topLeft, 20)
        waitForRendering(paper)
        const image = grabImage(paper)
        // A stadium: its left end is half a circle, its middle a full band.
        verify(isRed(image, 21, 40))
        verify(isPaper(image, 22, 22))
        verify(isRed(image, 120, 21))
        rect.height = 100
    }

    function test_gradient() {
        rect.fillGradient = gradient
        waitForRendering(paper)
        const image = grabImage(paper)
        verify(image.blue(25, 70) > 200 && image.red(25, 70) < 60)
        verify(image.green(215, 70) > 100 && image.blue(215, 70) < 60)
    }

    LinearGradient {
        id: gradient
        x1: 0
        y1: 0
        x2: 200
        y2: 0
        GradientStop {
            position: 0
            color: "blue"
        }
        GradientStop {
            position: 1
            color: "green"
        }
    }
}
