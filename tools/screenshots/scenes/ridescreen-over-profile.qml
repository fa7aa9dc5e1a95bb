// The ride screen in the view "videoAndProfile", the controls over the video.
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "over_video", "aspectRatioMode": "KeepAspectRatio", "mainViewMode": "videoAndProfile" })
}
