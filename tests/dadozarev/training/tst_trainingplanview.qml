import QtQuick
import QtTest
import velorinox.test 1.0
import "trainingsupport.js" as Support

// The plan view over the fake backend: its frame (widths, load scale, whether the rider is on
// a plan, Esc, the start choices and when they are seeded again), the Start card, the header
// with loading and failure, the weekly load chart and the description, and the week tables.
// Dates are told from Monday 2 March 2026.
PageTestCase {
    id: test
    name: "TrainingPlanView"
    visible: true
    width: 1600
    height: 1000

    Item {
        id: holder
        width: 1600
        height: 1000
    }

    property var pages: []

    Component {
        id: keyboardTaker
        KeyboardTaker {}
    }

    SignalSpy {
        id: myPlanSpy
        signalName: "myPlanRequested"
    }

    // The view at that width on the fake backend, the plan of that reply opened and loaded
    // (none opened for a reply of null).
    function make(width, reply) {
        const view = PageHarness.createPage(PageHarness.document("TrainingPlanView.qml"), holder,
                                            { width: width || 1464, height: 1000 })
        verify(view)
        pages.push(view)
        const backend = PageHarness.contextValue(view, "trainingBackend")
        backend.today = new Date(2026, 2, 2)
        backend.categories = Support.categories()
        view.t = backend
        if (reply !== null) {
            backend.openPlan("base-builder")
            backend.answerPlan(reply || Support.planReply())
        }
        myPlanSpy.clear()
        myPlanSpy.target = view
        waitForRendering(view)
        return view
    }
    function named(item, name) {
        return findChild(item, name)
    }
    // The Start card that stands at the view's width.
    function startCard(view) {
        return view.wide ? named(view, "sideStart") : named(view, "narrowStart")
    }
    function inStart(view, name) {
        return named(startCard(view), name)
    }
    function shownDays(picker) {
        const on = []
        for (let day = 1; day <= 7; ++day) {
            if (named(picker, "dayButton" + day).on)
                on.push(day)
        }
        return on
    }
    // Not named children: a function of that name would hide the test's own child items.
    function itemsNamed(item, name) {
        const found = []
        const pending = [item]
        while (pending.length > 0) {
            const next = pending.shift()
            if (next.objectName === name)
                found.push(next)
            for (let i = 0; i < next.children.length; ++i)
                pending.push(next.children[i])
        }
        return found
    }
    function weekCards(view) {
        return itemsNamed(view, "weekCard").filter(card => card.visible)
    }
    function rowsOf(card) {
        return itemsNamed(card, "sessionRow")
    }
    function ensureShown(view, item) {
        const flick = named(view, "planScroll").contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height))
        waitForRendering(view)
    }

    function cleanupPage() {
        for (const view of pages)
            view.destroy()
        pages = []
        myPlanSpy.target = null
        PageHarness.setTheme("light")
    }

    // ---- Frame

    function test_withoutBackend() {
        const view = PageHarness.createPage(PageHarness.document("TrainingPlanView.qml"), holder, { width: 1200, height: 800 })
        pages.push(view)
        compare(Object.keys(view.pl).length, 0)
        verify(!view.hasPlan)
        verify(!view.onAPlan)
        compare(view.weeks, [])
        compare(view.loadMax, 0)
        verify(!named(view, "sideStart").visible)
        verify(!named(view, "narrowStart").visible)
        verify(named(view, "backLink").visible)
        keyClick(Qt.Key_Escape)
    }

    function test_geometry_data() {
        return [
            { tag: "narrow below the break", width: 1063, column: 999, x: 32, wide: false, body: 999 },
            { tag: "wide at the break", width: 1064, column: 1000, x: 32, wide: true, body: 572 },
            { tag: "full column", width: 1464, column: 1400, x: 32, wide: true, body: 972 },
            { tag: "column centred beyond", width: 1600, column: 1400, x: 100, wide: true, body: 972 },
            { tag: "small window", width: 700, column: 636, x: 32, wide: false, body: 636 },
        ]
    }
    function test_geometry(data) {
        const view = make(data.width)
        compare(view.columnWidth, data.column)
        compare(view.columnX, data.x)
        compare(view.wide, data.wide)
        const body = named(view, "planBody")
        compare(body.width, data.body)
        compare(body.x, data.x)
        compare(named(view, "sideStart").visible, data.wide)
        compare(named(view, "narrowStart").visible, !data.wide)
        if (data.wide) {
            const side = named(view, "sideStart")
            compare(side.width, 400)
            compare(side.x, data.x + data.column - 400)
            compare(side.y, 24)
            compare(side.x - (body.x + body.width), 28)
        } else {
            compare(named(view, "narrowStart").width, data.column)
        }
    }

    function test_loadMax_data() {
        const w = Support.week
        return [
            { tag: "no weeks", weeks: [], max: 0 },
            { tag: "weeks without tss", weeks: [{ week: 1, sessions: [] }, { week: 2, sessions: [] }], max: 0 },
            { tag: "weeks of 0", weeks: [w(1, 0), w(2, 0)], max: 0 },
            { tag: "the busiest week", weeks: [w(1, 120), w(2, 300), w(3, 150)], max: 300 },
        ]
    }
    function test_loadMax(data) {
        const view = make(1464, null)
        view.t.openPlan("base-builder")
        view.t.showPlan({ planID: 12, name: "Base builder" }, data.weeks)
        compare(view.loadMax, data.max)
        compare(named(view, "loadCard").visible, data.max > 0)
    }

    function test_onAPlan_data() {
        return [
            { tag: "no plan of the rider's", myPlan: {}, on: false },
            { tag: "a completed plan", myPlan: { planID: 11, name: "First steps", completed: true }, on: false },
            { tag: "this plan", myPlan: { planID: 12, name: "Base builder", completed: false }, on: true,
              notice: "You're on this plan." },
            { tag: "another plan", myPlan: { planID: 11, name: "First steps", completed: false }, on: true,
              notice: "You're on First steps. One plan at a time keeps the load right -- finish or leave it in My plan to start this one." },
        ]
    }
    function test_onAPlan(data) {
        const view = make(1464)
        view.t.myPlan = data.myPlan
        compare(view.onAPlan, data.on)
        compare(inStart(view, "startNotice").visible, data.on)
        compare(inStart(view, "startForm").visible, !data.on)
        if (data.on)
            compare(inStart(view, "noticeText").text, data.notice)
    }

    function test_escape_data() {
        return [
            { tag: "shown", shown: true, calls: ["closePlan()"] },
            { tag: "hidden", shown: false, calls: [] },
            { tag: "inside a hidden page", shown: true, hiddenHolder: true, calls: [] },
        ]
    }
    function test_escape(data) {
        const view = make(1464)
        view.t.clearCalls()
        view.visible = data.shown
        if (data.hiddenHolder)
            holder.visible = false
        keyClick(Qt.Key_Escape)
        holder.visible = true
        compare(view.t.calls, data.calls)
    }

    // Esc closes the plan only while nothing drawn over it holds the keyboard: a notice or a
    // card on top keeps the key, and the plan the rider read stays; the keyboard in the plan
    // itself, nowhere in particular or in something under the view (the rail) leaves it to the
    // view.
    function test_escapeUnderWhatHoldsTheKeyboard_data() {
        return [
            { tag: "the plan has it", taker: "", closes: true },
            { tag: "nothing in particular has it", taker: "", nowhere: true, closes: true },
            { tag: "something under the view has it", taker: "under", closes: true },
            { tag: "a card over the view has it", taker: "card", closes: false },
            { tag: "an unopened link's notice has it", taker: "notice", closes: false },
        ]
    }
    function test_escapeUnderWhatHoldsTheKeyboard(data) {
        const view = make(1464)
        view.forceActiveFocus()
        if (data.nowhere)
            test.forceActiveFocus()
        let taker = null
        if (data.taker !== "") {
            taker = keyboardTaker.createObject(test, { kind: data.taker })
            pages.push(taker)
            taker.take()
        }
        view.t.clearCalls()
        keyClick(Qt.Key_Escape)
        compare(view.t.calls, data.closes ? ["closePlan()"] : [])
        if (taker)
            compare(taker.heard, data.taker === "under" ? 0 : 1)
    }

    // The choices come from the backend's plan when it changes, and from nothing else.
    function test_choicesSeeded() {
        const view = make(1200, null)
        const backend = view.t
        backend.openPlan("base-builder")
        compare(Array.from(view.days), [])
        backend.answerPlan(Support.planReply())
        compare(Array.from(view.days), [2, 4, 6])
        compare(view.startOffset, 0)
        compare(view.policy, "skip")

        mouseClick(inStart(view, "laterButton"))
        mouseClick(named(inStart(view, "startDays"), "dayButton1"))
        mouseClick(inStart(view, "keepChoice"))
        compare(Array.from(view.days), [1, 2, 4, 6])
        // The picks are the view's own copy.
        compare(Array.from(backend.plan.defaultDays), [2, 4, 6])

        mouseClick(inStart(view, "startButton"))
        backend.refuseAction("That didn't work -- check your choices and try again.")
        compare(view.startOffset, 1)
        compare(Array.from(view.days), [1, 2, 4, 6])
        compare(view.policy, "keep")

        backend.closePlan()
        backend.openPlan("base-builder")
        backend.answerPlan(Support.planReply())
        compare(view.startOffset, 0)
        compare(Array.from(view.days), [2, 4, 6])
        compare(view.policy, "skip")

        backend.failPlan()
        compare(Array.from(view.days), [])
    }

    // ---- Start card

    function test_dateStepper() {
        const view = make(1200)
        const earlier = inStart(view, "earlierButton")
        const later = inStart(view, "laterButton")
        const label = inStart(view, "startDateLabel")
        verify(!earlier.enabled)
        compare(label.text, "Today, 2 Mar")
        mouseClick(later)
        compare(label.text, "Tomorrow, 3 Mar")
        verify(earlier.enabled)
        mouseClick(later)
        compare(label.text, "Wed 4 Mar")
        mouseClick(earlier)
        mouseClick(earlier)
        compare(view.startOffset, 0)
        mouseClick(earlier)
        compare(view.startOffset, 0)
        view.startOffset = 89
        mouseClick(later)
        compare(view.startOffset, 90)
        verify(!later.enabled)
        compare(label.text, "Sun 31 May")
        mouseClick(later)
        compare(view.startOffset, 90)
        // A plan opened on a later day starts from that day, also when the choice stood
        // at today already.
        view.startOffset = 0
        view.t.closePlan()
        view.t.today = new Date(2026, 2, 9)
        view.t.openPlan("base-builder")
        view.t.answerPlan(Support.planReply())
        compare(label.text, "Today, 9 Mar")
    }

    function test_dayNamesOfTwoLetters() {
        const view = make(1200)
        const picker = inStart(view, "startDays")
        const texts = []
        for (let day = 1; day <= 7; ++day)
            texts.push(named(picker, "dayButton" + day).text)
        compare(texts, ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"])
        compare(picker.minButtonWidth, 40)
        // Seven days fit one row of the side card.
        compare(named(picker, "dayButton7").y, 0)
    }

    function test_startRule_data() {
        return [
            { tag: "default days are enough", rides: 3, days: undefined, enabled: true },
            { tag: "one day short", rides: 3, days: [2, 4], enabled: false },
            { tag: "no rides per week needs one day", rides: 0, days: [], enabled: false, caption: 1 },
            { tag: "one day for no rides per week", rides: 0, days: [5], enabled: true, caption: 1 },
            { tag: "busy", rides: 3, busy: true, enabled: false },
            // The picker offers a week's seven days, however many rides the busiest week has.
            { tag: "nine rides per week, the default days", rides: 9, days: undefined, enabled: true, caption: 7 },
            { tag: "nine rides per week, six days", rides: 9, days: [1, 2, 3, 4, 5, 6], enabled: false, caption: 7 },
        ]
    }
    function test_startRule(data) {
        const view = make(1200, Support.planReply({ sessionsPerWeekMax: data.rides }))
        if (data.days !== undefined)
            view.days = data.days
        if (data.busy)
            view.t.busy = true
        compare(inStart(view, "startButton").enabled, data.enabled)
        compare(inStart(view, "daysCaption").text, "Training days · pick at least %1".arg(data.caption || data.rides))
        view.t.clearCalls()
        mouseClick(inStart(view, "startButton"))
        compare(view.t.calls.length, data.enabled ? 1 : 0)
    }

    // The date sent is today's at the click, plus the offset.
    function test_startSends() {
        const view = make(1464)
        mouseClick(inStart(view, "laterButton"))
        mouseClick(inStart(view, "laterButton"))
        mouseClick(named(inStart(view, "startDays"), "dayButton7"))
        mouseClick(inStart(view, "keepChoice"))
        view.t.today = new Date(2026, 2, 30)
        view.t.clearCalls()
        const button = inStart(view, "startButton")
        compare(button.text, "▶  Start plan")
        mouseClick(button)
        compare(view.t.calls, ["startPlan(2026-04-01, [2,4,6,7], keep)"])
        verify(view.t.busy)
        verify(!button.enabled)
        mouseClick(button)
        compare(view.t.calls.length, 1)
        view.t.acceptStart()
        verify(!view.hasPlan)
        compare(Array.from(view.days), [])
    }

    function test_policyCards() {
        const view = make(1200)
        const moveOn = inStart(view, "moveOnChoice")
        const keep = inStart(view, "keepChoice")
        verify(moveOn.selected && !keep.selected)
        mouseClick(moveOn)
        mouseClick(moveOn)
        verify(moveOn.selected && !keep.selected)
        mouseClick(keep)
        verify(!moveOn.selected && keep.selected)
        mouseClick(keep)
        verify(!moveOn.selected && keep.selected)
        compare(named(keep, "radioDot").border.width, 5)
        compare(named(moveOn, "radioDot").border.width, 1.5)
        // Any other policy than "keep" reads as moving on.
        view.policy = "later"
        verify(moveOn.selected && !keep.selected)
    }

    function test_myPlanClosesFirst() {
        const view = make(1464)
        view.t.myPlan = { planID: 11, name: "First steps", completed: false }
        let openWhenAsked = null
        myPlanSpy.target.myPlanRequested.connect(() => openWhenAsked = view.t.planOpen)
        view.t.clearCalls()
        mouseClick(inStart(view, "myPlanButton"))
        compare(view.t.calls, ["closePlan()"])
        compare(myPlanSpy.count, 1)
        compare(openWhenAsked, false)
    }

    function test_actionError() {
        const view = make(1200)
        const error = inStart(view, "startError")
        verify(!error.visible)
        view.t.actionError = "You're already on a plan -- see My plan."
        verify(error.visible)
        compare(error.text, "You're already on a plan -- see My plan.")
        verify(Qt.colorEqual(error.color, "#d63939"))
        // It stays under the notice when the rider's plan turns out to run.
        view.t.myPlan = { planID: 11, name: "First steps" }
        verify(inStart(view, "startNotice").visible)
        verify(error.visible)
    }

    function test_resizeKeepsChoices() {
        const view = make(900)
        mouseClick(inStart(view, "laterButton"))
        mouseClick(named(inStart(view, "startDays"), "dayButton3"))
        mouseClick(inStart(view, "keepChoice"))
        view.width = 1300
        verify(view.wide)
        waitForRendering(view)
        compare(inStart(view, "startDateLabel").text, "Tomorrow, 3 Mar")
        compare(shownDays(inStart(view, "startDays")), [2, 3, 4, 6])
        verify(inStart(view, "keepChoice").selected)
        view.width = 900
        compare(shownDays(inStart(view, "startDays")), [2, 3, 4, 6])
        compare(view.startOffset, 1)
    }

    function test_controlLooks() {
        const view = make(1200)
        const later = inStart(view, "laterButton")
        const keep = inStart(view, "keepChoice")
        const keepBackground = named(keep, "radioBackground")
        // Colours are read as texts: a colour read from a property follows it.
        const idle = String(keepBackground.color)
        mouseMove(keep, 20, 10)
        verify(String(keepBackground.color) !== idle)
        keep.forceActiveFocus(Qt.TabFocusReason)
        compare(keepBackground.border.width, 2)
        keyClick(Qt.Key_Space)
        compare(view.policy, "keep")
        compare(keepBackground.border.width, 1.5)
        later.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(view.startOffset, 1)
        // The notice's button.
        view.t.myPlan = { planID: 11, name: "First steps" }
        const myPlan = inStart(view, "myPlanButton")
        const soft = named(myPlan, "softBackground")
        const rest = String(soft.color)
        mouseMove(myPlan, 10, 10)
        verify(String(soft.color) !== rest)
        myPlan.forceActiveFocus(Qt.TabFocusReason)
        compare(soft.border.width, 2)
        // Disabled, it keeps its background and dims its text.
        myPlan.enabled = false
        compare(String(soft.color), rest)
        compare(myPlan.contentItem.opacity, 0.45)
    }

    // The keyboard walks from the way back through the Start card in reading order.
    function test_tabOrder() {
        const view = make(1464)
        named(view, "backLink").forceActiveFocus(Qt.TabFocusReason)
        const order = []
        for (let i = 0; i < 11; ++i) {
            keyClick(Qt.Key_Tab)
            order.push(view.Window.activeFocusItem ? view.Window.activeFocusItem.objectName : "")
        }
        compare(order, ["laterButton", "dayButton1", "dayButton2", "dayButton3", "dayButton4", "dayButton5",
                        "dayButton6", "dayButton7", "moveOnChoice", "keepChoice", "startButton"])
    }

    // ---- Header, figures, load and description

    function test_backLink() {
        const view = make(1200)
        const link = named(view, "backLink")
        compare(String(link.color), String(view.mutedText))
        mouseMove(link, 3, 3)
        compare(String(link.color), String(view.palette.windowText))
        view.t.clearCalls()
        // The link's area reaches beyond its text.
        mouseClick(link, link.width + 4, link.height / 2)
        compare(view.t.calls, ["closePlan()"])
    }

    function test_backLinkByKeyboard() {
        const view = make(1200)
        const link = named(view, "backLink")
        link.forceActiveFocus(Qt.TabFocusReason)
        verify(named(view, "backFocus").visible)
        view.t.clearCalls()
        keyClick(Qt.Key_Return)
        compare(view.t.calls, ["closePlan()"])
    }

    function test_loadingAndFailure() {
        const view = make(900, null)
        view.t.openPlan("base-builder")
        const shown = ["backLink", "planBusy", "planFailure", "categoryRow", "titleRow", "planFigures",
                       "narrowStart", "loadCard", "weeksHeading"]
        const visibleOnes = () => shown.filter(name => named(view, name).visible)
        compare(visibleOnes(), ["backLink", "planBusy"])
        verify(named(view, "planBusy").running)
        view.t.failPlan()
        compare(visibleOnes(), ["backLink", "planFailure"])
        compare(named(view, "planFailure").text, "This plan couldn't be loaded.")
        compare(weekCards(view).length, 0)
        view.t.openPlan("base-builder")
        view.t.answerPlan(Support.planReply())
        compare(visibleOnes(), ["backLink", "categoryRow", "titleRow", "planFigures", "narrowStart", "loadCard",
                                "weeksHeading"])
    }

    function test_categoryAndLevel_data() {
        return [
            { tag: "both", category: 2, level: 2, text: "All-round fitness · Intermediate", dot: "#206bc4" },
            { tag: "category alone", category: 2, level: 0, text: "All-round fitness", dot: "#206bc4" },
            { tag: "level alone", category: 9, level: 3, text: "Advanced", dot: "#667382" },
        ]
    }
    function test_categoryAndLevel(data) {
        const view = make(1200, Support.planReply({ category: data.category, level: data.level }))
        compare(named(view, "categoryLabel").text, data.text)
        verify(Qt.colorEqual(named(view, "categoryDot").color, data.dot))
    }
    function test_categoryWithoutColour() {
        const view = make(1200, null)
        view.t.openPlan("x")
        view.t.showPlan({ planID: 3, name: "Plain" }, [])
        compare(named(view, "categoryLabel").text, "")
        compare(String(named(view, "categoryDot").color), String(view.faintText))
        // No weeks: no chart, and the hours figure has its unit alone.
        verify(!named(view, "loadCard").visible)
        compare(named(named(view, "hoursFigure"), "statValue").text, "")
        compare(named(named(view, "hoursFigure"), "statUnit").text, "h")
        compare(named(named(view, "weeksFigure"), "statValue").text, "0")
    }

    function test_titleAndGlobe() {
        const view = make(1464)
        const title = named(view, "planTitle")
        const globe = named(view, "websiteButton")
        compare(title.text, "Base builder")
        compare(title.lineCount, 1)
        verify(globe.visible)
        // The globe stands right after the title, not at the row's end.
        verify(Math.abs(globe.x - (title.x + title.width + 12)) < 1)
        view.t.clearCalls()
        mouseClick(globe)
        compare(view.t.calls, ["openUrl(https://www.velorinox.com/training/plans/base-builder)"])

        view.t.answerPlan(Support.planReply({ websiteUrl: "", name: "A very long plan name that goes on and on and on for ever and ever" }))
        waitForRendering(view)
        verify(!globe.visible)
        verify(title.width <= named(view, "titleRow").width)
        verify(title.lineCount > 1)
    }

    function test_figures() {
        const view = make(1464)
        const value = name => named(named(view, name), "statValue").text
        compare(value("weeksFigure"), "2")
        compare(value("ridesFigure"), "3")
        // 160 minutes a week.
        compare(value("hoursFigure"), "2.7")
        compare(named(named(view, "hoursFigure"), "statUnit").text, "h")
        compare(value("workoutsFigure"), "6")
        compare(named(view, "planSummary").text, "Three rides a week of aerobic base.")
        view.t.answerPlan(Support.planReply({ summary: "" }))
        verify(!named(view, "planSummary").visible)
    }

    function test_loadBars() {
        const w = Support.week
        const view = make(1464, null)
        view.t.openPlan("x")
        view.t.showPlan({ planID: 3, name: "Load" }, [w(1, 300), w(2, 150), w(3, 0), w(4, 149)])
        waitForRendering(view)
        const bars = itemsNamed(view, "bar")
        compare(bars.map(bar => bar.height), [82, 41, 4, 149 / 300 * 82])
        compare(bars.map(bar => bar.opacity), [0.24, 0.24, 0.11, 0.11])
        compare(bars[0].topLeftRadius, 6)
        compare(bars[0].bottomLeftRadius, 3)
        // All bars stand on one baseline.
        const bottoms = bars.map(bar => Math.round(bar.mapToItem(view, 0, bar.height).y))
        compare(bottoms, [bottoms[0], bottoms[0], bottoms[0], bottoms[0]])
    }

    function test_chartSpacing_data() {
        return [
            { tag: "eight weeks", weeks: 8, spacing: 14 },
            { tag: "nine weeks", weeks: 9, spacing: 8 },
        ]
    }
    function test_chartSpacing(data) {
        const view = make(1464, null)
        view.t.openPlan("x")
        const weeks = []
        for (let i = 1; i <= data.weeks; ++i)
            weeks.push(Support.week(i, 10 * i))
        view.t.showPlan({ planID: 3, name: "Load" }, weeks)
        compare(named(view, "loadBars").spacing, data.spacing)
    }

    function test_description() {
        const view = make(1600, Support.planReply({
            description: "**Four weeks** of base.\n\nA [link](https://example.com) and <b>markup</b> " + "and more words ".repeat(30)
        }))
        const description = named(view, "planDescription")
        verify(description.visible)
        compare(description.width, 820)
        compare(description.textFormat, Text.MarkdownText)
        // Markup of the service's text shows as written.
        verify(description.text.indexOf(" <b>") < 0)
        verify(description.text.indexOf("\\<b>markup\\</b>") >= 0)
        // A link does nothing.
        ensureShown(view, description)
        view.t.clearCalls()
        PageHarness.clearLinks()
        mouseClick(description, 60, 40)
        compare(view.t.calls, [])
        compare(PageHarness.openedLinks, [])
        view.t.answerPlan(Support.planReply({ description: "" }))
        verify(!description.visible)
    }

    // ---- Weeks

    function test_weekCards() {
        const view = make(1464)
        const cards = weekCards(view)
        compare(cards.length, 2)
        compare(named(cards[0], "weekTitle").text, "Week 1")
        compare(named(cards[1], "weekTitle").text, "Week 2")
        compare(named(cards[0], "weekTotal").text, "3 rides · 2 h 40 min · TSS 160")
        for (const card of cards) {
            const rows = rowsOf(card)
            compare(rows.map(row => named(row, "sessionNumber").text), ["1", "2", "3"])
            compare(rows.map(row => named(row, "rowHairline").visible), [false, true, true])
        }
        const first = rowsOf(cards[0])[0]
        compare(named(first, "sessionName").text, "Endurance hour")
        compare(named(first, "sessionRole").text, "Key")
        verify(named(first, "sessionRole").visible)
        compare(named(first, "sessionType").text, "Endurance")
        compare(named(first, "sessionTime").text, "1 h")
        compare(named(first, "sessionTss").text, "60")
        compare(named(first, "sessionNotes").text, "Easy — keep it chatty")
        // The profile of the session's workout, at the rider's FTP, without the FTP line.
        const graph = named(first, "sessionGraph")
        verify(graph.powerSamples.length >= 2)
        compare(graph.maxPowerWatts, 136)
        compare(graph.workoutDurationSeconds, 3600)
        compare(graph.ftp, 200)
        compare(graph.ftpLineColor.a, 0)
        compare(graph.width, 120 - 12)
        compare(graph.height, 36 - 8)
        compare(first.height, 64)
        compare(rowsOf(cards[0])[1].height, 56)
        verify(!named(rowsOf(cards[0])[1], "sessionRole").visible)
    }

    function test_sessionCells_data() {
        return [
            { tag: "tss rounds half up", session: { name: "A", tss: 47.5 }, tss: "48" },
            { tag: "a small tss", session: { name: "A", tss: 0.4 }, tss: "0" },
            { tag: "tss 0", session: { name: "A", tss: 0 }, tss: "–" },
            { tag: "every dash pair in a note", session: { name: "A", notes: "one -- two -- three" },
              notes: "one — two — three", tss: "–" },
            { tag: "hyphens without blanks stay", session: { name: "A", notes: "warm--up and cool -- down" },
              notes: "warm--up and cool — down", tss: "–" },
            { tag: "a missing workout", session: { role: 4, roleText: "Test", notes: "" },
              name: "", type: "–", time: "", tss: "–", role: "Test", emptyGraph: true },
        ]
    }
    function test_sessionCells(data) {
        const view = make(1464, null)
        view.t.openPlan("x")
        view.t.showPlan({ planID: 3, name: "Cells" }, [Support.week(1, 50, [data.session])])
        const row = rowsOf(weekCards(view)[0])[0]
        compare(named(row, "sessionTss").text, data.tss)
        if (data.notes !== undefined) {
            compare(named(row, "sessionNotes").text, data.notes)
            verify(named(row, "sessionNotes").visible)
        }
        if (data.name !== undefined) {
            compare(named(row, "sessionName").text, data.name)
            compare(named(row, "sessionType").text, data.type)
            compare(named(row, "sessionTime").text, data.time)
            compare(named(row, "sessionRole").text, data.role)
            verify(named(row, "sessionRole").visible)
            verify(!named(row, "sessionNotes").visible)
        }
        if (data.emptyGraph) {
            const graph = named(row, "sessionGraph")
            compare(graph.powerSamples.length, 0)
            compare(graph.maxPowerWatts, 1)
            compare(graph.workoutDurationSeconds, 1)
        }
    }

    function test_roleTags_data() {
        return [
            { tag: "key", role: 1, text: "Key", tint: "#f76707" },
            { tag: "recovery", role: 3, text: "Recovery", tint: "#4299e1" },
            { tag: "test", role: 4, text: "Test", tint: "#ae3ec9" },
            { tag: "another role", role: 2, text: "Endurance", tint: "muted" },
            { tag: "no role", role: 0, text: "", tint: "muted" },
        ]
    }
    function test_roleTags(data) {
        const view = make(1464, null)
        view.t.openPlan("x")
        view.t.showPlan({ planID: 3, name: "Roles" }, [Support.week(1, 50, [
            { name: "Session", role: data.role, roleText: data.text }])])
        waitForRendering(view)
        const row = rowsOf(weekCards(view)[0])[0]
        const tag = named(row, "sessionRole")
        compare(String(tag.tint), String(data.tint === "muted" ? view.mutedText : data.tint))
        compare(String(tag.color), String(tag.tint))
        compare(tag.visible, data.text.length > 0)
    }

    // Rows leave out the profile and the type on a card under 760 px.
    function test_compactRows_data() {
        return [
            { tag: "narrow window, card 759", width: 823, compact: true },
            { tag: "narrow window, card 760", width: 824, compact: false },
            { tag: "full up to the break", width: 1063, compact: false },
            { tag: "wide window, body 572", width: 1064, compact: true },
            { tag: "wide window, card 759", width: 1251, compact: true },
            { tag: "wide window, card 760", width: 1252, compact: false },
        ]
    }
    function test_compactRows(data) {
        const view = make(data.width)
        const card = weekCards(view)[0]
        compare(card.narrowRows, data.compact)
        const row = rowsOf(card)[0]
        // The name column takes what the fixed columns leave.
        const nameColumn = named(row, "sessionName").parent.parent
        compare(nameColumn.width, row.width - (data.compact ? 194 : 446))
        compare(named(row, "sessionThumb").visible, !data.compact)
        compare(named(row, "sessionType").visible, !data.compact)
        // The fixed columns line up from row to row.
        const rows = rowsOf(card)
        const timeX = rows.map(r => named(r, "sessionTime").mapToItem(card, 0, 0).x)
        compare(timeX, [timeX[0], timeX[0], timeX[0]])
    }

    function test_longNameElides() {
        const view = make(1464, null)
        view.t.openPlan("x")
        view.t.showPlan({ planID: 3, name: "Cells" }, [Support.week(1, 50, [
            { name: "A workout name far too long for its column ".repeat(6), role: 1, roleText: "Key" }])])
        waitForRendering(view)
        const row = rowsOf(weekCards(view)[0])[0]
        const name = named(row, "sessionName")
        const tag = named(row, "sessionRole")
        verify(name.truncated)
        verify(tag.visible)
        verify(tag.x >= name.x + name.width)
        verify(tag.x + tag.width <= named(row, "sessionType").mapToItem(tag.parent, 0, 0).x)
    }

    function test_darkTheme() {
        PageHarness.setTheme("dark_slate")
        const view = make(1464)
        verify(view.dark)
        const tag = named(rowsOf(weekCards(view)[0])[0], "sessionRole")
        compare(String(tag.color), String(Qt.lighter("#f76707", 1.25)))
    }
}
