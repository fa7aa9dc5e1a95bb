// The Integrations pane under 540 px wide: the artwork under the status, nothing connected.
import "parts"

SettingsScene {
    width: 760
    pane: "integrations"
    paneValues: ({ integrations: { stravaConnected: false,
                                   stravaStatusHtml: "<p>Connect with Strava to upload activities.</p>" } })
}
