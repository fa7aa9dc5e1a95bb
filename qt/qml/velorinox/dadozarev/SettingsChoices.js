// The two readings of a backend's choice list (records of `id` and `displayName`) that the
// settings panes share: the texts a picker shows, and the row of the stored value.
.pragma library

// The shown texts in list order; no list shows no options.
function labelsOf(list) {
    if (!list)
        return []
    const labels = []
    for (let i = 0; i < list.length; ++i)
        labels.push(list[i].displayName)
    return labels
}

// The first row whose id is the value itself, of its own type too (a stored 2 is not the
// text "2"); the first row when none is, so a value the list lost shows a choice and writes
// nothing until the rider picks one.
function indexOfId(list, id) {
    if (!list)
        return 0
    for (let i = 0; i < list.length; ++i) {
        if (list[i].id === id)
            return i
    }
    return 0
}

// The first row whose field of that role is the value, or -1: a picker then shows no
// choice, and the stored value stays until the rider picks one.
function rowOfValue(list, role, value) {
    if (!list)
        return -1
    for (let i = 0; i < list.length; ++i) {
        if (list[i][role] === value)
            return i
    }
    return -1
}
