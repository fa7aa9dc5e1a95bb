// The start page's workout card on its own, as large as it is on the page in a laptop's window
// of 1366 x 768, with the workout of the workout scene: its graph, figures, tags, description
// and both buttons inside the card in every language. The card is the whole picture, so what
// runs past its edge runs out of the picture.
import QtQuick
import QtQuick.Controls
import velorinox.test 1.0
import "parts"

RideStartScene {
    id: scene

    readonly property var workout: demoScenes.workouts(250).find(row => row.name.startsWith("Sweet spot"))

    width: 607
    height: 500
    rideId: 19
    document: PageHarness.document("RideStartWorkoutCoach.qml")
    sectionProperties: ({ b: scene.backend })
    pageParent: owner
    values: workoutValues(workout)

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    // What the start page gives its sections: its font and the theme's colours.
    Pane {
        id: owner
        anchors.fill: parent
        padding: 0
        font.family: "Inter"
        palette.window: system.window
        palette.windowText: system.windowText
        palette.button: system.button
        palette.buttonText: system.buttonText
        palette.highlight: system.highlight
        palette.mid: system.mid
        background: Rectangle {
            color: system.window
        }
    }
}
