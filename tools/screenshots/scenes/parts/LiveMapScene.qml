// The live map in its place on a still frame of a 1920 px video: a card 15 px from the top
// and right edges, sized by the rider's map size, with the rider on a demo ride's track, riders
// ahead and behind and the compass turned to the rider's heading.
import QtQuick
import QtPositioning
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    property string mapSize: "small"
    readonly property real cardHeight: 1920 / (scene.mapSize === "large" ? 6 : scene.mapSize === "medium" ? 8 : 10)
    // Passo dello Stelvio's track from the demo catalogue.
    readonly property var course: demoScenes.track(2)

    width: liveMap.width + 30 + 60
    height: liveMap.height + 30 + 60

    StillFrame {
        anchors.fill: parent
    }

    ActivityMetrics {
        id: metrics
    }

    LiveMap {
        id: liveMap
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15
        height: scene.cardHeight
        width: 1.3 * scene.cardHeight
        guiControl: rideScenes.guiControl({ "mapMode": "street", "rideMapSize": scene.mapSize, "rideHudTheme": "modern" })
        activityMetrics: metrics
        competitors: RideScene.competitors(scene)
        ride: RideScene.rideOnTrack(scene, scene.course)
        showPathOnMap: true
    }

    Component.onCompleted: {
        // The rider two fifths along, the others spread ahead and behind as shares of the track.
        const last = scene.course.length - 1
        const here = Math.round(last * 0.4)
        const at = scene.course[here]
        const before = scene.course[here - 1]
        const heading = QtPositioning.coordinate(before[0], before[1]).azimuthTo(QtPositioning.coordinate(at[0], at[1]))
        RideScene.setGeoPosition(metrics, at[0], at[1], heading)
        const colours = ["#e6194b", "#3cb44b", "#4363d8", "#f58231", "#911eb4", "#46f0f0"]
        const offsets = [-0.17, -0.06, -0.014, 0.024, 0.084, 0.21]
        for (let i = 0; i < offsets.length; ++i) {
            const point = scene.course[Math.max(0, Math.min(last, here + Math.round(last * offsets[i])))]
            RideScene.placeCompetitorAt(liveMap.competitors, i + 1, colours[i], point[0], point[1])
        }
    }
}
