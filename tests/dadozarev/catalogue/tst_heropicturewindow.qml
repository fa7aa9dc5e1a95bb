import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The details pane and the ride start page show one hero picture by one address, in one window,
// on the display's OpenGL scene graph: the pane draws it mipmapped (it shrinks a large frame),
// the start page plain. A texture shared between the two keeps whichever filtering drew first,
// so the pane, shown after the start page drew the picture, drew it without its mipmaps and the
// scene graph warned; the warning fails the test.
PageTestCase {
    id: test
    name: "HeroPictureWindow"
    visible: true
    width: 1400
    height: 900

    Item {
        id: holder
        width: 1400
        height: 900
    }

    Component {
        id: fakeRideStart
        FakeRideDetailsBackend {}
    }

    property var made: []

    function cleanup() {
        for (const item of made)
            item.destroy()
        made = []
    }

    function make(document, properties, contextValues) {
        const page = PageHarness.createPage(PageHarness.document(document), holder, properties, contextValues || {})
        verify(page, document)
        made.push(page)
        return page
    }
    function heroImage(page) {
        const found = findChild(page, "heroImage")
        verify(found)
        return found
    }

    function test_startPageThenDetailsPane() {
        const probe = make("VideoDetails.qml", {})
        const catalogue = PageHarness.contextValue(probe, "catalogue")
        const pictures = PageHarness.contextValue(probe, "pictures")
        probe.visible = false
        pictures.clear()
        pictures.warm("rides", "shared-hero", 1920, 1080)
        const source = "image://rides/shared-hero"

        const backend = fakeRideStart.createObject(test)
        made.push(backend)
        backend.heroImageSource = source
        const start = make("RideStartHeroAndCompetitors.qml", { width: 640, height: 700, b: backend })
        tryCompare(heroImage(start), "status", Image.Ready)
        waitForRendering(start)

        start.visible = false
        const details = catalogue.fakeDetailsPane(holder)
        details.showRide({ name: "My own route", country: "France", web: false,
                           courses: [{ name: "Complete ride", kind: "whole", end: 12000 }] })
        details.putAll({ heroImageSource: source })
        const pane = make("VideoDetails.qml", { width: 1400, height: 900, b: details })
        tryCompare(heroImage(pane), "status", Image.Ready)
        compare(heroImage(pane).mipmap, true)
        waitForRendering(pane)
        // Both shown at once, as in the page switch between them.
        start.visible = true
        waitForRendering(pane)
    }
}
