// The shell window as a dialog card sees it: a quiet page dimmed by the overlay's scrim, and the
// dialog made in the overlay item, sized and centred there as the settings host does it.
import QtQuick
import QtQuick.Controls
import velorinox.test 1.0

Pane {
    id: shell

    property Component dialog: null
    // Or a document of the UI module made with these context values, as the host makes it.
    property string document: ""
    property var contextValues: ({})
    property Item card: null

    // The first item under that one with that object name.
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    padding: 0
    palette.window: system.window

    Component.onCompleted: {
        card = dialog ? dialog.createObject(overlay)
                      : PageHarness.createPage(PageHarness.document(document), overlay, {}, contextValues)
        card.width = Qt.binding(() => Math.min(card.implicitWidth, Math.max(200, overlay.width - 48)))
        card.height = Qt.binding(() => Math.min(card.implicitHeight, Math.max(200, overlay.height - 48)))
        card.x = Qt.binding(() => (overlay.width - card.width) * 0.5)
        card.y = Qt.binding(() => (overlay.height - card.height) * 0.5)
    }

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    // Something of a page beneath, for the scrim to dim.
    Column {
        x: 24
        y: 24
        spacing: 16

        Repeater {
            model: 6

            Rectangle {
                required property int index
                width: shell.width - 48
                height: index === 0 ? 40 : 96
                radius: 14
                color: Qt.rgba(system.windowText.r, system.windowText.g, system.windowText.b, index === 0 ? 0.12 : 0.06)
            }
        }
    }

    Rectangle {
        objectName: "overlayScrim"
        anchors.fill: parent
        color: "#A6000000"
    }

    Item {
        id: overlay
        objectName: "overlayContent"
        anchors.fill: parent
    }
}
