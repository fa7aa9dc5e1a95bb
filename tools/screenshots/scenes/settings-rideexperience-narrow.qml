// The Ride Experience pane narrow, over the video: the controls under their names.
import "parts"

SettingsScene {
    width: 720
    pane: "rideExperience"
}
