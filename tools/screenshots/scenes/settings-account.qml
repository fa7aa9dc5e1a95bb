// The settings page on the Account pane, signed in with a second account saved on the PC.
import "parts"

SettingsScene {
    pane: "account"
}
