// The rides page on a short window in Map: the map alone, at the full width.
import QtQuick
import "parts"

CataloguePageScene {
    width: 900
    height: 480
    mapMode: true
}
