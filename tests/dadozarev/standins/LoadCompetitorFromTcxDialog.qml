import QtQuick

// Stands in for the competitor file page: it reads the backend the window hands it.
Rectangle {
    objectName: "loadCompetitorStandIn"
    property string title: ltcx.rideName + " - " + ltcx.courseName
    color: "white"

    Text {
        text: ltcx.riderName
    }
}
