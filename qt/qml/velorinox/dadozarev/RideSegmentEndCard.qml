// Between two rides of a queue: the ride just finished, the next one and the countdown to
// it, with the rider's choices (end the queue, skip the next ride, go on now). It takes the
// pointer from the picture beneath while it shows.
import QtQuick
import velorinox 1.0

Rectangle {
    id: queueBoundaryOverlay

    property RideGuiControl guiControl: RideGuiControl {}

    objectName: "queueBoundaryOverlay"
    z: 300
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.6)
    visible: queueBoundaryOverlay.guiControl.queueBoundaryActive

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "queueBoundaryCard"
        anchors.centerIn: parent
        width: Math.min(0.6 * queueBoundaryOverlay.width, 560)
        height: boundaryCol.implicitHeight + 48
        radius: 14
        color: Qt.rgba(0.12, 0.12, 0.13, 0.97)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.18)

        Column {
            id: boundaryCol

            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            Text {
                objectName: "boundaryTitle"
                width: boundaryCol.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: queueBoundaryOverlay.guiControl.queueBoundaryTitle
                color: "white"
                font.pointSize: 20
                font.bold: true
            }
            Text {
                objectName: "boundarySummary"
                width: boundaryCol.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: queueBoundaryOverlay.guiControl.queueBoundarySummary
                color: Qt.rgba(1, 1, 1, 0.85)
                font.pointSize: 14
            }
            Text {
                objectName: "boundaryNext"
                width: boundaryCol.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                visible: queueBoundaryOverlay.guiControl.queueBoundaryNextText !== ""
                text: queueBoundaryOverlay.guiControl.queueBoundaryNextText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pointSize: 14
            }
            Text {
                objectName: "boundaryCountdown"
                width: boundaryCol.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("RideGuiMain", "Continuing in %1s\u2026").arg(queueBoundaryOverlay.guiControl.queueBoundaryCountdown)
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pointSize: 13
            }
            Text {
                objectName: "boundaryKeyHint"
                width: boundaryCol.width
                horizontalAlignment: Text.AlignHCenter
                text: queueBoundaryOverlay.guiControl.queueBoundaryCanSkip
                      ? qsTranslate("RideGuiMain", "Enter: continue  \u00b7  Esc: end queue  \u00b7  S: skip next")
                      : qsTranslate("RideGuiMain", "Enter: continue  \u00b7  Esc: end queue")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pointSize: 11
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Rectangle {
                    objectName: "endQueueButton"
                    width: endLabel.implicitWidth + 28
                    height: 40
                    radius: 8
                    color: Qt.rgba(1, 1, 1, endMa.pressed ? 0.22 : 0.12)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.25)

                    Text {
                        id: endLabel

                        anchors.centerIn: parent
                        text: qsTranslate("RideGuiMain", "End queue")
                        color: "white"
                        font.pointSize: 13
                    }
                    MouseArea {
                        id: endMa

                        objectName: "endMa"
                        anchors.fill: parent
                        onClicked: queueBoundaryOverlay.guiControl.boundaryEndQueue()
                    }
                }
                Rectangle {
                    objectName: "skipNextButton"
                    visible: queueBoundaryOverlay.guiControl.queueBoundaryCanSkip
                    width: skipLabel.implicitWidth + 28
                    height: 40
                    radius: 8
                    color: Qt.rgba(1, 1, 1, skipMa.pressed ? 0.22 : 0.12)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.25)

                    Text {
                        id: skipLabel

                        anchors.centerIn: parent
                        text: qsTranslate("RideGuiMain", "Skip next")
                        color: "white"
                        font.pointSize: 13
                    }
                    MouseArea {
                        id: skipMa

                        objectName: "skipMa"
                        anchors.fill: parent
                        onClicked: queueBoundaryOverlay.guiControl.boundarySkipNext()
                    }
                }
                Rectangle {
                    objectName: "continueButton"
                    width: contLabel.implicitWidth + 28
                    height: 40
                    radius: 8
                    color: contMa.pressed ? Qt.rgba(0.14, 0.55, 0.30, 1) : Qt.rgba(0.12, 0.52, 0.29, 1)

                    Text {
                        id: contLabel

                        anchors.centerIn: parent
                        text: qsTranslate("RideGuiMain", "Continue now")
                        color: "white"
                        font.pointSize: 13
                        font.bold: true
                    }
                    MouseArea {
                        id: contMa

                        objectName: "contMa"
                        anchors.fill: parent
                        onClicked: queueBoundaryOverlay.guiControl.boundaryContinueNow()
                    }
                }
            }
        }
    }
}
