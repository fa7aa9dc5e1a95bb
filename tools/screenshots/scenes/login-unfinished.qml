// The sign-in dialog in a window of its own once a sign-in did not complete (it timed out, or the
// rider signed out before its picture came): the button on again, OK to close.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 460
    height: 400

    LoginDialog {
        anchors.fill: parent
    }

    Component.onCompleted: loginDialog.putAll({
        statusText: qsTranslate("LoginDialogBackend",
                                "Sign-in didn't complete. You can try again, or close this window and sign in later."),
        signInButtonEnabled: true,
        okButtonEnabled: true
    })
}
