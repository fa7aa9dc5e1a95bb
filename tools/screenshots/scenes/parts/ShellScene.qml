// The main window's shell in a scene of its own: a window of the given size, windowed, with
// the demo rider signed in, the sensors reporting, the themes of the rail's menu and the
// settings host offering updates. The tool takes its picture of sceneWindow.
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
        userName: "Rider"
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

    width: 1
    height: 1

    Component.onCompleted: {
        const values = Object.assign({ shellStartWindowed: true, shellStatus: scene.status, account: scene.account,
                                       general: scene.general, settingsHost: scene.settingsHost,
                                       backend: scene.rideStart }, scene.contextValues)
        const properties = Object.assign({ width: scene.shellWidth, height: scene.shellHeight }, scene.shellProperties)
        const shell = PageHarness.createPage(PageHarness.document("MainWindowShell.qml"), null, properties, values)
        if (shell && scene.onShell)
            scene.onShell(shell)
        scene.sceneWindow = shell
    }
    Component.onDestruction: {
        if (scene.sceneWindow)
            scene.sceneWindow.destroy()
    }
}
