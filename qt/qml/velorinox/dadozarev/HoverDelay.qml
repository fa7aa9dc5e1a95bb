// A hover tooltip's delay on the pages' own clock: shown turns true once the pointer has
// stayed for the interval and false as soon as it leaves.
import QtQuick

Timer {
    id: delay

    property bool hovered: false
    property bool shown: false

    interval: 500
    running: hovered && !shown

    onTriggered: shown = true
    onHoveredChanged: {
        if (!hovered)
            shown = false
    }
}
