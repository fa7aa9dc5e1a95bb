// One of the program's message boxes, as its own window shows it (square, the title in the
// title bar) or as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    property bool inShell: false
    // The default button carries the accent only while it holds the focus, which a window
    // that is not active gives no one.
    readonly property bool activeWindow: true
    property alias iconType: box.iconType
    property alias title: box.title
    property alias text: box.text
    property alias informativeText: box.informativeText
    property alias richText: box.richText
    property alias buttons: box.buttons

    width: inShell ? Math.max(760, dialog.implicitWidth + 160) : dialog.implicitWidth
    height: inShell ? dialog.implicitHeight + 160 : dialog.implicitHeight

    FakeMessageBox {
        id: box
    }

    // The shell beneath, dimmed while the card is up.
    Rectangle {
        anchors.fill: parent
        visible: scene.inShell
        color: dialog.palette.window

        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }
    }

    Item {
        id: overlay
        objectName: scene.inShell ? "overlayContent" : "windowContent"
        anchors.fill: parent

        MessageDialog {
            id: dialog
            x: (overlay.width - width) / 2
            y: (overlay.height - height) / 2
            m: box
        }
    }
}
