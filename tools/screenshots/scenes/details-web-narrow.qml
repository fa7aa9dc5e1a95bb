// A narrow desktop card: the figures two by two and the description below the courses.
import QtQuick
import "parts"

VideoDetailsScene {
    width: 420
    height: 1060
}
