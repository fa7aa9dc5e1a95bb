// The video settings test: the rider starts it, the backend measures the download speed of
// each region and then how fast this computer decodes video, and the sheet shows each figure
// as it comes with the best region and the recommended quality as results. OK adopts them,
// Cancel and Esc leave the settings alone; the backend does all of it, the sheet only shows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

DialogCard {
    id: root

    readonly property int pad: 24

    // A soft track with a rounded accent fill, no text.
    component CalmProgress: ProgressBar {
        id: progress

        from: 0
        to: 100
        implicitWidth: 240
        implicitHeight: 6

        SystemPalette {
            id: progressPal
            colorGroup: SystemPalette.Active
        }

        background: Rectangle {
            implicitWidth: 240
            implicitHeight: 6
            radius: 3
            color: Qt.rgba(progressPal.windowText.r, progressPal.windowText.g, progressPal.windowText.b, 0.10)
        }
        contentItem: Item {
            implicitWidth: 240
            implicitHeight: 6

            Rectangle {
                objectName: "progressFill"
                width: progress.visualPosition * parent.width
                height: parent.height
                radius: 3
                color: progressPal.highlight
            }
        }
    }

    component ValueText: Label {
        Layout.maximumWidth: 280
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        color: Qt.rgba(valuePal.windowText.r, valuePal.windowText.g, valuePal.windowText.b, 0.65)

        SystemPalette {
            id: valuePal
            colorGroup: SystemPalette.Active
        }
    }

    component ResultPill: Rectangle {
        property alias text: pillLabel.text
        property alias textFormat: pillLabel.textFormat
        readonly property alias label: pillLabel

        implicitWidth: Math.min(280, pillLabel.implicitWidth + 24)
        implicitHeight: pillLabel.implicitHeight + 12
        radius: 10
        color: Qt.rgba(pillPal.highlight.r, pillPal.highlight.g, pillPal.highlight.b, 0.16)

        SystemPalette {
            id: pillPal
            colorGroup: SystemPalette.Active
        }

        Label {
            id: pillLabel
            objectName: "pillLabel"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.weight: Font.DemiBold
            color: pillPal.windowText
            elide: Text.ElideRight
            // Qt elides no rich text: a long result wraps inside the pill instead of running
            // out of it.
            wrapMode: textFormat === Text.RichText ? Text.WordWrap : Text.NoWrap
        }
    }

    objectName: "DownloadTestDialog"
    implicitWidth: 560
    implicitHeight: pad + bodyImplicitHeight + 16 + footerImplicitHeight + pad
    backend: typeof downloadTest !== "undefined" ? downloadTest : null
    bodyTopMargin: pad
    bodySideMargin: 0
    bodyInset: pad
    bodyGap: 16
    footerMargin: pad
    bodySpacing: 18

    Keys.onEscapePressed: root.m.cancelDialog()

    // A dialog before its first run: what the sheet shows without a backend.
    fallback: QtObject {
        readonly property bool startButtonEnabled: true
        readonly property string currentDownloadRegionText: ""
        readonly property string currentSpeedText: "-"
        readonly property int testProgressPercent: 0
        readonly property string europeSpeedText: "-"
        readonly property string northAmericaSpeedText: "-"
        readonly property string bestDownloadRegionText: "-"
        readonly property string decodingStatusText: "Not Started"
        readonly property int decodingProgressPercent: 0
        readonly property string decodingSpeedText: "-"
        readonly property string optimalVideoQualityText: "-"
        readonly property bool okButtonEnabled: false

        function startTest() {
        }
        function acceptDialog() {
        }
        function cancelDialog() {
        }
    }

    footerContent: [
        SettingsButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            onClicked: root.m.cancelDialog()
        },
        SettingsButton {
            objectName: "okButton"
            text: qsTr("OK")
            enabled: root.m.okButtonEnabled
            accent: root.m.okButtonEnabled
            onClicked: root.m.acceptDialog()
        }
    ]

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            objectName: "titleLabel"
            Layout.fillWidth: true
            text: qsTr("Video Settings Test")
            font.pointSize: root.application.font.pointSize + 6
            font.weight: Font.DemiBold
            color: root.pal.windowText
            elide: Text.ElideRight
        }
        Label {
            objectName: "introLabel"
            Layout.fillWidth: true
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: root.mutedText
            text: qsTr("<html><head/><body><p>This test downloads a few files to measure your connection speed, so make sure you're on broadband.</p><p>It then plays a test video to check which video quality your computer can handle.</p></body></html>")
        }
    }

    // The next step is accented: Start Tests until the results are in, then OK.
    SettingsButton {
        objectName: "startButton"
        text: qsTr("Start Tests")
        enabled: root.m.startButtonEnabled
        accent: root.m.startButtonEnabled && !root.m.okButtonEnabled
        onClicked: root.m.startTest()
    }

    SettingsGroupBox {
        objectName: "regionGroup"
        Layout.fillWidth: true
        title: qsTr("Download Region")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Testing Region")
                ValueText {
                    objectName: "regionText"
                    text: root.m.currentDownloadRegionText.length > 0 ? root.m.currentDownloadRegionText : "-"
                }
            }
            SettingsRow {
                label: qsTr("Current Speed")
                ValueText {
                    objectName: "speedText"
                    text: root.m.currentSpeedText
                }
            }
            SettingsRow {
                label: qsTr("Progress")
                CalmProgress {
                    objectName: "downloadProgress"
                    value: root.m.testProgressPercent
                }
            }
            SettingsRow {
                label: qsTr("Europe")
                ValueText {
                    objectName: "europeText"
                    text: root.m.europeSpeedText
                }
            }
            SettingsRow {
                label: qsTr("North America")
                ValueText {
                    objectName: "northAmericaText"
                    text: root.m.northAmericaSpeedText
                }
            }
            SettingsRow {
                label: qsTr("Best Download Region")
                last: true
                ResultPill {
                    objectName: "bestRegionPill"
                    textFormat: Text.RichText
                    text: root.m.bestDownloadRegionText
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "decodingGroup"
        Layout.fillWidth: true
        title: qsTr("Video Decoding")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Status")
                ValueText {
                    objectName: "statusText"
                    text: root.m.decodingStatusText
                }
            }
            SettingsRow {
                label: qsTr("Progress")
                CalmProgress {
                    objectName: "decodingProgress"
                    value: root.m.decodingProgressPercent
                }
            }
            SettingsRow {
                label: qsTr("Decoding Speed")
                ValueText {
                    objectName: "decodingSpeedText"
                    text: root.m.decodingSpeedText
                }
            }
            SettingsRow {
                label: qsTr("Optimal Video Quality")
                last: true
                ResultPill {
                    objectName: "qualityPill"
                    text: root.m.optimalVideoQualityText
                }
            }
        }
    }
}
