// How the end of a ride shows a value text: as a number and a unit, the unit starting after
// the last digit and holding none, so a time such as 2:45 stays whole.
.pragma library

function splitValue(t) {
    const text = t === undefined || t === null ? "" : String(t)
    return {text: text, parts: /^(.*\d)\s*([^\d\s][^\d]*)$/.exec(text)}
}

function numberOf(t) {
    const split = splitValue(t)
    return split.parts ? split.parts[1] : split.text
}

function unitOf(t) {
    const split = splitValue(t)
    return split.parts ? split.parts[2] : ""
}
