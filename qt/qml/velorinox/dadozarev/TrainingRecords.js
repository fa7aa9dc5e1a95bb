// The values of the training backend's records (plans, weeks, sessions) as the training pages
// show them: a missing value reads as empty text or 0, never as "undefined" or NaN.
.pragma library

function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

// An outside text for a line that is cut at its end: without the characters that set the
// writing direction by hand (embeddings, overrides, isolates). Qt lays out a cut line of many
// such runs far wider than its box; letters of right-to-left scripts keep their direction.
function lineTextOf(value) {
    return textOf(value).replace(/[\u202a-\u202e\u2066-\u2069]/g, "")
}

function numberOf(value) {
    const n = Number(value)
    return value === null || value === undefined || !isFinite(n) ? 0 : n
}

// To the nearest whole number, halves up.
function rounded(value) {
    return Math.floor(numberOf(value) + 0.5)
}

function sessionsOf(week) {
    return week && week.sessions ? week.sessions : []
}

// A session the rider has ridden some of: its percentage is there and not negative.
function hasCompletion(session) {
    return session.completionPct !== undefined && session.completionPct !== null
            && numberOf(session.completionPct) >= 0
}
