// Stands in for the rides page until it is built: what the shell uses of it, under the
// page's title. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    // Short windows show the list and a ride's details one at a time.
    readonly property bool compact: Window.height > 0 && Window.height < 520
    property bool showingDetails: false

    // Switches to the web tab, the first one; this page has no other.
    function showWebTab() {
    }

    onCompactChanged: {
        if (!compact)
            showingDetails = false
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Rides")
        font.family: "Inter"
        font.pixelSize: 28
    }
}
