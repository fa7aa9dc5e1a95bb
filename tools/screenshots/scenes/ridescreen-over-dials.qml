// The ride screen in the view "videoAndMetrics", the controls over the video.
// (DialValueFit in the dial bar's cells.)
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "over_video", "aspectRatioMode": "KeepAspectRatio", "mainViewMode": "videoAndMetrics" })
}
