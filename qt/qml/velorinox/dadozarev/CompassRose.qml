// The live map's compass: a dark ring with a tick at each quarter and a filled arrowhead on
// top, on clear ground; its user turns it so that the arrowhead points north.
import QtQuick
import QtQuick.Shapes

Shape {
    id: rose

    readonly property real ring: rose.width * 0.36
    readonly property real stroke: Math.max(1, rose.width / 20)

    antialiasing: true
    vendorExtensionsEnabled: false

    ShapePath {
        strokeColor: "black"
        strokeWidth: rose.stroke
        fillColor: "transparent"
        startX: rose.width / 2
        startY: rose.height / 2 - rose.ring

        PathArc {
            x: rose.width / 2
            y: rose.height / 2 + rose.ring
            radiusX: rose.ring
            radiusY: rose.ring
        }
        PathArc {
            x: rose.width / 2
            y: rose.height / 2 - rose.ring
            radiusX: rose.ring
            radiusY: rose.ring
        }
    }

    // Ticks east, south and west across the ring.
    ShapePath {
        strokeColor: "black"
        strokeWidth: rose.stroke
        fillColor: "transparent"
        startX: rose.width / 2 + rose.ring - rose.width * 0.06
        startY: rose.height / 2

        PathLine { x: rose.width / 2 + rose.ring + rose.width * 0.08; y: rose.height / 2 }
        PathMove { x: rose.width / 2; y: rose.height / 2 + rose.ring - rose.width * 0.06 }
        PathLine { x: rose.width / 2; y: rose.height / 2 + rose.ring + rose.width * 0.08 }
        PathMove { x: rose.width / 2 - rose.ring + rose.width * 0.06; y: rose.height / 2 }
        PathLine { x: rose.width / 2 - rose.ring - rose.width * 0.08; y: rose.height / 2 }
    }

    // North: the arrowhead over the top tick.
    ShapePath {
        strokeColor: "black"
        strokeWidth: 1
        fillColor: "black"
        startX: rose.width / 2
        startY: 0

        PathLine { x: rose.width / 2 + rose.width * 0.13; y: rose.height / 2 - rose.ring + rose.width * 0.08 }
        PathLine { x: rose.width / 2 - rose.width * 0.13; y: rose.height / 2 - rose.ring + rose.width * 0.08 }
        PathLine { x: rose.width / 2; y: 0 }
    }
}
