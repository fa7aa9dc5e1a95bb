// The web tab when the import gave up with the catalogue still empty: "Couldn't load rides".
import QtQuick
import "parts"

CataloguePageScene {
    webRoutes: []
    importTimedOut: true
}
