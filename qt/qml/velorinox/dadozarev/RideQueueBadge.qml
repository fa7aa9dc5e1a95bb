// Which ride of the queue this is, on a pill at the top of the picture: shown for a while
// when the ride starts, when the queue moves on and when the totals switch.
import QtQuick
import velorinox 1.0

Rectangle {
    id: queueBadge

    property RideGuiControl guiControl: RideGuiControl {}
    property real guiScale: 1
    property bool flashOn: false
    property string note: ""
    readonly property string _separator: "  \u00b7  "

    function flash(ms, newNote) {
        if (queueBadge.guiControl.queueBadgeText === "")
            return
        queueBadge.note = newNote ? newNote : ""
        queueBadge.flashOn = true
        queueBadgeTimer.interval = ms
        queueBadgeTimer.restart()
    }

    objectName: "queueBadge"
    z: 100
    width: queueBadgeLabel.implicitWidth + 28
    height: queueBadgeLabel.implicitHeight + 12
    radius: queueBadge.height / 2
    color: Qt.rgba(0, 0, 0, 0.55)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.25)
    opacity: queueBadge.flashOn && queueBadge.guiControl.queueBadgeText !== ""
             && queueBadge.guiControl.topMessageText === "" ? 1 : 0
    visible: queueBadge.opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: 600
        }
    }

    onOpacityChanged: {
        if (queueBadge.opacity === 0)
            queueBadge.note = ""
    }
    Component.onCompleted: queueBadge.flash(8000)

    Text {
        id: queueBadgeLabel

        objectName: "queueBadgeLabel"
        anchors.centerIn: parent
        text: queueBadge.guiControl.queueBadgeText
              + (queueBadge.note !== ""
                 ? queueBadge._separator + queueBadge.note
                 : queueBadge.guiControl.queueTotalsShown
                   ? queueBadge._separator + qsTranslate("RideGuiMain", "Queue totals") : "")
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: Math.max(13, Math.trunc(22 * queueBadge.guiScale))
    }

    Timer {
        id: queueBadgeTimer

        repeat: false
        onTriggered: queueBadge.flashOn = false
    }

    Connections {
        function onQueueBadgeTextChanged() {
            queueBadge.flash(8000)
        }
        function onQueueBoundaryChanged() {
            if (queueBadge.guiControl.queueBoundaryActive)
                queueBadge.flash(4000)
        }

        target: queueBadge.guiControl
    }
}
