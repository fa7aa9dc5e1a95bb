// The pin that marks a rider: a round head above a pointed foot, in a fill colour with a thin
// see-through outline that keeps it apart from any ground. Its user gives its size and the
// point it stands on; the tip touches exactly that point. Drawn without a layer of its own,
// since there is one pin per competitor.
import QtQuick
import QtQuick.Shapes

Item {
    id: marker

    property real pinPointX: 50
    property real pinPointY: 0
    property color fillColor: "orangered"
    property bool outlineDark: true
    property bool outlineBold: true
    // 1 / the scale of an item that draws the pin scaled, so that the outline keeps its width.
    property real strokeScale: 1.0

    // The tip is the middle of the bottom edge.
    x: pinPointX - width / 2
    y: pinPointY - height
    width: 100
    height: 166

    Shape {
        id: shape

        objectName: "geoMarkerShape"
        anchors.fill: parent
        antialiasing: true
        // A point belongs to the pin when it lies in the filled outline, not merely in the box.
        containsMode: Shape.FillContains
        // With them on, the shape is often filled white instead of its colour.
        vendorExtensionsEnabled: false

        ShapePath {
            id: outline

            // The head's two lower points; the head is an ellipse centred at 0.7 of it.
            readonly property real lowerY: shape.height / 2.4

            fillColor: marker.fillColor
            fillRule: ShapePath.WindingFill
            strokeColor: marker.outlineDark ? "#60353839" : "#60F5F5F5"
            strokeWidth: (marker.outlineBold ? 2.5 : 1.5) * marker.strokeScale
            capStyle: ShapePath.RoundCap
            startX: shape.width / 2
            startY: shape.height

            PathLine {
                x: shape.width / 10
                y: outline.lowerY
            }
            PathArc {
                x: shape.width - shape.width / 10
                y: outline.lowerY
                radiusX: shape.width / 2
                radiusY: outline.lowerY / 2
                useLargeArc: true
            }
            PathLine {
                x: shape.width / 2
                y: shape.height
            }
        }
    }
}
