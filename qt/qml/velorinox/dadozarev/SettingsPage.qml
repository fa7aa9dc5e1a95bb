// Stands in for the settings page until it is built: what the shell uses of it, under the
// page's title and the pane shown. The real page replaces this document in place.
import QtQuick
import QtQuick.Controls

Item {
    id: page

    // On screen: the panes are brought up to date on the way in and their settings written
    // on the way out.
    property bool active: false
    property string currentKey: "general"

    // A key the page does not list (an old or mistyped link) opens General.
    function openPane(key) {
        const listed = /^(general|rideExperience|account|rider|videos|sensors|trainer|integrations|about)$/
        currentKey = listed.test(key) ? key : "general"
    }

    onActiveChanged: {
        if (typeof settingsHost === "undefined" || !settingsHost)
            return
        if (active)
            settingsHost.refreshPanes()
        else
            settingsHost.flushSettings()
    }

    Label {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        text: qsTr("Settings")
        font.family: "Inter"
        font.pixelSize: 28
    }
    Label {
        objectName: "paneKey"
        anchors.top: parent.verticalCenter
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 32)
        elide: Text.ElideRight
        // A key from a link, shown as written, never as markup.
        textFormat: Text.PlainText
        text: page.currentKey
        opacity: 0.65
    }
}
