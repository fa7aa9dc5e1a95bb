// The live map's compass on its own: at the map's size and larger, turned to north and to a
// few headings, on clear, light and dark grounds and over a tile-like colour.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root
    width: 560
    height: 330
    padding: 12

    component Ground: Rectangle {
        property real size: 48
        property real heading: 0
        width: size + 24
        height: size + 40
        CompassRose {
            x: 12
            y: 6
            width: parent.size
            height: parent.size
            rotation: -parent.heading
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            font.pixelSize: 11
            color: parent.color.a === 0 ? palette.windowText : parent.color.hslLightness < 0.5 ? "white" : "black"
            text: parent.heading + "\u00b0"
        }
    }

    Column {
        spacing: 12
        Row {
            spacing: 12
            Repeater {
                model: [0, 45, 90, 200, 315]
                Ground {
                    required property int modelData
                    heading: modelData
                    color: "transparent"
                    border.color: palette.mid
                }
            }
        }
        Row {
            spacing: 12
            Ground { color: "#f4f4f4"; size: 32 }
            Ground { color: "#2b2f33"; size: 48; heading: 30 }
            Ground { color: "#cfe3b5"; size: 64; heading: 120 }
            Ground { color: "#9fc6e8"; size: 96; heading: 250 }
        }
    }
}
