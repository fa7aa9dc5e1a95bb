// The workout's cue sheet: one line per interval under the workout's name, the current one
// taller, bold and with a bar filling as it passes. At most ten lines show; the list keeps the
// current interval near its top with the previous one above it, and the rider cannot scroll it.
import QtQuick
import QtQuick.Controls
import velorinox 1.0

Item {
    id: root

    property WorkoutPlayer workoutPlayer: null
    property alias guiScale: _guiState.guiScale
    property RideGuiControl guiControl: RideGuiControl {}

    objectName: "workoutCueSheet"
    implicitWidth: contentRect.width
    implicitHeight: contentRect.height

    VlNxConstants {
        id: constants
    }

    // The longest interval text in the monospaced family: every row is as wide as it needs.
    TextMetrics {
        id: fontMetrics
        font.family: constants.fontFamily
        font.pixelSize: Math.trunc(25 * _guiState.guiScale)
        text: root.workoutPlayer ? root.workoutPlayer.intervalListModel.maximumSummaryString : ""
    }

    QtObject {
        id: _guiState

        property real guiScale: 0.2
        readonly property real intervalItemHeight: 1.5 * fontMetrics.height
        readonly property real borderWidth: _guiState.intervalItemHeight / 10
    }

    Component {
        id: intervalDelegate

        Rectangle {
            id: intervalDelegateContentRect

            required property string summary
            required property bool currentInterval

            objectName: "intervalRow"
            color: "transparent"
            implicitWidth: intervalSummary.width
            implicitHeight: intervalDelegateContentRect.currentInterval ? 1.4 * _guiState.intervalItemHeight
                                                                        : _guiState.intervalItemHeight

            Rectangle {
                id: spacer
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: intervalDelegateContentRect.width - 40
                height: 2
                color: "#30FFFFFF"
            }

            Rectangle {
                id: currentIntervalProgressBar
                objectName: "currentIntervalProgressBar"
                visible: intervalDelegateContentRect.currentInterval
                anchors.top: parent.top
                anchors.topMargin: 1
                anchors.left: parent.left
                anchors.leftMargin: 10
                width: (intervalDelegateContentRect.width - 20)
                       * (root.workoutPlayer ? root.workoutPlayer.ratioOfCurrentInterval : 0)
                height: intervalDelegateContentRect.height / 3
                color: constants.smokeWhite
                radius: 3
            }

            // The text box reaches past the row's left edge; the right-aligned text stays inside.
            Text {
                id: intervalSummary
                objectName: "intervalSummary"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: _guiState.borderWidth
                width: 1.1 * fontMetrics.width
                height: _guiState.intervalItemHeight
                text: intervalDelegateContentRect.summary
                textFormat: Text.PlainText
                font.family: constants.fontFamily
                font.pixelSize: fontMetrics.font.pixelSize
                font.bold: intervalDelegateContentRect.currentInterval
                color: intervalDelegateContentRect.currentInterval ? "#FFFAFA" : constants.smokeWhite
                style: Text.Outline
                styleColor: constants.onyx
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Rectangle {
        id: contentRect
        objectName: "cueSheetPanel"
        anchors.top: parent.top
        anchors.left: parent.left
        implicitWidth: _cueSheet.width + 2 * _guiState.borderWidth
        implicitHeight: column.height + 2 * _guiState.borderWidth
        width: contentRect.implicitWidth
        height: contentRect.implicitHeight
        color: root.guiControl ? root.guiControl.metricsBackgroundColorVal : "transparent"
        radius: 15

        Column {
            id: column
            objectName: "cueSheetColumn"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: _guiState.borderWidth
            spacing: 2 * _guiState.borderWidth

            Rectangle {
                id: _header
                objectName: "cueSheetHeader"
                color: "transparent"
                implicitWidth: _cueSheet.width
                implicitHeight: 1.3 * name.height
                width: _header.implicitWidth
                height: _header.implicitHeight
                anchors.horizontalCenter: parent.horizontalCenter

                // The workout file's own name: shown as it is written, never as markup.
                Text {
                    id: name
                    objectName: "workoutName"
                    width: _header.width
                    anchors.centerIn: parent
                    text: root.workoutPlayer ? root.workoutPlayer.workoutName : ""
                    textFormat: Text.PlainText
                    font.family: constants.fontFamily
                    font.pixelSize: fontMetrics.font.pixelSize
                    color: constants.smokeWhite
                    style: Text.Outline
                    styleColor: constants.onyx
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    id: spacer_hdr
                    width: _header.width - 10
                    height: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    color: "#30FFFFFF"
                }
            }

            ListView {
                id: _cueSheet

                // Fixed when the model arrives: the player fills its model before any page reads it.
                property int nrVisibleRows: 1

                objectName: "cueSheetList"
                clip: true
                interactive: false
                model: root.workoutPlayer ? root.workoutPlayer.intervalListModel : null
                delegate: intervalDelegate
                spacing: _guiState.intervalItemHeight / 10
                currentIndex: root.workoutPlayer ? root.workoutPlayer.currentIntervalNr : -1
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: _guiState.intervalItemHeight
                preferredHighlightEnd: 2 * _guiState.intervalItemHeight
                implicitHeight: _guiState.intervalItemHeight * (_cueSheet.nrVisibleRows + 0.5)
                implicitWidth: _cueSheet.contentItem.childrenRect.width
                width: _cueSheet.implicitWidth
                height: _cueSheet.implicitHeight

                onModelChanged: {
                    if (_cueSheet.model)
                        _cueSheet.nrVisibleRows = Math.min(_cueSheet.model.rowCount(), 10)
                }
            }
        }
    }
}
