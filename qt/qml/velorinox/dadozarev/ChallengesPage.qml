// Stands in for the challenges page until it is built: what the shell uses of it, under the
// page's title. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    // On screen: the challenges backend loads what the page shows.
    property bool active: false

    onActiveChanged: {
        if (typeof challengesBackend !== "undefined" && challengesBackend)
            challengesBackend.setActive(active)
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Challenges")
        font.family: "Inter"
        font.pixelSize: 28
    }
}
