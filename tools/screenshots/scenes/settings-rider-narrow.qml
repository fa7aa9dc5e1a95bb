// The settings page narrow, on the Rider Profile pane: weights, the derived and the override FTP, the coach's slope.
import "parts"

SettingsScene {
    width: 720
    pane: "rider"
}
