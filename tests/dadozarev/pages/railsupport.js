.pragma library

// The shell's entries: four sections at the top; Theme, Updates (when offered), Feedback and
// Settings at the bottom.
function shellItems() {
    return [{ page: 3, label: "Home", kind: "home" }, { page: 0, label: "Rides", kind: "rides" },
            { page: 4, label: "Challenges", kind: "challenges" }, { page: 5, label: "Training", kind: "training" }]
}

function shellBottomItems(withUpdates) {
    const items = [{ page: -3, label: "Theme", kind: "theme", menu: "theme" }]
    if (withUpdates)
        items.push({ page: -4, label: "Updates", kind: "updates", action: "updates" })
    items.push({ page: -2, label: "Feedback", kind: "feedback", menu: "feedback" },
               { page: 6, label: "Settings", kind: "settings" })
    return items
}

// Every item below root (depth first) whose objectName is name.
function findAll(root, name) {
    const found = []
    const visit = item => {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            visit(child)
        }
    }
    visit(root)
    return found
}

// Glyph tests draw in a colour without red on a white backdrop: the ink of a pixel is how
// much of the backdrop's red the glyph covers, from 0 to 1.
function ink(image, x, y) {
    return (255 - image.red(x, y)) / 255
}

// The bounding box of the pixels with ink, or null when none has any.
function inkBox(image) {
    let box = null
    for (let y = 0; y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
            if (ink(image, x, y) > 0.06) {
                if (!box)
                    box = { left: x, top: y, right: x, bottom: y }
                box.left = Math.min(box.left, x)
                box.right = Math.max(box.right, x)
                box.top = Math.min(box.top, y)
                box.bottom = Math.max(box.bottom, y)
            }
        }
    }
    return box
}

// The ink across a line of pixels, in pixels: the width of the strokes it crosses.
function inkAcrossColumn(image, x, fromY, toY) {
    let sum = 0
    for (let y = fromY; y <= toY; ++y)
        sum += ink(image, x, y)
    return sum
}

function inkAcrossRow(image, y, fromX, toX) {
    let sum = 0
    for (let x = fromX; x <= toX; ++x)
        sum += ink(image, x, y)
    return sum
}
