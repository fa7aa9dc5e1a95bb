// The settings page narrow, on the About pane: product, version, update check and the components.
import "parts"

SettingsScene {
    width: 720
    pane: "about"
}
