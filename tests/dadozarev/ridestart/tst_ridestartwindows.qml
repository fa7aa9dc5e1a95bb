import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The load-competitor and create-course pages in a plain view over fakes of `ltcx` and `cnc`:
// what they show, what they write back and call, and the pages without a backend.
PageTestCase {
    id: test
    name: "RideStartWindows"
    visible: true
    width: 1040
    height: 520

    Item {
        id: holder
        width: 1040
        height: 520
    }

    Component {
        id: fakeLoad
        QtObject {
            property string rideName: "Alpe d'Huez"
            property string courseName: "Complete Distance"
            property string riderName: "anna"
            property int longestRiderName: 80
            property bool okEnabled: false
            property var calls: []
            // What the name was when OK acted.
            property string nameAtAccept: ""
            function requestChooseFile() { calls.push("choose") }
            function requestAccept() {
                calls.push("accept")
                nameAtAccept = riderName
            }
            function requestReject() { calls.push("reject") }
        }
    }
    Component {
        id: fakeCourse
        QtObject {
            property int totalDistanceMeters: 8250
            property int startDistanceMeters: 0
            property int endDistanceMeters: 8250
            property string distanceText: " 8.25 km"
            property string elevationGainText: "312 m"
            property string courseName: ""
            property string startScreenshot: ""
            readonly property bool hasLength: startDistanceMeters !== endDistanceMeters
            readonly property bool canSave: courseName.trim().length > 0 && hasLength
            property var calls: []
            function refreshScreenshot() { calls.push("picture " + startDistanceMeters) }
            function accept() { calls.push("accept") }
            function reject() { calls.push("reject") }
        }
    }

    property var made: []

    function make(document, name, maker) {
        const context = {}
        let fake = null
        if (maker) {
            fake = maker.createObject(test)
            made.push(fake)
            context[name] = fake
        }
        const page = PageHarness.createPage(PageHarness.document(document), holder, {}, context)
        verify(page)
        made.push(page)
        waitForRendering(page)
        return page
    }
    function item(parent, name) {
        const found = findChild(parent, name)
        verify(found, name)
        return found
    }
    function cleanup() {
        for (const object of made.reverse())
            object.destroy()
        made = []
    }

    // OK follows okEnabled and takes the accent with it.
    function test_loadOkFollowsBackend() {
        const page = make("LoadCompetitorFromTcxDialog.qml", "ltcx", fakeLoad)
        const ok = item(page, "okButton")
        verify(!ok.enabled)
        verify(!ok.accent)
        mouseClick(ok)
        compare(page.m.calls, [])
        page.m.okEnabled = true
        verify(ok.enabled)
        verify(ok.accent)
        mouseClick(item(page, "chooseFileButton"))
        mouseClick(item(page, "cancelButton"))
        compare(page.m.calls, ["choose", "reject"])
    }

    // A typed name commits before OK acts; Return commits it and closes nothing.
    function test_loadNameCommits() {
        const page = make("LoadCompetitorFromTcxDialog.qml", "ltcx", fakeLoad)
        const field = item(page, "riderField")
        compare(field.text, "anna")
        page.m.okEnabled = true
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_O)
        compare(page.m.riderName, "anna")
        mouseClick(item(page, "okButton"))
        compare(page.m.nameAtAccept, "bo")
        compare(page.m.calls, ["accept"])
        mouseClick(field)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        compare(page.m.riderName, "box")
        compare(page.m.calls, ["accept"])
    }

    // Names from a file or the service, of many lines or of any length, keep to their line:
    // the ride's and the course's are cut there, the rider's scrolls within its field, and
    // nothing runs out of the window or over another.
    function test_loadNamesKeepToTheirLine_data() {
        const lines = "Alpe d'Huez\n" + "W".repeat(300) + "\n\n\nBend 21"
        const huge = "Ww ".repeat(33334)
        return [
            { tag: "ordinary names", ride: "Alpe d'Huez", course: "Complete Distance", rider: "anna" },
            { tag: "a ride of many lines", ride: lines, course: "Complete Distance", rider: "anna" },
            { tag: "a course of many lines", ride: "Alpe d'Huez", course: lines, rider: "anna" },
            { tag: "names of 100,000 characters", ride: huge, course: huge, rider: huge }
        ]
    }
    function test_loadNamesKeepToTheirLine(data) {
        const page = make("LoadCompetitorFromTcxDialog.qml", "ltcx", fakeLoad)
        const ride = item(page, "rideValue")
        const lineHeight = ride.height
        page.m.rideName = data.ride
        page.m.courseName = data.course
        page.m.riderName = data.rider
        waitForRendering(page)
        verify(item(page, "riderField").text.length <= page.m.longestRiderName)
        compare(PageHarness.fitBreaches(page), [])
        compare(ride.height, lineHeight)
        compare(item(page, "courseValue").height, lineHeight)
        const ok = item(page, "okButton")
        verify(ok.mapToItem(page, 0, ok.height).y <= page.height)
    }

    function test_loadWithoutBackend() {
        const page = make("LoadCompetitorFromTcxDialog.qml", "ltcx", null)
        compare(item(page, "rideValue").text, "")
        compare(item(page, "riderField").text, "")
        verify(!item(page, "okButton").enabled)
        mouseClick(item(page, "cancelButton"))
        mouseClick(item(page, "chooseFileButton"))
    }

    // Handles at the ends and the lines at the profile's edges; moves write whole metres; the
    // picture is asked on the first handle's release only.
    function test_courseSlider() {
        const page = make("CreateNewCourseDialog.qml", "cnc", fakeCourse)
        const slider = item(page, "rangeSlider")
        const card = item(page, "profileCard")
        compare(slider.from, 0)
        compare(slider.to, 8250)
        compare(slider.first.value, 0)
        compare(slider.second.value, 8250)
        compare(slider.width, card.width)
        compare(item(page, "startLine").x, 3)
        compare(item(page, "endLine").x, card.width - 5)
        compare(item(page, "distanceValue").text, " 8.25 km")
        const handle = slider.first.handle
        mousePress(handle, handle.width / 2, handle.height / 2)
        mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.3, handle.y + handle.height / 2)
        verify(page.m.startDistanceMeters > 0)
        compare(page.m.startDistanceMeters, Math.trunc(page.m.startDistanceMeters))
        compare(page.m.calls, [])
        fuzzyCompare(item(page, "startLine").x, 4 + page.m.startDistanceMeters / 8250 * (card.width - 8) - 1, 0.01)
        mouseRelease(slider, slider.leftPadding + slider.availableWidth * 0.3, handle.y + handle.height / 2)
        compare(page.m.calls, ["picture " + page.m.startDistanceMeters])
        const second = slider.second.handle
        mouseDrag(second, second.width / 2, second.height / 2, -40, 0)
        verify(page.m.endDistanceMeters < 8250)
        compare(page.m.calls.length, 1)
    }

    // A blank name or a stretch without length keeps Save disabled, its tooltip saying which;
    // the name goes untrimmed.
    function test_courseSave() {
        const page = make("CreateNewCourseDialog.qml", "cnc", fakeCourse)
        const save = item(page, "saveButton")
        const field = item(page, "nameField")
        verify(!save.enabled)
        mouseMove(save, save.width / 2, save.height / 2)
        verify(save.ToolTip.visible)
        compare(save.ToolTip.text, "Provide a name for the course before saving")
        mouseClick(field)
        keyClick(Qt.Key_Space)
        compare(page.m.courseName, " ")
        verify(!save.enabled)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        compare(page.m.courseName, " a ")
        verify(save.enabled)
        compare(save.ToolTip.text, "Save new course")
        // A course that ends where it starts has no length to ride.
        page.m.endDistanceMeters = page.m.startDistanceMeters
        verify(!save.enabled)
        compare(save.ToolTip.text, "Move the handles apart to give the course a length")
        page.m.endDistanceMeters = 8250
        verify(save.enabled)
        mouseClick(save)
        mouseClick(item(page, "cancelButton"))
        compare(page.m.calls, ["accept", "reject"])
    }

    function test_courseWithoutBackend() {
        const page = make("CreateNewCourseDialog.qml", "cnc", null)
        const slider = item(page, "rangeSlider")
        compare(slider.to, 1)
        compare(slider.second.value, 1)
        verify(!item(page, "startLine").visible)
        verify(!item(page, "saveButton").enabled)
        mouseClick(item(page, "cancelButton"))
    }
}
