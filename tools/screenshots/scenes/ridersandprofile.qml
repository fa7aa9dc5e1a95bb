// The route profile with the riders on it (RidersAndProfileItem) on a rolling 25 km ride, the
// rider at 9.3 km among four competitors: the whole route beside the zoomed window that travels
// with the rider, over a still frame and docked in each HUD theme.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    readonly property real riderDistance: 9300
    // Id, type, colour and metres from the rider of each competitor.
    readonly property var others: [[1, 1, "#e6194b", -140], [2, 2, "#3cb44b", 60], [3, 3, "#4363d8", 320],
                                   [4, 4, "#f58231", -2600]]
    readonly property var panels: [{ "theme": "modern", "overVideo": true, "moving": false },
                                   { "theme": "modern", "overVideo": true, "moving": true },
                                   { "theme": "modern", "overVideo": false, "moving": false },
                                   { "theme": "modern", "overVideo": false, "moving": true },
                                   { "theme": "classic", "overVideo": false, "moving": false },
                                   { "theme": "classic", "overVideo": false, "moving": true },
                                   { "theme": "daylight", "overVideo": false, "moving": false },
                                   { "theme": "daylight", "overVideo": false, "moving": true }]
    property var themes: ({})
    property QtObject ride: null
    property QtObject race: null

    function placeOthers() {
        for (const other of others) {
            const distance = riderDistance + other[3]
            RideScene.placeCompetitor(race, other[0], other[1], other[2], distance, RideScene.altitudeAt(ride, distance))
        }
    }

    // Fixed: the window takes the scene's size before the panels are made.
    width: 2 * 480 + 3 * 12
    height: 4 * (20 + 4 + 150) + 5 * 12
    color: "#1b1e22"

    ActivityMetrics {
        id: metrics
    }

    Grid {
        id: grid

        x: 12
        y: 12
        columns: 2
        spacing: 12

        Repeater {
            // Made once the ride and the race exist: the profile reads them when it is made.
            model: scene.ride ? scene.panels : []
            delegate: Column {
                id: panel

                required property var modelData

                spacing: 4

                Text {
                    height: 20
                    text: (panel.modelData.moving ? "zoomed" : "whole route") + ", "
                          + (panel.modelData.overVideo ? "over a still frame" : "docked") + ", " + panel.modelData.theme
                    color: "#F2F2F2"
                    font.pixelSize: 13
                }
                Item {
                    width: 480
                    height: 150

                    StillFrame {
                        anchors.fill: parent
                        visible: panel.modelData.overVideo
                    }
                    RidersAndProfileItem {
                        anchors.fill: parent
                        anchors.margins: panel.modelData.overVideo ? 12 : 0
                        ride: scene.ride
                        activityMetrics: metrics
                        raceCompetitors: scene.race
                        moving: panel.modelData.moving
                        overVideo: panel.modelData.overVideo
                        hudTheme: scene.themes[panel.modelData.theme] || null
                        guiScale: 0.5
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        themes = { "modern": RideScene.theme(scene, "modern"), "classic": RideScene.theme(scene, "classic"),
                   "daylight": RideScene.theme(scene, "daylight") }
        race = RideScene.competitors(scene)
        ride = RideScene.rollingRide(scene, 25000)
        metrics.setElevation(RideScene.altitudeAt(ride, riderDistance))
        metrics.setDistanceOnTrack(riderDistance)
        // Once the profiles exist, as the race reports at every step.
        placeOthers()
    }
}
