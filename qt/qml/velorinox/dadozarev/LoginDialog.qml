// The sign-in dialog: what signing in does, Google's button (and Apple's on iOS), a live note
// of what the sign-in is doing (with the address to open by hand when no browser could be
// opened), and the way out. The sign-in itself runs in the account
// services; the page follows it through its backend and never closes itself: Cancel, OK and
// Esc ask the backend, whose host closes the window or removes the card.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

DialogCard {
    id: root

    // The platform's name as the framework reports it; the tests set it.
    property string platformOs: Qt.platform.os
    readonly property bool onIos: platformOs === "ios"
    readonly property bool mobile: onIos || platformOs === "android"
    // The margin left, right and above the content column.
    readonly property int pad: 28
    readonly property color introText: ink(0.68)

    objectName: "LoginDialog"
    implicitWidth: 480
    // The height follows the content, so a long note or the iOS extras never clip.
    implicitHeight: col.implicitHeight + 2 * pad
    backend: typeof loginDialog !== "undefined" ? loginDialog : null

    Keys.onEscapePressed: root.m.requestClose()

    // A dialog with nothing behind it: it shows and does nothing.
    fallback: QtObject {
        id: __fallback

        property string statusText: ""
        property bool signInButtonEnabled: true
        property bool okButtonEnabled: false
        property string signInAddress: ""
        property bool signInAddressCopied: false

        function signInWithGoogle() {}
        function signInWithApple() {}
        function requestClose() {}
        function copySignInAddress() {}
    }

    paneContent: [
        ColumnLayout {
            id: col
            objectName: "loginColumn"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: root.pad
            spacing: 14

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Log in")
                font.pointSize: root.application.font.pointSize + 7
                font.weight: Font.DemiBold
                color: root.pal.windowText
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "intro"
                Layout.fillWidth: true
                text: root.mobile
                      ? qsTr("<html><head/><body><p>Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.</p><p>The button below opens Google sign-in, and Velorinox comes back on its own when you're done.</p></body></html>")
                      : qsTr("<html><head/><body><p>Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.</p><p>The button below opens Google sign-in in your web browser.</p></body></html>")
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                lineHeight: 1.1
                lineHeightMode: Text.ProportionalHeight
                color: root.introText
            }
            Button {
                objectName: "google"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                // Narrower than the artwork when the card is: it scales down, never clips.
                Layout.maximumWidth: col.width
                implicitWidth: 382
                implicitHeight: 96
                flat: true
                padding: 0
                enabled: root.m.signInButtonEnabled
                Accessible.name: qsTr("Sign in with Google")
                onClicked: root.m.signInWithGoogle()

                // The artwork in its own colours, untinted, carries the whole look. Drawn by an
                // image of its own rather than the button's icon, and kept out of the image
                // cache: the tinting and the cache would hold it until the process ends.
                contentItem: Image {
                    objectName: "googleArtwork"
                    source: "qrc:/res/btn_google_signin_dark_normal_web@2x.png"
                    cache: false
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
            Button {
                id: appleButton
                objectName: "apple"
                visible: root.onIos
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                Layout.maximumWidth: col.width
                implicitWidth: 382
                implicitHeight: 50
                enabled: root.m.signInButtonEnabled
                Accessible.name: qsTr("Sign in with Apple")
                onClicked: root.m.signInWithApple()

                background: Rectangle {
                    radius: 12
                    color: appleButton.pressed ? "#222222" : "black"
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uF8FF"
                            color: "white"
                            font.pixelSize: 22
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Sign in with Apple")
                            color: "white"
                            font.bold: true
                            font.pixelSize: 19
                        }
                    }
                }
            }
            Label {
                objectName: "appleNote"
                visible: root.onIos
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: qsTr("Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: root.application.font.pointSize - 1
                color: root.introText
            }
            TintedNote {
                objectName: "statusNote"
                visible: root.m.statusText !== ""
                Layout.fillWidth: true
                text: root.m.statusText
                label.objectName: "status"
                label.horizontalAlignment: Text.AlignHCenter
            }
            // The consent page's address when no browser could be opened at it: selectable, to
            // be opened by hand in a browser on this computer.
            CopyableAddress {
                objectName: "signInAddressBlock"
                visible: root.m.signInAddress !== ""
                Layout.fillWidth: true
                address: root.m.signInAddress
                copied: root.m.signInAddressCopied
                accessibleName: qsTr("Sign-in address")
                field.objectName: "signInAddress"
                field.font.pointSize: root.application.font.pointSize - 1
                copyButton.objectName: "copyAddress"
                onCopyRequested: root.m.copySignInAddress()
            }
            RowLayout {
                objectName: "buttonRow"
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }
                SettingsButton {
                    objectName: "cancel"
                    text: qsTr("Cancel")
                    visible: !root.m.okButtonEnabled
                    onClicked: root.m.requestClose()
                }
                SettingsButton {
                    objectName: "ok"
                    text: qsTr("OK")
                    enabled: root.m.okButtonEnabled
                    accent: root.m.okButtonEnabled
                    onClicked: root.m.requestClose()
                }
            }
        }
    ]
}
