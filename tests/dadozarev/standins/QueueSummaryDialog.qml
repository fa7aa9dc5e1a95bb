import QtQuick

// Stands in for the queue summary page: it reads the backend the window hands it.
Rectangle {
    objectName: "queueSummaryStandIn"
    color: "white"

    Text {
        objectName: "duration"
        text: qsum.durationText
    }
}
