// The rides page on a short window: the list alone, at the full width.
import QtQuick
import "parts"

CataloguePageScene {
    width: 900
    height: 480
}
