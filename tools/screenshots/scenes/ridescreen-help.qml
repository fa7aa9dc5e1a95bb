// The ride screen with the shortcut keys shown beside the ranking.
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => scene.part("helpMessageRect").showHelpMessage()
}
