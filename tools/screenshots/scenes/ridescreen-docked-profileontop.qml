// The ride screen in the view "allProfileOnTop", the controls docked below the video.
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "below_video", "aspectRatioMode": "KeepAspectRatio", "mainViewMode": "allProfileOnTop" })
}
