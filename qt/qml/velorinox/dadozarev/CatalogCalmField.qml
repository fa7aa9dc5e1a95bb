// The catalogue filter's text field: flat on a quiet ink wash, with a thin accent edge while it
// has the focus. It takes its colours from the active palette itself, the same as the bar's.
import QtQuick
import QtQuick.Controls.Fusion

TextField {
    id: field

    SystemPalette {
        id: fieldPal
        colorGroup: SystemPalette.Active
    }

    implicitHeight: 38
    leftPadding: 12
    rightPadding: 12
    placeholderTextColor: Qt.rgba(fieldPal.windowText.r, fieldPal.windowText.g, fieldPal.windowText.b, 0.45)
    background: Rectangle {
        radius: 10
        color: Qt.rgba(fieldPal.windowText.r, fieldPal.windowText.g, fieldPal.windowText.b, 0.08)
        border.width: field.activeFocus ? 1 : 0
        border.color: fieldPal.highlight
    }
}
