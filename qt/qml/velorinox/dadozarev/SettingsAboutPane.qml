// The About pane: the product, its version, the maker and the website, the update check where
// the host can check, and the components the product is built with, each with what it does
// here and a link to its licence. It writes nothing; links open through the link opener.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    // No sample values here: without a backend the version and the update button are hidden.
    readonly property var info: typeof aboutInfo !== "undefined" && aboutInfo ? aboutInfo : null
    readonly property var host: typeof settingsHost !== "undefined" && settingsHost ? settingsHost : null
    readonly property bool wide: width >= 800
    // The settings page brings a reopened pane back to its top through it.
    readonly property alias scrollView: scrollView
    readonly property var components: [
        { name: "Qt 6", use: qsTr("Application framework"), licence: "LGPL-3.0",
          url: "https://www.gnu.org/licenses/lgpl-3.0.html", note: "" },
        { name: "FFmpeg", use: qsTr("Video decoding (through Qt Multimedia)"), licence: "LGPL-2.1",
          url: "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html", note: "" },
        { name: "OpenSSL 3", use: qsTr("Encryption"), licence: "Apache-2.0",
          url: "https://www.openssl.org/source/license.html", note: "" },
        { name: "libsodium", use: qsTr("Encryption"), licence: "ISC",
          url: "https://opensource.org/license/isc-license-txt", note: "" },
        { name: "zlib", use: qsTr("Compression"), licence: "zlib",
          url: "https://www.zlib.net/zlib_license.html", note: "" },
        { name: "WinSparkle", use: qsTr("Automatic updates"), licence: "MIT",
          url: "https://github.com/vslavik/winsparkle/blob/master/COPYING", note: "Windows" },
        { name: "Sparkle", use: qsTr("Automatic updates"), licence: "MIT",
          url: "https://github.com/sparkle-project/Sparkle/blob/2.x/LICENSE", note: "macOS" },
        { name: "Tabler Icons", use: qsTr("Rider level icons"), licence: "MIT",
          url: "https://github.com/tabler/tabler-icons/blob/main/LICENSE", note: "" },
        { name: "libusb", use: qsTr("USB access for ANT+ sticks"), licence: "LGPL-2.1",
          url: "https://github.com/libusb/libusb/blob/master/COPYING", note: "Windows" },
        { name: "ANT SDK", use: qsTr("ANT+ sensors"), licence: qsTr("ANT licence (Garmin Canada)"),
          url: "https://www.thisisant.com/developer/ant/licensing", note: "" }
    ]

    // An anchor of the address with its own text, in the link colour a rich-text label does
    // not apply itself; rebuilt on every palette change through ThemeColors.link.
    function anchor(url, text) {
        return ThemeColors.links("<a href=\"" + url + "\">" + text + "</a>", ThemeColors.link)
    }

    function useText(record) {
        return record.note.length > 0 ? record.use + " (" + record.note + ")" : record.use
    }

    objectName: "SettingsAboutPane"
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ScrollView {
        id: scrollView
        objectName: "aboutScroll"
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            objectName: "aboutColumn"
            width: scrollView.availableWidth
            spacing: 14

            GridLayout {
                id: header
                objectName: "aboutHeader"
                Layout.fillWidth: true
                Layout.topMargin: 16
                columns: root.wide ? 3 : 2
                columnSpacing: 18
                rowSpacing: 12

                Image {
                    objectName: "aboutLogo"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 128
                    Layout.preferredHeight: 128
                    source: "qrc:/res/velorin-logo.png"
                    // Shown on one pane only: the cache would hold it until the process ends.
                    cache: false
                    sourceSize.width: 256
                    sourceSize.height: 256
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }

                ColumnLayout {
                    objectName: "aboutText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 6

                    Label {
                        objectName: "productName"
                        Layout.fillWidth: true
                        text: "Velorinox"
                        elide: Text.ElideRight
                        font.pointSize: 22
                        font.weight: Font.DemiBold
                        color: pal.windowText
                    }
                    Label {
                        objectName: "versionLine"
                        Layout.fillWidth: true
                        visible: root.info !== null && root.info.appVersion.length > 0
                        text: qsTr("Version %1").arg(root.info ? root.info.appVersion : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: pal.windowText
                    }
                    Label {
                        objectName: "websiteLink"
                        Layout.fillWidth: true
                        textFormat: Text.RichText
                        wrapMode: Text.WrapAnywhere
                        text: root.anchor(VelorinWebsite.url, VelorinWebsite.url)
                        onLinkActivated: (link) => LinkOpener.open(link)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                    Label {
                        objectName: "copyright"
                        Layout.fillWidth: true
                        text: qsTr("© Velorin Labs. All rights reserved.")
                        wrapMode: Text.WordWrap
                        color: root.mutedText
                    }
                    SettingsButton {
                        objectName: "updateButton"
                        Layout.topMargin: 6
                        visible: root.host !== null && root.host.canCheckForUpdates === true
                        text: qsTr("Check for updates")
                        onClicked: root.host.checkForUpdates()
                    }
                }

                // Sized from its height, and on a row of its own in a narrow pane, so the
                // header never asks for more width than the pane has.
                Image {
                    id: badge
                    objectName: "stravaBadge"
                    Layout.columnSpan: root.wide ? 1 : 2
                    Layout.alignment: root.wide ? (Qt.AlignTop | Qt.AlignRight) : (Qt.AlignTop | Qt.AlignLeft)
                    Layout.preferredHeight: 30
                    Layout.preferredWidth: implicitHeight > 0 ? 30 * implicitWidth / implicitHeight : 0
                    Layout.maximumWidth: Layout.preferredWidth
                    source: pal.window.hslLightness < 0.5 ? "qrc:/res/logos/strava-compatible-white.png"
                                                          : "qrc:/res/logos/strava-compatible.png"
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    smooth: true
                    mipmap: true
                }
            }

            SettingsGroupBox {
                objectName: "componentsGroup"
                Layout.fillWidth: true
                Layout.topMargin: 14
                title: qsTr("Third-party software")
                content: ColumnLayout {
                    spacing: 0

                    Label {
                        objectName: "componentsIntro"
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Layout.bottomMargin: 6
                        text: qsTr("Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.")
                        wrapMode: Text.WordWrap
                        color: root.mutedText
                    }

                    Repeater {
                        model: root.components

                        delegate: Item {
                            id: componentRow

                            required property var modelData
                            required property int index

                            objectName: "componentRow_" + index
                            Layout.fillWidth: true
                            Layout.preferredHeight: 44

                            RowLayout {
                                anchors.fill: parent
                                spacing: 12

                                Label {
                                    objectName: "componentName"
                                    Layout.preferredWidth: 110
                                    Layout.alignment: Qt.AlignVCenter
                                    text: componentRow.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.weight: Font.DemiBold
                                    color: pal.windowText
                                }
                                Label {
                                    objectName: "componentUse"
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter
                                    text: root.useText(componentRow.modelData)
                                    textFormat: Text.PlainText
                                    // A second line where a narrow window leaves too little room.
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: root.mutedText
                                }
                                Label {
                                    objectName: "componentLicence"
                                    Layout.alignment: Qt.AlignVCenter
                                    textFormat: Text.RichText
                                    text: root.anchor(componentRow.modelData.url, componentRow.modelData.licence)
                                    onLinkActivated: (link) => LinkOpener.open(link)

                                    HoverHandler {
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }
                            Rectangle {
                                objectName: "componentHairline"
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: 1
                                visible: componentRow.index < root.components.length - 1
                                color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.09)
                            }
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 12
            }
        }
    }
}
