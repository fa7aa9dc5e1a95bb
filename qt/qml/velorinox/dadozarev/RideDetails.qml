// Stands in for the ride start page until it is built: what the shell uses of it and the
// page's way back, under the page's title. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    property string backText: qsTr("Back to Rides")

    Button {
        objectName: "backButton"
        x: 16
        y: 16
        text: "\u25C0  " + page.backText
        flat: true
        onClicked: {
            if (typeof backend !== "undefined" && backend)
                backend.requestBack()
        }
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Ride start")
        font.family: "Inter"
        font.pixelSize: 28
    }
}
