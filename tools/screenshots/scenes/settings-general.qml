// The settings page on the General pane: units, theme, language, start screen, the ride files and the logs.
import "parts"

SettingsScene {
    pane: "general"
}
