// The dial bar of the "full" metrics preset floating over the video, every sensor reporting.
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    displaySettings: ({ "metricsPreset": "full", "rideHudTheme": "modern" })
}
