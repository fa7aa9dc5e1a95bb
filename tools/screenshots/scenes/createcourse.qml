// The create-course window over the real backend and a demo ride: the profile of Passo dello
// Stelvio with the range from 6 km to 15.5 km, its figures, and a name typed (Save enabled).
import QtQuick
import "parts"

RideStartWindowScene {
    id: shown
    document: "CreateNewCourseDialog.qml"
    width: 1040
    height: 520
    backend: rideStartScenes.createCourse(shown, 2, 6000, 15500, outside.text("Middle hairpins"))
}
