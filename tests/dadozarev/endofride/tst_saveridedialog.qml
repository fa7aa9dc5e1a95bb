import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "endrun.js" as EndRun

// The save window's page: it starts the save once, and its bar and step follow the backend.
PageTestCase {
    id: test
    name: "SaveRideDialog"
    visible: true
    width: 600
    height: 300

    Item {
        id: holder
        width: 600
        height: 300
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    property var page: null

    function make(properties) {
        page = PageHarness.createPage(PageHarness.document("SaveRideDialog.qml"), holder, properties || {})
        verify(page)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
    }

    // Without "srd" the page loads empty and calls nothing (a call on no backend would warn).
    function test_withoutABackendNothingStarts() {
        page = PageHarness.createPage(PageHarness.document("SaveRideDialog.qml"), holder, {}, {srd: undefined})
        verify(page)
        compare(page.m, null)
        compare(part("bar").value, 0)
        compare(part("step").text, "")
        compare(part("title").text, "Saving Activity")
    }

    function test_startsOnceWhenMade() {
        make()
        const srd = PageHarness.contextValue(page, "srd")
        compare(srd.starts, 1)
        srd.message = "Activity uploaded to Strava"
        srd.progress = 50
        compare(srd.starts, 1)
    }

    function test_barAndStepFollowTheBackend_data() {
        return [
            {tag: "at the start", progress: 0, message: "Saving Activity"},
            {tag: "part way", progress: 87, message: "Activity uploaded to Velorinox"},
            {tag: "done", progress: 100, message: "Ride has been saved successfully"}
        ]
    }
    function test_barAndStepFollowTheBackend(data) {
        make()
        const srd = PageHarness.contextValue(page, "srd")
        srd.progress = data.progress
        srd.message = data.message
        compare(part("bar").value, data.progress)
        compare(part("step").text, data.message)
        waitForRendering(page)
        const track = part("track")
        const fill = part("fill")
        compare(track.height, 6)
        compare(fill.height, 6)
        verify(Math.abs(fill.width - track.width * data.progress / 100) < 0.5, fill.width + " of " + track.width)
        verify(EndRun.sameColour(fill.color, pal.highlight))
        verify(EndRun.sameColour(part("step").color, Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)))
    }

    function test_longStepsElideOnOneLine() {
        make()
        PageHarness.contextValue(page, "srd").message =
            "Activity uploaded to TrainingPeaks, after a long wait for a slow connection that took its time"
        waitForItemPolished(part("step"))
        verify(part("step").truncated)
        compare(part("step").lineCount, 1)
        verify(!part("title").truncated)
    }

    // At the window's least size the column keeps its margins and stays in the middle.
    function test_smallestWindowKeepsTheMargins() {
        make({width: 380, height: 110})
        waitForRendering(page)
        const bar = part("bar")
        const origin = bar.mapToItem(page, 0, 0)
        compare(origin.x, 22)
        compare(bar.width, 380 - 44)
        const title = part("title").mapToItem(page, 0, 0)
        const step = part("step")
        const bottom = step.mapToItem(page, 0, step.height).y
        verify(Math.abs(title.y - (110 - bottom)) <= 1, title.y + " above, " + (110 - bottom) + " below")
    }
}
