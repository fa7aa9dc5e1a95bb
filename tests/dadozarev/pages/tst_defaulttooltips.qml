import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// A window of its own engine without a tooltip styler (each test file runs in an engine of
// its own) keeps the style's default tooltips.
PageTestCase {
    id: test
    name: "DefaultToolTips"
    visible: true
    width: 400
    height: 200

    Item {
        id: tipped
        width: 100
        height: 30
    }

    function test_defaultLook() {
        tipped.ToolTip.show("Home")
        const tip = ToolTip.toolTip
        tryVerify(() => tip.visible)
        verify(tip.background.radius !== 8)
        verify(tip.contentItem.font.family !== "Inter")
        compare(tip.leftPadding, tip.padding)
        verify(tip.leftPadding !== 10)
        tipped.ToolTip.hide()
    }
}
