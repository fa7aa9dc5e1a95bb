// The settings page on the Videos pane after a failed move of the pre-downloaded rides, a
// video folder selected.
// (SettingsVideosPane inside SettingsPage.)
import "parts"

SettingsScene {
    pane: "videos"
    paneValues: ({ videos: { downloadMoveFailed: true,
                             downloadMoveMessage: "Could not move the pre-downloaded rides: the new folder is not writable." } })
}
