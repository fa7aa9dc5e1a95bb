// The application window until the real pages arrive: the page the rider is on, the ride
// scene while a ride runs, the program's version and the signed-in rider, and the layer
// that hosts in-window dialogs.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: root

    property bool rideActive: false
    property bool queueAdvancing: false
    property string rideSceneSource: ""
    property bool rideFullScreen: true
    property int normalPage: pageForScreen(shellStartScreen)
    property int originPage: 0
    property bool trainingPick: false
    property bool offline: false

    signal closeRequested()

    // Opens the settings page on the pane, or once the ride has ended.
    function openSettings(key) {
        if (rideActive || queueAdvancing) {
            shell.pendingSettingsPane = String(key)
            return
        }
        shell.settingsPane = String(key)
        root.normalPage = 6
    }

    function pageForScreen(screen) {
        switch (screen) {
        case "home": return 3
        case "challenges": return 4
        case "training": return 5
        default: return 0
        }
    }

    title: "Velorinox"
    width: 1280
    height: 800
    visible: true
    visibility: (rideActive || queueAdvancing) && rideFullScreen ? Window.FullScreen
              : (shellStartWindowed ? Window.Windowed : Window.Maximized)

    // The platform's close goes to the main window, which decides.
    onClosing: (close) => {
        close.accepted = false
        root.closeRequested()
    }

    // After the main window has set the page the ride returns to.
    onRideActiveChanged: Qt.callLater(shell.openPendingSettings)
    onQueueAdvancingChanged: Qt.callLater(shell.openPendingSettings)

    QtObject {
        id: shell
        property string settingsPane: "general"
        property string pendingSettingsPane: ""
        readonly property var pageNames: ["Rides", "Ride start", "Ride", "Home", "Challenges", "Training", "Settings"]

        function openPendingSettings() {
            if (root.rideActive || root.queueAdvancing || pendingSettingsPane === "")
                return
            const pane = pendingSettingsPane
            pendingSettingsPane = ""
            root.openSettings(pane)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
        visible: !root.rideActive

        Column {
            anchors.centerIn: parent
            spacing: 12

            Label {
                objectName: "pageTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.normalPage === 6 ? shell.pageNames[6] + " – " + shell.settingsPane
                                            : (shell.pageNames[root.normalPage] || "")
                font.pixelSize: 32
                // The pane comes from a link; shown as written, never as markup.
                textFormat: Text.PlainText
                color: palette.windowText
            }
            Label {
                objectName: "offlineBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.offline
                text: qsTr("You are offline")
                color: palette.highlight
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 16
            spacing: 24

            Label {
                objectName: "version"
                text: "Velorinox " + Qt.application.version
                color: palette.windowText
            }
            Label {
                objectName: "rider"
                text: shellRiderName
                textFormat: Text.PlainText
                color: palette.windowText
            }
        }
    }

    Loader {
        objectName: "rideScene"
        anchors.fill: parent
        active: root.rideActive && root.rideSceneSource !== ""
        source: active ? root.rideSceneSource : ""
    }

    // Under an open card the pages are dimmed and take no input, as under a modal dialog.
    Rectangle {
        objectName: "overlayBackdrop"
        anchors.fill: parent
        z: 99
        visible: overlayContent.children.length > 0
        color: palette.shadow
        opacity: 0.5

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Item {
        id: overlayContent
        objectName: "overlayContent"
        anchors.fill: parent
        z: 100
    }
}
