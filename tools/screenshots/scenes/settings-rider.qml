// The settings page on the Rider Profile pane: weights, the derived and the override FTP, the coach's slope.
import "parts"

SettingsScene {
    pane: "rider"
}
