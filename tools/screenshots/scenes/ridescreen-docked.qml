// The ride screen with the controls docked below the video.
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "below_video", "aspectRatioMode": "KeepAspectRatio", "rideHudTheme": "classic" })
}
