// The roundings the dial cells use for pixel sizes and shown figures, one per rule. Every one
// of them gives 0 for a figure that is not finite, so a missing theme or reading never turns
// into NaN pixels.
.pragma library

// To the nearest whole number, halves upward: 2.5 gives 3, -2.5 gives -2.
function halfUp(value) {
    return isFinite(value) ? Math.floor(value + 0.5) : 0
}

// To the nearest whole number, halves away from zero: 2.5 gives 3, -2.5 gives -3.
function halfAwayFromZero(value) {
    if (!isFinite(value))
        return 0
    return value < 0 ? -Math.floor(-value + 0.5) : Math.floor(value + 0.5)
}

// Where the letters of a measured text end, from the text's start: 0 for a text without ink.
function inkRight(metrics) {
    return metrics && metrics.text.length > 0 ? metrics.tightBoundingRect.x + metrics.tightBoundingRect.width : 0
}

// The fraction dropped, toward zero: 44.499 gives 44, -1.5 gives -1.
function truncated(value) {
    return isFinite(value) ? Math.trunc(value) : 0
}
