// The live map, large card: one zoom level out, so more of the course and the field shows.
import QtQuick
import "parts"

LiveMapScene {
    mapSize: "large"
}
