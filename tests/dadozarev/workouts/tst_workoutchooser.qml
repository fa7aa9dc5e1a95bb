import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

// The workout chooser page over its fake backend ("wcd"): its compact form by the root's
// height, the pane it hosts and what it sets on it, Cancel and Esc, and the explanation's
// links.
PageTestCase {
    id: test
    name: "WorkoutChooser"
    visible: true
    width: 1300
    height: 900

    Item {
        id: holder
        width: 1300
        height: 900
    }

    property var page: null

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        PageHarness.clearLinks()
        PageHarness.setBrowserStarts(true)
        LinkOpener.dismissUnopened()
    }

    function make(height, contextValues) {
        page = PageHarness.createPage(PageHarness.document("WorkoutChooserDialog.qml"), holder,
                                      { width: 1280, height: height }, contextValues || {})
        verify(page)
        waitForRendering(page)
        return page
    }
    function backend() {
        return PageHarness.contextValue(page, "wcd")
    }
    function part(name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    // Compact below a root height of 640; a height of 0 (before the first layout) is not.
    function test_compactForm_data() {
        return [
            { tag: "639", height: 639, compact: true, points: 4 },
            { tag: "640", height: 640, compact: false, points: 10 },
            { tag: "0", height: 0, compact: false, points: 10 }
        ]
    }
    function test_compactForm(data) {
        make(data.height)
        compare(page.compact, data.compact)
        compare(part("chooserTitle").font.pointSize, Qt.application.font.pointSize + data.points)
        compare(part("explanation").visible, !data.compact)
    }

    // The pane fills the page over the chooser's backend with the chooser's texts; in a
    // window of the chooser's least size the panel stays beside the list.
    function test_hostsThePane() {
        make(680)
        const pane = part("workoutsPane")
        compare(pane.t, backend())
        compare(pane.rows.length, backend().workouts.length)
        compare(findChild(pane, "actionButton").text, "▶  Choose workout")
        compare(findChild(pane, "resultsHint").text, "Click a heading to sort · double-click a workout to choose it")
        page.width = 1100
        waitForRendering(page)
        verify(pane.width >= 1044)
        verify(pane.wide)
        compare(findChild(pane, "detailPanel").width, 456)
        // The pane's action picks the workout.
        mouseClick(findChild(pane, "actionButton"))
        compare(backend().record(), ["rideWorkout(" + pane.selected.key + ")"])
    }

    // Cancel and Esc ask the backend to reject, Esc also while the list has the keyboard.
    function test_cancel_data() {
        return [
            { tag: "Cancel", click: true },
            { tag: "Esc", click: false },
            { tag: "Esc from the list", click: false, list: true }
        ]
    }
    function test_cancel(data) {
        make(820)
        if (data.click) {
            mouseClick(part("cancelButton"))
        } else {
            if (data.list)
                findChild(part("workoutsPane"), "workoutList").forceActiveFocus()
            keyClick(Qt.Key_Escape)
        }
        compare(backend().record(), ["requestReject()"])
    }

    // Without a backend nothing is asked and nothing fails.
    function test_withoutBackend() {
        make(820, { "wcd": null })
        compare(page.m, null)
        compare(part("explanation").text, "")
        mouseClick(part("cancelButton"))
        keyClick(Qt.Key_Escape)
        compare(findChild(part("workoutsPane"), "emptyListText").text, "Loading workouts…")
    }

    // The explanation's links take the theme's link colour and open through the program's
    // link opener: a folder that exists, and the website. The folder's text shows as the
    // backend gives it, blanks and letters beyond ASCII included.
    function test_explanationLinks() {
        make(820)
        const folder = "/home/rider/My Workouts/Übungen"
        const folderUrl = String(Qt.resolvedUrl("."))
        backend().put("explanationHtml", "Add workouts in the folder <a href=\"" + folderUrl + "\">" + folder
                      + "</a>.<br>Create them on <a href=\"https://workouts.example.org\">workouts.example.org</a>.")
        const label = part("explanation")
        verify(label.text.indexOf("<a style=\"color:" + String(ThemeColors.link)) >= 0, label.text)
        verify(label.text.indexOf(folder) > 0)
        label.linkActivated(folderUrl)
        label.linkActivated("https://workouts.example.org")
        compare(PageHarness.openedLinks.map(String), [folderUrl, "https://workouts.example.org"])
    }

    // The chooser is a window of its own over the shell: a link of it that no browser opened
    // is told inside it, with its address.
    function test_anExplanationLinkNoBrowserOpensIsShown() {
        make(820)
        PageHarness.setBrowserStarts(false)
        part("explanation").linkActivated("https://workouts.example.org/new")
        verify(part("unopenedLinkNotice").visible)
        compare(part("unopenedAddress").text, "https://workouts.example.org/new")
    }

    // The notice takes the keyboard as it comes: Esc then closes the notice, and only the next
    // one the chooser.
    function test_escapeClosesTheNoticeFirst() {
        make(820)
        findChild(part("workoutsPane"), "workoutList").forceActiveFocus()
        PageHarness.setBrowserStarts(false)
        part("explanation").linkActivated("https://workouts.example.org/new")
        verify(part("unopenedLinkNotice").activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!part("unopenedLinkNotice").visible)
        compare(backend().record(), [])
        keyClick(Qt.Key_Escape)
        compare(backend().record(), ["requestReject()"])
    }
}
