// The settings page narrow, on the General pane: units, theme, language, start screen, the ride files and the logs.
import "parts"

SettingsScene {
    width: 720
    pane: "general"
}
