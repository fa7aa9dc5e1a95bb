// The Account pane signed out, the saved accounts kept: no Sign Out, "Not Logged In" dimmed,
// no deletion paragraph, sharing disabled.
import "parts"

SettingsScene {
    width: 720
    pane: "account"
    paneValues: ({ account: { isLoggedIn: false, userEmail: "", userName: "", signInButtonText: "Sign In",
                              signOutVisible: false, currentProfileIndex: -1, activitySharingEnabled: false } })
}
