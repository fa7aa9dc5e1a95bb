// The save window once the ride file is written and its TCX file could not be: the line says both.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 440
    height: 130

    FakeSaveRideBackend {
        id: backend
        message: qsTranslate("SaveRideDialogBackend", "FIT file saved; the TCX file could not be saved")
        progress: 25
    }

    SaveRideDialog {
        anchors.fill: parent
        m: backend
    }
}
