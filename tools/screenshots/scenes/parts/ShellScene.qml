// The main window's shell in a scene of its own: a window of the given size, windowed, with
// the demo rider signed in, the sensors reporting, the themes of the rail's menu, the
// settings host offering updates, and the pages on the demo service's data (its catalogue,
// home feed, challenges, training plans and workouts). The tool takes its picture of sceneWindow.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property int shellWidth: 1280
    property int shellHeight: 800
    // Root properties of the shell and context values beside (or in place of) the demo's.
    property var shellProperties: ({})
    property var contextValues: ({})
    property QtObject sceneWindow: null
    // Called with the shell once it stands, for what a scene mounts on it.
    property var onShell: null

    readonly property RailScene rail: RailScene {
    }
    readonly property QtObject status: QtObject {
        readonly property bool retryUploadsVisible: true
        readonly property QtObject powerSensor: scene.rail.power
        readonly property QtObject hrSensor: scene.rail.heartRate
        readonly property QtObject cadenceSensor: scene.rail.cadence
        readonly property QtObject speedSensor: scene.rail.speed
        readonly property QtObject trainerSensor: scene.rail.trainer
    }
    readonly property FakeAccountPaneBackend account: FakeAccountPaneBackend {
        userName: "Demo Rider"
        userPictureDataUrl: demoService + "/Images/lowres/velorinox-demo-ride-1.jpg"
    }
    readonly property FakeGeneralPaneBackend general: FakeGeneralPaneBackend {
        availableThemes: scene.rail.themes
        currentThemeId: "dark_slate"
    }
    readonly property QtObject settingsHost: QtObject {
        readonly property bool canCheckForUpdates: true
        function refreshPanes() {
        }
        function flushSettings() {
        }
    }
    readonly property FakeRideDetailsBackend rideStart: FakeRideDetailsBackend {
    }
    readonly property FakeHomeBackend home: FakeHomeBackend {
    }
    readonly property FakeTrainingBackend training: FakeTrainingBackend {
    }

    width: 1
    height: 1

    Component.onCompleted: {
        homeScenes.showHome(scene.home, scene.training, false)
        trainingScenes.showCatalogue(scene.training)
        trainingScenes.showRiderPlan(scene.training)
        trainingScenes.showLibrary(scene.training)
        const values = Object.assign({ shellStartWindowed: true, shellStatus: scene.status, account: scene.account,
                                       general: scene.general, settingsHost: scene.settingsHost,
                                       backend: scene.rideStart, homeBackend: scene.home,
                                       trainingBackend: scene.training,
                                       webBackend: demoScenes.catalogueTab(scene, true),
                                       localBackend: demoScenes.catalogueTab(scene, false),
                                       detailsBackend: catalogue.detailsPane(scene),
                                       queueBuilderBackend: catalogue.queue(scene) }, scene.contextValues)
        const properties = Object.assign({ width: scene.shellWidth, height: scene.shellHeight }, scene.shellProperties)
        const shell = PageHarness.createPage(PageHarness.document("MainWindowShell.qml"), null, properties, values)
        if (shell && shell.challenges)
            challengeScenes.showList(shell.challenges)
        if (shell && scene.onShell)
            scene.onShell(shell)
        scene.sceneWindow = shell
    }
    Component.onDestruction: {
        if (scene.sceneWindow)
            scene.sceneWindow.destroy()
    }
}
