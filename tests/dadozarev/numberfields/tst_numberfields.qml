import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0
import "../sensordialogs/dialogsupport.js" as Dialogs

// Every number field of every page and dialog, typed into key by key as a rider types (a
// decimal point, a decimal comma, blanks, a sign, letters, nothing, above the range, below
// it) and committed with Return: the value each field then holds is what its page reads from
// such a text, or the field refuses the text with its own notice and keeps its value. A
// document of the module with a number field that this table does not type into fails.
PageTestCase {
    id: test
    name: "NumberFields"
    visible: true
    width: 1400
    height: 1100

    Item {
        id: holder
        width: 1400
        height: 1100
    }

    Component {
        id: riderProfile
        FakeRiderProfilePaneBackend {
            useUserSuppliedFtp: true
        }
    }
    Component {
        id: trainer
        FakeTrainerPaneBackend {
            useUserSuppliedTargetPower: true
        }
    }
    Component {
        id: rideStart
        FakeRideDetailsBackend {
            usePacer: true
        }
    }

    // The pages and dialogs with number fields, each made as the program shows it, with the
    // fields enabled and shown.
    readonly property var pages: ({
        "BleScanDialog.qml": {
            prepare: page => PageHarness.contextValue(page, "bleScan").putAll({
                ftmsControlVisible: true, ftmsControlEnabled: true })
        },
        "AddSensorConfigDialog.qml": {
            prepare: (page, values) => PageHarness.contextValue(page, "addSensorConfig").putAll(values)
        },
        "FirstRunWizard.qml": {
            prepare: page => page.currentPage = 1
        },
        "SettingsRiderProfilePane.qml": { context: () => ({ rider: riderProfile.createObject(test) }) },
        "SettingsTrainerPane.qml": { context: () => ({ trainer: trainer.createObject(test) }) },
        "RideDetails.qml": {
            context: () => ({ backend: rideStart.createObject(test) }),
            prepare: page => mouseClick(Dialogs.find(page, "coachTabButton"))
        }
    })
    readonly property var virtualPower: ({
        simulationMode: "virtual", wheelControlsVisible: true, wheelOverrideEnabled: true, wheelOverride: true })
    readonly property var fixedPower: ({ fixedPowerVisible: true, simulationMode: "fixed" })

    property var page: null
    property var made: []

    function cleanupPage() {
        PageHarness.speak("")
        for (const object of made)
            object.destroy()
        made = []
        page = null
    }

    function make(document, values) {
        const setUp = pages[document]
        const context = setUp.context ? setUp.context() : {}
        for (const key in context)
            made.push(context[key])
        page = PageHarness.createPage(PageHarness.document(document), holder,
                                      { width: holder.width, height: holder.height }, context)
        verify(page, document)
        made.push(page)
        waitForRendering(page)
        if (setUp.prepare) {
            setUp.prepare(page, values || {})
            waitForRendering(page)
        }
        return page
    }

    function typeInto(field, text) {
        const input = field.contentItem
        input.forceActiveFocus()
        verify(input.activeFocus, field.objectName)
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
        compare(input.text, text, "every key the rider typed stays in the field")
        keyClick(Qt.Key_Return)
    }

    function test_typedNumbers_data() {
        const rows = []
        // One field's cases: [case, typed, the value it gives, or null for a refusal].
        // Beyond a 32-bit whole number: the field's upper end (or a refusal), as for any
        // number above its range, never a figure the number wraps round to.
        const huge = "4294967396"
        function field(document, name, cases, values, language) {
            for (const [what, typed, value] of cases)
                rows.push({ tag: name + ": " + what + (language ? " (" + language + ")" : ""), document: document,
                            field: name, typed: typed, value: value, values: values, language: language || "" })
        }
        // In English the grade reads a point as its only decimal separator: a comma ends the
        // number.
        field("BleScanDialog.qml", "gradeSb", [
            ["decimal point", "2.5", 25], ["decimal comma", "2,5", 20], ["blanks", " 3.5 % ", 35],
            ["sign", "-2.25", -22], ["letters", "abc", -200], ["empty", "", -200],
            ["beyond a whole number", huge, 250], ["above max", "30", 250], ["below min", "-25", -200]])
        field("BleScanDialog.qml", "targetPowerSb", [
            ["decimal point", "2.5", 2], ["decimal comma", "2,5", 2], ["blanks", " 250 W", 250],
            ["sign", "+90", 90], ["letters", "abc", 0], ["empty", "", 0],
            ["beyond a whole number", huge, 1500], ["above max", "2000", 1500], ["below min", "-20", 0]])
        field("AddSensorConfigDialog.qml", "fixedPowerSb", [
            ["decimal point", "250.5", 250], ["decimal comma", "250,5", 250], ["blanks", " 230 W ", 230],
            ["sign", "+300", 300], ["hexadecimal", "0x1F4", 500], ["letters", "abc", 10], ["empty", "", 10],
            ["beyond a whole number", huge, 1500], ["above max", "2000", 1500], ["below min", "5", 10]],
            fixedPower)
        // No rule of its own: a comma is a decimal separator, and a size out of range is refused.
        field("AddSensorConfigDialog.qml", "customSizeSb", [
            ["decimal point", "2100.4", 2100], ["decimal comma", "2100,5", 2101], ["blanks", " 2150 ", 2150],
            ["sign", "+2200", 2200], ["letters", "abc", null], ["empty", "", null],
            ["beyond a whole number", huge, null], ["above max", "3500", null], ["below min", "-2100", null],
            ["group separator", "2,096", null]],
            virtualPower)
        field("FirstRunWizard.qml", "riderWeightSb", [
            ["decimal point", "80.25 kg", 803], ["decimal comma", "80,5", 800], ["blanks", "  72 kg", 720],
            ["sign", "-75", 400], ["letters", "kg", 400], ["empty", "", 400],
            ["beyond a whole number", huge, 2000], ["above max", "500", 2000], ["below min", "10", 400]])
        field("FirstRunWizard.qml", "bikeWeightSb", [
            ["decimal point", "9.5", 95], ["decimal comma", "9,5", 90], ["blanks", " 12 ", 120],
            ["sign", "+7", 70], ["letters", "abc", 50], ["empty", "", 50],
            ["beyond a whole number", huge, 250], ["above max", "40", 250], ["below min", "1", 50]])
        field("SettingsRiderProfilePane.qml", "userWeightSb", [
            ["decimal point", "72.34 kg", 723], ["decimal comma", "80,5", 800], ["blanks", "  68.5 ", 685],
            ["sign", "-75", 450], ["letters", "abc", 450], ["empty", "", 450],
            ["beyond a whole number", huge, 4000], ["above max", "500", 4000], ["below min", "20", 450]])
        field("SettingsRiderProfilePane.qml", "roadBikeWeightSb", [
            ["decimal point", "7.8", 78], ["decimal comma", "7,8", 70], ["blanks", " 9 kg", 90],
            ["sign", "+9", 68], ["letters", "kg", 68], ["empty", "", 68],
            ["beyond a whole number", huge, 600], ["above max", "1000", 600], ["below min", "2", 68]])
        field("SettingsRiderProfilePane.qml", "gravelBikeWeightSb", [
            ["decimal point", "10.25", 103], ["decimal comma", "10,25", 100], ["blanks", " 11 ", 110],
            ["sign", "-11", 75], ["letters", "abc", 75], ["empty", "", 75],
            ["beyond a whole number", huge, 990], ["above max", "150", 990], ["below min", "3", 75]])
        field("SettingsRiderProfilePane.qml", "customFtpSb", [
            ["decimal point", "250.7", 250], ["decimal comma", "250,7", 250], ["blanks", " 260 W", 260],
            ["sign", "+240", 240], ["letters", "abc", 25], ["empty", "", 25],
            ["beyond a whole number", huge, 700], ["above max", "1200", 700], ["below min", "10", 25]])
        // Where the language writes a decimal comma, the weights read both the comma and the
        // point as decimal separators; a whole number still ends at either.
        const commaWeights = [
            ["decimal comma", "72,5", 725], ["decimal point", "71.5", 715], ["comma and unit", "80,25 kg", 803],
            ["two separators", "70,5.5", 705]]
        for (const language of ["fr", "de"]) {
            field("FirstRunWizard.qml", "riderWeightSb", commaWeights, undefined, language)
            field("FirstRunWizard.qml", "bikeWeightSb", [["decimal comma", "9,5", 95], ["sign", "+7,5", 75]],
                  undefined, language)
            field("SettingsRiderProfilePane.qml", "userWeightSb", commaWeights, undefined, language)
            field("SettingsRiderProfilePane.qml", "roadBikeWeightSb", [["decimal comma", "7,8", 78], ["sign", "+9,5", 68]],
                  undefined, language)
            field("SettingsRiderProfilePane.qml", "gravelBikeWeightSb", [["decimal comma", "10,25", 103]], undefined,
                  language)
            field("SettingsRiderProfilePane.qml", "customFtpSb", [["decimal comma", "250,7", 250]], undefined, language)
            // What the trainer is sent reads the comma as the rider's language writes it.
            field("BleScanDialog.qml", "gradeSb", [
                ["decimal comma", "2,5", 25], ["decimal point", "2.5", 25], ["comma and unit", " 3,5 % ", 35],
                ["sign", "-2,25", -22], ["exponent", "0,25e1", 25], ["two separators", "1,5.5", 15],
                ["lone comma", ",5", 5], ["above max", "30,5", 250]], undefined, language)
            field("BleScanDialog.qml", "targetPowerSb", [["decimal comma", "250,7", 250]], undefined, language)
        }
        field("SettingsTrainerPane.qml", "overrideField", [
            ["decimal point", "235.7", 235], ["decimal comma", "235,7", 235], ["blanks", " 235 W", 235],
            ["sign", "-20", 10], ["letters", "abc", 10], ["empty", "", 10],
            ["beyond a whole number", huge, 500], ["above max", "600", 500], ["below min", "5", 10]])
        field("SettingsTrainerPane.qml", "correctionField", [
            ["decimal point", "12.7", 12], ["decimal comma", "12,7", 12], ["blanks", " 15 %", 15],
            ["sign", "+4", 4], ["letters", "abc", 0], ["empty", "", 0],
            ["beyond a whole number", huge, 15], ["above max", "20", 15], ["below min", "-3", 0]])
        // Its rule keeps the value for a text that does not start with a number; a power out of
        // range has no rule, so it is refused.
        field("RideDetails.qml", "pacerSpin", [
            ["decimal point", "230.5", 230], ["decimal comma", "240,5", 240], ["blanks", " 245 W", 245],
            ["sign", "-5", "kept"], ["letters", "abc", "kept"], ["empty", "", "kept"],
            ["beyond a whole number", huge, null], ["above max", "900", null], ["below min", "0", null]])
        return rows
    }

    function test_typedNumbers(data) {
        if (data.language)
            verify(PageHarness.speak(data.language))
        make(data.document, data.values)
        const field = Dialogs.find(page, data.field)
        verify(field, data.field)
        verify(field.enabled && field.visible && field.editable, data.field)
        const before = field.value
        typeInto(field, data.typed)
        const notice = findChild(field, "spinNotice")
        if (data.value === null) {
            compare(field.value, before, "a refused text leaves the value")
            verify(field.notice !== "", "the field says why it refused the text")
            verify(notice && notice.visible && notice.text === field.notice)
            compare(field.contentItem.text, field.displayText, "the field shows its value again")
            // Typing again takes the notice away.
            keyClick("1")
            compare(field.notice, "")
        } else {
            compare(field.value, data.value === "kept" ? before : data.value)
            compare(field.notice, "")
            compare(field.contentItem.text, field.displayText)
        }
    }

    // Every document of the module that holds a number field is typed into above.
    function test_everyNumberFieldIsTyped() {
        const typed = new Set(test_typedNumbers_data().map(row => row.document))
        // The number fields of the control kit itself have no page.
        const kit = ["CalmSpinBox.qml", "WeightField.qml"]
        // A section of a page is typed into as its page shows it.
        const pageOfSection = {
            "RideStartWorkoutCoach.qml": "RideDetails.qml",
            "WizardProfilePage.qml": "FirstRunWizard.qml"
        }
        for (const document of PageHarness.documents()) {
            const source = PageHarness.documentSource(document)
            const hasNumberField = /\b(SpinBox|CalmSpinBox|WeightField)\s*\{/.test(source) || /\bvalidator\s*:/.test(source)
            if (hasNumberField && kit.indexOf(document) < 0)
                verify(typed.has(pageOfSection[document] || document), document + " has a number field that no row types into")
        }
    }
}
