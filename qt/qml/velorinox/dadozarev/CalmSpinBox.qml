// The number field of the pages, drawn as [ − value + ] in one box of the text field's look:
// quiet tiles at both ends, bigger targets than the style's arrows, dimmed at the end of the
// range. Only the look differs from the style's SpinBox, and a notice under the field when an
// instance refuses what the rider typed: stepping, keys, the wheel and the conversion between
// value and text stay the base control's and the instance's, the figure an instance reads held
// to the range.
import QtQuick
import QtQuick.Controls

SpinBox {
    id: control

    readonly property color _ink: pal.windowText
    // The control held untyped for refreshText: the linter does not know the locale's type.
    readonly property var _untyped: control
    // Why the field refused what the rider typed: shown under the field until the rider types
    // again or the value changes; empty while nothing is refused.
    property string notice: ""
    // The base control makes a 32-bit whole number of what valueFromText gives before it limits
    // it to the range, so a typed 4294967396 would come back as 100 and a weight of
    // 720000000 kg as the lightest one: the instance's reading is kept here and its figure
    // limited to the range first, the range every page relies on the field to hold.
    property var _reading: null
    readonly property var _limitedReading: (text, locale) => {
        const read = control._reading ? control._reading(text, locale) : NaN
        return typeof read === "number" && !isNaN(read)
                ? Math.max(Math.min(control.from, control.to), Math.min(Math.max(control.from, control.to), read))
                : read
    }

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

    // For an instance's valueFromText: the typed text is refused with the notice (by default, the
    // range), and the field keeps its value and shows it again (the spin box rebuilds its text
    // only for a new value).
    function refuse(reason) {
        notice = reason || qsTr("Type a number from %1 to %2.").arg(Math.min(from, to)).arg(Math.max(from, to))
        contentItem.text = Qt.binding(() => control.displayText)
        return value
    }

    // Whatever reading the instance gives, the base control calls it through the limit.
    function _holdReading() {
        if (valueFromText !== _limitedReading) {
            _reading = valueFromText
            valueFromText = _limitedReading
        }
    }

    // The decimal number at the start of a typed text, after blanks; what follows it is left
    // to the instance. The point is a decimal separator, and where the locale's language
    // writes a decimal comma so is the comma: "2,5" means 2.5 there and 2 in English. With
    // withSign, a sign and an exponent are read too. NaN when the text starts with no number.
    function leadingDecimal(text, locale, withSign) {
        const separator = locale && locale.decimalPoint === "," ? "[.,]" : "\\."
        const number = withSign ? "[+-]?(?:\\d+" + separator + "?\\d*|" + separator + "\\d+)(?:[eE][+-]?\\d+)?"
                                : "\\d+(?:" + separator + "\\d*)?|" + separator + "\\d+"
        const found = new RegExp("^\\s*(" + number + ")").exec(text)
        return found ? parseFloat(found[1].replace(",", ".")) : NaN
    }

    // A number as a rider types it where the page reads no other way: blanks around it, a sign,
    // and a point or a comma as the decimal separator; NaN for anything else.
    function typedNumber(text) {
        const found = /^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+))\s*$/.exec(text)
        return found ? Number(found[1].replace(",", ".")) : NaN
    }

    // Every key the rider types stays in the field; what the text means is valueFromText's.
    validator: RegularExpressionValidator {
        regularExpression: /[^\n]{0,24}/
    }
    // Where the page reads no other way: whole numbers without a group separator, read back
    // with a point or a comma as the decimal separator; a number outside the range, or none,
    // is refused, never taken as the nearer end.
    textFromValue: (value, locale) => String(Math.round(value))
    valueFromText: (text, locale) => {
        const number = Math.round(typedNumber(text))
        return number >= Math.min(from, to) && number <= Math.max(from, to) ? number : refuse()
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

    onValueModified: notice = ""
    onValueFromTextChanged: _holdReading()
    Component.onCompleted: _holdReading()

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
        onTextEdited: control.notice = ""
    }

    ToolTip {
        objectName: "spinNotice"
        parent: control
        y: control.height + 4
        visible: control.notice !== "" && control.visible
        delay: 0
        timeout: -1
        text: control.notice
        contentItem: Text {
            text: control.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: pal.windowText
        }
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
