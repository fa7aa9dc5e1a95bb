// The built-in metrics presets: which cells the ride screen's dial bar shows for each preset a
// rider can choose. Ids only: the presets' display names are translated by the settings pane,
// which this shared library cannot reach. A set says which cells belong, never where: the dial
// bar shows them in its own order.
.pragma library

var defaultId = "full"

var order = ["full", "essentials", "training", "route"]

// Balance only in "training": "full" already fills the bar's seven cells. Power and time are
// in every set, so a bar is never empty; the workout cells are in none, since a workout ride
// keeps its own layout.
var _sets = {
    "full": ["time", "hr", "cadence", "power", "speed", "distance", "slope"],
    "essentials": ["time", "hr", "power", "speed"],
    "training": ["time", "hr", "cadence", "power", "balance"],
    "route": ["time", "power", "speed", "distance", "slope"]
}

// The cells of a preset; a stale, garbled or missing id gives the default preset's.
function setFor(id) {
    var cells = (typeof id === "string" && Object.prototype.hasOwnProperty.call(_sets, id)) ? _sets[id] : null
    return (cells && cells.length > 0) ? cells : _sets[defaultId]
}

function has(id, cellId) {
    return setFor(id).indexOf(cellId) >= 0
}
