// The Wattbike indicator at the default and at a larger scale, a tenth of the way down a
// still frame, just after the road ahead steepened: 7 with the red outline of a rise.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    readonly property QtObject ride: RideScene.ride(scene, [[0, 100], [1000, 100], [1100, 107], [3000, 240]], 0, 3000)

    width: 640
    height: 300

    StillFrame {
        anchors.fill: parent
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height / 10
        spacing: 40

        WattBikeIndicatorItem {
            ride: scene.ride
            riderDistance: 1000
        }
        WattBikeIndicatorItem {
            ride: scene.ride
            riderDistance: 1000
            guiScale: 1
        }
    }
}
