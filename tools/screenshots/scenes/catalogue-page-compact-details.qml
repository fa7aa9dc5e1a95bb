// The rides page on a short window after a tap: the selected ride's details at the full
// width, with Back to list beside Select ride.
import QtQuick
import "parts"

CataloguePageScene {
    width: 900
    height: 480
    showingDetails: true
}
