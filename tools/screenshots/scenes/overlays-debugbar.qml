// The debug bar across the top of a still frame, with a ride's video figures: the fixed
// slots keep their place while the digits change.
import QtQuick
import velorinox 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 1100
    height: 120

    StillFrame {
        anchors.fill: parent
    }

    DebugItemObject {
        id: figures
        codec: "h264 1920x1080"
        serverName: outside.text("Velorinox_EU_2")
        downloadBuffer: 87
        frameBuffer: 100
        downloadKbps: 24816
        playingKbps: 6120
        frameRate: 30
        roadSurface: "GRAVEL"
    }

    DebugItem {
        width: parent.width
        debugItemObject: figures
    }
}
