// The settings page on the Ride Experience pane, the metrics docked below the video: the
// orientation row dimmed.
// (SettingsRideExperiencePane inside SettingsPage.)
import "parts"

SettingsScene {
    pane: "rideExperience"
    paneValues: ({ rideExperience: { rideControlsPlacement: 1, rideHudTheme: "classic", metricsPreset: "training",
                                     powerAveragingMs: 10000, mapSize: "medium" } })
}
