// The dial bar of a workout ride: speed with the distance to go, power with the target and
// its arrow (the rider well under the target), the cadence target, the next interval and the
// workout's time left in the time cell.
// (DialValueFit in the workout cells.)
import QtQuick
import "parts"

DialBarScene {
    rig: rideScenes
    workout: true
    displaySettings: ({ "metricsPreset": "essentials", "rideHudTheme": "modern" })
}
