import QtQuick
import QtQuick.Controls
import QtTest
import velorinox.test 1.0

// The training page over the fake backend: the section shown, activation, the dates of the
// week strip and the week helpers, the header with its tabs and message rows, My plan's cards,
// and the plan settings sheet. Dates are told from Wednesday 4 March 2026 unless a test sets
// another day.
PageTestCase {
    id: test
    name: "TrainingPage"
    visible: true
    width: 1600
    height: 1000

    Item {
        id: holder
        width: 1600
        height: 1000
    }

    property var pages: []

    SignalSpy {
        id: settingsSpy
        signalName: "settingsRequested"
    }

    // A plan record of the backend, fields overriding.
    function plan(fields) {
        return Object.assign({
            planID: 12, slug: "base-builder", name: "Base builder", categoryName: "All-round fitness",
            levelName: "Beginner", color: "#206bc4", currentWeek: 2, weeks: 6, startText: "2 Mar",
            endText: "12 Apr", progress: 0.25, done: 4, total: 16, missed: 0, skipped: 0,
            trainingDays: [2, 4, 6], missedPolicy: "keep", minDays: 3
        }, fields || {})
    }
    function session(dateIso, status, fields) {
        return Object.assign({
            userSessionID: 7, dateIso: dateIso, shortDate: dateIso.slice(5), status: status,
            completionPct: -1, name: "Endurance hour", statusText: "", durationSec: 3600, tss: 40
        }, fields || {})
    }
    function nextSession(fields) {
        return Object.assign({
            userSessionID: 31, isToday: true, dayText: "Wed 4 Mar", roleText: "Key", role: 1,
            name: "Sweet spot 3x10", summary: "Three blocks just under threshold.", typeName: "Sweet spot",
            durationText: "1:10", tss: 54.5, ifText: "0.86", maxPower: 300, description: "",
            key: "w-2", samples: [{ t: 0, p: 150 }, { t: 600, p: 250 }, { t: 1200, p: 150 }],
            graphSeconds: 1200
        }, fields || {})
    }

    // The page at that size, the fake's day set first, then its records.
    function make(values, size) {
        const s = size || {}
        const page = PageHarness.createPage(PageHarness.document("TrainingPage.qml"), holder,
                                            { width: s.width || 1464, height: s.height || 1000 })
        verify(page)
        pages.push(page)
        const backend = page.t
        verify(backend)
        backend.today = s.today || new Date(2026, 2, 4)
        const v = values || {}
        for (const key in v)
            backend[key] = v[key]
        settingsSpy.clear()
        settingsSpy.target = page
        waitForRendering(page)
        return page
    }
    function named(item, name) {
        return findChild(item, name)
    }
    function shows(item) {
        return item.visible && item.width > 0 && item.height > 0
    }

    function cleanup() {
        for (const page of pages) {
            const sheet = named(page, "settingsSheet")
            if (sheet)
                sheet.close()
            page.destroy()
        }
        pages = []
    }

    // ---- state ----

    function test_shown_data() {
        return [
            { tag: "mine without a plan", section: "mine", onPlan: false, shown: "plans" },
            { tag: "mine on a plan", section: "mine", onPlan: true, shown: "mine" },
            { tag: "plans on a plan", section: "plans", onPlan: true, shown: "plans" },
            { tag: "workouts without a plan", section: "workouts", onPlan: false, shown: "workouts" },
            { tag: "workouts on a plan", section: "workouts", onPlan: true, shown: "workouts" },
            { tag: "default on a plan", section: "", onPlan: true, shown: "mine" },
            { tag: "default without a plan", section: "", onPlan: false, shown: "plans" }
        ]
    }
    function test_shown(data) {
        const page = make(data.onPlan ? { myPlan: plan() } : {})
        page.section = data.section
        compare(page.shown, data.shown)
    }

    function test_startingAPlanShowsMyPlanWithoutAnotherClick() {
        const page = make()
        page.section = "workouts"
        page.t.planStarted()
        compare(page.section, "mine")
        compare(page.shown, "plans")
        page.t.myPlan = plan()
        compare(page.shown, "mine")
        verify(named(named(page, "tabMine"), "tabUnderline").visible)
    }

    function test_activeIsToldAtOnceAndOnEachChange() {
        const page = make()
        compare(page.t.callsOf("setActive"), ["false"])
        page.active = true
        page.active = false
        compare(page.t.callsOf("setActive"), ["false", "true", "false"])
    }

    function test_weekStrip_data() {
        return [
            { tag: "on a Monday", today: new Date(2026, 2, 2), first: "2026-03-02", last: "2026-03-08", todayAt: 0 },
            { tag: "on a Wednesday", today: new Date(2026, 2, 4), first: "2026-03-02", last: "2026-03-08", todayAt: 2 },
            { tag: "on a Sunday", today: new Date(2026, 2, 8), first: "2026-03-02", last: "2026-03-08", todayAt: 6 },
            { tag: "across a month", today: new Date(2026, 3, 1), first: "2026-03-30", last: "2026-04-05", todayAt: 2 }
        ]
    }
    function test_weekStrip(data) {
        const page = make({ myPlan: plan(), schedule: [] }, { today: data.today })
        const strip = page.weekStrip
        compare(strip.length, 7)
        compare(strip[0].iso, data.first)
        compare(strip[6].iso, data.last)
        compare(strip[0].name, "Mon")
        compare(strip[6].name, "Sun")
        for (let k = 0; k < 7; ++k) {
            compare(strip[k].isToday, k === data.todayAt, "day " + k)
            compare(strip[k].s, null)
        }
        compare(strip[data.todayAt].iso, page.t.isoDate(0))
    }

    function test_weekStripPutsTheLaterOfTwoSessionsOnItsDate() {
        const page = make({ myPlan: plan(), schedule: [
            { week: 1, sessions: [session("2026-03-05", "planned", { name: "First" })] },
            { week: 2, sessions: [session("2026-03-05", "planned", { name: "Second" }), session("", "planned")] }] })
        const strip = page.weekStrip
        compare(strip[3].s.name, "Second")
        compare(strip[3].dayNum, 5)
        compare(strip[4].s, null)
        // Without a plan there is no strip.
        page.t.myPlan = ({})
        compare(page.weekStrip.length, 0)
    }

    function test_dotColor_data() {
        return [
            { tag: "completed in part", status: "completed", pct: 60, token: "green" },
            { tag: "missed", status: "missed", pct: -1, token: "red" },
            { tag: "skipped with a part ridden", status: "skipped", pct: 50, token: "surface2" },
            { tag: "planned at 0%", status: "planned", pct: 0, token: "amber" },
            { tag: "planned, nothing", status: "planned", pct: -1, token: "hairline" }
        ]
    }
    function test_dotColor(data) {
        const page = make()
        compare(page.dotColor(session("2026-03-04", data.status, { completionPct: data.pct })), page[data.token])
    }

    function test_weekHelpers() {
        const page = make({ myPlan: plan() })
        const week = { week: 3, sessions: [session("2026-03-02", "completed", { tss: 12.25, shortDate: "2 Mar" }),
                                           session("2026-03-03", "planned", { tss: 0.25, shortDate: "3 Mar", durationSec: undefined })] }
        compare(page.weekTss(week), 13)
        compare(page.weekTss({ sessions: [session("a", "planned", { tss: 12.2 }), session("b", "planned", { tss: 0.2 })] }), 12)
        compare(page.weekSeconds(week), 3600)
        compare(page.weekDone(week), 1)
        compare(page.weekRange(week), "2 Mar – 3 Mar")
        compare(page.weekRange({ week: 1 }), "")
        verify(page.weekIsPast(week))
        verify(!page.weekIsPast({ week: 1, sessions: [] }))
        verify(!page.weekIsPast({ sessions: [session("2026-03-04", "planned")] }))
        compare(page.hoursOf(5400), "1.5 h")
        compare(page.hoursOf(undefined), "0.0 h")
    }

    function test_afterTodaySkipsTodayAndWhatIsNotPlanned() {
        const page = make({ myPlan: plan(), schedule: [{ week: 1, sessions: [
            session("2026-03-04", "planned", { name: "Today's" }),
            session("2026-03-05", "completed", { name: "Done early" }),
            session("2026-03-06", "planned", { name: "Friday's" })] }] })
        compare(page.afterToday.name, "Friday's")
    }

    function test_toggleWeekTwiceFoldsAgain() {
        const page = make()
        page.toggleWeek(2)
        page.toggleWeek(5)
        compare(page.openWeeks[2], true)
        page.toggleWeek(2)
        compare(page.openWeeks[2], false)
        compare(page.openWeeks[5], true)
    }

    function test_withoutABackendNothingFails() {
        const page = make()
        page.t = null
        compare(page.shown, "plans")
        compare(page.todayIso, "")
        compare(page.weekStrip.length, 0)
        compare(page.afterToday, null)
        page.confirmOutdoors(3, "x")
        verify(!named(page, "busyIndicator").visible)
        compare(named(page, "tabWorkouts").count, "")
        verify(named(page, "ftpLine").text.indexOf("<b>0 W</b>") >= 0)
    }

    // ---- header ----

    function test_header_data() {
        return [
            { tag: "workouts at 599", section: "workouts", height: 599, full: true },
            { tag: "workouts at 600", section: "workouts", height: 600, full: false },
            { tag: "plans at 500", section: "plans", height: 500, full: false },
            { tag: "mine at 500", section: "mine", height: 500, full: false }
        ]
    }
    function test_header(data) {
        const page = make({ myPlan: plan() }, { width: 800, height: data.height })
        page.section = data.section
        waitForRendering(page)
        const header = named(page, "header")
        const pane = named(page, "headerPane")
        compare(named(page, "pageColumn").fullWidth, data.full)
        compare(named(page, "titleRow").visible, !data.full)
        compare(header.width, data.full ? 776 : 736)
        compare(header.x, data.full ? 12 : 32)
        compare(header.y, data.full ? 8 : 26)
        compare(pane.implicitHeight, header.implicitHeight + (data.full ? 10 : 30))
        if (data.section === "workouts") {
            const host = named(page, "workoutsPane")
            compare(host.Layout.leftMargin, data.full ? 6 : 32)
            compare(host.Layout.topMargin, data.full ? 0 : 6)
            compare(host.Layout.bottomMargin, data.full ? 6 : 28)
        }
    }

    function test_columnWidths_data() {
        return [
            { tag: "1464", width: 1464, column: 1400, x: 32 },
            { tag: "1600", width: 1600, column: 1400, x: 100 },
            { tag: "1200", width: 1200, column: 1136, x: 32 }
        ]
    }
    function test_columnWidths(data) {
        const page = make({ myPlan: plan() }, { width: data.width })
        compare(named(page, "header").width, data.column)
        compare(named(page, "header").x, data.x)
        compare(named(page, "content").width, data.column)
    }

    function test_tabsAndTheirCount() {
        const page = make()
        verify(!named(page, "tabMine").visible)
        compare(named(page, "tabWorkouts").count, "")
        verify(!named(named(page, "tabWorkouts"), "tabCount").visible)
        const rows = []
        for (let i = 0; i < 37; ++i)
            rows.push({ key: "w" + i })
        page.t.workouts = rows
        compare(named(page, "tabWorkouts").count, "37")
        verify(named(named(page, "tabWorkouts"), "tabCount").visible)
        mouseClick(named(page, "tabWorkouts"))
        compare(page.section, "workouts")
        verify(named(page, "workoutsPane").visible)
        verify(!named(page, "scroll").visible)
        mouseClick(named(page, "tabPlans"))
        compare(page.shown, "plans")
        verify(named(named(page, "tabPlans"), "tabUnderline").visible)
        verify(!named(named(page, "tabWorkouts"), "tabUnderline").visible)
    }

    function test_changeAsksForTheRiderPane() {
        const page = make({ ftp: 250 })
        verify(named(page, "ftpLine").text.indexOf("<b>250 W</b>") >= 0)
        const link = named(page, "changeLink")
        // The area reaches 6 pixels past the label.
        mouseMove(link, -4, link.height / 2)
        verify(link.font.underline)
        mouseClick(link, -4, link.height / 2)
        compare(settingsSpy.count, 1)
        compare(settingsSpy.signalArguments[0][0], "rider")
    }

    function test_failureAndActionErrorShowTogether() {
        const page = make({ failed: true, actionError: "The plan <b>couldn't</b> be saved." })
        const failure = named(page, "failureRow")
        const error = named(page, "actionErrorRow")
        verify(failure.visible)
        verify(error.visible)
        verify(failure.y < error.y)
        compare(named(page, "actionErrorText").textFormat, Text.PlainText)
        mouseClick(named(page, "tryAgainButton"))
        compare(page.t.callsOf("refresh"), [""])
        mouseClick(named(page, "actionErrorOk"))
        compare(page.t.callsOf("clearActionError"), [""])
        verify(!error.visible)
        page.t.failed = false
        verify(!failure.visible)
    }

    function test_anOpenPlanHidesTheWholeColumn() {
        const page = make({ myPlan: plan() })
        page.section = "plans"
        page.t.openPlan("base-builder")
        verify(named(page, "planView").visible)
        verify(!named(page, "pageColumn").visible)
        named(page, "planView").myPlanRequested()
        compare(page.shown, "mine")
        page.t.closePlan()
        verify(named(page, "pageColumn").visible)
        verify(named(page, "mine").visible)
    }

    // ---- My plan ----

    function test_finishedCardOnlyForTrue_data() {
        return [
            { tag: "true", completed: true, finished: true },
            { tag: "one", completed: 1, finished: false },
            { tag: "text", completed: "true", finished: false },
            { tag: "missing", completed: undefined, finished: false }
        ]
    }
    function test_finishedCardOnlyForTrue(data) {
        const page = make({ myPlan: plan({ completed: data.completed, done: 15 }), nextSession: nextSession() })
        compare(shows(named(page, "finishedCard")), data.finished)
        compare(named(page, "mineGrid").visible, !data.finished)
        compare(shows(named(page, "todayCard")), !data.finished)
        if (data.finished) {
            mouseClick(named(page, "nextPlanButton"))
            compare(page.shown, "plans")
        }
    }

    function test_gridColumnsAtTheWidth_data() {
        return [
            { tag: "content 999", width: 1063, columns: 1 },
            { tag: "content 1000", width: 1064, columns: 2 }
        ]
    }
    function test_gridColumnsAtTheWidth(data) {
        const page = make({ myPlan: plan(), nextSession: nextSession() }, { width: data.width })
        compare(named(page, "mineGrid").columns, data.columns)
        const column = named(page, "planColumn")
        const today = named(page, "todayCard")
        if (data.columns === 2) {
            compare(column.width, 400)
            compare(today.width + 24 + 400, named(page, "content").width)
        } else {
            compare(column.width, named(page, "content").width)
            verify(column.y > today.y)
        }
        // Without a next session the plan column fills the row, on a wide page too.
        page.t.nextSession = ({})
        waitForRendering(page)
        verify(!today.visible)
        compare(column.width, named(page, "content").width)
    }

    function test_todayCard() {
        const page = make({ myPlan: plan(), nextSession: nextSession(), ftp: 250 })
        compare(named(page, "todayBadge").text, "Today · Wed 4 Mar")
        compare(named(page, "todayRole").text, "Key")
        compare(named(named(page, "statTss"), "statValue").text, "55")
        verify(named(page, "statIntensity").visible)
        const hardest = named(page, "statHardest")
        verify(hardest.visible)
        compare(named(hardest, "statValue").text, "300")
        compare(named(hardest, "statLabel").text, "Hardest effort · 120% FTP")
        // The label's bottom edge 3 px above the dashed line: 170 × 250 / 330 above the bottom.
        const label = named(page, "todayFtpLabel")
        compare(label.text, "FTP 250 W")
        fuzzyCompare(label.y + label.height + 3, 170 - 170 * 250 / 330, 0.01)
        page.t.nextSession = nextSession({ isToday: false, tss: 0, ifText: "", maxPower: 200, summary: "", typeName: "Tempo" })
        compare(named(page, "todayBadge").text, "Next · Wed 4 Mar")
        verify(!named(page, "statTss").visible)
        verify(!named(page, "statIntensity").visible)
        compare(named(page, "todaySummary").text, "Tempo")
        fuzzyCompare(label.y + label.height + 3, 170 - 170 / 1.1, 0.01)
        page.t.nextSession = nextSession({ summary: "", typeName: "" })
        verify(!named(page, "todaySummary").visible)
        page.t.ftp = 0
        verify(!named(page, "statHardest").visible)
        verify(!label.visible)
    }

    function test_descriptionHiddenWhenItSaysTheSummary_data() {
        return [
            { tag: "same but for spaces", description: "  Three blocks just under threshold.\n", shown: false },
            { tag: "white space", description: " \n ", shown: false },
            { tag: "its own", description: "Ride **steady**.", shown: true }
        ]
    }
    function test_descriptionHiddenWhenItSaysTheSummary(data) {
        const page = make({ myPlan: plan(), nextSession: nextSession({ description: data.description }) })
        compare(named(page, "todayDescription").visible, data.shown)
    }

    function test_todayActions() {
        const page = make({ myPlan: plan(), nextSession: nextSession() })
        mouseClick(named(page, "todayRide"))
        mouseClick(named(page, "todaySkip"))
        mouseClick(named(page, "todayOutdoors"))
        compare(page.t.callsOf("rideSession"), ["31"])
        compare(page.t.callsOf("skipSession"), ["31"])
        compare(page.t.callsOf("completeOutdoors"), ["31, Sweet spot 3x10"])
        page.t.nextSession = nextSession({ key: "" })
        verify(!named(page, "todayRide").enabled)
        verify(named(page, "todaySkip").enabled)
        page.t.busy = true
        verify(!named(page, "todaySkip").enabled)
        verify(!named(page, "todayOutdoors").enabled)
    }

    function test_planCardWithMissingFields() {
        const page = make({ myPlan: { name: "Bare", done: 2, total: 9 } })
        compare(named(page, "planCategory").text, "")
        compare(named(page, "planDot").color, page.faintText)
        compare(named(page, "planWeekLine").text, "Week 1 of 1  ·   – ")
        compare(named(page, "planMissedCount").text, "")
        compare(named(page, "planDoneCount").text, "<b>2</b> of 9 sessions done")
        verify(!named(page, "aboutPlanButton").visible)
        page.t.myPlan = plan({ levelName: "", missed: 3, skipped: 1 })
        compare(named(page, "planCategory").text, "All-round fitness")
        compare(named(page, "planMissedCount").text, "3 missed · 1 skipped")
        mouseClick(named(page, "aboutPlanButton"))
        compare(page.t.callsOf("openPlan"), ["base-builder"])
    }

    function test_leaveConfirmationInTheCard() {
        const page = make({ myPlan: plan() })
        mouseClick(named(page, "cardLeaveButton"))
        verify(!named(page, "planSettingsButton").visible)
        verify(named(page, "cardLeaveQuestion").visible)
        mouseClick(named(page, "cardLeaveCancel"))
        verify(named(page, "planSettingsButton").visible)
        mouseClick(named(page, "cardLeaveButton"))
        page.t.busy = true
        verify(!named(page, "cardLeaveConfirm").enabled)
        page.t.busy = false
        waitForRendering(page)
        mouseClick(named(page, "cardLeaveConfirm"))
        compare(page.t.callsOf("stopPlan"), [""])
        verify(!page.cardConfirmLeave)
    }

    function test_thisWeekDayStates() {
        const page = make({ myPlan: plan(), nextSession: nextSession(), schedule: [{ week: 1, sessions: [
            session("2026-03-02", "completed", { completionPct: 60 }),
            session("2026-03-03", "planned", { completionPct: 40 }),
            session("2026-03-04", "planned"),
            session("2026-03-05", "missed"),
            session("2026-03-06", "skipped"),
            session("2026-03-07", "planned", { name: "Long ride", dayText: "Sat 7 Mar" })] }] })
        const states = []
        const marks = []
        for (let k = 0; k < 7; ++k) {
            const day = named(page, "day" + k)
            states.push(day.dayState)
            marks.push(named(day, "dayMark").text)
        }
        compare(states, ["done", "part", "today", "missed", "skipped", "planned", "rest"])
        compare(marks, ["✓", "40%", "4", "–", "–", "", ""])
        compare(named(named(page, "day2"), "dayCircle").color, pal().highlight)
        verify(named(page, "nextLine").visible)
        compare(named(page, "nextLine").text, "Next: <b>Sat 7 Mar</b> · Long ride")
        page.t.nextSession = nextSession({ isToday: false })
        verify(!named(page, "nextLine").visible)
    }
    function pal() {
        return palFinder.createObject(test)
    }
    Component {
        id: palFinder
        SystemPalette {
            colorGroup: SystemPalette.Active
        }
    }

    // ---- the plan settings sheet ----

    function openSheet(page) {
        mouseClick(named(page, "planSettingsButton"))
        const sheet = named(page, "settingsSheet")
        tryCompare(sheet, "opened", true)
        return sheet
    }

    function test_sheetSeedsFromThePlanAtEachOpening() {
        const page = make({ myPlan: plan() }, { width: 500 })
        let sheet = openSheet(page)
        compare(sheet.width, 468)
        compare(page.settingDays, [2, 4, 6])
        compare(page.settingPolicy, "keep")
        mouseClick(named(sheet.contentItem, "policySkip"))
        mouseClick(named(named(sheet.contentItem, "sheetDays"), "dayButton1"))
        compare(page.settingDays, [1, 2, 4, 6])
        mouseClick(named(sheet.contentItem, "sheetLeaveButton"))
        verify(page.confirmLeave)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "opened", false)
        compare(page.t.callsOf("saveSettings"), [])
        sheet = openSheet(page)
        compare(page.settingDays, [2, 4, 6])
        compare(page.settingPolicy, "keep")
        verify(!page.confirmLeave)
    }

    function test_aStoredPolicyOtherThanKeepIsSentAsMoveOn() {
        const page = make({ myPlan: plan({ missedPolicy: "reschedule" }) })
        const sheet = openSheet(page)
        verify(named(sheet.contentItem, "policySkip").selected)
        mouseClick(named(sheet.contentItem, "sheetSave"))
        compare(page.t.callsOf("saveSettings"), ["skip, [2,4,6]"])
        tryCompare(sheet, "opened", false)
    }

    function test_saveNeedsTheDaysAndAnIdleBackend_data() {
        return [
            { tag: "below the plan's minimum", minDays: 3, days: [2, 4], busy: false, enabled: false },
            { tag: "at the minimum", minDays: 3, days: [2, 4, 6], busy: false, enabled: true },
            { tag: "busy", minDays: 3, days: [2, 4, 6], busy: true, enabled: false },
            { tag: "no minimum, none picked", minDays: 0, days: [], busy: false, enabled: false },
            { tag: "no minimum, one picked", minDays: undefined, days: [5], busy: false, enabled: true }
        ]
    }
    function test_saveNeedsTheDaysAndAnIdleBackend(data) {
        const page = make({ myPlan: plan({ minDays: data.minDays, trainingDays: data.days }) })
        const sheet = openSheet(page)
        page.t.busy = data.busy
        compare(named(sheet.contentItem, "sheetSave").enabled, data.enabled)
        compare(named(sheet.contentItem, "sheetHint").text.indexOf("Pick at least " + Math.max(1, data.minDays || 0) + "."), 0)
    }

    function test_leaveInTheSheetClosesThenStops() {
        const page = make({ myPlan: plan() })
        const sheet = openSheet(page)
        page.t.called.connect(() => { if (page.t.callsOf("stopPlan").length > 0) test.openWhenStopped = sheet.visible })
        mouseClick(named(sheet.contentItem, "sheetLeaveButton"))
        verify(!named(sheet.contentItem, "sheetSave").visible)
        mouseClick(named(sheet.contentItem, "sheetLeaveCancel"))
        verify(sheet.opened)
        verify(named(sheet.contentItem, "sheetSave").visible)
        mouseClick(named(sheet.contentItem, "sheetLeaveButton"))
        mouseClick(named(sheet.contentItem, "sheetLeaveConfirm"))
        compare(page.t.callsOf("stopPlan"), [""])
        compare(test.openWhenStopped, false)
    }
    property var openWhenStopped: null
}
