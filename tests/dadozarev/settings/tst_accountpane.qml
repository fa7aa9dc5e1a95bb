import QtQuick
import QtQuick.Controls
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs
import "settingssupport.js" as Support

// The Account pane on its backend's fake: the account row's one-line rule, the signed-in and
// signed-out looks, what each control asks of the backend, the pane held during a switch,
// and the sample without a backend.
PageTestCase {
    id: test
    name: "AccountPane"
    visible: true
    width: 900
    height: 1200

    // A picture twice as wide as high, made here.
    readonly property string widePicture: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg=="

    Item {
        id: holder
        width: 900
        height: 1200
    }

    Component {
        id: fakeMaker
        FakeAccountPaneBackend {
        }
    }

    property var pane: null
    property var fake: null

    function make(values, noBackend, width) {
        fake = fakeMaker.createObject(test)
        fake.put(values || {})
        pane = PageHarness.createPage(PageHarness.document("SettingsAccountPane.qml"), holder,
                                      { width: width || 860, height: 1200 }, noBackend ? {} : { account: fake })
        verify(pane)
        waitForRendering(pane)
        waitForItemPolished(item("paneColumn"))
        return pane
    }
    function item(name) {
        const found = Dialogs.find(pane, name)
        verify(found, name)
        return found
    }
    // The column, the row's slot and the grid settle one after the other.
    function settle() {
        for (let i = 0; i < 3; ++i) {
            waitForItemPolished(item("paneColumn"))
            waitForItemPolished(item("slot", item("accountRow")))
            waitForItemPolished(item("accountGrid"))
            wait(0)
        }
    }

    function cleanupPage() {
        if (pane)
            pane.destroy()
        pane = null
    }

    // Exactly 220 px beside the buttons and their spacing is one line; a pixel less is two.
    // The buttons' width is fractional, the row's whole: the row is set to the first whole
    // width that leaves 220 px, then one pixel less.
    function test_oneLineThreshold_data() {
        return [
            { tag: "220 left", less: 0, oneLine: true },
            { tag: "a pixel less", less: 1, oneLine: false }
        ]
    }
    function test_oneLineThreshold(data) {
        make()
        const row = item("accountRow")
        const grid = item("accountGrid")
        const buttons = item("signInButton").implicitWidth + 8 + item("signOutButton").implicitWidth
        compare(grid.buttonsWidth, buttons)
        // The pane's column sets the row's width: the card's padding is what the frame leaves.
        const wanted = Math.ceil(buttons + 8 + 220) - data.less
        pane.width = pane.width + (wanted - row.width)
        settle()
        compare(row.width, wanted)
        compare(grid.oneLine, data.oneLine)
        compare(grid.columns, data.oneLine ? 3 : 2)
        const combo = item("profileCombo")
        if (data.oneLine) {
            compare(combo.width, Math.min(300, row.width - buttons - 8))
            compare(item("signInButton").y, combo.y)
        } else {
            compare(combo.width, Math.min(360, row.width))
            verify(item("signInButton").y > combo.y)
            compare(item("signOutButton").y, item("signInButton").y)
        }
    }

    // Signed out, the hidden Sign Out leaves buttonsWidth with its spacing.
    function test_signedOut() {
        make()
        fake.signedOut(false)
        compare(item("signOutButton").visible, false)
        compare(item("accountGrid").buttonsWidth, item("signInButton").implicitWidth)
        compare(item("signInButton").text, "Sign In")
        compare(item("profileCombo").enabled, false)
        compare(item("profileCombo").displayText, "")
        compare(item("emailText").text, "Not Logged In")
        compare(item("emailText").color.a.toFixed(2), "0.45")
        compare(item("nameText").color.a.toFixed(2), "0.45")
        compare(item("deletionText").visible, false)
        compare(item("detailsText").visible, true)
        compare(item("sharingSwitch").enabled, false)
        compare(item("pictureRow").visible, false)
    }

    function test_signedIn() {
        make()
        compare(item("signInButton").text, "Sign in as different user")
        compare(item("signOutButton").visible, true)
        compare(item("profileCombo").displayText, "ana.ruiz@example.com")
        compare(item("emailText").text, "ana.ruiz@example.com")
        compare(item("emailText").color.a.toFixed(2), "0.85")
        compare(item("nameText").text, "Ana Ruiz")
        compare(item("deletionText").visible, true)
        compare(item("sharingSwitch").enabled, true)
        compare(item("sharingSwitch").checked, true)
        verify(item("deletionText").text.indexOf(VelorinWebsite.link("/deleteaccount")) > 0)
        verify(item("detailsText").text.indexOf(VelorinWebsite.link("/ManageAccount")) > 0)
    }

    // A sign-in or sign-out button's tip shows after half a second of hover and goes with the
    // press, so that it does not stand over the sign-in window or the question the press opens;
    // it comes back only on a new hover.
    function test_tipGoesWithThePress_data() {
        return [{ tag: "sign in", button: "signInButton" }, { tag: "sign out", button: "signOutButton" }]
    }
    function test_tipGoesWithThePress(data) {
        make()
        const button = item(data.button)
        // As on a desktop, where the controls hear the pointer pass.
        button.hoverEnabled = true
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
        mousePress(button)
        verify(!button.ToolTip.visible)
        mouseRelease(button)
        PageHarness.advance(2000)
        verify(!button.ToolTip.visible)
        mouseMove(item("paneColumn"), 1, 1)
        mouseMove(button, button.width / 2, button.height / 2)
        PageHarness.advance(500)
        verify(button.ToolTip.visible)
    }

    // Signed out with saved accounts: the picker lists them with none current.
    function test_savedAccountsAfterSignOut() {
        make()
        fake.signedOut(true)
        const combo = item("profileCombo")
        compare(combo.enabled, true)
        compare(combo.currentIndex, -1)
        compare(combo.count, 2)
        combo.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(Support.recorded(fake), JSON.stringify([{ call: "selectProfile", value: 0 }]))
    }

    // A sign-in as a new account: the backend names the new current account first and then
    // sends the longer list; the picker names the account signed in, not the first saved one.
    function test_aNewAccountSignedInIsTheOneShown() {
        make()
        const combo = item("profileCombo")
        fake.put({ userEmail: "eva.ruiz@example.com", userName: "Eva Ruiz", currentProfileIndex: 2 })
        fake.put({ availableProfiles: [{ email: "ana.ruiz@example.com" }, { email: "tom.ruiz@example.com" },
                                       { email: "eva.ruiz@example.com" }] })
        compare(combo.count, 3)
        compare(combo.currentIndex, 2)
        compare(combo.displayText, "eva.ruiz@example.com")
        compare(Support.recorded(fake), "[]")
    }

    // The current entry again calls nothing; another one asks for the switch.
    function test_pickingAProfile() {
        make()
        const combo = item("profileCombo")
        combo.activated(0)
        compare(Support.recorded(fake), "[]")
        combo.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(Support.recorded(fake), JSON.stringify([{ call: "selectProfile", value: 1 }]))
        compare(pane.enabled, true)
    }

    // During a switch nothing reacts; afterwards everything does again.
    function test_inertDuringSwitch() {
        make({ userSwitchInProgress: true })
        compare(pane.enabled, false)
        mouseClick(item("signInButton"))
        mouseClick(item("signOutButton"))
        mouseClick(item("sharingSwitch"))
        compare(item("sharingSwitch").checked, true)
        compare(Support.recorded(fake), "[]")
        fake.put({ userSwitchInProgress: false })
        compare(pane.enabled, true)
        mouseClick(item("signInButton"))
        mouseClick(item("signOutButton"))
        compare(Support.recorded(fake), JSON.stringify([{ call: "requestSignIn" }, { call: "requestSignOut" }]))
    }

    // A click hands over the switch's new place; a change from the backend calls nothing.
    function test_activitySharing() {
        make()
        mouseClick(item("sharingSwitch"))
        compare(Support.recorded(fake), JSON.stringify([{ call: "setActivitySharing", value: false }]))
        fake.record = []
        fake.put({ activitySharingEnabled: false })
        fake.put({ activitySharingEnabled: true })
        compare(item("sharingSwitch").checked, true)
        compare(Support.recorded(fake), "[]")
    }

    // A picture arriving late shows at once, in its proportions within 72 x 72.
    function test_latePictureShowsAtOnce() {
        make()
        compare(item("pictureRow").visible, false)
        fake.put({ userPictureDataUrl: widePicture })
        compare(item("pictureRow").visible, true)
        const picture = item("pictureImage")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.width, 72)
        compare(picture.paintedWidth, 72)
        compare(picture.paintedHeight, 36)
        fake.put({ userPictureDataUrl: "" })
        compare(item("pictureRow").visible, false)
    }

    // Long values are shortened, never wider than their row.
    function test_longValuesElide() {
        make({ userEmail: "a.very.long.address.of.a.rider.who.likes.long.names@a-long-domain.example.com",
               userName: "Anastasia Maria Josefina de la Concepción Ruiz y Fernández de Córdoba" }, false, 420)
        const email = item("emailText")
        const name = item("nameText")
        verify(email.truncated)
        verify(name.truncated)
        verify(email.width <= item("emailRow").width)
        verify(email.text.length > 0)
    }

    // The sharing link shows and opens the website's own address.
    function test_sharingLinkFollowsTheWebsite() {
        make()
        const text = item("sharingText").text
        const address = VelorinWebsite.url + "/user_rides"
        verify(text.indexOf("href=\"" + address + "\"") > 0, text)
        verify(text.indexOf(">" + address + "</a>") > 0, text)
        verify(text.indexOf("<a style=\"color:") >= 0, text)
    }

    // Without a backend: signed out, and the button does nothing.
    function test_sampleWithoutBackend() {
        make({}, true)
        compare(item("signInButton").text, "Sign In")
        compare(item("signOutButton").visible, false)
        compare(item("profileCombo").enabled, false)
        compare(item("emailText").text, "Not Logged In")
        compare(item("deletionText").visible, false)
        compare(item("sharingSwitch").enabled, false)
        mouseClick(item("signInButton"))
        compare(Support.recorded(fake), "[]")
    }
}
