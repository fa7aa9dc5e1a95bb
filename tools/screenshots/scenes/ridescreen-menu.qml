// The ride screen with the in-ride menu open.
// (DarkMenuItem rows inside RideGuiMain's menu.)
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => scene.part("rideContextMenu").popup(scene.width / 2 - 230, 20)
}
