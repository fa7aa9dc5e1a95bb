// Making and reading the ride screen in its tests.
.pragma library

// The page at that size with the rider's display settings; context values stand in for the
// host's objects of the same names.
function makePage(test, holder, display, context) {
    test.rig.configure(display || {})
    // Sized before its bindings run, as the shell's loader does it, and then following the
    // holder, as a view does.
    const page = test.harness.createPage(test.harness.document("RideGuiMain.qml"), holder,
                                         { "width": holder.width, "height": holder.height }, context || {})
    test.verify(page, "the page is made")
    page.anchors.fill = holder
    test.made.push(page)
    return page
}

function part(test, page, name) {
    const found = test.findChild(page, name)
    test.verify(found, name)
    return found
}

// An item's box in the frame's coordinates.
function box(test, page, name) {
    const item = part(test, page, name)
    const origin = item.mapToItem(part(test, page, "contentRect"), 0, 0)
    return { "x": origin.x, "y": origin.y, "width": item.width, "height": item.height,
             "bottom": origin.y + item.height, "visible": item.visible }
}

function near(test, actual, expected, what) {
    test.verify(Math.abs(actual - expected) < 0.05, what + ": " + actual + " against " + expected)
}
