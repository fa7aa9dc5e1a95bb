// Stands in for the training page until it is built: what the shell uses of it, under the
// page's title. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    // On screen: the training backend loads what the page shows.
    property bool active: false

    // A link from Training to a settings pane, by its key.
    signal settingsRequested(string key)

    onActiveChanged: {
        if (typeof trainingBackend !== "undefined" && trainingBackend)
            trainingBackend.setActive(active)
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Training")
        font.family: "Inter"
        font.pixelSize: 28
    }
}
