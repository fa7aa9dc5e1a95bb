// The in-ride map: tilted 60°, turned to the rider's heading, with the route and riders.
import QtQuick
import QtQuick.Controls
import QtPositioning
import velorinox 1.0

Pane {
    width: 416 + 16
    height: 320 + 16
    padding: 8
    // As the pages do: the controls follow the theme through the application's palette.
    palette.window: system.window
    palette.highlight: system.highlight

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    TileMap {
        id: map
        anchors.fill: parent
        center: QtPositioning.coordinate(46.5, 7.5)
        zoomLevel: 15
        bearing: 35
        tilt: 60
        tileSource: "/maps/outdoor-v2/256/%z/%x/%y.png?key=demo"
        cacheFolder: "screenshots-outdoor-v2"

        TileMapPolyline {
            opacity: 0.35
            color: "#ff0000"
            lineWidth: 10
            path: {
                const points = []
                let latitude = 46.492
                let longitude = 7.493
                for (let i = 0; i < 80; ++i) {
                    const turn = Math.floor(i / 16) % 2 === 0 ? 1 : -1
                    latitude += 0.00022
                    longitude += 0.00018 * turn
                    points.push(QtPositioning.coordinate(latitude, longitude))
                }
                return points
            }
        }
        Repeater {
            model: [{ "at": QtPositioning.coordinate(46.5, 7.5), "colour": "black" },
                    { "at": QtPositioning.coordinate(46.503, 7.5015), "colour": "#1e88e5" },
                    { "at": QtPositioning.coordinate(46.497, 7.4985), "colour": "#43a047" }]
            TileMapMarker {
                required property var modelData
                coordinate: modelData.at
                anchorPoint: Qt.point(9, 30)
                width: 18
                height: 30
                Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    color: modelData.colour
                    border.color: "#60f5f5f5"
                    border.width: 1.5
                }
                Rectangle {
                    x: 7
                    y: 16
                    width: 4
                    height: 14
                    color: modelData.colour
                }
            }
        }
    }
}
