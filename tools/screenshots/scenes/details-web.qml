// The details pane of a web ride on a desktop: its photo with rounded corners, flag and
// flag buttons, four figures, the second course chosen and highlighted on the profile, the
// description with the preview link, the pinned download row and Select ride.
import QtQuick
import "parts"

VideoDetailsScene {
    width: 520
    height: 900
}
