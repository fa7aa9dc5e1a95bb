// The ride screen in the view "videoOnly", the controls docked below the video.
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "below_video", "aspectRatioMode": "KeepAspectRatio", "mainViewMode": "videoOnly" })
}
