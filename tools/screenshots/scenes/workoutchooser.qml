// The workout chooser window at the size it opens with.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 1280
    height: 820

    WorkoutChooserDialog {
        anchors.fill: parent
    }
}
