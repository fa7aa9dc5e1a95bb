// Stands in for the home page until it is built: what the shell uses of it, under the page's
// title. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    // On screen: the home and training backends load what Home shows.
    property bool active: false

    signal browseRidesRequested()
    // "scheduled" or "topRated".
    signal ridesRequested(string preset)
    // 0 for the list, else one challenge.
    signal challengesRequested(int challengeId)
    signal trainingRequested()

    onActiveChanged: {
        if (typeof homeBackend !== "undefined" && homeBackend)
            homeBackend.setActive(active)
        if (typeof trainingBackend !== "undefined" && trainingBackend)
            trainingBackend.setHomeActive(active)
    }
    // The backends hear the first state too, not only its changes.
    Component.onCompleted: {
        if (typeof homeBackend !== "undefined" && homeBackend)
            homeBackend.setActive(active)
        if (typeof trainingBackend !== "undefined" && trainingBackend)
            trainingBackend.setHomeActive(active)
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Home")
        font.family: "Inter"
        font.pixelSize: 28
    }
}
