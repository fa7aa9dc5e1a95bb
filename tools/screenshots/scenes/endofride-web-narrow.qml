// The same ride's end in a window under 1000 px: rows of three big numbers, the cards
// stacked, the feedback on its own line above the buttons.
import QtQuick
import "parts"

EndOfRideScene {
    width: 800
}
