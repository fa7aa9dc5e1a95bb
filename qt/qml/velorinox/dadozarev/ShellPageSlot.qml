// A page of the shell's stack that is built the first time it shows, or the first time the
// shell asks for it, and kept from then on: the start pays only for the page it shows, and a
// page left keeps its state. The page binds its own active to the slot's ready and shown,
// so that it comes up inactive and turns active once built, as a page built with the shell
// does the first time it shows.
import QtQuick

Loader {
    id: slot

    // The shell's stack shows this page.
    property bool shown: false
    // The page is built and may be told it shows.
    property bool ready: false

    // Builds the page now, if it is not yet; the page, or null when it cannot be built.
    function build() {
        active = true
        return item
    }

    active: false
    onShownChanged: {
        if (shown)
            active = true
    }
    onLoaded: ready = true
    Component.onCompleted: {
        if (shown)
            active = true
    }
}
