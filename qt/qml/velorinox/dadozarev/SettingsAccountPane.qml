// The Account pane: which account is signed in, the accounts saved on this PC to switch
// between, sign-in and sign-out, the account's picture, e-mail address and name, the website's
// pages for the personal details and for deleting the account, and activity sharing. Every
// action goes to the backend, whose host shows the dialogs around it; the whole pane waits
// while a switch between accounts runs.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

SettingsPaneFrame {
    id: root

    // The backend, or the signed-out sample when the pane stands alone.
    readonly property var m: typeof account !== "undefined" && account ? account : __fallback

    readonly property QtObject __fallback: QtObject {
        readonly property bool isLoggedIn: false
        readonly property string userEmail: ""
        readonly property string userName: ""
        readonly property string userPictureDataUrl: ""
        readonly property string signInButtonText: "Sign In"
        readonly property bool signOutVisible: false
        readonly property var availableProfiles: []
        readonly property int currentProfileIndex: -1
        readonly property bool profilePickerEnabled: false
        readonly property bool activitySharingEnabled: false
        readonly property bool userSwitchInProgress: false

        function requestSignIn() {
        }
        function requestSignOut() {
        }
        function selectProfile(idx) {
        }
        function setActivitySharing(enabled) {
        }
    }

    // The address the sharing text's source carries; shown and opened as the website's own.
    readonly property string sourceWebsite: "https://www.velorinox.com"

    function linked(html) {
        return ThemeColors.links(html, ThemeColors.link)
    }
    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    objectName: "SettingsAccountPane"
    enabled: !m.userSwitchInProgress

    // A quiet paragraph with links, opened in the system's browser.
    component LinkText: Label {
        id: linkText

        property bool pointing: true

        Layout.fillWidth: true
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: root.mutedText
        onLinkActivated: (link) => LinkOpener.open(link)

        HoverHandler {
            cursorShape: linkText.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    SettingsGroupBox {
        objectName: "loginGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("Login Details")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                id: accountRow
                objectName: "accountRow"
                label: qsTr("Velorinox account")

                GridLayout {
                    id: accountGrid

                    readonly property real buttonsWidth: signInButton.implicitWidth
                                                         + (signOutButton.visible ? signOutButton.implicitWidth + columnSpacing : 0)
                    readonly property bool oneLine: accountRow.width - buttonsWidth - columnSpacing >= 220

                    objectName: "accountGrid"
                    columns: oneLine ? 3 : 2
                    columnSpacing: 8
                    rowSpacing: 8

                    PrefComboBox {
                        objectName: "profileCombo"
                        Layout.columnSpan: accountGrid.oneLine ? 1 : 2
                        Layout.preferredWidth: accountGrid.oneLine
                                               ? Math.min(300, accountRow.width - accountGrid.buttonsWidth - 8)
                                               : Math.min(360, accountRow.width)
                        enabled: root.m.profilePickerEnabled
                        model: root.m.availableProfiles
                        textRole: "email"
                        currentIndex: root.m.currentProfileIndex
                        // A new list puts the box back on its first account while the one
                        // signed in stays: the current one is read again.
                        onModelChanged: currentIndex = Qt.binding(() => root.m.currentProfileIndex)
                        // The current account again is no switch.
                        onActivated: (index) => {
                            if (index !== root.m.currentProfileIndex)
                                root.m.selectProfile(index)
                        }
                    }
                    SettingsButton {
                        id: signInButton
                        objectName: "signInButton"
                        text: root.m.signInButtonText
                        HoverDelay {
                            id: signInTip
                            hovered: signInButton.hovered
                            pressed: signInButton.pressed
                        }
                        ToolTip.visible: signInTip.shown
                        ToolTip.delay: 0
                        ToolTip.text: qsTr("Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.")
                        onClicked: root.m.requestSignIn()
                    }
                    SettingsButton {
                        id: signOutButton
                        objectName: "signOutButton"
                        visible: root.m.signOutVisible
                        text: qsTr("Sign Out")
                        HoverDelay {
                            id: signOutTip
                            hovered: signOutButton.hovered
                            pressed: signOutButton.pressed
                        }
                        ToolTip.visible: signOutTip.shown
                        ToolTip.delay: 0
                        ToolTip.text: qsTr("Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.")
                        onClicked: root.m.requestSignOut()
                    }
                }
            }
            SettingsRow {
                objectName: "pictureRow"
                label: qsTr("Picture")
                visible: root.m.userPictureDataUrl.length > 0
                Image {
                    objectName: "pictureImage"
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    source: root.m.userPictureDataUrl
                    sourceSize.width: 96
                    sourceSize.height: 96
                    fillMode: Image.PreserveAspectFit
                }
            }
            SettingsRow {
                id: emailRow
                objectName: "emailRow"
                label: qsTr("Email")
                Label {
                    objectName: "emailText"
                    Layout.maximumWidth: emailRow.width
                    text: root.m.userEmail.length > 0 ? root.m.userEmail : qsTr("Not Logged In")
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: root.ink(root.m.userEmail.length > 0 ? 0.85 : 0.45)
                }
            }
            SettingsRow {
                id: nameRow
                objectName: "nameRow"
                label: qsTr("Name")
                last: true
                Label {
                    objectName: "nameText"
                    Layout.maximumWidth: nameRow.width
                    text: root.m.userName.length > 0 ? root.m.userName : qsTr("Not Logged In")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: root.ink(root.m.userName.length > 0 ? 0.85 : 0.45)
                }
            }
            LinkText {
                objectName: "detailsText"
                Layout.topMargin: 10
                Layout.bottomMargin: 2
                text: root.linked(qsTr("To update your personal details go to your <a href=\"%1\">Account</a>.")
                                  .arg(VelorinWebsite.link("/ManageAccount")))
            }
            LinkText {
                objectName: "deletionText"
                Layout.topMargin: 6
                Layout.bottomMargin: 2
                visible: root.m.isLoggedIn
                text: root.linked(qsTr("You can <a href=\"%1\">delete your account</a> on the website.")
                                  .arg(VelorinWebsite.link("/deleteaccount")))
            }
        }
    }

    SettingsGroupBox {
        objectName: "sharingGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Activity Sharing")
        content: ColumnLayout {
            spacing: 0

            LinkText {
                objectName: "sharingText"
                Layout.topMargin: 4
                Layout.bottomMargin: 6
                pointing: false
                text: root.linked(qsTr("With activity sharing on, other riders can race your rides and you can race theirs.<p>You can hide or show each of your rides at <a href=\"https://www.velorinox.com/user_rides\">https://www.velorinox.com/user_rides</a>.")
                                  .split(root.sourceWebsite).join(VelorinWebsite.url))
            }
            SettingsRow {
                label: qsTr("Enable Activity Sharing  ⓘ")
                tip: qsTr("Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.")
                last: true
                SettingsSwitch {
                    objectName: "sharingSwitch"
                    enabled: root.m.isLoggedIn
                    checked: root.m.activitySharingEnabled
                    onToggled: root.m.setActivitySharing(checked)
                }
            }
        }
    }
}
