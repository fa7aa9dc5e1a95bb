// The check box of the settings panes and dialogs: a 20 px rounded box filled with the accent
// and a tick when checked. Only the indicator and the focus ring differ from the style's
// CheckBox; disabled, the whole control dims and keeps its colours.
import QtQuick
import QtQuick.Controls

CheckBox {
    id: control


    opacity: enabled ? 1.0 : 0.45

    // The application's font, which these sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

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
        objectName: "checkIndicator"
        implicitWidth: 20
        implicitHeight: 20
        x: control.text.length === 0 ? control.leftPadding + (control.availableWidth - width) / 2
                                     : control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 3
        color: control.checked ? pal.highlight : pal.base
        border.width: 1
        border.color: control.checked ? pal.highlight : pal.mid

        Text {
            objectName: "checkGlyph"
            anchors.centerIn: parent
            visible: control.checked
            text: "✓"
            color: pal.highlightedText
            font.family: defaults.application.font.family
            font.pixelSize: 15
            font.bold: true
        }
    }
}
