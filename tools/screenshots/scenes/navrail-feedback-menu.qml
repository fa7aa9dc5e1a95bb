// The rail's Feedback menu open beside its entry, for a rider who is not signed in.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    width: 84 + 250
    height: 640
    padding: 0
    palette.window: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    RailScene {
        id: scene
    }

    NavRail {
        id: rail
        height: parent.height
        width: implicitWidth
        items: scene.items
        bottomItems: scene.bottomItems
        currentPage: 5

        Component.onCompleted: Qt.callLater(() => {
            buildMenus()
            feedbackMenu.popup(rail, rail.width - 4, rail.height - 200)
        })
    }
}
