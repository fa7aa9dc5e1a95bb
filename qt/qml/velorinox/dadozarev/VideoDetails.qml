// Stands in for the ride details pane until it is built: what the rides page uses of it (the
// backend it shows, Select ride, and Back to list on a short window) under the ride's name.
// The real pane replaces this document in place.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: pane

    // The details backend whose ride the pane shows.
    property var b: typeof backend !== "undefined" ? backend : null
    readonly property bool hasBackend: b !== undefined && b !== null
    // The rides page's own rule: short windows show the list and the details one at a time.
    property bool mobilePlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property bool compact: Window.height > 0
                                    && (Window.height < 520 || (mobilePlatform && Window.width < 1400))

    signal backRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "detailsTitle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // The ride's name comes from outside: never taken as formatting.
            textFormat: Text.PlainText
            font.family: "Inter"
            font.pixelSize: 22
            text: pane.hasBackend && pane.b.rlv && pane.b.rlv.valid ? pane.b.rlv.name : qsTr("Ride details")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SettingsButton {
                objectName: "backToListButton"
                visible: pane.compact
                text: "\u25C0  " + qsTr("Back to list")
                onClicked: pane.backRequested()
            }
            Item {
                Layout.fillWidth: true
            }
            SettingsButton {
                objectName: "selectRideButton"
                accent: true
                enabled: pane.hasBackend && pane.b.selectRideEnabled === true
                text: qsTr("Select ride")
                onClicked: pane.b.selectRide()
            }
        }
    }
}
