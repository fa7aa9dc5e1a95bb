// The navigation rail at full size: the shell's entries with Rides lit and the Home dot, five
// sensor lights (three with data), a signed-in rider's initials.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    width: 84 + 200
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
        height: parent.height
        width: implicitWidth
        items: scene.items
        bottomItems: scene.bottomItems
        currentPage: 0
        settingsPageIndex: 6
        sensorLights: scene.lights
        userSignedIn: true
        userName: outside.text("Anna Maria Lopez")
        themes: scene.themes
        currentThemeId: "dark_slate"
    }
}
