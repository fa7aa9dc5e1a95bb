// The details pane of a web ride on a short window: the profile beside the photo, the
// download row last in the scrolling column, and Back to list beside Select ride.
import QtQuick
import "parts"

VideoDetailsScene {
    width: 900
    height: 480
}
