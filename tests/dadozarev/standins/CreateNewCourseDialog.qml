import QtQuick

// Stands in for the course page: it reads the backend the window hands it.
Rectangle {
    objectName: "createCourseStandIn"
    property int total: cnc.totalDistanceMeters
    color: "white"

    Text {
        text: cnc.distanceText
    }
}
