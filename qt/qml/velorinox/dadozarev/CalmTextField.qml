// The text input of the pages: a soft rounded box tinted with the ink, no frame, and an
// accent edge while the rider types in it. Only the look differs from the style's TextField.
import QtQuick
import QtQuick.Controls

TextField {
    id: control

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    implicitHeight: 38
    leftPadding: 12
    rightPadding: 12
    color: pal.windowText
    placeholderTextColor: ink(0.45)
    selectionColor: pal.highlight
    selectedTextColor: pal.highlightedText
    opacity: enabled ? 1.0 : 0.45

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "fieldBackground"
        implicitWidth: 160
        radius: 10
        // The first state that holds decides; focus shows however it came, a click included.
        color: control.ink(control.activeFocus ? 0.10 : control.hovered ? 0.09 : 0.07)
        border.width: control.activeFocus ? 1 : 0
        border.color: pal.highlight
    }
}
