// The local tab when none of the rider's files passes the filters, on a short window.
import QtQuick
import "parts"

CataloguePageScene {
    width: 900
    height: 480
    localTab: true
    filteredOut: true
}
