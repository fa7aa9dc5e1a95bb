// The save window at its end when the ride history refused the ride: the line says so.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 440
    height: 130

    FakeSaveRideBackend {
        id: backend
        message: qsTranslate("SaveRideDialogBackend", "Not added to the ride history")
        progress: 100
    }

    SaveRideDialog {
        anchors.fill: parent
        m: backend
    }
}
