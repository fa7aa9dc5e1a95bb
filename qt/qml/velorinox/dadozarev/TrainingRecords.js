// The values of the training backend's records (plans, weeks, sessions) as the training pages
// show them: a missing value reads as empty text or 0, never as "undefined" or NaN.
.pragma library

function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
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
