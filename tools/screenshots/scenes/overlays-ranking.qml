// The ranking table over a still frame: eight riders with the rider's band in the middle of
// the field and the gaps in stopwatch form; beside it the same race finished, in a table
// too short for the field, showing the window of rows around the rider.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    readonly property var field: [
        { "name": outside.text("Marta Kowalczyk"), "rank": 1, "seconds": -95, "metres": -640, "speed": 10.4, "weight": 58, "power": 232, "colour": "#e6194b" },
        { "name": outside.text("Jonas Berg"), "rank": 2, "seconds": -41, "metres": -290, "speed": 10.1, "weight": 74, "power": 281, "colour": "#3cb44b" },
        { "name": outside.text("Coach"), "rank": 3, "type": 3, "seconds": -12, "metres": -85, "speed": 9.8, "power": 250, "colour": "#4363d8" },
        { "name": outside.text("Demo Rider"), "self": true, "rank": 4, "weight": 72, "power": 246, "speed": 9.6 },
        { "name": outside.text("Ines Duarte"), "rank": 5, "seconds": 8, "metres": 55, "speed": 9.5, "weight": 61, "power": 205, "colour": "#f58231" },
        { "name": outside.text("Pieter van der Meulen"), "rank": 6, "seconds": 64, "metres": 420, "speed": 9.2, "colour": "#911eb4" },
        { "name": outside.text("Aiko Tanaka"), "rank": 7, "seconds": 187, "metres": 1210, "speed": 8.9, "weight": 55, "power": 170, "colour": "#46f0f0" },
        { "name": outside.text("Lukas Huber"), "rank": 8, "seconds": 3725, "metres": 24300, "speed": 8.1, "weight": 81, "power": 190, "colour": "#f032e6" }
    ]

    width: 960
    height: 540

    StillFrame {
        anchors.fill: parent
    }

    Ranking {
        id: live
        anchors.right: finished.left
        anchors.rightMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 15
        guiScale: 0.7
        guiControl: rideScenes.guiControl({ "rideHudTheme": "modern" })
        competitors: RideScene.competitors(scene)
    }

    Ranking {
        id: finished
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15
        guiScale: 0.7
        maxHeight: 240
        guiControl: rideScenes.guiControl({ "rideHudTheme": "classic" })
        competitors: RideScene.competitors(scene)
    }

    Component.onCompleted: {
        RideScene.setRanking(live.competitors, scene.field)
        RideScene.setRanking(finished.competitors, scene.field)
        RideScene.finishRace(finished.competitors)
    }
}
