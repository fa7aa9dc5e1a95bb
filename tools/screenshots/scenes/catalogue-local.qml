// The local tab's list of ride cards: the rider's own route files, with neither photos,
// countries, marks, pills nor riders; the first ride selected.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 900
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
        return demoScenes.catalogueTab(root, false)
    }

    CatalogView {
        anchors.fill: parent
        m: root.backend
    }

}
