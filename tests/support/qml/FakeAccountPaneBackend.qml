// The Account pane's backend as the pane sees it: a signed-in rider with a second account
// saved on the PC, which a test or a scene changes as the backend would (put, signedOut), and
// every call of the pane in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []

    property bool isLoggedIn: true
    property string userEmail: "ana.ruiz@example.com"
    property string userName: "Ana Ruiz"
    property string userPictureDataUrl: ""
    property string signInButtonText: "Sign in as different user"
    property bool signOutVisible: true
    property var availableProfiles: [{ email: "ana.ruiz@example.com" }, { email: "tom.ruiz@example.com" }]
    property int currentProfileIndex: 0
    property bool profilePickerEnabled: true
    property bool activitySharingEnabled: true
    property bool userSwitchInProgress: false

    function put(values) {
        for (const name in values)
            fake[name] = values[name]
    }
    // Nobody signed in, the saved accounts kept (or none).
    function signedOut(keepProfiles) {
        put({ isLoggedIn: false, userEmail: "", userName: "", userPictureDataUrl: "", signInButtonText: "Sign In",
              signOutVisible: false, currentProfileIndex: -1, activitySharingEnabled: false,
              availableProfiles: keepProfiles ? availableProfiles : [], profilePickerEnabled: keepProfiles === true })
    }

    function requestSignIn() {
        record.push({ call: "requestSignIn" })
    }
    function requestSignOut() {
        record.push({ call: "requestSignOut" })
    }
    function selectProfile(index) {
        record.push({ call: "selectProfile", value: index })
    }
    function setActivitySharing(enabled) {
        record.push({ call: "setActivitySharing", value: enabled })
    }
}
