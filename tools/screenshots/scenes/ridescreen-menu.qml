// The ride screen with the in-ride menu open.
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => scene.part("rideContextMenu").popup(scene.width / 2 - 230, 20)
}
