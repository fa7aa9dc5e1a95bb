// The sign-in dialog waiting for a sign-in no browser could be opened for: the note, the
// consent page's address to open by hand and its copy button.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 460
    height: 520

    LoginDialog {
        anchors.fill: parent
    }

    Component.onCompleted: loginDialog.putAll({
        statusText: "Your web browser could not be opened. To sign in, open this address in a web browser on this computer:",
        signInButtonEnabled: false,
        okButtonEnabled: false,
        signInAddress: "http://127.0.0.1:47800/o/oauth2/v2/auth?client_id=velorinox-demo&redirect_uri=http%3A%2F%2F127.0.0.1%3A40001%2F&state=8f2c"
    })
}
