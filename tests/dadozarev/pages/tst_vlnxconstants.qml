import QtQuick
import QtTest
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "VlNxConstants"

    Item {
        id: holder
        width: 200
        height: 100
    }

    function test_constants() {
        const constants = PageHarness.createPage(PageHarness.document("VlNxConstants.qml"), holder)
        verify(constants)
        compare(constants.smokeWhite, Qt.color("#f5f5f5"))
        compare(constants.onyx, Qt.color("#353839"))
        compare(constants.almostBlack, Qt.color("#090909"))
        compare(constants.fontFamily, "Roboto Mono")
        compare(constants.fontFamilyNxxDisplay, "Digital-7 Mono")
        compare(constants.fontFamilyAlt, "Roboto")
        compare(constants.fontStyleAlt, "Medium")
        // Nothing of its own to draw.
        compare(constants.children.length, 0)
        compare(constants.implicitWidth, 0)
        constants.destroy()
    }

    // Every face the constants name is one the program ships: a text set in it is measured
    // in that face, not in the platform's fallback.
    function test_facesAreShipped_data() {
        return [
            { tag: "fontFamily", family: "Roboto Mono", style: "" },
            { tag: "fontFamilyNxxDisplay", family: "Digital-7 Mono", style: "" },
            { tag: "fontFamilyAlt", family: "Roboto", style: "Medium" }
        ]
    }
    function test_facesAreShipped(data) {
        const shipped = fontMetrics.createObject(holder, { "font.family": data.family, "font.styleName": data.style })
        const fallback = fontMetrics.createObject(holder, { "font.family": "No Such Face" })
        verify(shipped.advanceWidth("10:58") !== fallback.advanceWidth("10:58"))
        verify(Qt.fontFamilies().indexOf(data.family) >= 0 || shipped.font.family !== fallback.font.family)
        shipped.destroy()
        fallback.destroy()
    }

    Component {
        id: fontMetrics
        FontMetrics {
            font.pixelSize: 40
        }
    }
}
