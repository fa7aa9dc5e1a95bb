// The ride scene the shell's ride picture loads: a still frame filling the window with the
// full dial bar over it, and the two cut-out values the shell writes into every scene.
import QtQuick

Item {
    id: scene

    property real cutoutLeft: 0
    property real cutoutTop: 0

    DialBarScene {
        width: scene.width
        frameHeight: scene.height
        rig: rideScenes
        displaySettings: ({ "metricsPreset": "full", "rideHudTheme": "modern" })
    }
}
