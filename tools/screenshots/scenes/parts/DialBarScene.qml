// The ride screen's dial bar over a still frame or docked below it, with a ride's figures: the
// host's part of the ride screen, reduced to what the bar needs.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    // The rider's display settings for the ride-view controller.
    property var displaySettings: ({})
    property bool docked: false
    property bool workout: false
    property real frameHeight: 300
    property var rig: null

    readonly property RideGuiControl guiControl: scene.rig.guiControl(scene.displaySettings)

    width: 1600
    height: scene.docked ? scene.frameHeight + dialBar.height : scene.frameHeight

    ActivityMetrics {
        id: metrics
        Component.onCompleted: {
            metrics.speedMeasure.currentValue = 9.47
            metrics.speedMeasure.averageValue = 8.86
            metrics.speedMeasure.lapAverageValue = 9.1
            metrics.powerMeasure.currentValue = scene.workout ? 172 : 248
            metrics.powerMeasure.averageValue = 231
            metrics.powerMeasure.lapAverageValue = 204
            metrics.cadenceMeasure.currentValue = 91
            metrics.cadenceMeasure.averageValue = 88
            metrics.cadenceMeasure.lapAverageValue = 87
            metrics.heartRateMeasure.currentValue = 152
            metrics.heartRateMeasure.averageValue = 141
            metrics.heartRateMeasure.lapAverageValue = 139
            metrics.balanceMeasure.currentValue = 51.6
            metrics.balanceMeasure.averageValue = 49.2
            metrics.setDistanceTravelled(18430)
            metrics.setSlope(4.7)
            metrics.setElevation(612)
            metrics.setRideDurationString("00:41:27")
            metrics.setLapDurationString("00:06:02")
        }
    }

    StillFrame {
        x: 0
        y: 0
        width: scene.width
        height: scene.frameHeight
    }

    // Docked, the strip below the picture is the ride view's own ground.
    Rectangle {
        visible: scene.docked
        x: 0
        y: scene.frameHeight
        width: scene.width
        height: dialBar.height
        color: "#1B1D1F"
    }

    RideDialBar {
        id: dialBar
        anchors.bottom: scene.docked ? parent.bottom : undefined
        anchors.top: scene.docked ? undefined : (dialBar.guiControl.metricsHorizontally ? undefined : parent.top)
        // Floating, a little above the picture's edge, as over the ride controls.
        y: (!scene.docked && dialBar.guiControl.metricsHorizontally) ? scene.frameHeight - dialBar.height - 12 : 0
        x: 0
        width: scene.width
        activityMetrics: metrics
        guiControl: scene.guiControl
        fillWidth: !scene.guiControl.showTransparentProfile
        workoutPlayer: {
            if (!scene.workout)
                return null
            const made = RideScene.workoutPlayer(scene, [{ "seconds": 300, "watts": 150, "cadence": 85 },
                                                         { "seconds": 480, "watts": 210, "cadence": 95 },
                                                         { "seconds": 240, "watts": 130 },
                                                         { "seconds": 480, "watts": 220, "cadence": 95 },
                                                         { "seconds": 300, "watts": 120 }], 250, "Sweet spot")
            RideScene.playWorkout(made, 365)
            return made
        }
    }
}
