// The dial bar of the "full" preset docked below the video: the cells stretch across the
// strip, in the theme a rider with the controls below the video gets ("classic").
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    docked: true
    displaySettings: ({ "metricsPreset": "full", "rideControlsPlacement": "below_video" })
}
