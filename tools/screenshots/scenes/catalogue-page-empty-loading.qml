// The web tab while its catalogue is still empty: "Loading rides…", no button.
import QtQuick
import "parts"

CataloguePageScene {
    webRoutes: []
}
