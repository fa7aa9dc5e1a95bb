// The sensor configuration dialog in a window of its own, at the window's first size: a new
// configuration with nothing found yet, in fixed power, not yet named (Save disabled). The
// window is lower than the content, so the body scrolls above the buttons.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 560
    height: 640

    AddSensorConfigDialog {
        anchors.fill: parent
    }

    Component.onCompleted: addSensorConfig.putAll({ antUsbStickStatusText: "Not Found", fixedPower: 180 })
}
