// The message pop-up on a still frame, as the top banner shows a point-of-interest notice:
// the name bold and centred over its description, the panel sized by the drawn text.
import QtQuick
import velorinox 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 800
    height: 300

    StillFrame {
        anchors.fill: parent
    }

    MessageItem {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        fontSize: 36
        guiScale: 0.7
        maxWidth: 560
        guiControl: rideScenes.guiControl({})
        messageText: "<center><b>Col du Galibier</b></center>2642 m, the highest pass of the route: 8.5 km at 6.9 % from here"
    }
}
