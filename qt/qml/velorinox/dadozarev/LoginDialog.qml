// The sign-in window: Google sign-in, what it is doing, and the way out.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Page {
    id: root
    focus: true
    Keys.onEscapePressed: loginDialog.requestClose()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            text: qsTr("Log in")
            font.pixelSize: 24
            font.bold: true
        }
        Button {
            objectName: "google"
            Layout.fillWidth: true
            text: qsTr("Sign in with Google")
            enabled: loginDialog.signInButtonEnabled
            onClicked: loginDialog.signInWithGoogle()
        }
        Label {
            objectName: "status"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: loginDialog.statusText
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cancel"
                text: qsTr("Cancel")
                visible: !loginDialog.okButtonEnabled
                onClicked: loginDialog.requestClose()
            }
            Button {
                objectName: "ok"
                text: qsTr("OK")
                enabled: loginDialog.okButtonEnabled
                highlighted: true
                onClicked: loginDialog.requestClose()
            }
        }
    }
}
