// The workout's voice over the video: the big countdown of the last seconds before an interval
// change, the workout's current message and the paused notice, and the beeps of the countdown.
import QtQuick
import Qt.labs.settings
import velorinox 1.0

Item {
    id: root

    property WorkoutPlayer workoutPlayer: null
    property alias guiScale: _guiState.guiScale

    objectName: "workoutMessageItem"

    QtObject {
        id: _guiState
        property real guiScale: 0.5
    }

    VlNxConstants {
        id: constants
    }

    // Read once at creation: a change in the settings reaches the next ride's overlay.
    Settings {
        id: _settings

        property bool playBeeps: true
        // The stored value is in place only once the element has completed; before that the
        // property holds its default, which must not open the audio output.
        property bool read: false

        category: "workouts"

        Component.onCompleted: _settings.read = true
    }

    WorkoutBeepPlayer {
        id: beepPlayer
        objectName: "beepPlayer"
        active: _settings.read && _settings.playBeeps
    }

    // Only the rising edge of a beep flag sounds; the falling edge reads false.
    WorkoutMessageItemBackend {
        id: backend
        workoutPlayer: root.workoutPlayer
        onPlayLowBeepChanged: {
            if (_settings.playBeeps && backend.playLowBeep)
                beepPlayer.playLow()
        }
        onPlayHighBeepChanged: {
            if (_settings.playBeeps && backend.playHighBeep)
                beepPlayer.playHigh()
        }
    }

    Text {
        id: flashText
        objectName: "flashText"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.workoutPlayer !== null && root.workoutPlayer.intervalChangeImminent
        text: backend.intervalTimeToGo
        textFormat: Text.PlainText
        font.family: constants.fontFamily
        font.pixelSize: Math.trunc(256 * root.guiScale)
        color: constants.smokeWhite
        style: Text.Outline
    }

    Text {
        id: messageText
        objectName: "messageText"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: messageText.height / 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        visible: root.workoutPlayer !== null && backend.currentMessage.length > 0 && !root.workoutPlayer.paused
        // Only the styling tags of the workout file's text come through the backend.
        text: backend.currentMessage
        textFormat: Text.RichText
        font.family: "Inter"
        font.weight: Font.Medium
        font.pixelSize: Math.trunc(64 * root.guiScale)
        color: constants.smokeWhite
        style: Text.Outline
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: pausedText
        objectName: "pausedText"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: pausedText.height / 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        visible: root.workoutPlayer !== null && root.workoutPlayer.paused
        text: qsTr("Workout is paused, start cycling to continue.")
        textFormat: Text.RichText
        font.family: "Inter"
        font.weight: Font.Medium
        font.pixelSize: Math.trunc(64 * root.guiScale)
        color: constants.smokeWhite
        style: Text.Outline
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
    }
}
