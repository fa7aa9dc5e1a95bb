// The sign-in dialog as a card over the shell while Google's consent runs in the browser: the
// sign-in button off, the note saying where the sign-in goes on.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 720
    height: 640
    dialog: Component {
        LoginDialog {}
    }

    Component.onCompleted: loginDialog.putAll({
        statusText: "Performing sign in a web browser window.",
        signInButtonEnabled: false
    })
}
