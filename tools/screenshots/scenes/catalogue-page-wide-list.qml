// The rides page on a wide window: the web tab's cards with the third ride selected and
// shown in the details pane beside them.
import QtQuick
import "parts"

CataloguePageScene {
}
