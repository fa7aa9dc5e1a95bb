// The workout cue sheet on a still frame, six intervals into a fourteen-interval workout: the
// current interval bold and taller with its bar two fifths full, the previous one above it,
// ten rows in view.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    width: 640
    height: 480

    StillFrame {
        anchors.fill: parent
    }

    WorkoutCueSheet {
        id: sheet
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15
        guiScale: 0.6
        guiControl: rideScenes.guiControl({})
    }

    Component.onCompleted: {
        const intervals = [{ "seconds": 300, "watts": 0.5, "endWatts": 0.7, "relative": true, "cadence": 90 }]
        for (let i = 0; i < 6; ++i) {
            intervals.push({ "seconds": 120, "watts": 1.1, "relative": true, "cadence": 95 })
            intervals.push({ "seconds": 60, "watts": 0.55, "relative": true })
        }
        intervals.push({ "seconds": 300, "watts": 0.6, "endWatts": 0.4, "relative": true })
        const player = RideScene.workoutPlayer(scene, intervals, 250, outside.text("Threshold ladder with short recoveries"))
        sheet.workoutPlayer = player
        RideScene.playWorkout(player, 300 + 180 + 180 + 120 + 24)
    }
}
