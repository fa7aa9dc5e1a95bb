// How the challenge view reads the backend's records, whose values may be missing.
.pragma library

// A value of a record as text: a missing one reads empty.
function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

// A value of a record as a number to compare: a missing or unreadable one reads 0.
function numberOf(value) {
    const n = Number(value)
    return isFinite(n) ? n : 0
}
