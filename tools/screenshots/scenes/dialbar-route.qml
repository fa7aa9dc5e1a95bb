// The dial bar of the "route" metrics preset floating over the video, every sensor reporting.
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    displaySettings: ({ "metricsPreset": "route", "rideHudTheme": "modern" })
}
