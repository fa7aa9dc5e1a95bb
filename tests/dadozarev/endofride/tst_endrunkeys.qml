import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "endrun.js" as EndRun

// The end-of-ride page's keys: S saves once whatever the modifiers, a held key once, Return
// on a focused button presses that button (the program's key filter), Esc goes back to the
// ride only where Cancel is offered, and no key discards.
PageTestCase {
    id: test
    name: "EndRunKeys"
    visible: true
    width: 1180
    height: 860

    Item {
        id: holder
        width: 1180
        height: 860
    }

    property var page: null
    property var ert: null

    function make(stage, contextValues) {
        page = PageHarness.createPage(PageHarness.document("EndRunDialog.qml"), holder, {}, contextValues || {})
        verify(page)
        ert = PageHarness.contextValue(page, "ert")
        if (ert)
            EndRun.offer(ert, stage === undefined ? 1 : stage, true)
        RideScene.captureLog()
        tryVerify(() => part("saveRide").activeFocus)
        return page
    }

    function part(name) {
        return findChild(page, name)
    }

    function saveKeyLines() {
        return RideScene.capturedLines("EndRunDialog: save key")
    }

    function cleanupPage() {
        if (page)
            page.destroy()
        page = null
        ert = null
    }

    function test_saveKeys_data() {
        return [
            {tag: "S", key: Qt.Key_S, modifiers: Qt.NoModifier},
            {tag: "Shift+S", key: Qt.Key_S, modifiers: Qt.ShiftModifier},
            {tag: "Ctrl+S", key: Qt.Key_S, modifiers: Qt.ControlModifier},
            {tag: "Shift+Return, which the key filter lets pass", key: Qt.Key_Return, modifiers: Qt.ShiftModifier},
            {tag: "Ctrl+Enter", key: Qt.Key_Enter, modifiers: Qt.ControlModifier | Qt.KeypadModifier}
        ]
    }
    function test_saveKeys(data) {
        make()
        keyClick(data.key, data.modifiers)
        compare(ert.calls, ["requestSave"])
        verify(page.keySaveSent)
        compare(saveKeyLines(), ["EndRunDialog: save key " + data.key + " -> save"])
    }

    function test_aSecondSaveKeyOnlyLogs() {
        make()
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_S, Qt.ShiftModifier)
        compare(ert.calls, ["requestSave"])
        compare(saveKeyLines(), ["EndRunDialog: save key " + Qt.Key_S + " -> save",
                                 "EndRunDialog: save key " + Qt.Key_S + " (save already sent)"])
    }

    // The repeats of a held key are not even logged.
    function test_aHeldKeySavesOnce() {
        make()
        PageHarness.holdKey(page, Qt.Key_S, 6)
        compare(ert.calls, ["requestSave"])
        compare(saveKeyLines().length, 1)
    }

    // The filter presses Save ride: no save key reaches the page, so it is not logged.
    function test_returnOnSaveRideSavesThroughTheFilter_data() {
        return [{tag: "Return", key: Qt.Key_Return}, {tag: "Enter", key: Qt.Key_Enter}, {tag: "Space", key: Qt.Key_Space}]
    }
    function test_returnOnSaveRideSavesThroughTheFilter(data) {
        make()
        keyClick(data.key, data.key === Qt.Key_Enter ? Qt.KeypadModifier : Qt.NoModifier)
        compare(ert.calls, ["requestSave"])
        compare(saveKeyLines(), [])
        verify(!page.keySaveSent)
    }

    function test_afterTabToDiscardReturnPressesDiscard() {
        make()
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(part("coolDown").activeFocus)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(part("discard").activeFocus)
        keyClick(Qt.Key_Return)
        compare(ert.calls, ["requestDiscard"])
        // Tab goes on round the buttons.
        keyClick(Qt.Key_Tab)
        verify(part("coolDown").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(part("saveRide").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(part("cancel").activeFocus)
    }

    function test_escapeGoesBackOnlyWithCancel_data() {
        return [
            {tag: "before the ride", stage: 0, calls: ["requestContinue"]},
            {tag: "riding", stage: 1, calls: ["requestContinue"]},
            {tag: "after the ride: no Cancel", stage: 2, calls: []}
        ]
    }
    function test_escapeGoesBackOnlyWithCancel(data) {
        make(data.stage)
        keyClick(Qt.Key_Escape)
        compare(ert.calls, data.calls)
    }

    function test_otherKeysDoNothing_data() {
        return [{tag: "D, the ride's debug key", key: Qt.Key_D}, {tag: "Delete", key: Qt.Key_Delete},
                {tag: "X", key: Qt.Key_X}, {tag: "F1", key: Qt.Key_F1}]
    }
    function test_otherKeysDoNothing(data) {
        make()
        keyClick(data.key)
        compare(ert.calls, [])
        compare(saveKeyLines(), [])
    }

    // Without "ert" nothing answers a key or a click (a call on no backend would warn).
    function test_withoutABackendEverythingIsInert() {
        make(1, {ert: undefined})
        compare(page.m, null)
        compare(page.s, null)
        for (const key of [Qt.Key_S, Qt.Key_Escape, Qt.Key_D])
            keyClick(key)
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        mouseClick(part("saveRide"))
        mouseClick(part("discard"))
        compare(saveKeyLines(), [])
        verify(!page.keySaveSent)
        compare(part("title").text, "")
        verify(!part("routeName").visible)
        verify(!part("ringsPill").visible)
        verify(!part("personalBest").visible)
        verify(!part("bigNumbers").visible)
        verify(!part("summaryNote").visible)
        verify(!part("feedbackRow").visible)
        verify(!part("cancel").visible)
        verify(!part("coolDown").visible)
        verify(part("discard").visible)
        verify(part("saveRide").visible)
        compare(part("savePath").text, "")
        compare(part("keyHint").text, "Enter or S to save")
        verify(!part("climbCard").visible)
        verify(!part("rightColumn").visible)
        verify(!part("furtherValues").visible)
        compare(findChild(page, "profileItem").highlightStartDistance, -1)
    }
}
