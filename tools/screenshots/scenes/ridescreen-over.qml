// The ride screen with the controls over the video, the whole video shown (letterboxed).
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "over_video", "aspectRatioMode": "KeepAspectRatio", "rideHudTheme": "modern" })
}
