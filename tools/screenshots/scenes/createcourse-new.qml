// The create-course window as it opens: the whole route chosen, no name (Save disabled).
import QtQuick
import "parts"

RideStartWindowScene {
    id: shown
    document: "CreateNewCourseDialog.qml"
    width: 1040
    height: 520
    backend: rideStartScenes.createCourse(shown, 14, 0, 21000, "")
}
