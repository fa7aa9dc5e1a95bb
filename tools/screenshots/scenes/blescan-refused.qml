// The Bluetooth diagnostic in a window of its own, a smart trainer linked whose subscriptions it
// refused: the status says its values may not arrive, in the backend's own words; scrolled down
// to the status and the trainer's controls.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    width: 620
    height: 720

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

    BleScanDialog {
        id: dialog
        anchors.fill: parent
    }

    Component.onCompleted: bleScan.putAll({
        currentMode: 4,
        scanButtonEnabled: true,
        connectButtonEnabled: false,
        disconnectButtonEnabled: true,
        devices: [
            { displayText: outside.text("KICKR CORE 5B1A  —  C0:FF:EE:00:00:17"), address: "C0:FF:EE:00:00:17" }
        ],
        currentDeviceIndex: 0,
        ftmsControlVisible: true,
        ftmsControlEnabled: true,
        statusText: qsTranslate("velorin::dadozarev::BleScanDialogBackend",
                                "Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.")
    })

    Timer {
        interval: 200
        running: true
        onTriggered: {
            const flickable = scene.find(dialog, "cardScroller").contentItem
            flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        }
    }
}
