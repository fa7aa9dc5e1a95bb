// The filter form on a short window, opened: the compact bar with Done, and the form below
// it in one column.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 640
    height: 500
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
        expanded: true
    }
}
