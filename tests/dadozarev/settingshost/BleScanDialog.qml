// Stands in for the page the settings host shows until the page itself is built: the card or
// window a test finds, holding what the host put on its context.
import QtQuick

Item {
    property QtObject backend: bleScan
    objectName: "BleScanDialog"
    implicitWidth: 600
    implicitHeight: 700
}
