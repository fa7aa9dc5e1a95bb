// The ride screen with a notice in the top banner.
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => control.showTopMessage("Showing lap figures", 30000)
}
