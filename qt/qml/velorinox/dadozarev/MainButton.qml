// The big button of a screen's bottom row, the same on the ride details pane and the ride start
// page: filled with the accent for the screen's action (Select ride, Start Ride), faint while
// it cannot be taken; or, for the way back, a soft tile with accent text.
import QtQuick
import QtQuick.Controls

Button {
    id: control

    // The screen's action; off, the way back.
    property bool accent: true

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    implicitHeight: 54
    hoverEnabled: true
    font.pointSize: 15
    font.weight: Font.DemiBold

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    contentItem: Label {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !control.accent ? pal.highlight : control.enabled ? pal.highlightedText : control.ink(0.45)
    }
    // Pressed is tested before hovered.
    background: Rectangle {
        radius: 12
        color: !control.accent ? (control.down || control.hovered ? control.ink(0.13) : control.ink(0.08))
             : !control.enabled ? control.ink(0.08)
             : control.down ? Qt.darker(pal.highlight, 1.15)
             : control.hovered ? Qt.lighter(pal.highlight, 1.08)
             : pal.highlight
        border.width: control.visualFocus ? 2 : 0
        border.color: control.accent ? pal.highlightedText : pal.highlight
    }
}
