.pragma library

// Records of the challenges backend as the pages get them, made by hand, and the service's
// answers that the fake backend reads with the real builders.

// A card of the challenge list; fields override the defaults.
function card(fields) {
    return Object.assign({
        challengeID: 12,
        name: "Alpine Spring",
        description: "Ride the great passes of the Alps.",
        imageUrl: "",
        status: "live",
        dateRangeText: "3 Mar – 28 Apr 2026",
        startText: "3 Mar 2026",
        endText: "28 Apr 2026",
        elapsed: 0.5,
        daysLeft: 10,
        totalRides: 4,
        doneRides: 1,
        progress: 0.25,
        hasBadge: false
    }, fields || {})
}

// The open challenge: a card with its web page and totals.
function challenge(fields) {
    return Object.assign(card({
        websiteUrl: "https://www.velorinox.com/challenge/12",
        totalDistanceText: "91.50 km",
        totalElevationText: "6,190 m",
        totalDifficulty: 5650,
        totalDifficultyText: "5,650"
    }), fields || {})
}

// A ride of a challenge at that place of the challenge.
function ride(order, fields) {
    return Object.assign({
        rideID: 100 + order,
        rideName: "Ride " + order,
        sortOrder: order,
        distanceKm: 10 + order,
        distanceText: (10 + order).toFixed(2) + " km",
        elevationM: 100 * order,
        elevationText: 100 * order + " m",
        difficulty: 400,
        difficultyText: "400 (Moderate)",
        difficultyColor: "#f6ad00",
        popularity: 50,
        rating: 4.5,
        ratingText: "4.50",
        completed: false,
        inCatalogue: true,
        imageUrl: ""
    }, fields || {})
}

function rides(count) {
    const list = []
    for (let i = 1; i <= count; ++i)
        list.push(ride(i))
    return list
}

// A rider of a board at that rank.
function entry(rank, fields) {
    return Object.assign({
        rank: rank,
        name: "Rider " + rank,
        rides: 4,
        timeText: "6:04:00",
        distanceText: "91.50 km",
        elevationText: "6,190 m",
        percent: 100,
        isYou: false
    }, fields || {})
}

// A board of that many entries from rank 1, the rider's own at youAt (or none) among them.
function board(count, riders, youAt, you) {
    const entries = []
    for (let i = 0; i < count; ++i)
        entries.push(entry(i + 1, i === youAt ? { name: "Demo Rider", isYou: true } : {}))
    const record = { riders: riders, entries: entries }
    if (you !== undefined)
        record.you = you
    return record
}

// The service's challenge list and one challenge, in its own shape.
function serviceList(live, upcoming, past) {
    return { challenges: { live: live || [], upcoming: upcoming || [], past: past || [] } }
}

// Every item under the item (itself included) of that object name, in tree order.
function findAll(item, name) {
    const found = []
    const walk = node => {
        if (!node)
            return
        if (node.objectName === name)
            found.push(node)
        for (let i = 0; i < node.children.length; ++i)
            walk(node.children[i])
    }
    walk(item)
    return found
}

// Those that show.
function shown(item, name) {
    return findAll(item, name).filter(node => node.visible)
}
