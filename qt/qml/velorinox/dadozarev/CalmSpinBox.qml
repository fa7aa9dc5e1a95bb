// The number field of the pages, drawn as [ − value + ] in one box of the text field's look:
// quiet tiles at both ends, bigger targets than the style's arrows, dimmed at the end of the
// range. Only the look differs from the style's SpinBox: stepping, keys, the wheel and the
// conversion between value and text stay the base control's and the instance's.
import QtQuick
import QtQuick.Controls

SpinBox {
    id: control

    readonly property color _ink: pal.windowText
    // The control held untyped for refreshText: the linter does not know the locale's type.
    readonly property var _untyped: control

    function ink(alpha) {
        return Qt.rgba(_ink.r, _ink.g, _ink.b, alpha)
    }
    // Forms the shown text again through textFromValue, for a text that reads more than the
    // value (a figure per kilogram of the rider's weight): the base control forms it anew only
    // when the value or the locale changes, so the locale changes for a moment and is then
    // inherited again.
    function refreshText() {
        _untyped.locale = Qt.locale(_untyped.locale.name === "C" ? "en_US" : "C")
        _untyped.locale = undefined
    }

    implicitHeight: 38
    // A tile of 32, its inset of 3 and a gap of 3, on both sides whatever the direction.
    leftPadding: 38
    rightPadding: 38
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

    contentItem: TextInput {
        objectName: "spinText"
        z: 2
        text: control.displayText
        font: control.font
        color: control._ink
        selectionColor: pal.highlight
        selectedTextColor: pal.highlightedText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        clip: true
    }

    down.indicator: Rectangle {
        readonly property bool atEnd: Math.round(control.value) <= Math.round(control.from)
        readonly property color glyphColor: control.ink(atEnd ? 0.25 : 0.75)

        objectName: "minusTile"
        x: control.mirrored ? control.width - width - 3 : 3
        y: 3
        implicitWidth: 32
        height: control.height - 6
        radius: 8
        color: atEnd ? "transparent" : control.down.pressed ? control.ink(0.16) : control.down.hovered ? control.ink(0.10) : "transparent"

        Text {
            objectName: "minusGlyph"
            anchors.centerIn: parent
            text: "−"
            color: parent.glyphColor
            font.family: defaults.application.font.family
            font.pointSize: defaults.application.font.pointSize + 3
        }
    }

    up.indicator: Rectangle {
        readonly property bool atEnd: Math.round(control.value) >= Math.round(control.to)
        readonly property color glyphColor: control.ink(atEnd ? 0.25 : 0.75)

        objectName: "plusTile"
        x: control.mirrored ? 3 : control.width - width - 3
        y: 3
        implicitWidth: 32
        height: control.height - 6
        radius: 8
        color: atEnd ? "transparent" : control.up.pressed ? control.ink(0.16) : control.up.hovered ? control.ink(0.10) : "transparent"

        Text {
            objectName: "plusGlyph"
            anchors.centerIn: parent
            text: "+"
            color: parent.glyphColor
            font.family: defaults.application.font.family
            font.pointSize: defaults.application.font.pointSize + 3
        }
    }

    background: Rectangle {
        objectName: "spinBackground"
        implicitWidth: 140
        radius: 10
        color: control.ink(control.activeFocus ? 0.10 : control.hovered ? 0.09 : 0.07)
        border.width: control.activeFocus ? 1 : 0
        border.color: pal.highlight
    }
}
