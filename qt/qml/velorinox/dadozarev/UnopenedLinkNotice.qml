// The word every window gives when a link or action could not open the rider's browser (or a
// folder their file manager): a card at the bottom of the window, above its dialogs, that says
// so and shows the address, selectable, with a button that copies it, as the sign-in window
// does. It shows the one address LinkOpener holds, so every window tells the same, and stays
// until the rider closes it (Escape too: it takes the keyboard when it comes and gives it back
// when it goes) or another address takes its place.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    readonly property string address: LinkOpener.unopenedAddress
    // False where the window's keys must stay where they are (a ride's, which steer it): the
    // notice then shows without taking them.
    property bool takesKeyboard: true
    // What had the keyboard in this window when the notice came.
    property Item focusBefore: null

    function holdsKeyboard() {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }

    objectName: "unopenedLinkNotice"
    visible: address !== ""
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 24
    width: parent ? Math.min(560, parent.width - 32) : 560
    height: column.implicitHeight + 2 * 16
    z: 2000
    radius: 12
    color: pal.window
    border.color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.2)

    Keys.onEscapePressed: LinkOpener.dismissUnopened()
    onVisibleChanged: {
        if (visible) {
            if (takesKeyboard) {
                focusBefore = Window.activeFocusItem
                forceActiveFocus()
            }
            return
        }
        // Gone with the keyboard (or the window's focus left nowhere): back to what had it.
        const current = Window.activeFocusItem
        if (focusBefore && (holdsKeyboard() || !current || current === Window.contentItem))
            focusBefore.forceActiveFocus()
        focusBefore = null
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // Nothing under the card takes the rider's clicks on it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 10

        TintedNote {
            objectName: "unopenedLinkText"
            Layout.fillWidth: true
            text: LinkOpener.unopenedIsFolder
                  ? qsTr("The folder could not be opened in a file manager. You can find it here:")
                  : qsTr("Your web browser could not be opened. Open this address in a web browser on this computer:")
        }
        CopyableAddress {
            Layout.fillWidth: true
            address: root.address
            copied: LinkOpener.unopenedAddressCopied
            accessibleName: LinkOpener.unopenedIsFolder ? qsTr("Folder") : qsTr("Address")
            field.objectName: "unopenedAddress"
            copyButton.objectName: "copyUnopenedAddress"
            onCopyRequested: LinkOpener.copyUnopenedAddress()

            SettingsButton {
                objectName: "closeUnopenedLinkNotice"
                accent: true
                text: qsTr("Close")
                onClicked: LinkOpener.dismissUnopened()
            }
        }
    }
}
