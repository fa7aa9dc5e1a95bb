// A filled rectangle whose four corners each have a radius of their own, for panels that
// follow the outline of the card they sit in (a square side against the card's middle, a
// round one at its edge). Every radius starts from radius, and none grows beyond half the
// shorter side. A fill gradient (a LinearGradient of QtQuick.Shapes) takes the colour's place
// when set. Children lie over the fill, unclipped.
import QtQuick
import QtQuick.Shapes

Item {
    id: rect

    property color color: "white"
    property ShapeGradient fillGradient: null
    property real radius: 0
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomRightRadius: radius
    property real bottomLeftRadius: radius

    readonly property real limit: Math.max(0, Math.min(width, height) / 2)
    readonly property real topLeft: Math.max(0, Math.min(topLeftRadius, limit))
    readonly property real topRight: Math.max(0, Math.min(topRightRadius, limit))
    readonly property real bottomRight: Math.max(0, Math.min(bottomRightRadius, limit))
    readonly property real bottomLeft: Math.max(0, Math.min(bottomLeftRadius, limit))

    Shape {
        objectName: "roundedRectShape"
        anchors.fill: parent
        // Drawn under whatever the rectangle holds.
        z: -1
        antialiasing: true

        ShapePath {
            objectName: "roundedRectPath"
            // Qt's shape draws no fill, gradient or not, for a colour without alpha.
            fillColor: rect.fillGradient ? "black" : rect.color
            fillGradient: rect.fillGradient
            strokeColor: "transparent"
            strokeWidth: -1
            startX: rect.topLeft
            startY: 0

            PathLine { x: rect.width - rect.topRight; y: 0 }
            PathArc {
                x: rect.width
                y: rect.topRight
                radiusX: rect.topRight
                radiusY: rect.topRight
            }
            PathLine { x: rect.width; y: rect.height - rect.bottomRight }
            PathArc {
                x: rect.width - rect.bottomRight
                y: rect.height
                radiusX: rect.bottomRight
                radiusY: rect.bottomRight
            }
            PathLine { x: rect.bottomLeft; y: rect.height }
            PathArc {
                x: 0
                y: rect.height - rect.bottomLeft
                radiusX: rect.bottomLeft
                radiusY: rect.bottomLeft
            }
            PathLine { x: 0; y: rect.topLeft }
            PathArc {
                x: rect.topLeft
                y: 0
                radiusX: rect.topLeft
                radiusY: rect.topLeft
            }
        }
    }
}
