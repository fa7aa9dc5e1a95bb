// The "full" dial bar in each HUD theme, floating over the video and docked below it.
// (DialValueFit in every cell: the figures shrink to stay clear of their labels.)
import QtQuick
import "parts"

Column {
    spacing: 8

    Repeater {
        model: [{ "theme": "modern", "docked": false }, { "theme": "modern", "docked": true },
                { "theme": "classic", "docked": false }, { "theme": "classic", "docked": true },
                { "theme": "daylight", "docked": false }, { "theme": "daylight", "docked": true }]
        delegate: DialBarScene {
            required property var modelData
            rig: rideScenes
            frameHeight: modelData.docked ? 90 : 160
            docked: modelData.docked
            displaySettings: ({ "metricsPreset": "full", "rideHudTheme": modelData.theme, "metrics_opacity": "normal",
                                "rideControlsPlacement": modelData.docked ? "below_video" : "over_video" })
        }
    }
}
