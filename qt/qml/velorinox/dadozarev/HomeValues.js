// How the home page and its sections read the rows of the home and training backends: a
// missing field is an empty text, a zero or an empty list, never an error.
.pragma library

function listOf(value) {
    return value && value.length !== undefined ? value : []
}

function textOf(map, key) {
    const value = map ? map[key] : undefined
    return value === undefined || value === null ? "" : String(value)
}

function present(value) {
    return value !== undefined && value !== null
}

function numberOf(value) {
    const n = Number(value)
    return value === null || value === undefined || !isFinite(n) ? 0 : n
}
