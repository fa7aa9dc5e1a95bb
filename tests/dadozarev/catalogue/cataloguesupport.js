// Routes of the catalogue page tests, as the catalogue scene takes them.
.pragma library

function route(id, fields) {
    const made = { id: id, name: "Route " + id, country: "Italy", difficulty: 400, length: 12000, elevationGain: 300 }
    for (const key in fields)
        made[key] = fields[key]
    return made
}

// Routes named "Route 1" to "Route n", all in one country.
function routes(count, fields) {
    const made = []
    for (let id = 1; id <= count; ++id)
        made.push(route(id, fields))
    return made
}

// Every picture the routes' cards will ask for, landed already: a cold provider would warn.
function warmFlags(pictures, list) {
    for (const entry of list) {
        if (entry.country)
            pictures.warm("flags", entry.country, 30, 20)
    }
}

// Routes that start in a few regions (the Alps, the Pyrenees, Flanders), for the map.
function placed(count) {
    const starts = [[46.0, 7.0], [46.5, 8.0], [42.8, 0.1], [50.8, 3.6]]
    const made = []
    for (let id = 1; id <= count; ++id) {
        const start = starts[(id - 1) % starts.length]
        made.push(route(id, { lat: start[0] + 0.01 * id, lon: start[1] + 0.01 * id }))
    }
    return made
}
