// The dial bar of the "training" metrics preset floating over the video, every sensor reporting.
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    displaySettings: ({ "metricsPreset": "training", "rideHudTheme": "modern" })
}
