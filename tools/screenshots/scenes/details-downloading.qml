// A web ride whose video is being downloaded: the state, the slim bar with its percentage
// and time left, Pause and Delete.
import QtQuick
import "parts"

VideoDetailsScene {
    download: ({ downloadButtonVisible: false, downloadStateText: "Active", pauseResumeVisible: true,
                 pauseResumeEnabled: true, pauseResumeText: "\u2016  Pause", progressBarVisible: true,
                 deleteDownloadVisible: true, deleteDownloadEnabled: true,
                 deleteDownloadTooltip: "Delete downloaded video to free up space on computer",
                 progressValue: 37, progressMaximum: 100, progressText: "37% 4:12 remaining" })
}
