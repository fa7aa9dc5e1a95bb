// The ride's menu, at a right click, a long press or the touch button: every shortcut key's
// action by its name. On a touch screen it closes itself after a while left alone.
import QtQuick
import QtQuick.Controls
import velorinox 1.0

Menu {
    id: rideContextMenu

    property RideGuiControl guiControl: RideGuiControl {}
    property real guiScale: 1
    property ActivityMetrics activityMetrics: null
    property WorkoutPlayer workoutPlayer: null
    property bool isTouchPlatform: false
    property real maxHeight: 0
    property string mapSizeText: ""
    // The parts of the ride screen the menu's actions reach directly.
    property RideVideo video: null
    property ProfileRow profile: null

    signal screenshotRequested()
    signal nextViewRequested()
    signal overlayToggleRequested()
    signal mapSizeCycleRequested()
    signal lapDisplayToggleRequested()
    signal queueTotalsToggleRequested()
    signal refocusRequested()

    objectName: "rideContextMenu"
    font.family: "Roboto"
    font.styleName: "Medium"
    font.pixelSize: Math.trunc(Math.max(16, 28 * rideContextMenu.guiScale))
    height: Math.min(rideContextMenu.implicitHeight, rideContextMenu.maxHeight)
    background: Rectangle {
        implicitWidth: 460
        radius: 14
        color: "#99353839"
        border.color: "#25FFFFFF"
        border.width: 1
    }

    onOpened: {
        if (rideContextMenu.isTouchPlatform)
            menuAutoHideTimer.restart()
    }
    onClosed: menuAutoHideTimer.stop()

    Timer {
        id: menuAutoHideTimer

        objectName: "menuAutoHideTimer"
        interval: 5000
        repeat: false
        onTriggered: rideContextMenu.close()
    }

    Connections {
        function onContentYChanged() {
            menuAutoHideTimer.restart()
        }
        function onCurrentIndexChanged() {
            menuAutoHideTimer.restart()
        }
        function onMovingChanged() {
            // The menu's list in this style; other styles' content items are no list.
            const list = rideContextMenu.contentItem as ListView
            if (list && list.moving)
                menuAutoHideTimer.stop()
            else
                menuAutoHideTimer.restart()
        }

        target: rideContextMenu.contentItem
        enabled: rideContextMenu.opened && rideContextMenu.isTouchPlatform
        ignoreUnknownSignals: true
    }

    DarkMenuItem {
        objectName: "menuScreenshot"
        text: qsTranslate("RideGuiMain", "Take Screenshot  [S]")
        onTriggered: Qt.callLater(rideContextMenu.screenshotRequested)
    }
    MenuSeparator {}
    DarkMenuItem {
        objectName: "menuMarkLap"
        text: qsTranslate("RideGuiMain", "Mark Lap  [Space]")
        onTriggered: rideContextMenu.guiControl.onSpacePressed()
    }
    DarkMenuItem {
        objectName: "menuStopRide"
        text: qsTranslate("RideGuiMain", "Stop Ride  [Esc]")
        onTriggered: rideContextMenu.guiControl.escapePressed()
    }
    MenuSeparator {}
    DarkMenuItem {
        objectName: "menuNextView"
        text: qsTranslate("RideGuiMain", "Next View Layout  [V]")
        onTriggered: rideContextMenu.nextViewRequested()
    }
    DarkMenuItem {
        objectName: "menuOverlay"
        text: qsTranslate("RideGuiMain", "Toggle Overlay  [O]")
        onTriggered: rideContextMenu.overlayToggleRequested()
    }
    DarkMenuItem {
        objectName: "menuMap"
        text: qsTranslate("RideGuiMain", "Toggle Map  [M]")
        onTriggered: rideContextMenu.video.nextMapState()
    }
    DarkMenuItem {
        objectName: "menuMapSize"
        text: qsTranslate("RideGuiMain", "Map Size: %1  [Z]").arg(rideContextMenu.mapSizeText)
        onTriggered: rideContextMenu.mapSizeCycleRequested()
    }
    DarkMenuItem {
        objectName: "menuRankings"
        text: qsTranslate("RideGuiMain", "Toggle Rankings  [R]")
        onTriggered: rideContextMenu.video.toggleRankings()
    }
    DarkMenuItem {
        objectName: "menuProfile"
        text: qsTranslate("RideGuiMain", "Cycle Profile Panel  [P]")
        onTriggered: rideContextMenu.profile.nextState()
    }
    DarkMenuItem {
        objectName: "menuFullscreen"
        text: qsTranslate("RideGuiMain", "Toggle Fullscreen  [F]")
        visible: !rideContextMenu.isTouchPlatform
        height: visible ? implicitHeight : 0
        onTriggered: {
            rideContextMenu.guiControl.onToggleFullscreen()
            rideContextMenu.refocusRequested()
        }
    }
    DarkMenuItem {
        objectName: "menuLapBar"
        text: qsTranslate("RideGuiMain", "Toggle Lap Bar  [L]")
        onTriggered: rideContextMenu.lapDisplayToggleRequested()
    }
    DarkMenuItem {
        objectName: "menuQueueTotals"
        text: qsTranslate("RideGuiMain", "Toggle Queue Totals  [T]")
        visible: rideContextMenu.activityMetrics !== null && rideContextMenu.activityMetrics.queueActive
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.queueTotalsToggleRequested()
    }
    DarkMenuItem {
        objectName: "menuHelp"
        text: qsTranslate("RideGuiMain", "Show Shortcut Keys  [H]")
        onTriggered: rideContextMenu.video.helpMessage.showHelpMessage()
    }
    MenuSeparator {}
    DarkMenuItem {
        objectName: "menuFixedPowerUp"
        text: qsTranslate("RideGuiMain", "Increase Fixed Power  [.]")
        onTriggered: rideContextMenu.guiControl.increaseFixedPower()
    }
    DarkMenuItem {
        objectName: "menuFixedPowerDown"
        text: qsTranslate("RideGuiMain", "Decrease Fixed Power  [,]")
        onTriggered: rideContextMenu.guiControl.decreaseFixedPower()
    }
    MenuSeparator {
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
    }
    DarkMenuItem {
        objectName: "menuErg"
        text: qsTranslate("RideGuiMain", "Toggle ERG Mode  [E]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_E)
    }
    DarkMenuItem {
        objectName: "menuErgUp"
        text: qsTranslate("RideGuiMain", "ERG: Increase Power  [\u2191]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_Up)
    }
    DarkMenuItem {
        objectName: "menuErgDown"
        text: qsTranslate("RideGuiMain", "ERG: Decrease Power  [\u2193]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_Down)
    }
    DarkMenuItem {
        objectName: "menuCoach"
        text: qsTranslate("RideGuiMain", "Toggle Coach  [C]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_C)
    }
    DarkMenuItem {
        objectName: "menuCoachUp"
        text: qsTranslate("RideGuiMain", "Coach: Increase Power  [Q]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_Q)
    }
    DarkMenuItem {
        objectName: "menuCoachDown"
        text: qsTranslate("RideGuiMain", "Coach: Decrease Power  [A]")
        visible: rideContextMenu.workoutPlayer === null
        height: visible ? implicitHeight : 0
        onTriggered: rideContextMenu.guiControl.onKeyPressed(Qt.Key_A)
    }
    MenuSeparator {
        visible: rideContextMenu.workoutPlayer !== null
        height: visible ? implicitHeight : 0
    }
    DarkMenuItem {
        objectName: "menuWorkoutUp"
        text: qsTranslate("RideGuiMain", "Workout: Increase FTP  [\u2191]")
        visible: rideContextMenu.workoutPlayer !== null
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (rideContextMenu.workoutPlayer)
                rideContextMenu.workoutPlayer.increaseFtpMultiplier()
        }
    }
    DarkMenuItem {
        objectName: "menuWorkoutDown"
        text: qsTranslate("RideGuiMain", "Workout: Decrease FTP  [\u2193]")
        visible: rideContextMenu.workoutPlayer !== null
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (rideContextMenu.workoutPlayer)
                rideContextMenu.workoutPlayer.decreaseFtpMultiplier()
        }
    }
    DarkMenuItem {
        objectName: "menuWorkoutSkip"
        text: qsTranslate("RideGuiMain", "Workout: Skip Interval  [Tab]")
        visible: rideContextMenu.workoutPlayer !== null
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (rideContextMenu.workoutPlayer)
                rideContextMenu.workoutPlayer.skipToNextInterval()
        }
    }
    DarkMenuItem {
        objectName: "menuWorkoutPause"
        text: qsTranslate("RideGuiMain", "Workout: Pause / Resume  [I]")
        visible: rideContextMenu.workoutPlayer !== null
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (rideContextMenu.workoutPlayer)
                rideContextMenu.workoutPlayer.paused = !rideContextMenu.workoutPlayer.paused
        }
    }
}
