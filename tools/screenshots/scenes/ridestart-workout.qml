// A workout chosen: its power graph with the FTP line, its facts and tags, the description,
// and the Coach tab disabled while the workout is set.
import QtQuick
import "parts"

RideStartScene {
    // The ride made for the demo library's "Sweet spot 3x10", with that workout chosen.
    readonly property var workout: demoScenes.workouts(250).find(row => row.name.startsWith("Sweet spot"))

    rideId: 19
    values: workoutValues(workout)
}
