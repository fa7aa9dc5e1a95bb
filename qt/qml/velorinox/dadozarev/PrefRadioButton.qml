// The radio button of the settings panes and dialogs: a soft 20 px circle that takes an accent
// edge and dot when chosen. Only the indicator and the focus ring differ from the style's
// RadioButton; disabled, the whole control dims and keeps its colours.
import QtQuick
import QtQuick.Controls

RadioButton {
    id: control

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    opacity: enabled ? 1.0 : 0.45

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The indicator covers where the style draws its focus frame, so the ring is drawn here,
    // around the whole control, and only for focus gained from the keyboard.
    background: Rectangle {
        objectName: "focusRing"
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: control.visualFocus ? pal.highlight : "transparent"
    }

    indicator: Rectangle {
        objectName: "radioIndicator"
        implicitWidth: 20
        implicitHeight: 20
        x: control.text.length === 0 ? control.leftPadding + (control.availableWidth - width) / 2
                                     : control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        // An ink tint rather than base, so the circle shows as soft on every theme.
        color: control.ink(0.07)
        border.width: control.checked ? 2 : 1.5
        border.color: control.checked ? pal.highlight : control.ink(0.35)

        Rectangle {
            objectName: "radioDot"
            anchors.centerIn: parent
            visible: control.checked
            width: 10
            height: 10
            radius: width / 2
            color: pal.highlight
        }
    }
}
