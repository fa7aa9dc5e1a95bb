// The Bluetooth diagnostic as a card over the shell while it scans: Scan disabled, the devices
// found so far listed, a long name cut short.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 720
    height: 820
    dialog: Component {
        BleScanDialog {}
    }

    Component.onCompleted: bleScan.putAll({
        scanButtonEnabled: false,
        statusText: "Scanning…",
        devices: [
            { displayText: outside.text("KICKR CORE 5B1A  —  C0:FF:EE:00:00:17"), address: "C0:FF:EE:00:00:17" },
            { displayText: outside.text("HRM-Pro 6A1F  —  C0:FF:EE:00:01:20"), address: "C0:FF:EE:00:01:20" },
            { displayText: outside.text("ASSIOMA DUO 42818 with a name longer than the list is wide, cut short at its end  —  C0:FF:EE:00:02:11"),
              address: "C0:FF:EE:00:02:11" }
        ]
    })
}
