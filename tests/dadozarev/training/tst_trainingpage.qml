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
    // A click on a control that has just been shown, once its row has placed it.
    function clickLaidOut(item) {
        waitForItemPolished(item.parent)
        waitForRendering(item.parent)
        verify(item.visible && item.width > 0)
        mouseClick(item)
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
        compare(named(page, "schedule").dotColor(session("2026-03-04", data.status, { completionPct: data.pct })), token(data.token))
    }

    function test_weekHelpers() {
        const page = make({ myPlan: plan() })
        const schedule = named(page, "schedule")
        const week = { week: 3, sessions: [session("2026-03-02", "completed", { tss: 12.25, shortDate: "2 Mar" }),
                                           session("2026-03-03", "planned", { tss: 0.25, shortDate: "3 Mar", durationSec: undefined })] }
        compare(schedule.weekTss(week), 13)
        compare(schedule.weekTss({ sessions: [session("a", "planned", { tss: 12.2 }), session("b", "planned", { tss: 0.2 })] }), 12)
        compare(schedule.weekSeconds(week), 3600)
        compare(schedule.weekDone(week), 1)
        compare(schedule.weekRange(week), "2 Mar – 3 Mar")
        compare(schedule.weekRange({ week: 1 }), "")
        verify(schedule.weekIsPast(week))
        verify(!schedule.weekIsPast({ week: 1, sessions: [] }))
        verify(!schedule.weekIsPast({ sessions: [session("2026-03-04", "planned")] }))
        compare(schedule.hoursOf(5400), "1.5 h")
        compare(schedule.hoursOf(undefined), "0.0 h")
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
            waitForItemPolished(named(page, "pageColumn"))
            compare(host.x, data.full ? 6 : 32)
            compare(host.width, data.full ? 788 : 736)
            compare(host.y, pane.height + (data.full ? 0 : 6))
            compare(host.y + host.height, data.height - (data.full ? 6 : 28))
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
        // The pane just made is laid out below the header on the next polish, as before any
        // click of the rider's.
        const tabs = named(page, "tabPlans")
        tryVerify(() => named(page, "workoutsPane").mapToItem(page, 0, 0).y > tabs.mapToItem(page, 0, tabs.height).y)
        mouseClick(named(page, "tabPlans"))
        compare(page.shown, "plans")
        verify(named(named(page, "tabPlans"), "tabUnderline").visible)
        verify(!named(named(page, "tabWorkouts"), "tabUnderline").visible)
    }

    // The rider's search, filters, sort, page and selection in the workouts pane outlive
    // every way of leaving it: the pane is made at the first visit and only hidden after.
    function test_theWorkoutsPaneKeepsTheRidersChoices_data() {
        return [
            { tag: "another tab", away: "tab" },
            { tag: "another page", away: "page" },
            { tag: "a plan opened and closed", away: "plan" }
        ]
    }
    function test_theWorkoutsPaneKeepsTheRidersChoices(data) {
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push({ key: "w:" + i, name: "Workout " + i, durationSec: 600 + 60 * i, tss: 40 - i, ifText: "0.70" })
        const page = make({ myPlan: plan(), workouts: rows })
        const host = named(page, "workoutsPane")
        compare(host.item, null)
        mouseClick(named(page, "tabWorkouts"))
        tryVerify(() => host.item !== null)
        const tabs = named(page, "tabPlans")
        tryVerify(() => host.mapToItem(page, 0, 0).y > tabs.mapToItem(page, 0, tabs.height).y)
        const pane = host.item
        pane.filterText = "Workout"
        pane.sortKey = "tss"
        pane.pageSize = 10
        pane.page = 2
        pane.selectedKey = "w:33"

        if (data.away === "tab") {
            mouseClick(named(page, "tabPlans"))
            verify(!host.visible)
            mouseClick(named(page, "tabWorkouts"))
        } else if (data.away === "page") {
            page.visible = false
            waitForRendering(holder)
            page.visible = true
        } else {
            page.t.openPlan("base-builder")
            verify(!named(page, "pageColumn").visible)
            page.t.closePlan()
        }
        waitForRendering(page)
        verify(host.visible)
        verify(host.item === pane)
        compare(pane.filterText, "Workout")
        compare(pane.sortKey, "tss")
        compare(pane.page, 2)
        compare(pane.selectedKey, "w:33")
        // New workouts alone keep the choices too.
        page.t.workouts = rows.concat([{ key: "w:40", name: "Workout 40", durationSec: 900, tss: 50, ifText: "0.80" }])
        verify(host.item === pane)
        compare(pane.selectedKey, "w:33")
        compare(pane.sortKey, "tss")
    }

    // My plan and Plans share one scrolling area: each opens at its top, wherever the rider
    // had scrolled the other one.
    function test_aSectionOpensAtItsTop_data() {
        return [
            { tag: "My plan, then Plans", from: "tabMine", to: "tabPlans" },
            { tag: "Plans, then My plan", from: "tabPlans", to: "tabMine" }
        ]
    }
    function test_aSectionOpensAtItsTop(data) {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks(), nextSession: nextSession(), categories: catalogue() },
                          { width: 1196, height: 720 })
        const flick = named(page, "scroll").contentItem
        mouseClick(named(page, data.from))
        waitForRendering(page)
        flick.contentY = flick.contentHeight - flick.height
        verify(flick.contentY > 0)
        mouseClick(named(page, data.to))
        waitForRendering(page)
        verify(flick.contentHeight > flick.height)
        compare(flick.contentY, 0)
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

    // Signed out there is no rider's FTP to scale to: the line says so and its link leads to
    // the account pane to sign in.
    function test_signedOutPointsToSignIn() {
        const page = make({ ftp: 250, signedIn: false })
        compare(named(page, "ftpLine").text, "Sign in to scale workouts to your FTP.")
        const link = named(page, "changeLink")
        compare(link.text, "Sign in")
        mouseClick(link, -4, link.height / 2)
        compare(settingsSpy.count, 1)
        compare(settingsSpy.signalArguments[0][0], "account")
        page.t.signedIn = true
        verify(named(page, "ftpLine").text.indexOf("<b>250 W</b>") >= 0)
        compare(link.text, "Change")
    }

    // A category chosen on Plans that a reloaded catalogue no longer has goes with it: "All
    // plans" is chosen again and every category shows; one still there stays chosen.
    function test_aChosenCategoryOverANewCatalogue_data() {
        return [{ tag: "still listed", kept: true }, { tag: "gone", kept: false }]
    }
    function test_aChosenCategoryOverANewCatalogue(data) {
        const page = make({ categories: catalogue() })
        page.section = "plans"
        mouseClick(named(page, "chip2"))
        compare(page.planCategory, 2)
        page.t.categories = catalogue().filter(category => data.kept || category.id !== 2).reverse()
        compare(page.planCategory, data.kept ? 2 : -1)
        compare(named(page, "chipAll").selected, !data.kept)
        compare(!!named(page, "catBlock1"), !data.kept)
        compare(!!named(page, "catBlock2"), data.kept)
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

    // A category's name from the service keeps to the page: its chip no wider than the row of
    // chips, its band's title cut within the band, also where it turns its writing direction
    // over and over; a short one is shown whole.
    function test_categoryNamesKeepToThePage_data() {
        return [
            { tag: "short", name: "Gravel", cut: false },
            { tag: "a paragraph", name: "A long outside text ".repeat(400), cut: true },
            { tag: "turned around", name: "A text \u202eturned\u202c and \u2067isolated\u2069 ".repeat(1000), cut: true }
        ]
    }
    function test_categoryNamesKeepToThePage(data) {
        const categories = catalogue()
        categories[1].name = data.name
        const page = make({ categories: categories })
        mouseClick(named(page, "tabPlans"))
        waitForRendering(page)
        const chip = named(page, "chip2")
        const row = named(page, "chipRow")
        waitForItemPolished(row)
        verify(chip.width <= row.width, chip.width + " > " + row.width)
        const title = named(named(page, "catBlock2"), "categoryName")
        const band = title.parent
        waitForItemPolished(band)
        verify(title.x + title.width <= band.width, (title.x + title.width) + " > " + band.width)
        // What is drawn of the cut text keeps to its box, not only the box.
        verify(title.contentWidth <= title.width + 1, title.contentWidth + " > " + title.width)
        const chipName = named(chip, "chipName")
        verify(chipName.contentWidth <= chipName.width + 1, chipName.contentWidth + " > " + chipName.width)
        compare(title.truncated, data.cut)
        compare(chipName.truncated, data.cut)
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
        compare(named(page, "planDot").color, token("faintText"))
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

    // The counts take the forms of the language they are read in: Italian agrees with one,
    // French takes the singular for none.
    function test_planCountsTakeTheLanguagesPluralForms_data() {
        return [
            { tag: "en, one", language: "", counts: { done: 0, total: 1, missed: 1, skipped: 1 },
              done: "<b>0</b> of 1 session done", missed: "1 missed · 1 skipped" },
            { tag: "en, several", language: "", counts: { done: 3, total: 18, missed: 5, skipped: 2 },
              done: "<b>3</b> of 18 sessions done", missed: "5 missed · 2 skipped" },
            { tag: "it, one", language: "it", counts: { done: 1, total: 1, missed: 1, skipped: 1 },
              done: "<b>1</b> di 1 sessione completata", missed: "1 mancata · 1 saltata" },
            { tag: "it, several", language: "it", counts: { done: 3, total: 18, missed: 5, skipped: 2 },
              done: "<b>3</b> di 18 sessioni completate", missed: "5 mancate · 2 saltate" },
            { tag: "fr, none", language: "fr", counts: { done: 0, total: 0, missed: 1, skipped: 0 },
              done: "<b>0</b> sur 0 séance effectuée", missed: "1 manquée" },
            { tag: "fr, several", language: "fr", counts: { done: 2, total: 9, missed: 3, skipped: 2 },
              done: "<b>2</b> sur 9 séances effectuées", missed: "3 manquées · 2 sautées" }
        ]
    }
    function test_planCountsTakeTheLanguagesPluralForms(data) {
        verify(PageHarness.speak(data.language))
        const page = make({ myPlan: plan(data.counts) })
        const done = named(page, "planDoneCount").text
        const missed = named(page, "planMissedCount").text
        verify(PageHarness.speak(""))
        compare(done, data.done)
        compare(missed, data.missed)
    }

    // Counts as large as the service may send keep to their places in the plan card, the done
    // count and the missed and skipped ones beside or below each other, in every language, at a
    // laptop's page width and a desktop's.
    function test_planCountsAtTheirBoundsFit_data() {
        const rows = []
        for (const language of ["", "de", "es", "fr", "it", "nl"]) {
            for (const width of [1196, 1464])
                rows.push({ tag: (language || "en") + " " + width, language: language, width: width })
        }
        return rows
    }
    function test_planCountsAtTheirBoundsFit(data) {
        verify(PageHarness.speak(data.language))
        const page = make({ myPlan: plan({ done: 0, total: 2147483647, missed: 1, skipped: 2147483647 }),
                            nextSession: nextSession() }, { width: data.width, height: 720 })
        waitForRendering(page)
        const breaches = PageHarness.fitBreaches(page)
        verify(PageHarness.speak(""))
        compare(breaches, [])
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
    // The training pages' colours: the status colours, and the text colour at an alpha.
    function token(name) {
        const fixed = { green: "#2fb344", red: "#e5484d", amber: "#f59f00" }
        if (fixed[name] !== undefined)
            return Qt.color(fixed[name])
        const alpha = { mutedText: 0.65, faintText: 0.45, surface2: 0.08, hairline: 0.09 }[name]
        const text = pal().windowText
        return Qt.rgba(text.r, text.g, text.b, alpha)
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
            { tag: "no minimum, one picked", minDays: undefined, days: [5], busy: false, enabled: true },
            // More sessions ahead in a week than it has days (two a day, or no week numbers):
            // the picker offers seven days, and all seven are enough.
            { tag: "nine ahead, every day picked", minDays: 9, days: [1, 2, 3, 4, 5, 6, 7], busy: false, enabled: true,
              least: 7 },
            { tag: "nine ahead, six picked", minDays: 9, days: [1, 2, 3, 4, 5, 6], busy: false, enabled: false, least: 7 }
        ]
    }
    function test_saveNeedsTheDaysAndAnIdleBackend(data) {
        const page = make({ myPlan: plan({ minDays: data.minDays, trainingDays: data.days }) })
        const sheet = openSheet(page)
        page.t.busy = data.busy
        compare(named(sheet.contentItem, "sheetSave").enabled, data.enabled)
        compare(named(sheet.contentItem, "sheetHint").text.indexOf("Pick at least " + (data.least || Math.max(1, data.minDays || 0)) + "."), 0)
    }

    function test_leaveInTheSheetClosesThenStops() {
        const page = make({ myPlan: plan() })
        const sheet = openSheet(page)
        page.t.called.connect(() => { if (page.t.callsOf("stopPlan").length > 0) test.openWhenStopped = sheet.visible })
        mouseClick(named(sheet.contentItem, "sheetLeaveButton"))
        verify(!named(sheet.contentItem, "sheetSave").visible)
        clickLaidOut(named(sheet.contentItem, "sheetLeaveCancel"))
        verify(sheet.opened)
        verify(named(sheet.contentItem, "sheetSave").visible)
        mouseClick(named(sheet.contentItem, "sheetLeaveButton"))
        clickLaidOut(named(sheet.contentItem, "sheetLeaveConfirm"))
        compare(page.confirmLeave, false)
        compare(sheet.visible, false)
        compare(page.t.callsOf("stopPlan"), [""])
        compare(test.openWhenStopped, false)
    }
    property var openWhenStopped: null

    // ---- the schedule ----

    function rowsOf(item) {
        const found = []
        const pending = [item]
        while (pending.length > 0) {
            const next = pending.shift()
            if (next.objectName === "sessionRow")
                found.push(next)
            for (let i = 0; i < next.children.length; ++i)
                pending.push(next.children[i])
        }
        return found
    }
    function scheduleWeeks() {
        return [
            { week: 1, sessions: [session("2026-02-23", "completed", { completionPct: 100, statusText: "Done", shortDate: "23 Feb" }),
                                  session("2026-02-25", "missed", { statusText: "Missed", shortDate: "25 Feb" }),
                                  session("2026-02-27", "completed", { statusText: "Done", shortDate: "27 Feb" })] },
            { week: 2, sessions: [session("2026-03-02", "skipped", { statusText: "Skipped", canUnskip: true }),
                                  session("2026-03-04", "planned", { isToday: true, key: "w-1", canOutdoors: true, tss: 54.5, durationText: "1:00" }),
                                  session("2026-03-06", "planned", { key: "w-2", completionPct: 40, name: "A very long workout name that cannot fit in its cell at all, not even close, no" }),
                                  session("2026-03-08", "planned", { key: "", tss: 0, durationText: "0:45" })] }
        ]
    }

    function test_scheduleForms_data() {
        return [
            { tag: "content 899", width: 963, narrow: true },
            { tag: "content 900", width: 964, narrow: false }
        ]
    }
    function test_scheduleForms(data) {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() }, { width: data.width })
        compare(page.narrowSchedule, data.narrow)
        const rows = rowsOf(named(page, "weekCard2"))
        compare(rows.length, 4)
        for (const row of rows) {
            compare(named(row, "narrowRow").visible, data.narrow)
            compare(named(row, "wideRow").visible, !data.narrow)
        }
        compare(named(named(page, "weekCard2"), "weekSummary").visible, !data.narrow)
        compare(named(named(page, "pastWeek0"), "pastRange").visible, !data.narrow)
        compare(named(named(page, "pastWeek0"), "pastTotals").visible, !data.narrow)
        // On today's planned row the ride is the primary button in either form.
        const today = rows[1]
        if (data.narrow) {
            verify(named(today, "narrowRide").visible)
            verify(named(rows[2], "narrowRide").visible)
            verify(!named(rows[3], "narrowRide").visible)
            compare(named(today, "narrowMeta").text, "1:00  ·  TSS 55")
            compare(named(rows[3], "narrowMeta").text, "0:45")
        } else {
            verify(named(today, "wideRidePrimary").visible)
            verify(!named(today, "wideRideSoft").visible)
            verify(named(rows[2], "wideRideSoft").visible)
            verify(!named(rows[3], "wideRidePrimary").visible && !named(rows[3], "wideRideSoft").visible)
            compare(named(today, "tssCell").text, "55")
            compare(named(rows[3], "tssCell").text, "–")
        }
    }

    function test_wideRowsKeepTheirColumns() {
        // A content column of 1136: rows of 1092 inside the card's pad.
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() }, { width: 1200 })
        const rows = rowsOf(named(page, "weekCard2"))
        const rowWidth = rows[0].width
        for (const row of rows) {
            compare(named(row, "nameCell").width, rowWidth - 826)
            compare(named(row, "timeCell").mapToItem(row, 0, 0).x, named(rows[0], "timeCell").mapToItem(rows[0], 0, 0).x)
            compare(named(row, "actionsCell").width, 236)
        }
        const longName = named(rows[2], "wideName")
        verify(longName.truncated)
    }

    function test_todaysRowIsTintedWithoutAHairline() {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() })
        const rows = rowsOf(named(page, "weekCard2"))
        verify(rows[1].now)
        compare(rows[1].color.a.toFixed(2), "0.12")
        verify(!named(rows[1], "rowHairline").visible)
        verify(named(rows[2], "rowHairline").visible)
        verify(!named(rows[0], "rowHairline").visible)
        compare(rows[2].color.a, 0)
    }

    function test_statusLines_data() {
        return [
            { tag: "completed with a part", status: "completed", pct: 100, today: false, text: "Done", line: "Done · 100 %", token: "green" },
            { tag: "completed without", status: "completed", pct: -1, today: false, text: "Done", line: "Done", token: "green" },
            { tag: "missed", status: "missed", pct: -1, today: false, text: "Missed", line: "Missed", token: "red" },
            { tag: "skipped", status: "skipped", pct: -1, today: false, text: "Skipped", line: "Skipped", token: "mutedText" },
            { tag: "planned in part", status: "planned", pct: 40, today: false, text: "", line: "40 % ridden", token: "amber" },
            { tag: "planned today", status: "planned", pct: -1, today: true, text: "", line: "Today", token: "" },
            { tag: "planned", status: "planned", pct: -1, today: false, text: "", line: "", token: "" }
        ]
    }
    function test_statusLines(data) {
        const page = make({ myPlan: plan(), schedule: [{ week: 5, sessions: [
            session("2026-03-09", data.status, { completionPct: data.pct, isToday: data.today, statusText: data.text })] }] })
        const row = rowsOf(named(page, "weekCard5"))[0]
        compare(row.statusLine, data.line)
        compare(named(row, "statusPill").visible, data.line.length > 0)
        if (data.token.length > 0)
            compare(row.statusTint, token(data.token))
    }

    function test_rowActionsByFlags() {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() })
        const rows = rowsOf(named(page, "weekCard2"))
        const skipped = named(rows[0], "wideRow")
        verify(named(skipped, "unskipIcon").visible)
        verify(!named(skipped, "skipIcon").visible)
        compare(named(skipped, "unskipIcon").ToolTip.text, "Unskip")
        const today = named(rows[1], "wideRow")
        verify(named(today, "outdoorsIcon").visible)
        verify(named(today, "skipIcon").visible)
        verify(!named(today, "unskipIcon").visible)
        mouseClick(named(skipped, "unskipIcon"))
        mouseClick(named(today, "outdoorsIcon"))
        mouseClick(named(today, "skipIcon"))
        mouseClick(named(today, "wideRidePrimary"))
        compare(page.t.callsOf("unskipSession"), ["7"])
        compare(page.t.callsOf("completeOutdoors"), ["7, Endurance hour"])
        compare(page.t.callsOf("skipSession"), ["7"])
        compare(page.t.callsOf("rideSession"), ["7"])
        page.t.busy = true
        verify(!named(today, "skipIcon").enabled)
        verify(!named(today, "wideRidePrimary").enabled)
        mouseClick(named(today, "skipIcon"))
        compare(page.t.callsOf("skipSession"), ["7"])
    }

    // An action's name shows after a short hover and goes with the press, so that it does not
    // stand over the row the action changes; it comes back only on a new hover.
    function test_actionTipGoesWithThePress() {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() })
        const today = named(rowsOf(named(page, "weekCard2"))[1], "wideRow")
        const icon = named(today, "skipIcon")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        PageHarness.advance(400)
        verify(icon.ToolTip.visible)
        mousePress(icon)
        verify(!icon.ToolTip.visible)
        mouseRelease(icon)
        PageHarness.advance(2000)
        verify(!icon.ToolTip.visible)
        mouseMove(today, 1, 1)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        PageHarness.advance(400)
        verify(icon.ToolTip.visible)
    }

    function test_pastWeeksFoldAndUnfold() {
        const page = make({ myPlan: plan(), schedule: scheduleWeeks() })
        verify(named(page, "pastWeeks").visible)
        verify(!named(page, "weekCard1"))
        const past = named(page, "pastWeek0")
        compare(named(past, "pastDone").text, "2 of 3 done")
        compare(rowsOf(past).filter(row => row.visible).length, 0)
        mouseClick(named(past, "foldLine"))
        verify(named(past, "pastChevron").up)
        verify(rowsOf(past)[0].visible)
        mouseClick(named(past, "foldLine"))
        verify(!named(past, "pastChevron").up)
        verify(!rowsOf(past)[0].visible)
        // A week whose last session is today is a card, not a past week.
        page.t.schedule = [{ week: 9, sessions: [session("2026-03-04", "planned")] }]
        verify(!named(page, "pastWeeks").visible)
        compare(named(named(page, "weekCard9"), "weekSummary").text, "1 ride  ·  1.0 h  ·  TSS 40")
    }

    // ---- the catalogue ----

    function catalogue() {
        return [
            { id: 1, name: "Road racing", color: "#d63939", blurb: "Fast and hard.", plans: [
                { planID: 12, slug: "base-builder", name: "Base builder", levelName: "Beginner", weeks: 6, ridesPerWeek: 3, hoursText: "3-4 h / week",
                  weeklyTss: [100, 50, 49, 0] },
                { planID: 13, slug: "one-a-week", name: "One a week", weeks: 4, ridesPerWeek: 1, hoursText: "" },
                { planID: 14, slug: "eleven", name: "Eleven", weeks: 11, ridesPerWeek: 2, weeklyTss: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1] }] },
            { id: 2, name: "Gravel", color: "#2fb344", blurb: "Long days.", plans: [
                { planID: 21, slug: "dirt", name: "Dirt", weeks: 8, ridesPerWeek: 0 }] }
        ]
    }
    function cardsOf(item) {
        const found = []
        const pending = [item]
        while (pending.length > 0) {
            const next = pending.shift()
            if (next.objectName.indexOf("planCard_") === 0)
                found.push(next)
            for (let i = 0; i < next.children.length; ++i)
                pending.push(next.children[i])
        }
        return found
    }

    function test_catalogueColumns_data() {
        return [
            { tag: "content 1000", width: 1064, columns: 3, card: 320, blurb: true },
            { tag: "content 999", width: 1063, columns: 2, card: 489.5, blurb: true },
            { tag: "content 700", width: 764, columns: 2, card: 340, blurb: false },
            { tag: "content 640", width: 704, columns: 2, card: 310, blurb: false },
            { tag: "content 639", width: 703, columns: 1, card: 639, blurb: false }
        ]
    }
    function test_catalogueColumns(data) {
        const page = make({ categories: catalogue() }, { width: data.width })
        compare(named(page, "plansGrid").columns, data.columns)
        const cards = cardsOf(named(page, "catBlock1"))
        compare(cards.length, 3)
        for (const card of cards)
            compare(card.width, data.card)
        compare(named(named(page, "catBlock1"), "blurb").visible, data.blurb)
    }

    function test_loadBarsAndFacts() {
        const page = make({ categories: catalogue() })
        const first = named(page, "planCard_base-builder")
        const bars = []
        const pending = [named(first, "loadBars")]
        while (pending.length > 0) {
            const next = pending.shift()
            if (next.objectName === "loadBar")
                bars.push(next)
            for (let i = 0; i < next.children.length; ++i)
                pending.push(next.children[i])
        }
        compare(bars.map(bar => Math.round(bar.height * 100) / 100), [34, 17, 16.66, 4])
        compare(bars.map(bar => bar.color.a.toFixed(2)), ["0.70", "0.70", "0.35", "0.35"])
        compare(bars[0].width, 14)
        compare(named(first, "factsLine").text, "<b>6</b> weeks  ·  <b>3</b> rides / week  ·  3-4 h / week")
        compare(named(named(page, "planCard_one-a-week"), "factsLine").text, "<b>4</b> weeks  ·  1 ride / week")
        verify(!named(named(page, "planCard_one-a-week"), "loadBars").visible)
        verify(!named(named(page, "planCard_one-a-week"), "levelTag").visible)
        compare(named(named(page, "planCard_dirt"), "factsLine").text, "<b>8</b> weeks  ·  <b>0</b> rides / week")
    }

    // A plan of more weeks than its card has room for shows the bars of the first weeks that
    // fit, and its card and button stay as wide as the others.
    function test_manyWeeksKeepTheBarsInTheCard_data() {
        return [
            { tag: "eleven weeks", weeks: 11 },
            { tag: "a thousand weeks", weeks: 1000 }
        ]
    }
    function test_manyWeeksKeepTheBarsInTheCard(data) {
        const plans = catalogue()
        plans[0].plans[2].weeklyTss = Array(data.weeks).fill(1)
        const page = make({ categories: plans }, { width: 1064 })
        const card = named(page, "planCard_eleven")
        compare(card.width, 320)
        const bars = named(card, "loadBars")
        verify(bars.mapToItem(card, bars.width, 0).x <= card.width, bars.width)
        const button = named(card, "viewPlanButton")
        verify(button.mapToItem(card, button.width, 0).x <= card.width, button.width)
        let shown = 0
        for (let i = 0; i < bars.children.length; ++i) {
            if (bars.children[i].objectName === "loadBar")
                ++shown
        }
        compare(shown, data.weeks === 11 ? 11 : Math.floor((bars.width + bars.spacing) / (10 + bars.spacing)))
    }

    // A category's name of any length keeps to the tag on each of its plans' cards.
    function test_longCategoryNamesKeepToThePlanTags_data() {
        return [
            { tag: "a word", name: "Gravel" },
            { tag: "100,000 letters", name: "A long outside text ".repeat(5000) }
        ]
    }
    function test_longCategoryNamesKeepToThePlanTags(data) {
        const plans = catalogue()
        plans[1].name = data.name
        const page = make({ categories: plans }, { width: 1064 })
        waitForRendering(page)
        const card = named(page, "planCard_dirt")
        const tag = named(card, "categoryTag")
        verify(tag.mapToItem(card, tag.width, 0).x <= card.width, tag.width)
        compare(PageHarness.fitBreaches(page), [])
    }

    function test_theRidersPlanCarriesTheRingAndTag() {
        const page = make({ categories: catalogue(), myPlan: plan({ currentWeek: undefined }) })
        page.section = "plans"
        const mineCard = named(page, "planCard_base-builder")
        verify(mineCard.mine)
        compare(named(mineCard, "mineTag").text, "Your plan · week 1")
        compare(named(mineCard, "planCardStrip").y, 2)
        verify(!named(page, "planCard_dirt").mine)
        page.t.myPlan = plan({ planID: "12" })
        verify(!mineCard.mine)
        compare(named(mineCard, "planCardStrip").y, 0)
        page.t.myPlan = plan({ completed: true })
        verify(!mineCard.mine)
    }

    function test_chipsFilterTheBlocks() {
        const page = make({ categories: catalogue() })
        verify(named(page, "catBlock1") && named(page, "catBlock2"))
        mouseClick(named(page, "chip2"))
        compare(page.planCategory, 2)
        verify(!named(page, "catBlock1"))
        verify(named(page, "catBlock2"))
        mouseClick(named(page, "chipAll"))
        compare(page.planCategory, -1)
        verify(named(page, "catBlock1"))
        page.t.categories = []
        verify(named(page, "emptyCatalogue").visible)
        page.t.loading = true
        verify(!named(page, "emptyCatalogue").visible)
    }

    function test_oneOpenPlanPerClick() {
        const page = make({ categories: catalogue() })
        const card = named(page, "planCard_dirt")
        mouseClick(card, 30, 30)
        compare(page.t.callsOf("openPlan"), ["dirt"])
        page.t.closePlan()
        page.t.clearCalls()
        waitForRendering(page)
        mouseClick(named(card, "viewPlanButton"))
        compare(page.t.callsOf("openPlan"), ["dirt"])
    }
}
