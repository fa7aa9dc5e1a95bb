// The ride's shortcut keys. Between two rides of a queue Enter, Escape and S answer the
// card first; the keys that reach beyond the ride's controller ask the page.
import QtQuick
import velorinox 1.0

QtObject {
    id: keys

    property RideGuiControl guiControl: null
    property WorkoutPlayer workoutPlayer: null
    // The parts of the ride screen the keys reach directly.
    property RideVideo video: null
    property ProfileRow profile: null

    // What these keys do is an event of the ride, not a step of a figure.
    readonly property var _oncePerPress: [Qt.Key_Space, Qt.Key_Escape, Qt.Key_S, Qt.Key_F, Qt.Key_E,
                                          Qt.Key_C, Qt.Key_Tab, Qt.Key_I]

    signal screenshotRequested()
    signal nextViewRequested()
    signal overlayToggleRequested()
    signal mapSizeCycleRequested()
    signal lapDisplayToggleRequested()
    signal queueTotalsToggleRequested()
    // After every key: the frame takes the keys back.
    signal refocusRequested()

    function handle(event) {
        const control = keys.guiControl
        if (control.queueBoundaryActive) {
            if (event.isAutoRepeat) {
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                control.boundaryContinueNow()
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Escape) {
                control.boundaryEndQueue()
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_S && control.queueBoundaryCanSkip) {
                control.boundarySkipNext()
                event.accepted = true
                return
            }
        }
        const player = keys.workoutPlayer
        // A key held past the repeat delay would mark a lap, skip an interval, flip the
        // trainer's mode or save a screenshot at every repeat: what marks, skips, switches or
        // saves acts once, at the press. Keys that step a figure go on stepping.
        if (event.isAutoRepeat && keys._oncePerPress.indexOf(event.key) >= 0) {
            keys.refocusRequested()
            return
        }
        switch (event.key) {
        case Qt.Key_P:
            keys.profile.nextState()
            break
        case Qt.Key_M:
            keys.video.nextMapState()
            break
        case Qt.Key_Z:
            if (!event.isAutoRepeat)
                keys.mapSizeCycleRequested()
            break
        case Qt.Key_R:
            keys.video.toggleRankings()
            break
        case Qt.Key_V:
            keys.nextViewRequested()
            break
        case Qt.Key_O:
            keys.overlayToggleRequested()
            break
        case Qt.Key_F:
            control.onToggleFullscreen()
            keys.refocusRequested()
            break
        case Qt.Key_L:
            keys.lapDisplayToggleRequested()
            break
        case Qt.Key_T:
            if (!event.isAutoRepeat)
                keys.queueTotalsToggleRequested()
            break
        case Qt.Key_D:
            keys.video.toggleDebug()
            break
        case Qt.Key_S:
            keys.screenshotRequested()
            break
        case Qt.Key_Escape:
            control.escapePressed()
            break
        case Qt.Key_Space:
            control.onSpacePressed()
            break
        case Qt.Key_Period:
            control.increaseFixedPower()
            break
        case Qt.Key_Comma:
            control.decreaseFixedPower()
            break
        case Qt.Key_Tab:
            if (player)
                player.skipToNextInterval()
            break
        case Qt.Key_I:
            if (player)
                player.paused = !player.paused
            break
        case Qt.Key_H:
            keys.video.helpMessage.toggleHelpMessage()
            break
        case Qt.Key_Up:
            if (player)
                player.increaseFtpMultiplier()
            else
                control.onKeyPressed(event.key)
            break
        case Qt.Key_Down:
            if (player)
                player.decreaseFtpMultiplier()
            else
                control.onKeyPressed(event.key)
            break
        case Qt.Key_A:
        case Qt.Key_C:
        case Qt.Key_E:
        case Qt.Key_Q:
        case Qt.Key_Minus:
        case Qt.Key_Plus:
        case Qt.Key_Equal:
            control.onKeyPressed(event.key)
            break
        default:
            break
        }
        keys.refocusRequested()
    }
}
