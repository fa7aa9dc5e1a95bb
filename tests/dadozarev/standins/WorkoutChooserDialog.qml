import QtQuick

// Stands in for the workout chooser page: it reads the backend the window hands it.
Rectangle {
    objectName: "workoutChooserStandIn"
    property int rows: wcd.workouts.length
    color: "white"

    Text {
        text: wcd.selectedName
    }
}
