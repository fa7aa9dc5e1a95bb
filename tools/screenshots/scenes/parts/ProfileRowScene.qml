// The ride screen's profile row on a rolling 25 km ride with four competitors around the
// rider, docked on the ride screen's dark ground or floating over a still frame of the route.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    property string mode: "default"
    property bool overVideo: false
    property string themeId: "classic"
    property bool workout: false
    property bool imperial: false
    property real riderDistance: 9300

    property QtObject control: null
    property QtObject ride: null
    property QtObject race: null
    property QtObject player: null

    width: 960
    height: 240
    color: "#1b1e22"

    Image {
        anchors.fill: parent
        visible: scene.overVideo
        source: demoService + "/Images/lowres/velorinox-demo-ride-1.jpg"
        fillMode: Image.PreserveAspectCrop
    }

    ActivityMetrics {
        id: metrics
    }

    // Made once the units are set: the profile takes them when it is made.
    Loader {
        id: rowLoader

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: scene.overVideo ? 12 : 0
        height: 150
        active: false

        sourceComponent: ProfileRow {
            guiControl: scene.control
            ride: scene.ride
            activityMetrics: metrics
            competitors: scene.race
            workoutPlayer: scene.player
            guiScale: 0.5
            overVideo: scene.overVideo
        }
    }

    Component.onCompleted: {
        RideScene.setImperial(imperial)
        control = RideScene.guiControl(scene, themeId, workout)
        control.setProfileModeAsString(mode)
        ride = RideScene.rollingRide(scene, 25000)
        race = RideScene.competitors(scene)
        const others = [[1, 1, "#e6194b", -140], [2, 2, "#3cb44b", 60], [3, 3, "#4363d8", 320],
                        [4, 4, "#f58231", -2600]]
        for (const other of others) {
            const distance = riderDistance + other[3]
            RideScene.placeCompetitor(race, other[0], other[1], other[2], distance, RideScene.altitudeAt(ride, distance))
        }
        if (workout) {
            player = RideScene.workoutPlayer(scene, [{ "seconds": 600, "watts": 0.5, "endWatts": 0.75, "relative": true },
                                                     { "seconds": 300, "watts": 0.95, "relative": true },
                                                     { "seconds": 180, "watts": 0.55, "relative": true },
                                                     { "seconds": 300, "watts": 1.05, "relative": true },
                                                     { "seconds": 180, "watts": 0.55, "relative": true },
                                                     { "seconds": 240, "watts": 1.2, "relative": true },
                                                     { "seconds": 300, "slope": 1 },
                                                     { "seconds": 300, "watts": 0.7, "endWatts": 0.4, "relative": true }],
                                            250)
            RideScene.playWorkout(player, 1010)
        }
        rowLoader.active = true
        metrics.setElevation(RideScene.altitudeAt(ride, riderDistance))
        metrics.setDistanceOnTrack(riderDistance)
        // Placed again once the profiles exist, as the race reports at every step.
        for (const other of others) {
            const distance = riderDistance + other[3]
            RideScene.placeCompetitor(race, other[0], other[1], other[2], distance, RideScene.altitudeAt(ride, distance))
        }
    }
    Component.onDestruction: RideScene.setImperial(false)
}
