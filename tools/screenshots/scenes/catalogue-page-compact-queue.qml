// Build a Queue on a short window: the list, with the button above the tabs to review the
// two rides queued.
import QtQuick
import "parts"

CataloguePageScene {
    width: 900
    height: 480
    buildQueueMode: true
    queuedRows: [1, 3]
}
