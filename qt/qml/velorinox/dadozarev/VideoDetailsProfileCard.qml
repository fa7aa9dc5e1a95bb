// The ride's elevation profile on its card, the chosen course highlighted, with a tip of the
// distance and height under the pointer.
import QtQuick
import QtQuick.Controls
import velorinox 1.0

Rectangle {
    id: root

    // The details backend; null without one.
    property var b: null
    readonly property bool hasBackend: b !== undefined && b !== null
    readonly property color surface: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)
    readonly property color surface3: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.13)

    objectName: "profileBox"

    // Where the tip goes for the pointer at (cx, cy) in the card: right of it, flipped
    // to its left at the card's right edge, pushed up at the bottom, never outside.
    function tipPlace(cx, cy, tipWidth, tipHeight) {
        const px = cx + 14 + tipWidth <= width ? cx + 14 : cx - 14 - tipWidth
        const py = cy + 18
        return Qt.point(Math.max(0, Math.min(px, width - tipWidth)),
                        Math.max(0, Math.min(py, height - tipHeight)))
    }
    function placeTip(x, y) {
        const text = rideProfile.tooltipForX(x)
        if (text === "") {
            profileTip.visible = false
            return
        }
        profileTip.text = text
        const at = tipPlace(x + rideProfile.x, y + rideProfile.y, profileTip.width, profileTip.height)
        profileTip.x = at.x
        profileTip.y = at.y
        profileTip.visible = true
    }

    radius: 16
    color: root.surface

    RideProfileItem {
        id: rideProfile
        objectName: "rideProfile"
        anchors.fill: parent
        anchors.margins: 10
        showMarkers: true
        transparentBackground: true
        themeColor: root.palette.base
        highlightStartDistance: root.hasBackend ? root.b.currentCourseStartDistance : -1
        highlightEndDistance: root.hasBackend ? root.b.currentCourseEndDistance : -1
        highlightColor: root.palette.highlight
    }
    // A missing backend's ride is never read.
    Binding {
        target: rideProfile
        property: "rlv"
        when: root.hasBackend
        value: root.hasBackend ? root.b.rlv : undefined
    }
    // An item of the card, not a popup: a popup at the window's edge is pushed along
    // by it and jumps as the pointer moves.
    Rectangle {
        id: profileTip
        objectName: "profileTip"

        property alias text: profileTipLabel.text

        z: 10
        visible: false
        width: profileTipLabel.implicitWidth + 16
        height: profileTipLabel.implicitHeight + 10
        radius: 8
        color: root.palette.window
        border.width: 1
        border.color: root.surface3

        Label {
            id: profileTipLabel
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: root.palette.windowText
        }
    }
    // The profile's own geometry, so that x is in the item's coordinates; it only
    // watches, and presses reach what lies below.
    MouseArea {
        id: profileHoverArea
        objectName: "profileHoverArea"
        x: rideProfile.x
        y: rideProfile.y
        width: rideProfile.width
        height: rideProfile.height
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: root.placeTip(mouseX, mouseY)
        onPositionChanged: mouse => root.placeTip(mouse.x, mouse.y)
        onExited: profileTip.visible = false
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
}
