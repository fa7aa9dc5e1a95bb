// The pre-download row of the details pane: what the download is doing, its progress, and
// Pause | Resume, Delete and Download, whose disabled ones still say why on hover.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    // The details backend; null without one.
    property var b: null
    readonly property bool hasBackend: b !== undefined && b !== null

    objectName: "downloadCard"

    // Watched from the card, as a disabled button hears no pointer and must still
    // tell why it is disabled.
    function pointerOver(button) {
        return cardHover.hovered && button.visible
               && button.contains(button.mapFromItem(root, cardHover.point.position))
    }

    implicitHeight: dlRow.implicitHeight + 12
    radius: 12
    color: look.surface

    HoverHandler {
        id: cardHover
    }

    RowLayout {
        id: dlRow
        objectName: "dlRow"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 8

        // Both texts fill up to their own width (and their share beside the bar), so
        // that on a tight row they shrink and elide: a text kept at its own width would
        // push the buttons out of the card.
        Label {
            objectName: "downloadStateLabel"
            Layout.fillWidth: true
            // A short state stays whole; the bar gives way first.
            Layout.minimumWidth: Math.min(implicitWidth, dlRow.width * 0.2)
            Layout.maximumWidth: progressBar.visible ? Math.min(implicitWidth, dlRow.width * 0.5)
                                                     : Infinity
            // Before any download the hint says what Download is for; the button ends
            // the sentence.
            text: !root.hasBackend ? ""
                  : root.b.downloadStateText !== "" ? root.b.downloadStateText
                  : root.b.downloadButtonVisible ? qsTranslate("VideoDetails", "Download to ride without streaming") : ""
            textFormat: Text.PlainText
            color: look.mutedText
            elide: Text.ElideRight
        }
        // A slim track with an accent fill, drawn here rather than by the style's
        // progress bar: under Qt 6.4 that one builds its own track and fill beside these,
        // and a later palette change reaches them after their bar has gone.
        Item {
            id: progressBar
            objectName: "progressBar"

            readonly property real from: 0
            readonly property real to: root.hasBackend ? root.b.progressMaximum : 100
            readonly property real value: root.hasBackend ? root.b.progressValue : 0
            // Kept within the track whatever the backend reports.
            readonly property real visualPosition: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
            readonly property alias contentItem: barContent

            Layout.fillWidth: true
            Layout.preferredWidth: 160
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: 6
            visible: root.hasBackend && root.b.progressBarVisible

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: look.surface3
            }
            Item {
                id: barContent
                anchors.fill: parent

                Rectangle {
                    objectName: "progressFill"
                    width: progressBar.visualPosition * parent.width
                    height: parent.height
                    radius: 3
                    color: look.pal.highlight
                }
            }
        }
        Label {
            objectName: "progressText"
            Layout.fillWidth: true
            Layout.minimumWidth: Math.min(implicitWidth, dlRow.width * 0.25)
            Layout.maximumWidth: Math.min(implicitWidth, dlRow.width * 0.35)
            visible: progressBar.visible && text !== ""
            text: root.hasBackend ? root.b.progressText : ""
            textFormat: Text.PlainText
            color: look.mutedText
            elide: Text.ElideRight
        }
        Item {
            objectName: "downloadSpacer"
            Layout.fillWidth: true
            visible: !progressBar.visible
        }
        SoftTileButton {
            objectName: "pauseResumeButton"
            implicitHeight: 32
            leftPadding: 12
            rightPadding: 12
            radius: 9
            Layout.minimumWidth: implicitWidth
            visible: root.hasBackend && root.b.pauseResumeVisible
            enabled: root.hasBackend && root.b.pauseResumeEnabled
            text: root.hasBackend ? root.b.pauseResumeText : ""
            onClicked: root.b.onPauseResumeClicked()
        }
        SoftTileButton {
            id: deleteButton
            objectName: "deleteDownloadButton"
            implicitHeight: 32
            leftPadding: 12
            rightPadding: 12
            radius: 9
            Layout.minimumWidth: implicitWidth
            visible: root.hasBackend && root.b.deleteDownloadVisible
            enabled: root.hasBackend && root.b.deleteDownloadEnabled
            text: "\u00D7  " + qsTranslate("VideoDetails", "Delete")
            ToolTip.text: root.hasBackend ? root.b.deleteDownloadTooltip : ""
            ToolTip.visible: root.pointerOver(deleteButton) && ToolTip.text !== ""
            onClicked: root.b.onDeleteDownloadClicked()
        }
        SoftTileButton {
            id: downloadButton
            objectName: "downloadButton"
            implicitHeight: 32
            leftPadding: 12
            rightPadding: 12
            radius: 9
            Layout.minimumWidth: implicitWidth
            visible: root.hasBackend && root.b.downloadButtonVisible
            enabled: root.hasBackend && root.b.downloadButtonEnabled
            text: "\u2193  " + qsTranslate("VideoDetails", "Download")
            ToolTip.text: root.hasBackend ? root.b.downloadButtonTooltip : ""
            ToolTip.visible: root.pointerOver(downloadButton) && ToolTip.text !== ""
            onClicked: root.b.onDownloadButtonClicked()
        }
    }

    PageLook {
        id: look
    }
}
