// Stands in for the ride scene: what the shell writes into it, and the focus it gives it.
import QtQuick

Item {
    objectName: "rideScene"

    property real cutoutLeft: 12
    property real cutoutTop: 9
}
