// The navigation rail in a short window: compact entries without labels, the lights two to a
// row without readings, the avatar lit for the Account pane and showing the rider's picture.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    width: 60 + 200
    height: 480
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
        currentPage: 6
        settingsPageIndex: 6
        accountShown: true
        sensorLights: scene.lights
        userSignedIn: true
        userName: outside.text("Anna Maria Lopez")
        userPicture: demoService + "/Images/lowres/velorinox-demo-ride-1.jpg"
    }
}
