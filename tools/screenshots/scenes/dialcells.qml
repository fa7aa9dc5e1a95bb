// The dial cells one by one at their design size, over the panel's colour: a metric cell with
// a gained/to-climb pair in each of its placements, the warning and attention colours, the
// measure, balance, time and workout cells.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: gallery

    width: grid.width + 64
    height: grid.height + 64
    color: "#99353839"

    ActivityMetrics {
        id: metrics
        Component.onCompleted: {
            metrics.cadenceMeasure.currentValue = 78
            metrics.cadenceMeasure.averageValue = 86
            metrics.heartRateMeasure.currentValue = 149
            metrics.heartRateMeasure.averageValue = 137
            metrics.balanceMeasure.currentValue = 47.6
            metrics.balanceMeasure.averageValue = 49.2
            metrics.setRideDurationString("01:12:09")
            metrics.setLapDurationString("00:12:34")
        }
    }

    // A slope cell's backend showing a given second-row text, as the dial bar's would.
    component Pair: DialBackend {
        id: pairBackend
        property string label: ""
        property string pair: ""
        primaryQuantity: Quantities.Grade
        secondaryQuantity: Quantities.Altitude
        secondaryName: pairBackend.label
        Component.onCompleted: {
            pairBackend.primaryValue = 6.3
            pairBackend.secondaryValue = 0
            pairBackend.setSecondaryValueString(pairBackend.pair)
        }
    }

    Grid {
        id: grid
        x: 32
        y: 32
        columns: 3
        columnSpacing: 24
        rowSpacing: 36

        DialItem { dialBackend: Pair { label: "GAIN"; pair: "     85\u200A/\u200A412" } }
        DialItem { dialBackend: Pair { label: "GAIN"; pair: "1285\u200A/\u200A12" } }
        DialItem { dialBackend: Pair { label: "Q GAIN"; pair: "1285\u200A/\u200A4120" } }
        DialItem { primaryAttention: true; dialBackend: Pair { label: "ALT"; pair: "     612" } }
        MeasureDialItem { measure: metrics.cadenceMeasure; targetValue: 90; targetWarning: 1 }
        MeasureDialItem { measure: metrics.cadenceMeasure; targetValue: 95; targetWarning: 2 }
        MeasureDialItem { measure: metrics.heartRateMeasure }
        BalanceDialItem { measure: metrics.balanceMeasure }
        TimeDialItem { activityMetrics: metrics; queueTag: "2/3" }
        TimeDialItem { activityMetrics: metrics; showLap: true }
        WorkoutOverviewDialItem { workoutPlayer: gallery.player }
        WorkoutTargetsDialItem { workoutPlayer: gallery.player; activityMetrics: metrics }
    }

    readonly property var player: {
        const made = RideScene.workoutPlayer(gallery, [{ "seconds": 300, "watts": 150 },
                                                       { "seconds": 480, "watts": 210, "cadence": 95 },
                                                       { "seconds": 300, "watts": 120 }], 250, "Sweet spot")
        RideScene.playWorkout(made, 365)
        return made
    }
}
