// The settings page on the Account pane, signed in with a second account saved on the PC.
// (SettingsAccountPane inside SettingsPage.)
import "parts"

SettingsScene {
    pane: "account"
}
