// What the tests of the settings control kit share.
.pragma library

// The ink tint: the palette's windowText at the alpha given.
function ink(palette, alpha) {
    return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, alpha)
}

// The palette's colour of that role at the alpha given.
function tint(colour, alpha) {
    return Qt.rgba(colour.r, colour.g, colour.b, alpha)
}

// Equal to within one step of eight bits: texts keep their colours in eight bits a channel.
function near(actual, expected) {
    const a = Qt.tint(actual, "transparent")
    const e = Qt.tint(expected, "transparent")
    const step = 1.01 / 255
    return Math.abs(a.r - e.r) <= step && Math.abs(a.g - e.g) <= step && Math.abs(a.b - e.b) <= step
        && Math.abs(a.a - e.a) <= step
}
