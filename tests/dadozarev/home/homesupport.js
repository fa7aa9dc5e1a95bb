.pragma library

// Rows of the home and training backends as the home page gets them, made by hand; fields
// override the defaults.

function ride(fields) {
    return Object.assign({
        rideID: 1,
        rideName: "Passo dello Stelvio",
        imageUrl: "",
        country: "Italy",
        flagCountry: "Italy",
        difficultyText: "Hard 934",
        difficultyColor: "#d63939",
        distanceText: "24.0 km",
        elevationText: "1,800 m",
        etaText: "~1:30",
        ratingText: "4.63"
    }, fields || {})
}

function rides(ids) {
    return ids.map(id => ride({ rideID: id, rideName: "Ride " + id }))
}

function hero(fields) {
    return Object.assign(ride({ reason: "new", releaseText: "9 Nov" }), fields || {})
}

function post(fields) {
    return Object.assign({
        isRide: false,
        label: "News",
        labelColor: "#206bc4",
        imageUrl: "",
        dateText: "3 Mar 2026",
        title: "Group ride on Sunday",
        subtitle: "Join the demo riders.",
        rideID: 0,
        slug: "group-ride",
        difficultyText: "",
        difficultyColor: "",
        flagCountry: ""
    }, fields || {})
}

function challenge(fields) {
    return Object.assign({
        challengeID: 42,
        name: "Alpine Spring",
        imageUrl: "",
        doneRides: 7,
        totalRides: 10,
        daysLeft: 15,
        hasBadge: false
    }, fields || {})
}

function recentRide(fields) {
    return Object.assign({
        rideID: 2,
        rideName: "Passo dello Stelvio",
        imageUrl: "",
        dateText: "3 Mar 2026",
        durationText: "2 h 3 min",
        distanceText: "24.00 km",
        elevationText: "1800 m",
        avgPwr: 0,
        activityUrl: "https://www.velorinox.com/activity/9001",
        ringsText: "12,230 Rings",
        ringsColor: "#f6ad00",
        ringsTextColor: "#1a1a1a",
        ringsTierText: "Epic ride"
    }, fields || {})
}

function level(fields) {
    return Object.assign({
        index: 3, color: "#206bc4", textColor: "#ffffff", iconGlyph: "", stars: 2, starsPerLevel: 5,
        rings: 12315, nextIndex: 4, nextColor: "#ae3ec9", starPct: 40, toNextStar: 685, toNextLevel: 3685,
        thisWeek: 120, weekDeltaPct: null, etaRides: null, etaWeeks: null
    }, fields || {})
}

function plan(fields) {
    return Object.assign({ name: "Base Builder", currentWeek: 2, weeks: 8, done: 5, total: 32, completed: false },
                         fields || {})
}

function session(fields) {
    return Object.assign({
        isToday: true, dayText: "Tuesday 3 March", name: "Sweet Spot 3x10", roleText: "Key",
        typeName: "Sweet spot", durationText: "1 h", tssText: "TSS 62",
        samples: [{ t: 0, p: 100 }, { t: 599, p: 100 }, { t: 600, p: 180 }, { t: 3599, p: 180 }],
        maxPower: 180, graphSeconds: 3600, key: "w:17", userSessionID: 77
    }, fields || {})
}
