// The ride screen while the video buffers: the centre message with its bar at 42 %.
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => {
        control.displayBufferingMessage("Loading video")
        control.setInitialBufferingPercentage(42)
    }
}
