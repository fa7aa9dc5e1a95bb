// The catalogue's map: flat, framed on a few rides, with their pins.
import QtQuick
import QtQuick.Controls
import QtPositioning
import velorinox 1.0

Pane {
    id: root
    width: 640
    height: 420
    padding: 8
    // As the pages do: the controls follow the theme through the application's palette.
    palette.window: system.window
    palette.highlight: system.highlight

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    TileMap {
        anchors.fill: parent
        center: QtPositioning.coordinate(46.3, 8.4)
        zoomLevel: 8.6
        minimumZoomLevel: 2
        maximumZoomLevel: 12
        tileSource: "/maps/streets-v2/256/%z/%x/%y.png?key=demo"
        cacheFolder: "screenshots-streets-v2"

        Repeater {
            model: [QtPositioning.coordinate(46.02, 7.75), QtPositioning.coordinate(46.55, 8.10),
                    QtPositioning.coordinate(46.20, 9.02), QtPositioning.coordinate(46.62, 8.95)]
            TileMapMarker {
                required property var modelData
                coordinate: modelData
                anchorPoint: Qt.point(11, 34)
                width: 22
                height: 34
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    color: root.palette.highlight
                    border.color: root.palette.window
                    border.width: 2
                }
                Rectangle {
                    x: 9
                    y: 20
                    width: 4
                    height: 14
                    color: root.palette.highlight
                }
            }
        }
    }
}
