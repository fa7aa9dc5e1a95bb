// A weight in tenths of the unit the backend shows, so that it shows one decimal, stepped by
// half a unit or typed. The lower bound follows the unit; a typed text is read from its
// start, the rest ignored, and a text with no weight in it gives the lower bound. Where the
// rider's language writes a decimal comma, a typed comma is a decimal separator as the
// point is (the field itself shows a point): "72,5" means 72.5 there.
import QtQuick

CalmSpinBox {
    id: field

    property real weight: 0
    property real minimum: 0
    property real maximum: 0
    property string unitSuffix: ""
    // The wizard's fields also read a sign and an exponent; the settings' fields an unsigned
    // decimal only, so that "+9" there reads as no weight.
    property bool readsSign: false

    signal weightEdited(real weight)

    function tenthsFromText(text, locale) {
        const weight = field.leadingDecimal(text, locale, field.readsSign)
        const tenths = isNaN(weight) ? 0 : Math.round(weight * 10)
        return tenths === 0 || !isFinite(tenths) ? from : tenths
    }

    // After a switch of units: the new bound first, then the weight in the new unit. The
    // weight's own change may have come while the old bound held it, from a switch to
    // kilograms a smaller number than the pounds' bound.
    function reset() {
        from = Qt.binding(() => Math.round(field.minimum * 10))
        // Qt 6.4's spin box builds its text anew only when its value changes, not when its
        // unit text does: a step aside and back shows the new unit (no user change, so
        // nothing is written).
        const tenths = Math.round(field.weight * 10)
        value = tenths > from ? from : to
        value = Qt.binding(() => Math.round(field.weight * 10))
    }

    from: Math.round(minimum * 10)
    to: Math.round(maximum * 10)
    stepSize: 5
    value: Math.round(weight * 10)
    editable: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    textFromValue: (v, locale) => (v / 10).toFixed(1) + field.unitSuffix
    valueFromText: (text, locale) => field.tenthsFromText(text, locale)
    onValueModified: weightEdited(value / 10)
}
