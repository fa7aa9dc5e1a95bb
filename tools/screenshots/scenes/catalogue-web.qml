// The web tab's list of ride cards by name: the third ride selected, the fifth under the
// pointer, the 4K tag shown, pills beside short figure lines and raised beside long ones, a
// long name cut short, favourite and scheduled marks, and riders on a route now.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 760
    height: 720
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
        catalogue.setFourKEnabled(true)
        const made = demoScenes.catalogueTab(root, true)
        made.applySortField(1)
        catalogue.setLiveRiders(made, 3, 4)
        return made
    }

    CatalogView {
        id: view
        anchors.fill: parent
        m: root.backend
    }

    Component.onCompleted: backend.selectRow(2)

    // The pointer rests on a card once the list has made them.
    Timer {
        interval: 200
        running: true
        onTriggered: demo.find(view, "catalogList").itemAtIndex(4).isHovered = true
    }
}
