// What the tests of the sensor dialogs share; the colour helpers are the kit tests' (kitsupport.js).
.pragma library

// The first item under that one (itself included) with that object name, or null.
function find(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    const children = item.children || []
    let contentAmongChildren = false
    for (let i = 0; i < children.length; ++i) {
        contentAmongChildren = contentAmongChildren || children[i] === item.contentItem
        const found = find(children[i], name)
        if (found)
            return found
    }
    // A popup's content lies outside the visual children.
    if (item.contentItem && item.contentItem !== item && !contentAmongChildren)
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

// The item's top edge in the coordinates of another.
function topIn(item, other) {
    return item.mapToItem(other, 0, 0).y
}
