// A message box mounted as a card over the shell's scrim, as the card host shows it: centred
// at its own size over the dimmed Home.
import QtQuick
import velorinox.test 1.0
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 3 })
    onShell: shell => {
        const layer = findOverlay(shell.contentItem)
        const card = PageHarness.createPage(PageHarness.document("MessageDialog.qml"), layer, {}, {
            msgbox: { iconType: 1, title: "Ride saved", richText: false,
                      text: "Your ride on Passo dello Stelvio is saved and uploaded to Velorinox.",
                      informativeText: "Strava and intervals.icu follow once they answer.",
                      buttons: [{ text: "OK", value: 1024, isDefault: true }] } })
        card.width = Qt.binding(() => card.implicitWidth)
        card.height = Qt.binding(() => card.implicitHeight)
        card.x = Qt.binding(() => (layer.width - card.width) / 2)
        card.y = Qt.binding(() => (layer.height - card.height) / 2)
    }

    function findOverlay(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "overlayContent")
                return child
            const found = findOverlay(child)
            if (found)
                return found
        }
        return null
    }
}
