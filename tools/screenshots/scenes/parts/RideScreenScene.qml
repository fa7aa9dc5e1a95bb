// The ride screen on Passo dello Stelvio of the demo catalogue, racing two of its riders, over a
// still frame in place of the video, with the rider's display settings
// (the group "display"), a workout or a queue segment when asked, and a step run on the page
// once it is up (a message, the help, the menu).
import QtQuick
import velorinox 1.0
import velorinox.test 1.0

Item {
    id: scene

    property var displaySettings: ({})
    property bool workout: false
    property string queueText: ""
    property var setUp: null
    property QtObject page: null

    width: 1280
    height: 800

    Component.onCompleted: {
        const control = rideScenes.guiControl(scene.displaySettings)
        if (scene.queueText !== "")
            control.setQueueBadgeText(scene.queueText)
        let player = null
        if (scene.workout) {
            // The demo library's "Sweet spot 3x10", in its first block.
            player = demoScenes.workoutPlayer(scene, 2, 250)
            RideScene.playWorkout(player, 960)
        }
        const metrics = Qt.createQmlObject("import velorinox 1.0; ActivityMetrics {}", scene)
        RideScene.setPower(metrics, 246)
        const competitors = RideScene.competitors(scene)
        RideScene.setRanking(competitors, [
            { "name": outside.text("Anna Keller"), "rank": 1, "seconds": -41, "metres": -290, "speed": 10.1, "colour": "#e6194b" },
            { "name": "Demo Rider", "self": true, "rank": 2, "speed": 9.6 },
            { "name": outside.text("Marco Bianchi"), "rank": 3, "seconds": 12, "metres": 85, "speed": 9.4, "colour": "#3cb44b" }
        ])
        scene.page = PageHarness.createPage(PageHarness.document("RideGuiMain.qml"), scene, {
            "width": scene.width, "height": scene.height }, {
            "rideGuiControl": control,
            "metrics": metrics,
            "rideWrapper": demoScenes.ride(scene, 2),
            "raceCompetitors": competitors,
            "workoutPlayerProperty": player,
            "userWrapper": Qt.createQmlObject("import velorinox 1.0; User {}", scene),
            "videoPlayer": null
        })
        const loader = scene.page ? scene.part("videoOutputLoader") : null
        if (loader)
            still.createObject(loader, {})
        scene._control = control
    }

    property QtObject _control: null

    // Once the scene shows in its window (a menu needs one to open in).
    Timer {
        interval: 100
        running: scene.page !== null
        onTriggered: {
            if (scene.setUp)
                scene.setUp(scene, scene._control)
        }
    }

    // A part of the page by its object name (the menu among them, which is no visual child).
    function part(name, item) {
        const from = item === undefined ? scene.page : item
        for (let i = 0; i < from.data.length; ++i) {
            const child = from.data[i]
            if (child.objectName === name)
                return child
            const found = child.data !== undefined ? scene.part(name, child) : null
            if (found)
                return found
        }
        return null
    }

    Component {
        id: still

        StillFrame {
            anchors.fill: parent
        }
    }
}
