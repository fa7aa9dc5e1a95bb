// The live map, small card: rider's pin in the middle, riders ahead and behind, the course.
import QtQuick
import "parts"

LiveMapScene {
    mapSize: "small"
}
