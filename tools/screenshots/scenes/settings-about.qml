// The settings page on the About pane: product, version, update check and the components.
import "parts"

SettingsScene {
    pane: "about"
}
