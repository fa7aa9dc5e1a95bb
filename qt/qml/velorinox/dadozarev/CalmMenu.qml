// The calm menu panel: a rounded panel a shade off the window with a faint edge, the kit's
// face. Its users put their own items into it.
import QtQuick
import QtQuick.Controls

Menu {
    id: menu

    // The panel's width when no item asks for more.
    property real panelWidth: 220

    font.family: "Inter"
    padding: 6

    SystemPalette {
        id: menuPal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        implicitWidth: menu.panelWidth
        radius: 14
        color: Qt.tint(menuPal.window, Qt.rgba(menuPal.windowText.r, menuPal.windowText.g, menuPal.windowText.b, 0.06))
        border.width: 1
        border.color: Qt.rgba(menuPal.windowText.r, menuPal.windowText.g, menuPal.windowText.b, 0.10)
    }
}
