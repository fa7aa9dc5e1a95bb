// What the end-of-ride page tests share: a ride's end as the backend offers it, on the page's
// fake backend.
.pragma library

// Stage 0: stopped before the ride proper; 1: while riding; 2: after it.
function offer(ert, stage, web) {
    ert.title = stage === 2 ? "Save ride?" : "End and save ride?"
    ert.showCancel = stage !== 2
    ert.showCoolDown = stage === 1
    ert.showFeedback = web === true
    ert.savePath = "/home/rider/Documents/Velo-Rin/Rides/Velorinox-Passo_Giau-2026_05_02_07_30_00.tcx"
}

// A rolling route of the ride scene, the course from 1 km to 7 km on it.
function route(ert, ride) {
    ert.rlv = ride.rlv
    ert.courseStartDistance = 1000
    ert.courseEndDistance = 7000
}

// A leaderboard row as the backend makes one.
function standing(rank, name, timeText, gapText, isMe) {
    return {rank: rank, name: name, timeText: timeText, gapText: gapText, isMe: isMe === true}
}

// The colour at an alpha of the palette's window text.
function ink(palette, alpha) {
    return Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, alpha)
}

// Two colours alike as drawn, eight bits a channel: a colour made at an alpha keeps more
// digits than the label it went through, so Qt.colorEqual would tell them apart. Qt.tint with
// nothing laid over turns a name or a colour into a colour.
function sameColour(a, b) {
    return Qt.tint(a, "transparent").toString() === Qt.tint(b, "transparent").toString()
}
