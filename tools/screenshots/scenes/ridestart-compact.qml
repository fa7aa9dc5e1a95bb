// A window under 520 pixels high: the compact density, smaller hero, the body scrolling.
import QtQuick
import "parts"

RideStartScene {
    width: 1280
    height: 500
}
