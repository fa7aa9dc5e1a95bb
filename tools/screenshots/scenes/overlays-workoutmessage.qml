// The workout message overlay on a still frame, as the ride screen sizes it: on the left the
// countdown four seconds before the next interval with the workout's message in bold and
// italics; on the right the same workout paused, the notice in place of the message.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Row {
    id: scene

    readonly property var intervals: [{ "seconds": 60, "watts": 180 }, { "seconds": 120, "watts": 290 }]
    readonly property var messages: [{ "offset": 40, "seconds": 30, "text": "Next up: <b>2 minutes at 290 W</b>, <i>stay seated</i>" }]

    spacing: 10
    width: 2 * 640 + 10
    height: 360

    Repeater {
        model: [false, true]

        Item {
            id: frame

            required property bool modelData

            width: 640
            height: 360

            StillFrame {
                anchors.fill: parent
            }

            WorkoutMessageItem {
                id: overlay
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: frame.width / 1.666
                height: frame.height / 1.666
                guiScale: 0.4
            }

            Component.onCompleted: {
                const player = RideScene.workoutPlayer(frame, scene.intervals, 250, "Over-unders", scene.messages)
                overlay.workoutPlayer = player
                for (let second = 50; second <= 56; ++second)
                    RideScene.playWorkout(player, second)
                player.paused = frame.modelData
            }
        }
    }
}
