// The Escape key of a page that closes it (a plan, an article or a challenge shown in place, a
// dialog's page): heard anywhere in the page's window, the page's lists and fields included,
// but only while nothing stacked above the page holds the keyboard. A notice, a message card
// or a menu over the page then takes Escape for itself, and the page the rider was reading
// stays. A shortcut is matched before the item with the keyboard hears the key, so it has to
// step aside on its own.
import QtQuick

Shortcut {
    id: shortcut

    // What the key closes; an item drawn over it that holds the keyboard keeps the key.
    property Item page: null
    readonly property Item keyboardHolder: page ? page.Window.activeFocusItem : null

    // Whether the item with the keyboard lies in something drawn over the page: where the two
    // lines of parents meet, the branch drawn later (a higher z, or a later child at the same
    // z) is on top. The page's own items, what holds the page (the window, with nothing in
    // particular focused) and what is hidden hold nothing over it.
    function heldAbove(holder) {
        if (!page || !holder || !holder.visible)
            return false
        const holderLine = []
        for (let item = holder; item; item = item.parent) {
            if (item === page)
                return false
            holderLine.push(item)
        }
        for (let below = page, meeting = page.parent; meeting; below = meeting, meeting = meeting.parent) {
            const at = holderLine.indexOf(meeting)
            if (at < 0)
                continue
            return at > 0 && drawnLater(holderLine[at - 1], below, meeting)
        }
        return false
    }
    function drawnLater(one, other, parentItem) {
        if (one.z !== other.z)
            return one.z > other.z
        const children = parentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i] === other)
                return true
            if (children[i] === one)
                return false
        }
        return false
    }

    sequence: "Esc"
    context: Qt.WindowShortcut
    enabled: page !== null && page.visible && !heldAbove(keyboardHolder)
}
