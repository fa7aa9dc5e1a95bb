// The web tab's filter form in full on a tall window: name search, Country and Show, the two
// chips (one on), the count with the sync status and Reset filters; the three ranges with
// their values and Sort by.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 1000
    height: 560
    padding: 0
    palette.window: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CatalogueDemo {
        id: demo
    }

    readonly property var backend: {
        const made = demoScenes.catalogueTab(root, true)
        catalogue.setSyncStatus(made, "+3 new", true)
        return made
    }

    CatalogFilterBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        y: 12
        m: root.backend
    }

    // A chip on and a narrowed range, as the rider leaves them once the bar has snapped its
    // handles to the bounds.
    Timer {
        interval: 200
        running: true
        onTriggered: {
            demo.find(bar, "otherRidersCheck").checked = true
            demo.find(bar, "diffSlider").setValues(400, 1300)
        }
    }
}
