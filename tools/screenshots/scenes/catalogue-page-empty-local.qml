// The local tab without any video file of the rider's: where they come from and
// "Browse Web Rides".
import QtQuick
import "parts"

CataloguePageScene {
    localTab: true
    localRoutes: []
}
