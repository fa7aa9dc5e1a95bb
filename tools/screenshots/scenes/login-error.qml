// The sign-in dialog after a failed sign-in, in a window of its own: the button on again for
// another try, OK alone in the accent.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 460
    height: 400

    LoginDialog {
        anchors.fill: parent
    }

    Component.onCompleted: loginDialog.putAll({
        statusText: "Error authenticating.",
        signInButtonEnabled: true,
        okButtonEnabled: true
    })
}
