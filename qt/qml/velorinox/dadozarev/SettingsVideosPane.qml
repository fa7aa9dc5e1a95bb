// The Videos pane: how web videos are fetched (the settings test, the server region, the
// quality, the pre-download folder and its move) and the folders searched for the rider's own
// videos. Picks are written to the backend at once; dialogs are the backend's host's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "SettingsChoices.js" as Choices

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof videos !== "undefined" && videos ? videos : __fallback

    readonly property QtObject __fallback: QtObject {
        readonly property var availableRegions: [{ id: 2, displayName: "North America" }, { id: 1, displayName: "Europe" }]
        property int currentDownloadRegion: 2
        property string videoQuality: "hd"
        readonly property bool fourKAvailable: true
        readonly property string downloadLocationPath: "/home/rider/.local/share/Velorinox/PreDownloads"
        readonly property bool preDownloadEnabled: true
        readonly property string preDownloadDisabledTooltip: ""
        readonly property var localVideoFolders: []
        readonly property bool downloadMoveBusy: false
        readonly property string downloadMoveMessage: ""
        readonly property bool downloadMoveFailed: false

        function addVideoFolder() {
        }
        function removeVideoFolderAt(i) {
        }
        function pickDownloadLocation() {
        }
        function runDownloadTest() {
        }
    }

    // The labels carry an information sign for the translators' context; the segments don't.
    readonly property var qualityLabels: ({
        "4k": qsTr("4K UHD Video  ⓘ"),
        "hd": qsTr("1080P HD Video  ⓘ"),
        "sd": qsTr("720P HD Video  ⓘ")
    })
    readonly property var qualityTips: ({
        "4k": qsTr("Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding."),
        "hd": qsTr("Good quality for most broadband connections (≈8 Mbps). Recommended for most users."),
        "sd": qsTr("Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.")
    })

    function shownLabel(label) {
        return label.replace(/\s*ⓘ\s*$/, "")
    }

    objectName: "SettingsVideosPane"

    SettingsGroupBox {
        objectName: "webGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("Web Videos")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Determine Web Ride Settings Automatically")
                SettingsButton {
                    objectName: "testButton"
                    text: qsTr("Run Test…")
                    onClicked: root.m.runDownloadTest()
                }
            }
            SettingsRow {
                label: qsTr("Download Region")
                tip: qsTr("Server region for video downloads. Select the region closest to you for the fastest download speeds.")
                SettingsSegmented {
                    id: regionCombo

                    readonly property var regions: root.m.availableRegions

                    objectName: "regionCombo"
                    options: Choices.labelsOf(regions)
                    currentIndex: Choices.indexOfId(regions, root.m.currentDownloadRegion)
                    onActivated: (index) => root.m.currentDownloadRegion = regions[index].id
                }
            }
            SettingsRow {
                objectName: "qualityRow"
                label: qsTr("Quality Options")
                tip: qualitySeg.tokens.map((token) => root.qualityTips[token]).join("\n")
                SettingsSegmented {
                    id: qualitySeg

                    readonly property var tokens: root.m.fourKAvailable ? ["4k", "hd", "sd"] : ["hd", "sd"]

                    objectName: "qualitySeg"
                    options: tokens.map((token) => root.shownLabel(root.qualityLabels[token]))
                    currentIndex: Math.max(0, tokens.indexOf(root.m.videoQuality))
                    onActivated: (index) => root.m.videoQuality = tokens[index]
                }
            }
            SettingsRow {
                objectName: "locationRow"
                label: qsTr("Download location for video files")
                description: root.m.downloadLocationPath
                tip: root.m.preDownloadEnabled ? "" : root.m.preDownloadDisabledTooltip
                opacity: root.m.preDownloadEnabled ? 1.0 : 0.5
                last: root.m.downloadMoveMessage.length === 0
                SettingsButton {
                    objectName: "locationButton"
                    // The download folder of iOS cannot be moved.
                    visible: Qt.platform.os !== "ios"
                    text: qsTr("Change download location")
                    enabled: root.m.preDownloadEnabled && !root.m.downloadMoveBusy
                    onClicked: root.m.pickDownloadLocation()
                }
            }
            Label {
                objectName: "moveMessage"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 4
                visible: text.length > 0
                text: root.m.downloadMoveMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.m.downloadMoveFailed ? "#D64541"
                                                 : Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.7)
            }
        }
    }

    SettingsGroupBox {
        objectName: "localGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Local Videos")
        content: ColumnLayout {
            spacing: 10

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).")
                wrapMode: Text.Wrap
                color: root.mutedText
            }
            Rectangle {
                objectName: "folderBox"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                radius: 10
                color: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.05)

                ListView {
                    id: folderList

                    // The folder the rider chose for Remove, kept by its path: a new list (a
                    // folder added) would put the view on its first row, a folder the rider
                    // never chose. The selection stays on the folder while the list holds it.
                    property string chosenFolder: ""

                    objectName: "folderList"
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    currentIndex: -1
                    highlight: null
                    model: root.m.localVideoFolders
                    onModelChanged: currentIndex = chosenFolder.length > 0 && root.m.localVideoFolders ? root.m.localVideoFolders.indexOf(chosenFolder) : -1
                    ScrollBar.vertical: ScrollBar {
                        objectName: "folderScroll"
                        policy: ScrollBar.AsNeeded
                    }
                    ScrollBar.horizontal: ScrollBar {
                        policy: ScrollBar.AlwaysOff
                    }
                    delegate: ItemDelegate {
                        id: folderRow

                        required property int index
                        required property string modelData

                        objectName: "folder" + index
                        width: ListView.view.width
                        text: modelData
                        onClicked: {
                            folderList.chosenFolder = modelData
                            folderList.currentIndex = index
                        }
                        // A folder's name is the rider's own: shown as it stands.
                        contentItem: Label {
                            text: folderRow.text
                            textFormat: Text.PlainText
                            font: folderRow.font
                            color: root.pal.windowText
                            elide: Text.ElideMiddle
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 8
                            color: folderRow.ListView.isCurrentItem
                                   ? Qt.rgba(root.pal.highlight.r, root.pal.highlight.g, root.pal.highlight.b, 0.18)
                                   : folderRow.hovered
                                     ? Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.06)
                                     : "transparent"
                        }
                    }
                }
            }
            // Side by side at the card's left, the second under the first where a language's
            // captions are wider together than the card.
            Flow {
                objectName: "folderButtons"
                Layout.fillWidth: true
                Layout.bottomMargin: 2
                spacing: 8

                SettingsButton {
                    objectName: "addFolderButton"
                    text: "+  " + qsTr("Add Video Folder")
                    onClicked: root.m.addVideoFolder()
                }
                SettingsButton {
                    objectName: "removeFolderButton"
                    text: "−  " + qsTr("Remove selected Video Folder")
                    enabled: folderList.currentIndex >= 0
                    onClicked: {
                        root.m.removeVideoFolderAt(folderList.currentIndex)
                        folderList.chosenFolder = ""
                        folderList.currentIndex = -1
                    }
                }
            }
        }
    }
}
