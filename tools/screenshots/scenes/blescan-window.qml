// The Bluetooth diagnostic in a window of its own during a test of a smart trainer: connected,
// its values coming in, trainer control granted; scrolled down to the trainer's controls.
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
            { displayText: outside.text("KICKR CORE 5B1A  —  C0:FF:EE:00:00:17"), address: "C0:FF:EE:00:00:17" },
            { displayText: outside.text("NEO 2T 0B71  —  C0:FF:EE:00:03:09"), address: "C0:FF:EE:00:03:09" }
        ],
        currentDeviceIndex: 0,
        bpmValue: "142", powerValue: "231", cadenceValue: "88", speedValue: "32.4", distanceValue: "1250",
        elapsedValue: "95",
        ftmsControlVisible: true,
        ftmsControlEnabled: true,
        statusText: "Trainer control granted — ERG / SIM commands will now take effect."
    })

    // Down to the trainer's controls once the body has laid out.
    Timer {
        interval: 200
        running: true
        onTriggered: {
            const flickable = scene.find(dialog, "cardScroller").contentItem
            flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        }
    }
}
