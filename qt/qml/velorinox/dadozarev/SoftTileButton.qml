// The quiet tile button of the set-up wizard, the ride start page and the ride details cards:
// a soft fill that deepens under the pointer or a press, a paler one with faint text while
// disabled, and a thin highlight edge for the keyboard's focus. Each screen gives it its own
// height, padding, weight and corner.
import QtQuick
import QtQuick.Controls

Button {
    id: control

    property real radius: 10

    function ink(alpha) {
        return Qt.rgba(tilePal.windowText.r, tilePal.windowText.g, tilePal.windowText.b, alpha)
    }

    implicitHeight: 38
    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true

    SystemPalette {
        id: tilePal
        colorGroup: SystemPalette.Active
    }

    contentItem: Label {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: control.enabled ? tilePal.windowText : control.ink(0.45)
    }
    background: Rectangle {
        radius: control.radius
        color: !control.enabled ? control.ink(0.045) : control.down || control.hovered ? control.ink(0.13) : control.ink(0.08)
        border.width: control.visualFocus ? 1 : 0
        border.color: tilePal.highlight
    }
}
