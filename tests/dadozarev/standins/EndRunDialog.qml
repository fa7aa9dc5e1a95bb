import QtQuick

// Stands in for the end-of-ride page: it reads what the window's backend offers, as the
// page does. The tests press the page's buttons through the backend.
Rectangle {
    objectName: "endRunStandIn"
    color: "white"

    Column {
        Text {
            objectName: "title"
            text: ert.title
        }
        Text {
            objectName: "distance"
            text: ert.summary.distanceText
        }
        Text {
            objectName: "position"
            text: ert.hasLeaderboard ? ert.positionText : ""
        }
    }
}
