// The rail's Theme menu open beside its entry: the LIGHT and DARK sections, the current theme
// checked, a theme without a swatch.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    width: 84 + 250
    height: 800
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
        currentPage: 3
        sensorLights: scene.lights
        themes: scene.themes
        currentThemeId: "alpine"

        Component.onCompleted: Qt.callLater(() => {
            buildMenus()
            themeMenu.popup(rail, rail.width - 4, 120)
        })
    }
}
