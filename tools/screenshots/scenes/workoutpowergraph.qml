// The workout power graph's two looks over the demo library's workouts: flat thumbnails on the left,
// raised profiles with their FTP line on the right.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    readonly property var rows: demoScenes.workouts(250).slice(0, 6)

    width: 900
    height: 640
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Grid {
        anchors.fill: parent
        anchors.margins: 20
        columns: 2
        columnSpacing: 24
        rowSpacing: 16
        flow: Grid.TopToBottom
        rows: 6

        Repeater {
            model: scene.rows
            delegate: Rectangle {
                required property var modelData
                width: 136
                height: 38
                radius: 8
                color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)

                WorkoutPowerGraph {
                    anchors.fill: parent
                    anchors.margins: 5
                    powerSamples: parent.modelData.samples
                    maxPowerWatts: parent.modelData.maxPower
                    workoutDurationSeconds: parent.modelData.graphSeconds
                    ftp: 250
                    ftpLineColor: "transparent"
                }
            }
        }
        Repeater {
            model: scene.rows.slice(0, 3)
            delegate: WorkoutPowerGraph {
                required property var modelData
                width: 680
                height: 180
                raised: true
                powerSamples: modelData.samples
                maxPowerWatts: modelData.maxPower
                workoutDurationSeconds: modelData.graphSeconds
                ftp: 250
                ftpLineColor: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.55)
            }
        }
    }
}
