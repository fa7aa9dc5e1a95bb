// The web tab when no ride passes the filters: the count of all rides and "Reset filters".
import QtQuick
import "parts"

CataloguePageScene {
    filteredOut: true
}
