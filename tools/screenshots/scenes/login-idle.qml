// The sign-in dialog as it opens at start-up, in a window of its own.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 460
    height: 340

    LoginDialog {
        anchors.fill: parent
    }
}
