// The details pane of a web ride on a full-HD desktop: its photo with rounded corners, flag and
// flag buttons, four figures, the second course chosen and highlighted on the profile, the
// description with the preview link, the pinned download row and Select ride.
import QtQuick
import "parts"

VideoDetailsScene {
    width: 720
    height: 1040
}
