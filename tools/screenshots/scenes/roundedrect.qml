// Rounded rectangles with a radius of their own for each corner: one radius for all, the panel
// shapes that follow a card's outline (round above, square below; round on one side), radii
// larger than half the shorter side held at that half, and a gradient fill under a child.
import QtQuick
import QtQuick.Shapes
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    width: 760
    height: 420
    color: "#F2F2F2"

    Grid {
        x: 24
        y: 24
        columns: 3
        spacing: 24

        RoundedRect {
            width: 220
            height: 160
            color: "#4363d8"
            radius: 16
        }
        RoundedRect {
            width: 220
            height: 160
            color: "#3cb44b"
            topLeftRadius: 24
            topRightRadius: 24
            bottomLeftRadius: 0
            bottomRightRadius: 0
        }
        RoundedRect {
            width: 220
            height: 160
            color: "#f58231"
            radius: 0
            topLeftRadius: 40
            bottomLeftRadius: 40
        }
        RoundedRect {
            width: 220
            height: 60
            color: "#e6194b"
            radius: 200
        }
        RoundedRect {
            width: 220
            height: 160
            color: "transparent"
            radius: 20
            bottomRightRadius: 0
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 220
                y2: 160
                GradientStop { position: 0; color: "#353839" }
                GradientStop { position: 1; color: "#4363d8" }
            }

            Text {
                anchors.centerIn: parent
                text: "Over the fill"
                color: "white"
                font.family: "Inter"
                font.pointSize: 14
            }
        }
        RoundedRect {
            width: 220
            height: 160
            color: "#353839"
            radius: 12
            topRightRadius: 60
        }
    }
}
