// The ride screen on a workout ride: the cue sheet in the corner and the workout strip.
import QtQuick
import "parts"

RideScreenScene {
    workout: true
    displaySettings: ({ "rideControlsPlacement": "over_video", "aspectRatioMode": "KeepAspectRatioByExpanding" })
}
