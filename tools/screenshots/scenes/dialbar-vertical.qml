// The dial bar as a column at the left of the video ("vertical_left"), "route" preset: zoomed,
// it grows downward from the top of the picture.
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    frameHeight: 640
    displaySettings: ({ "metricsPreset": "route", "rideHudTheme": "modern", "layoutOrientationMetricsBar": "vertical_left" })
}
