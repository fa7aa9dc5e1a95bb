// The end-of-ride window's page on a ride of the demo catalogue: a half-hour climb with power,
// heart rate and cadence, the route's profile with the ridden course, and the leaderboard of
// the course (the demo's riders) as the service or the rider's own rides give it.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    // A ride of the catalogue (rating, favourite, the riders' leaderboard) or a local one.
    property bool web: true
    // 0 stopped before the ride proper, 1 while riding, 2 after it.
    property int stage: 1
    property bool personalBest: false

    width: 1180
    height: 860

    FakeEndRunBackend {
        id: backend
        title: scene.stage === 2 ? "Save ride?" : "End and save ride?"
        showCancel: scene.stage !== 2
        showCoolDown: scene.stage === 1
        showFeedback: scene.web
        rating: scene.web ? 4 : 0
        favorite: scene.web && scene.personalBest
        savePath: outside.text("/home/rider/Documents/Velo-Rin/Rides/Velorinox-"
                              + (scene.web ? "Passo_dello_Stelvio" : "Lac_d'Annecy_loop") + "-2026_05_02_07_30_00.tcx")
        summaryNote: scene.web ? "" : "Course only. Your warm-up and cool-down are included in the saved .tcx file."
        courseStartDistance: 2000
        courseEndDistance: 14340
        hasLeaderboard: true
        isPersonalBest: scene.personalBest
        positionText: scene.personalBest ? "1 of 5" : scene.web ? "3 of 5" : "2 of 4"
        gapText: scene.personalBest ? "Fastest time!" : scene.web ? "+4:12 behind fastest" : "+1:05 behind fastest"
        hasStandingsList: scene.web
        standings: !scene.web ? [] : scene.personalBest
            ? [{rank: "1", name: "You", timeText: "27:41", gapText: "—", isMe: true},
               {rank: "2", name: outside.text("Anna Keller"), timeText: "27:58", gapText: "+0:17", isMe: false},
               {rank: "3", name: outside.text("Demo Rider"), timeText: "29:40", gapText: "+1:59", isMe: false},
               {rank: "4", name: outside.text("Marco Bianchi"), timeText: "31:46", gapText: "+4:05", isMe: false},
               {rank: "5", name: outside.text("Léa Dubois"), timeText: "35:55", gapText: "+8:14", isMe: false}]
            : [{rank: "1", name: outside.text("Anna Keller"), timeText: "25:48", gapText: "—", isMe: false},
               {rank: "2", name: outside.text("Demo Rider"), timeText: "29:40", gapText: "+3:52", isMe: false},
               {rank: "3", name: "You", timeText: "30:00", gapText: "+4:12", isMe: true},
               {rank: "4", name: outside.text("Marco Bianchi"), timeText: "31:46", gapText: "+5:58", isMe: false},
               {rank: "5", name: outside.text("Léa Dubois"), timeText: "35:55", gapText: "+10:07", isMe: false}]
    }

    // Handed its backend once the backend's values stand, as the program's window does.
    EndRunDialog {
        id: dialog
        anchors.fill: parent
    }

    Component.onCompleted: {
        // Passo dello Stelvio of the demo catalogue, or the Lac d'Annecy loop as a ride of the rider's own.
        backend.rlv = demoScenes.route(scene.web ? 2 : 6, !scene.web)
        backend.summary = RideScene.rideSummary(backend, {seconds: scene.personalBest ? 1661 : 1800, distance: 12340,
                                                          climb: 845, descent: 60, power: 246, heartRate: 151,
                                                          cadence: 86, ftp: 260, weight: 72})
        dialog.m = backend
    }
}
