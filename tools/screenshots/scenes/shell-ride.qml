// The shell during a ride: no rail and no banners, the ride scene over the whole window.
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 1, offline: true, rideFullScreen: false,
                        rideSceneSource: Qt.resolvedUrl("parts/ShellRideScene.qml"), rideActive: true })
}
