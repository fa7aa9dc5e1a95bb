// Build a Queue on a wide window: the hint beside the tabs, the lit tile, and the queue pane
// holding three rides in place of the details.
import QtQuick
import "parts"

CataloguePageScene {
    buildQueueMode: true
    queuedRows: [0, 4, 2]
}
