// The save window part way: the local file saved, the upload to the maker's service done.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 440
    height: 130

    FakeSaveRideBackend {
        id: backend
        message: "Activity uploaded to Velorinox"
        progress: 62
    }

    SaveRideDialog {
        anchors.fill: parent
        m: backend
    }
}
