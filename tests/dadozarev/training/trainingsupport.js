.pragma library

// The training service's answers, which the fake backend reads with the real builder, and
// records of the training backend made by hand for what the builder never makes.

// A workout of the service: that many minutes steady at that share of the FTP.
function workout(id, name, minutes, share, fields) {
    return Object.assign({
        workoutID: id,
        name: name,
        typeName: "Endurance",
        summary: "",
        tssAt100: minutes,
        durationSec: minutes * 60,
        steps: [{ type: "steady", durationSec: minutes * 60, power: share }]
    }, fields || {})
}

// A plan-detail reply: weeks of sessions given as [workoutID, role, notes]; fields override
// the plan's defaults.
function planReply(fields, weeks) {
    const schedule = (weeks || [[[1, 1, "Easy -- keep it chatty"], [2, 0, ""], [3, 3, ""]],
                                [[1, 0, ""], [2, 1, ""], [3, 3, ""]]]).map((sessions, at) => ({
        week: at + 1,
        sessions: sessions.map(s => ({ workoutID: s[0], role: s[1], notes: s[2] }))
    }))
    return {
        plan: Object.assign({
            planID: 12,
            slug: "base-builder",
            name: "Base builder",
            summary: "Three rides a week of aerobic base.",
            description: "Each week builds on the last.",
            category: 2,
            level: 1,
            weeks: schedule.length,
            sessionsPerWeekMax: 3,
            websiteUrl: "https://www.velorinox.com/training/plans/base-builder",
            schedule: schedule
        }, fields || {}),
        workouts: [workout(1, "Endurance hour", 60, 0.68), workout(2, "Sweet spot 3x10", 70, 0.88, { typeName: "Sweet spot" }),
                   workout(3, "Recovery spin", 30, 0.5, { typeName: "Recovery" })]
    }
}

// The categories of the catalogue, so a plan gets its category's name.
function categories() {
    return [{ id: 2, name: "All-round fitness", color: "#206bc4", plans: [] }]
}

// A week record of the backend with the given session records.
function week(number, tss, sessions) {
    return { week: number, tss: tss, totalText: "", sessions: sessions || [] }
}
