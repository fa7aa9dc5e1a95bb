import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Videos pane on its backend's fake: region and quality choices, the download-location
// row and its move message, the video folder list, and the sample without a backend.
PageTestCase {
    id: test
    name: "VideosPane"
    visible: true
    width: 900
    height: 1200

    Item {
        id: holder
        width: 900
        height: 1200
    }

    Component {
        id: fakeMaker
        FakeVideosPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsVideosPane.qml"), holder,
                                      { width: width || 860, height: 1200 }, noBackend ? {} : { videos: fake })
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name, within) {
        const found = Dialogs.find(within || pane, name)
        verify(found, name)
        return found
    }
    function clickSegment(control, index) {
        mouseClick(item("segment" + index, item(control)))
    }
    // A pick in whichever form the choice shows: a segment, or the dropdown's entry.
    function pick(control, index) {
        const choice = item(control)
        if (choice.fits)
            clickSegment(control, index)
        else
            item("segmentDropdown", choice).activated(index)
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // A stored region no entry has shows the first and writes nothing until a pick; a click on
    // the shown segment is no pick, the dropdown's pick of it is.
    function test_unmatchedRegion() {
        make({ currentDownloadRegion: 0, availableRegions: [{ id: 1, displayName: "Europe" }, { id: 3, displayName: "Asia" }] })
        const regions = item("regionCombo")
        compare(regions.currentIndex, 0)
        clickSegment("regionCombo", 0)
        compare(Support.recorded(fake), "[]")
        clickSegment("regionCombo", 1)
        compare(Support.recorded(fake), JSON.stringify([{ write: "currentDownloadRegion", value: 3 }]))
        compare(regions.currentIndex, 1)
    }

    function test_regionDropdownWritesEvenTheShownChoice() {
        make({ currentDownloadRegion: 0,
               availableRegions: [{ id: 1, displayName: "Europe (Frankfurt am Main, Deutschland)" }, { id: 2, displayName: "Asia" }] })
        const regions = item("regionCombo")
        verify(!regions.fits)
        const dropdown = item("segmentDropdown", regions)
        dropdown.activated(0)
        compare(Support.recorded(fake), JSON.stringify([{ write: "currentDownloadRegion", value: 1 }]))
    }

    function test_quality_data() {
        return [
            { tag: "with 4K", fourK: true, stored: "4k", index: 0, segments: ["4K UHD Video", "1080P HD Video", "720P HD Video"],
              lines: 3, pick: 2, written: "sd" },
            { tag: "without 4K, 4k stored", fourK: false, stored: "4k", index: 0, segments: ["1080P HD Video", "720P HD Video"],
              lines: 2, pick: 1, written: "sd" },
            { tag: "without 4K, sd stored", fourK: false, stored: "sd", index: 1, segments: ["1080P HD Video", "720P HD Video"],
              lines: 2, pick: 0, written: "hd" }
        ]
    }
    function test_quality(data) {
        make({ fourKAvailable: data.fourK, videoQuality: data.stored })
        const quality = item("qualitySeg")
        compare(quality.options, data.segments)
        compare(quality.currentIndex, data.index)
        const tip = item("qualityRow").tip.split("\n")
        compare(tip.length, data.lines)
        compare(tip[0].indexOf(data.fourK ? "≈16 Mbps" : "≈8 Mbps") > 0, true)
        pick("qualitySeg", data.pick)
        compare(Support.recorded(fake), JSON.stringify([{ write: "videoQuality", value: data.written }]))
    }

    function test_infoSignStripped_data() {
        return [
            { tag: "sign", label: "4K UHD Video  ⓘ", shown: "4K UHD Video" },
            { tag: "sign, blanks after", label: "Vidéo 4K  ⓘ ", shown: "Vidéo 4K" },
            { tag: "no sign", label: "Vidéo 4K  ", shown: "Vidéo 4K  " },
            { tag: "sign inside", label: "ⓘ Video", shown: "ⓘ Video" }
        ]
    }
    function test_infoSignStripped(data) {
        make()
        compare(pane.shownLabel(data.label), data.shown)
    }

    // Pre-download off: the row dims with its reason and the button waits, busy or not.
    function test_locationRowWithPreDownloadOff_data() {
        return [{ tag: "idle", busy: false }, { tag: "busy", busy: true }]
    }
    function test_locationRowWithPreDownloadOff(data) {
        make({ preDownloadEnabled: false, downloadLocationPath: "", downloadMoveBusy: data.busy })
        const row = item("locationRow")
        compare(row.opacity, 0.5)
        compare(row.tip, "Pre download is disabled for your user account")
        compare(item("rowDescription", row).visible, false)
        compare(item("locationButton").enabled, false)
        mouseClick(item("locationButton"))
        compare(Support.recorded(fake), "[]")
    }

    // The message stands under a hairline, red only for a failure; gone, it takes both away.
    function test_moveMessage() {
        make()
        const message = item("moveMessage")
        const row = item("locationRow")
        const quietHeight = message.parent.implicitHeight
        compare(message.visible, false)
        compare(item("hairline", row).visible, false)
        compare(row.tip, "")
        mouseClick(item("locationButton"))
        fake.put({ downloadMoveBusy: true, downloadMoveMessage: "Moving pre-downloaded rides…" })
        compare(item("locationButton").enabled, false)
        compare(message.visible, true)
        compare(item("hairline", row).visible, true)
        compare(message.color.a.toFixed(2), "0.70")
        fake.put({ downloadMoveBusy: false, downloadMoveFailed: true, downloadMoveMessage: "Could not move the rides." })
        compare(item("locationButton").enabled, true)
        compare(message.color, Qt.color("#D64541"))
        fake.put({ downloadMoveFailed: false, downloadMoveMessage: "" })
        compare(message.visible, false)
        compare(message.parent.implicitHeight, quietHeight)
        compare(item("hairline", row).visible, false)
        compare(Support.recorded(fake), JSON.stringify([{ call: "pickDownloadLocation" }]))
    }

    // Remove waits for a selection, removes that row and leaves none selected.
    function test_removeOnlyWithSelection() {
        make()
        const list = item("folderList")
        const remove = item("removeFolderButton")
        compare(list.currentIndex, -1)
        compare(remove.enabled, false)
        mouseClick(item("folder1", list))
        compare(list.currentIndex, 1)
        compare(remove.enabled, true)
        mouseClick(remove)
        compare(Support.recorded(fake), JSON.stringify([{ call: "removeVideoFolderAt", value: 1 }]))
        compare(list.currentIndex, -1)
        compare(remove.enabled, false)
        compare(list.count, 1)
        mouseClick(item("addFolderButton"))
        mouseClick(item("testButton"))
        compare(JSON.parse(Support.recorded(fake)).slice(1), [{ call: "addVideoFolder" }, { call: "runDownloadTest" }])
    }

    // A folder added (the list comes anew) selects no folder by itself: with none chosen
    // before none is; a folder chosen stays chosen at its new row, so Remove takes only a
    // folder the rider chose.
    function test_aNewListKeepsOnlyTheChosenFolder_data() {
        return [{ tag: "nothing chosen", chosen: -1, after: -1 }, { tag: "a row chosen", chosen: 1, after: 2 }]
    }
    function test_aNewListKeepsOnlyTheChosenFolder(data) {
        make()
        const list = item("folderList")
        if (data.chosen >= 0)
            mouseClick(item("folder" + data.chosen, list))
        fake.put({ localVideoFolders: ["/home/rider/Videos/Own rides", "/media/usb/Dolomites", "/media/usb/Alps"] })
        compare(list.count, 3)
        compare(list.currentIndex, data.after)
        compare(item("removeFolderButton").enabled, data.after >= 0)
    }

    // Side by side where they fit; on a pane too narrow for both, the second goes under the
    // first, inside the card.
    function test_folderButtonsStayInTheCard_data() {
        return [{ tag: "wide", width: 860, below: false }, { tag: "narrow", width: 380, below: true }]
    }
    function test_folderButtonsStayInTheCard(data) {
        make({}, false, data.width)
        const card = item("card", item("localGroup"))
        const add = item("addFolderButton")
        const remove = item("removeFolderButton")
        const right = remove.mapToItem(card, remove.width, 0).x
        verify(right <= card.width, right + " > " + card.width)
        compare(remove.mapToItem(card, 0, 0).y > add.mapToItem(card, 0, 0).y, data.below)
    }

    // A long list scrolls up and down in its 120 px box, never sideways.
    function test_longFolderListScrollsVertically() {
        const folders = []
        for (let i = 0; i < 12; ++i)
            folders.push("/media/rides/a folder with a rather long name that does not fit the box at all " + i)
        make({ localVideoFolders: folders })
        compare(item("folderBox").height, 120)
        const list = item("folderList")
        verify(list.contentHeight > list.height)
        compare(list.contentWidth <= list.width + 1, true)
        compare(item("folderScroll").size < 1, true)
    }

    // Without a backend: the sample, whose picks change only itself.
    function test_sampleWithoutBackend() {
        make({}, true)
        compare(item("regionCombo").options, ["North America", "Europe"])
        compare(item("regionCombo").currentIndex, 0)
        compare(item("qualitySeg").currentIndex, 1)
        compare(item("folderList").count, 0)
        compare(item("moveMessage").visible, false)
        verify(item("rowDescription", item("locationRow")).text.length > 0)
        pick("regionCombo", 1)
        compare(pane.m.currentDownloadRegion, 1)
        compare(item("regionCombo").currentIndex, 1)
        pick("qualitySeg", 0)
        compare(pane.m.videoQuality, "4k")
        compare(Support.recorded(fake), "[]")
    }
}
