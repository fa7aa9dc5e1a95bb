// A ride of the rider's own: no photo, no country row, no flag buttons, three figures, no
// description and no download row.
import QtQuick
import "parts"

VideoDetailsScene {
    web: false
    course: 0
}
