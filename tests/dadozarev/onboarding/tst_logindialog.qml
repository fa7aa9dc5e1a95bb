import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"
import "../sensordialogs/dialogsupport.js" as Dialogs
import "../pages/kitsupport.js" as Kit

// The sign-in dialog on its backend's fake: what each state of a sign-in shows, Esc and the
// buttons calling the backend, the card rule, the platform's extras and a height that follows
// the content.
PageTestCase {
    id: test
    name: "LoginDialog"
    visible: true
    width: 620
    height: 760

    Item {
        id: overlay
        objectName: "overlayContent"
        width: 600
        height: 740
    }

    Component {
        id: bareDialog
        // Made in the test's own context, where no backend is defined at all.
        LoginDialog {}
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    property var page: null

    // Placed as the settings host places a card: its implicit size within the overlay less 48.
    function makeCard(properties, contextValues) {
        page = PageHarness.createPage(PageHarness.document("LoginDialog.qml"), overlay, properties || {},
                                      contextValues || {})
        verify(page)
        place()
        page.forceActiveFocus()
        return page
    }
    function place() {
        waitForItemPolished(item("loginColumn"))
        page.width = Math.min(480, Math.max(overlay.width - 48, 200))
        page.height = Math.min(page.implicitHeight, Math.max(overlay.height - 48, 200))
        page.x = (overlay.width - page.width) / 2
        page.y = (overlay.height - page.height) / 2
        waitForItemPolished(item("loginColumn"))
    }
    function item(name) {
        const found = Dialogs.find(page, name)
        verify(found, name)
        return found
    }
    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        overlay.width = 600
    }

    // The states a sign-in goes through, as the backend reports them.
    function test_states_data() {
        return [
            { tag: "opened", status: "", signIn: true, ok: false },
            { tag: "signing in", status: "Performing sign in a web browser window.", signIn: false, ok: false },
            { tag: "timed out", status: "Sign-in didn't complete. You can try again, or close this window and sign in later.",
              signIn: true, ok: false },
            { tag: "completed", status: "Signing in complete, this dialog will close automatically.", signIn: false, ok: true },
            { tag: "failed", status: "Error authenticating.", signIn: true, ok: true },
            { tag: "account unknown", status: "Account unknown.", signIn: true, ok: true }
        ]
    }
    function test_states(data) {
        makeCard()
        page.m.putAll({ statusText: data.status, signInButtonEnabled: data.signIn, okButtonEnabled: data.ok })
        place()
        compare(item("google").enabled, data.signIn)
        compare(item("statusNote").visible, data.status !== "")
        compare(item("status").text, data.status)
        // Cancel goes exactly when OK comes on, which then wears the accent.
        compare(item("cancel").visible, !data.ok)
        compare(item("ok").visible, true)
        compare(item("ok").enabled, data.ok)
        compare(item("ok").accent, data.ok)
        // The buttons and Esc ask the backend to close, in every state.
        keyClick(Qt.Key_Escape)
        if (!data.ok)
            mouseClick(item("cancel"))
        else
            mouseClick(item("ok"))
        if (data.signIn)
            mouseClick(item("google"))
        const expected = ["requestClose()", "requestClose()"]
        if (data.signIn)
            expected.push("signInWithGoogle()")
        compare(page.m.record(), expected)
        // Nothing clips: the card is as high as its content.
        compare(page.height, page.implicitHeight)
        compare(page.implicitHeight, item("loginColumn").implicitHeight + 56)
        compare(page.implicitWidth, 480)
    }

    // The note grows with a long text and takes its room back, with its spacing, when it empties.
    function test_statusNoteGrowsAndGoes() {
        makeCard()
        const empty = page.implicitHeight
        page.m.put("statusText", "Error authenticating.")
        place()
        const note = item("statusNote")
        compare(note.height, item("status").implicitHeight + 20)
        const oneLine = page.implicitHeight
        compare(oneLine, empty + note.height + 14)
        page.m.put("statusText", "Sign-in didn't complete. You can try again, or close this window and sign in later. "
                   + "Sign-in didn't complete. You can try again, or close this window and sign in later.")
        place()
        verify(item("status").lineCount > 1)
        verify(page.implicitHeight > oneLine)
        compare(item("status").x, 14)
        compare(item("status").width, note.width - 28)
        page.m.put("statusText", "")
        place()
        compare(page.implicitHeight, empty)
    }

    // No browser could be opened: the note says so and the address stands under it, selectable,
    // with its copy button, and the card grows to hold it with the buttons below.
    function test_addressToOpenByHand() {
        makeCard()
        verify(!item("signInAddressBlock").visible)
        const address = "https://accounts.example.com/o/oauth2/v2/auth?response_type=code&client_id=velorinox-demo"
            + "&redirect_uri=http%3A%2F%2F127.0.0.1%3A41234%2F&scope=openid%20email%20profile&state=Zm9vYmFyYmF6cXV4"
            + "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM&code_challenge_method=S256"
        page.m.putAll({ statusText: "Your web browser could not be opened. To sign in, open this address in a web "
                                    + "browser on this computer:",
                        signInButtonEnabled: false, signInAddress: address })
        place()
        const field = item("signInAddress")
        verify(item("signInAddressBlock").visible)
        compare(field.text, address)
        verify(field.readOnly)
        verify(field.selectByMouse)
        // Wrapped within the card, never wider than it.
        verify(field.lineCount > 1)
        verify(field.width <= item("loginColumn").width)
        field.selectAll()
        compare(field.selectedText, address)
        compare(item("copyAddress").text, "Copy address")
        mouseClick(item("copyAddress"))
        compare(page.m.record(), ["copySignInAddress()"])
        page.m.put("signInAddressCopied", true)
        compare(item("copyAddress").text, "Copied")
        // Everything fits: the card is as high as its content, Cancel included.
        compare(page.height, page.implicitHeight)
        const cancel = item("cancel")
        verify(cancel.visible)
        verify(cancel.mapToItem(page, 0, cancel.height).y <= page.height)
        page.m.putAll({ statusText: "Signing in complete, this dialog will close automatically.", signInAddress: "" })
        place()
        verify(!item("signInAddressBlock").visible)
    }

    function test_platforms_data() {
        return [
            { tag: "ios", os: "ios", mobile: true, apple: true },
            { tag: "android", os: "android", mobile: true, apple: false },
            { tag: "linux", os: "linux", mobile: false, apple: false },
            { tag: "windows", os: "windows", mobile: false, apple: false }
        ]
    }
    function test_platforms(data) {
        makeCard({ platformOs: data.os })
        const intro = item("intro").text
        compare(intro.indexOf("comes back on its own") >= 0, data.mobile)
        compare(intro.indexOf("in your web browser") >= 0, !data.mobile)
        compare(item("apple").visible, data.apple)
        compare(item("appleNote").visible, data.apple)
        if (!data.apple)
            return
        compare(item("apple").width, 382)
        compare(item("apple").height, 50)
        mouseClick(item("apple"))
        compare(page.m.record(), ["signInWithApple()"])
        page.m.put("signInButtonEnabled", false)
        verify(!item("apple").enabled)
    }

    function test_cardRule_data() {
        return [
            { tag: "as wide as the overlay", width: 600, card: false },
            { tag: "1 px narrower", width: 599, card: false },
            { tag: "2 px narrower", width: 598, card: true },
            { tag: "the host's card", width: 480, card: true }
        ]
    }
    function test_cardRule(data) {
        makeCard()
        page.width = data.width
        compare(page.asCard, data.card)
        compare(page.radius, data.card ? 22 : 0)
        compare(page.border.width, data.card ? 1 : 0)
        verify(Kit.near(page.border.color, Kit.ink(palette, 0.09)))
    }

    // Without a backend the dialog looks opened and nothing it offers does anything.
    function test_withoutABackend() {
        page = bareDialog.createObject(overlay)
        verify(page)
        place()
        page.forceActiveFocus()
        verify(item("google").enabled)
        verify(!item("statusNote").visible)
        verify(item("cancel").visible)
        verify(!item("ok").enabled)
        keyClick(Qt.Key_Escape)
        mouseClick(item("google"))
        mouseClick(item("cancel"))
    }

    // The artwork is the button: drawn untinted at the button's size.
    function test_googleButtonShowsTheArtwork() {
        makeCard()
        const google = item("google")
        compare(google.width, 382)
        compare(google.height, 96)
        const artwork = item("googleArtwork")
        compare(String(artwork.source), "qrc:/res/btn_google_signin_dark_normal_web@2x.png")
        tryCompare(artwork, "status", Image.Ready)
        compare(artwork.sourceSize, Qt.size(382, 92))
        compare(artwork.width, 382)
    }

    // The keyboard: Tab reaches the sign-in button with a visible focus, and the program's key
    // filter presses the focused button on Return.
    function test_keyboard() {
        makeCard()
        keyClick(Qt.Key_Tab)
        tryVerify(() => item("google").activeFocus)
        verify(item("google").visualFocus)
        keyClick(Qt.Key_Return)
        compare(page.m.record(), ["signInWithGoogle()"])
    }
}
