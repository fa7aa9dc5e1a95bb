// A hover tooltip's delay on the pages' own clock: shown turns true once the pointer has
// stayed for the interval and false as soon as it leaves. A press of the control puts it away
// until the pointer has left and come back: what the control opens or changes is then in
// front of the rider, and the tip would stand over it.
import QtQuick

Timer {
    id: delay

    property bool hovered: false
    property bool pressed: false
    property bool shown: false
    property bool _putAway: false

    interval: 500
    running: hovered && !shown && !_putAway

    onTriggered: shown = true
    onHoveredChanged: {
        if (!hovered) {
            shown = false
            _putAway = false
        }
    }
    onPressedChanged: {
        if (pressed) {
            shown = false
            _putAway = true
        }
    }
}
