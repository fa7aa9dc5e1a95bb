// Stands in for the ride queue pane until it is built: the queued rides as they are added,
// the totals and Start Queue, over the queue builder it takes from its context. The real pane
// replaces this document in place.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: pane

    // The queue being built; a host sets nothing.
    property var q: typeof queueBuilderBackend !== "undefined" ? queueBuilderBackend : null
    readonly property bool hasBackend: q !== undefined && q !== null

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "queueTitle"
            Layout.fillWidth: true
            font.family: "Inter"
            font.pixelSize: 22
            elide: Text.ElideRight
            text: qsTr("Ride queue")
        }

        ListView {
            id: entries
            objectName: "queueEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: pane.hasBackend ? pane.q : null

            delegate: Label {
                required property int index
                required property string displayName

                width: ListView.view.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: (index + 1) + ". " + displayName
            }
        }

        Label {
            objectName: "queueTotals"
            Layout.fillWidth: true
            elide: Text.ElideRight
            visible: pane.hasBackend && pane.q.count > 0
            text: pane.hasBackend ? [pane.q.totalDistanceText, pane.q.totalElevationText, pane.q.totalTimeText].join("  \u00B7  ")
                                  : ""
        }

        SettingsButton {
            objectName: "startQueueButton"
            Layout.alignment: Qt.AlignRight
            accent: true
            enabled: pane.hasBackend && pane.q.canStart
            text: qsTr("Start Queue")
            onClicked: pane.q.startQueue()
        }
    }
}
