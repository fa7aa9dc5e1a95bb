// The Videos pane's backend as the pane sees it: a rider's regions, quality, pre-download
// folder and two video folders, which a test or a scene changes as the backend would (put),
// and every write and call of the pane in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property var availableRegions: [{ id: 1, displayName: "Europe" }, { id: 2, displayName: "North America" },
                                    { id: 3, displayName: "Asia" }]
    property int currentDownloadRegion: 1
    property string videoQuality: "hd"
    property bool fourKAvailable: true
    property string downloadLocationPath: "/home/rider/Videos/Velorinox"
    property bool preDownloadEnabled: true
    property string preDownloadDisabledTooltip: "Pre download is disabled for your user account"
    property var localVideoFolders: ["/home/rider/Videos/Own rides", "/media/usb/Alps"]
    property bool downloadMoveBusy: false
    property string downloadMoveMessage: ""
    property bool downloadMoveFailed: false

    function put(values) {
        putting = true
        for (const name in values)
            fake[name] = values[name]
        putting = false
    }
    function note(entry) {
        if (!putting)
            record.push(entry)
    }

    function addVideoFolder() {
        note({ call: "addVideoFolder" })
    }
    function removeVideoFolderAt(index) {
        note({ call: "removeVideoFolderAt", value: index })
        const left = localVideoFolders.slice()
        left.splice(index, 1)
        put({ localVideoFolders: left })
    }
    function pickDownloadLocation() {
        note({ call: "pickDownloadLocation" })
    }
    function runDownloadTest() {
        note({ call: "runDownloadTest" })
    }

    onCurrentDownloadRegionChanged: note({ write: "currentDownloadRegion", value: currentDownloadRegion })
    onVideoQualityChanged: note({ write: "videoQuality", value: videoQuality })
}
