// The catalogue filter's drop-down: flat on a quiet ink wash that deepens under the pointer,
// with a thin accent edge on keyboard focus or while its list is open. It takes its colours
// from the active palette itself, the same as the bar's.
import QtQuick

PrefComboBox {
    id: combo

    SystemPalette {
        id: comboPal
        colorGroup: SystemPalette.Active
    }

    implicitHeight: 38
    background: Rectangle {
        objectName: "calmComboBackground"
        radius: 10
        color: Qt.rgba(comboPal.windowText.r, comboPal.windowText.g, comboPal.windowText.b,
                       combo.hovered ? 0.12 : 0.08)
        border.width: combo.visualFocus || combo.popup.visible ? 1 : 0
        border.color: comboPal.highlight
    }
}
