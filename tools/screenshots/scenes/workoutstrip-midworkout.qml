// The workout strip 17 minutes into a 40-minute workout at an FTP of 250 W, docked in the
// "modern" theme: the ridden intervals faded under the rider's power line, the current
// interval and the next one in words.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    width: 960
    height: 170
    color: "#1b1e22"

    ProfilePaint {
        id: paint

        hudTheme: RideScene.theme(scene, "modern")
        overVideo: false
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        color: paint.groundColor
        border.color: paint.borderColor
        border.width: paint.borderWidth

        WorkoutStrip {
            id: strip

            anchors.fill: parent
            anchors.margins: paint.inset
            guiScale: 0.7
            paint: paint
            bandColor: paint.groundColor
        }
    }

    Component.onCompleted: {
        const player = RideScene.workoutPlayer(scene, [{ "seconds": 480, "watts": 0.5, "endWatts": 0.75, "relative": true },
                                                       { "seconds": 240, "watts": 1.05, "relative": true },
                                                       { "seconds": 120, "watts": 0.55, "relative": true },
                                                       { "seconds": 240, "watts": 1.05, "relative": true },
                                                       { "seconds": 120, "watts": 0.55, "relative": true },
                                                       { "seconds": 240, "watts": 1.2, "relative": true },
                                                       { "seconds": 300, "slope": 1 },
                                                       { "seconds": 660, "watts": 0.7, "endWatts": 0.4, "relative": true }],
                                              250)
        strip.workoutPlayer = player
        RideScene.playWorkout(player, 1020)
        // The rider's power until now: near the targets, a little over on the first effort.
        for (let t = 0; t <= 1020; ++t) {
            const target = t < 480 ? 125 + 62.5 * t / 480 : t < 720 ? 275 : t < 840 ? 140 : 262
            strip.trace.add(t, target + 14 * Math.sin(t / 9) + (t >= 480 && t < 720 ? 12 : 0))
        }
    }
}
