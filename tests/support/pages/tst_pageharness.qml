import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0

PageTestCase {
    name: "PageHarness"

    Item {
        id: holder
        width: 100
        height: 100
    }

    Component {
        id: scene
        Item {
            property int timerFired: 0
            property int seamFired: 0
            property alias fader: fader
            Timer {
                interval: 5000
                running: true
                onTriggered: timerFired++
            }
            Rectangle {
                id: fader
                width: 10
                height: 10
                NumberAnimation on opacity {
                    from: 1
                    to: 0
                    duration: 500
                }
            }
            SeamTimer {
                interval: 5000
                running: true
                onTriggered: seamFired++
            }
        }
    }

    // A page's five-second Timer, a 500 ms fade and a timer on the program's clock seam move
    // together, to the millisecond, without waiting; the pages' wall time moves with them.
    function test_timersFadesAndTheClockSeamAdvanceTogether() {
        const page = scene.createObject(holder)
        const start = WallClock.now()
        PageHarness.advance(250)
        fuzzyCompare(page.fader.opacity, 0.5, 0.001)
        PageHarness.advance(250)
        compare(page.fader.opacity, 0)
        PageHarness.advance(4499)
        compare(page.timerFired, 0)
        compare(page.seamFired, 0)
        compare(WallClock.now() - start, 4999)
        PageHarness.advance(1)
        compare(page.timerFired, 1)
        compare(page.seamFired, 1)
        compare(WallClock.now() - start, 5000)
        page.destroy()
    }

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    // The program's fonts, a fixed locale and a theme the test can change.
    function test_pagesRunAsInTheProgram() {
        compare(Qt.locale().name, "en_US")
        compare(Number(1234.5).toLocaleString(Qt.locale(), "f", 1), "1,234.5")
        for (const family of ["Inter", "Roboto", "Roboto Mono"])
            verify(Qt.fontFamilies().indexOf(family) >= 0, family)
        const light = Qt.color(system.window)
        PageHarness.setTheme("dark_slate")
        verify(!Qt.colorEqual(system.window, light))
        PageHarness.setTheme("light")
        verify(Qt.colorEqual(system.window, light))
    }

    function test_linksAreRecordedNeverOpened() {
        PageHarness.clearLinks()
        Qt.openUrlExternally("https://www.velorin.invalid/help")
        Qt.openUrlExternally("mailto:support@velorin.invalid")
        compare(PageHarness.openedLinks, ["https://www.velorin.invalid/help", "mailto:support@velorin.invalid"])
    }

    // Each page gets fresh fakes of its own in a context of its own.
    function test_pagesHoldTheirNamedFakes() {
        const first = PageHarness.createPage(Qt.resolvedUrl("Greeting.qml"), holder)
        const second = PageHarness.createPage(Qt.resolvedUrl("Greeting.qml"), holder)
        compare(first.text, "Hello from greeter")
        verify(first.fake !== second.fake)
        compare(PageHarness.contextValue(first, "greeter"), first.fake)
        compare(first.parent, holder)
        first.destroy()
        second.destroy()
    }

    function test_failingDocumentIsNoPage() {
        ignoreWarning(/NoSuchDocument\.qml/)
        compare(PageHarness.createPage(Qt.resolvedUrl("NoSuchDocument.qml"), holder), null)
    }
}
