// What the workouts pane's tests share.
.pragma library

// A row of the backends' shape with the fields a test names; the rest as a library workout
// of 30 minutes without type, tags, TSS or IF.
function row(fields) {
    const made = {
        "key": "w:" + fields.name,
        "source": "velorinox",
        "name": "",
        "typeName": "",
        "tags": [],
        "durationSec": 1800,
        "durationText": "30 min",
        "tss": 0,
        "ifText": "",
        "summary": "",
        "description": "",
        "author": "Velorinox",
        "samples": [{ "t": 0, "p": 150 }, { "t": 1799, "p": 150 }],
        "maxPower": 150,
        "graphSeconds": 1800
    }
    for (const key in fields)
        made[key] = fields[key]
    return made
}

// Rows named after their number ("W001" ...), in that order.
function numbered(count) {
    const rows = []
    for (let i = 1; i <= count; ++i)
        rows.push(row({ "name": "W" + String(i).padStart(3, "0") }))
    return rows
}

function names(rows) {
    return rows.map(r => r.name)
}

// A pane over a new fake backend (made by maker in holder) holding these rows, once its
// ranges have snapped to the library's bounds; made lists what the test destroys.
function pane(test, harness, holder, maker, made, rows, properties) {
    const backend = maker.createObject(holder)
    backend.put("workouts", rows)
    made.push(backend)
    const initial = { "width": holder.width, "height": holder.height, "t": backend }
    for (const key in properties)
        initial[key] = properties[key]
    const item = harness.createPage(harness.document("TrainingWorkoutsPane.qml"), holder, initial)
    test.verify(item)
    made.unshift(item)
    test.tryVerify(() => item.minTime === item.timeLo && item.maxTime === item.timeHi)
    test.waitForRendering(item)
    return item
}
