// What the tests of the settings page and its panes share.
.pragma library

// The first item under that one (itself included) with that object name, or null.
function find(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    const children = item.children || []
    for (let i = 0; i < children.length; ++i) {
        const found = find(children[i], name)
        if (found)
            return found
    }
    if (item.contentItem && item.contentItem !== item)
        return find(item.contentItem, name)
    return null
}

// Every item under that one with that object name, in tree order.
function findAll(item, name, found) {
    found = found || []
    if (!item)
        return found
    if (item.objectName === name)
        found.push(item)
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        findAll(children[i], name, found)
    return found
}

// The fake's record as text, for one comparison of the whole sequence.
function recorded(fake) {
    return JSON.stringify(fake.record)
}
