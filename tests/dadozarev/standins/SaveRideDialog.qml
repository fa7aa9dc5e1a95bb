import QtQuick

// Stands in for the save page: it shows the status and the bar and starts the save once it
// is made, as the page does.
Rectangle {
    objectName: "saveRideStandIn"
    color: "white"

    Component.onCompleted: srd.start()

    Text {
        objectName: "message"
        text: srd.message + " " + srd.progress + "%"
    }
}
