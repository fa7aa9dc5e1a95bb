// The ride screen with the vertical metrics bar down the left of the picture.
import QtQuick
import "parts"

RideScreenScene {
    displaySettings: ({ "rideControlsPlacement": "over_video", "layoutOrientationMetricsBar": "vertical_left",
                        "aspectRatioMode": "KeepAspectRatioByExpanding" })
}
