// The ride's button on a touch screen, where no key and no right click reach the ride: Start
// until the ride runs, then the menu. It steps aside after a while and comes back at a tap.
import QtQuick
import velorinox 1.0

Rectangle {
    id: mobileRideButton

    property RideGuiControl guiControl: RideGuiControl {}
    property bool isTouchPlatform: false

    property bool chromeShown: true
    property bool rideStarted: false

    // A tap once the ride runs.
    signal menuRequested()

    function reveal() {
        if (!mobileRideButton.rideStarted)
            return
        mobileRideButton.chromeShown = true
        buttonRetireTimer.restart()
    }

    objectName: "mobileRideButton"
    z: 9000
    height: 56
    width: mobileRideButton.rideStarted ? 56 : 132
    radius: 28
    border.width: 2
    border.color: "#f0ffffff"
    color: !mobileRideButton.rideStarted ? "#cc2e7d32" : rideButtonTap.pressed ? "#cc4a4f50" : "#99353839"
    opacity: mobileRideButton.chromeShown ? 1 : 0
    visible: mobileRideButton.isTouchPlatform && mobileRideButton.opacity > 0.01

    Behavior on width {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }
    Behavior on opacity {
        NumberAnimation {
            duration: 400
            easing.type: Easing.InOutQuad
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        visible: !mobileRideButton.rideStarted

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25b6"
            color: "white"
            font.bold: true
            font.pointSize: 19
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("RideGuiMain", "Start")
            color: "white"
            font.bold: true
            font.pointSize: 15
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 5
        visible: mobileRideButton.rideStarted

        Repeater {
            model: 3

            Rectangle {
                width: 6
                height: 6
                radius: 3
                color: "white"
            }
        }
    }

    MouseArea {
        id: rideButtonTap

        objectName: "rideButtonTap"
        anchors.fill: parent
        onClicked: {
            if (!mobileRideButton.rideStarted) {
                mobileRideButton.guiControl.onSpacePressed()
                mobileRideButton.rideStarted = true
            } else {
                mobileRideButton.menuRequested()
            }
            buttonRetireTimer.restart()
        }
    }

    Timer {
        id: buttonRetireTimer

        interval: 10000
        repeat: false
        onTriggered: mobileRideButton.chromeShown = false
    }
}
