// The Videos pane narrow while pre-download is off for the account: the location row dimmed.
import "parts"

SettingsScene {
    width: 720
    pane: "videos"
    paneValues: ({ videos: { preDownloadEnabled: false, downloadLocationPath: "" } })
}
