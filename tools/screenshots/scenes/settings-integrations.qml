// The settings page on the Integrations pane: Strava connected, TrainingPeaks not, an
// intervals.icu key saved and tested.
// (SettingsIntegrationsPane inside SettingsPage.)
import "parts"

SettingsScene {
    pane: "integrations"
    paneValues: ({ integrations: { intervalsIcuApiKey: "3x4mpl3k3y", intervalsIcuConnected: true,
                                   intervalsIcuStatusHtml: "<p>Connected to Intervals.icu as <b>i12345</b>.</p>" } })
}
