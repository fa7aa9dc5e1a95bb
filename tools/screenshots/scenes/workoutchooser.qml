// The workout chooser window at the size it opens with, over the demo service's workout library.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 1280
    height: 820

    Component.onCompleted: wcd.put("workouts", demoScenes.workouts(wcd.ftp))

    WorkoutChooserDialog {
        anchors.fill: parent
    }
}
