// A row of the ride start page's tab titles over a hairline the width of the card.
import QtQuick

Item {
    default property alias tabs: tabRowInner.data

    implicitHeight: tabRowInner.implicitHeight

    SystemPalette {
        id: rowPal
        colorGroup: SystemPalette.Active
    }

    Row {
        id: tabRowInner
        x: 5
        spacing: 24
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(rowPal.windowText.r, rowPal.windowText.g, rowPal.windowText.b, 0.09)
    }
}
