// The rides page on a wide window in Map: a pin per ride over the generated tiles, framed on
// the rides, the selected ride's pin raised and white-edged, the zoom buttons at the top right.
import QtQuick
import "parts"

CataloguePageScene {
    mapMode: true
}
