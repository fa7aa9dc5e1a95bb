// The dial bar of the "essentials" metrics preset floating over the video, every sensor reporting.
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    displaySettings: ({ "metricsPreset": "essentials", "rideHudTheme": "modern" })
}
