// The filter form on a short window: the compact bar alone, with its search, Filters and the
// count of rides found.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 700
    height: 70
    padding: 0
    palette.window: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CatalogueDemo {
        id: demo
    }

    CatalogFilterBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        y: 12
        m: demoScenes.catalogueTab(root, true)
    }
}
