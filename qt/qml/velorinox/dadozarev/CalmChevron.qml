// The small chevron that ends a dropdown or a fold row, drawn as two strokes so that it looks
// the same whatever fonts the platform has: pointing down on a closed list or fold, up on an
// open fold. Pure decoration: no input, no state beyond its two properties.
import QtQuick
import QtQuick.Shapes

Item {
    id: chevron

    property color color: "gray"
    property bool up: false

    implicitWidth: 10
    implicitHeight: 6

    Shape {
        id: shape
        objectName: "chevronShape"
        anchors.fill: parent
        // The curve renderer would draw these strokes smoothly on its own; this Qt lacks it, so
        // the default renderer draws them with antialiasing instead.
        antialiasing: true

        ShapePath {
            id: stroke
            objectName: "chevronPath"
            strokeWidth: 1.6
            strokeColor: chevron.color
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 1
            startY: chevron.up ? chevron.height - 1 : 1

            PathLine {
                objectName: "chevronTip"
                x: chevron.width / 2
                y: chevron.up ? 1 : chevron.height - 1
            }
            PathLine {
                objectName: "chevronEnd"
                x: chevron.width - 1
                y: chevron.up ? chevron.height - 1 : 1
            }
        }
    }
}
