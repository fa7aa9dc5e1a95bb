import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev/DialRounding.js" as DialRounding

// The time cell and the two workout cells, over workout players made by dialRig; the time of
// day comes from the harness's manual clock in its locale (English, United States).
PageTestCase {
    id: test
    name: "TimeAndWorkoutDials"
    visible: true
    width: 800
    height: 300

    Item {
        id: holder
        width: 800
        height: 300
    }

    property var made: []
    property var dialRig: null

    Component {
        id: controlMaker
        RideGuiControl {}
    }
    Component {
        id: metricsMaker
        ActivityMetrics {}
    }
    Component {
        id: widthOf
        TextMetrics {}
    }

    function make(document, properties) {
        const page = PageHarness.createPage(PageHarness.document(document), holder, properties || {})
        verify(page, document)
        made.push(page)
        return page
    }
    function keep(object) {
        made.push(object)
        return object
    }
    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function classicTheme() {
        dialRig.setDisplaySettings({ "rideHudTheme": "classic" })
        return keep(controlMaker.createObject(test)).hudTheme
    }

    function initPage() {
        dialRig = PageHarness.contextValue(make("VlNxConstants.qml"), "dialRig")
        verify(dialRig)
    }
    function cleanupPage() {
        PageHarness.speak("")
        for (const object of made.reverse())
            object.destroy()
        made = []
        dialRig.setDisplaySettings({})
    }

    // The second row as the workout's time left shows it: split into a value in the big face
    // and a designator in the label face only where a designator follows the digits.
    function test_secondRowSplit_data() {
        return [
            { tag: "12-hour with designator", text: "8:28 PM", value: "8:28", suffix: "PM", face: "display" },
            { tag: "designator without space", text: "8:28PM", value: "8:28", suffix: "PM", face: "display" },
            { tag: "24-hour", text: "20:28", value: "20:28", suffix: "", face: "display" },
            { tag: "lap time", text: "00:12:34", value: "00:12:34", suffix: "", face: "display" },
            { tag: "designator first", text: "PM 8:28", value: "PM 8:28", suffix: "", face: "label" },
            { tag: "leading blank", text: " 4:09", value: " 4:09", suffix: "", face: "label" },
            { tag: "no-break space", text: "8:28\u00A0PM", value: "8:28", suffix: "PM", face: "display" }
        ]
    }
    function test_secondRowSplit(data) {
        dialRig.setDisplaySettings({ "rideHudTheme": "daylight" })
        const daylight = keep(controlMaker.createObject(test)).hudTheme
        const dial = make("TimeDialItem.qml", { "workoutLeft": data.text, "hudTheme": daylight })
        const value = child(dial, "secondaryValue")
        const suffix = child(dial, "secondarySuffix")
        compare(value.text, data.value)
        compare(suffix.text, data.suffix)
        compare(value.font.family, data.face === "display" ? "Velorin Seven" : "Roboto Mono")
        compare(suffix.font.family, "Roboto Mono")
        compare(value.font.pixelSize, 44)
        compare(suffix.font.pixelSize, 21)
        compare(value.y + value.height, 97.5 + 3)
        if (data.suffix.length > 0) {
            compare(suffix.x, value.x + value.width + 4)
            compare(suffix.y + suffix.baselineOffset, value.y + value.baselineOffset)
            const suffixWidth = suffix.implicitWidth
            compare(value.x + value.width / 2, 281.25 / 2 - DialRounding.halfUp(suffixWidth / 2))
        } else {
            compare(value.x + value.width / 2, 281.25 / 2)
        }
    }

    function test_emptySecondRow() {
        const metrics = keep(metricsMaker.createObject(test))
        metrics.setLapDurationString("")
        const dial = make("TimeDialItem.qml", { "activityMetrics": metrics, "showLap": true })
        const value = child(dial, "secondaryValue")
        compare(value.text, "")
        compare(value.font.family, "Digital-7 Mono")
        compare(child(dial, "secondarySuffix").text, "")
        compare(value.x + value.width / 2, 281.25 / 2)
    }

    function test_rowsAndLabel_data() {
        return [
            { tag: "time of day", queue: false, left: "", lap: false, top: "ride", label: "", second: "clock" },
            { tag: "lap", queue: false, left: "", lap: true, top: "ride", label: "LAP", second: "lap" },
            { tag: "workout left", queue: false, left: "12:00", lap: false, top: "ride", label: "LEFT", second: "12:00" },
            { tag: "workout left over lap", queue: false, left: "12:00", lap: true, top: "ride", label: "LEFT", second: "12:00" },
            { tag: "queue with time of day", queue: true, left: "12:00", lap: false, top: "queue", label: "Q", second: "clock" },
            { tag: "queue with lap", queue: true, left: "12:00", lap: true, top: "queue", label: "Q", second: "lap" }
        ]
    }
    function test_rowsAndLabel(data) {
        const metrics = keep(metricsMaker.createObject(test))
        metrics.setRideDurationString("00:42:10")
        metrics.setLapDurationString("00:02:07")
        dialRig.setQueueFigures(metrics, { "seconds": 3600 })
        const dial = make("TimeDialItem.qml", { "activityMetrics": metrics, "showQueue": data.queue,
                                                "workoutLeft": data.left, "showLap": data.lap })
        compare(dial.showLeft, data.left.length > 0 && !data.queue)
        compare(child(dial, "primaryValue").text, data.top === "ride" ? "00:42:10" : metrics.queueRideDurationString)
        verify(data.top === "ride" || metrics.queueRideDurationString !== "00:42:10")
        const label = child(dial, "secondaryName")
        compare(label.visible, data.label !== "")
        if (data.label !== "")
            compare(label.text, data.label)
        const second = child(dial, "secondaryValue").text + child(dial, "secondarySuffix").text
        if (data.second === "clock")
            compare(second, Qt.formatTime(WallClock.now()).replace(/\s/g, ""))
        else
            compare(second, data.second === "lap" ? "00:02:07" : data.second)
    }

    // The time and workout cells' labels in each language the program speaks, from its own
    // catalogues; back in English once the catalogue goes.
    function test_labelsInEveryLanguage_data() {
        return [
            { tag: "de", lap: "RUNDE", left: "REST", queue: "Σ", next: "NÄCHSTES INT", interval: "INT",
              position: "3 VON 5", ftp: "FTP" },
            { tag: "es", lap: "VUELTA", left: "QUEDA", queue: "C", next: "SIG. INT", interval: "INT",
              position: "3 DE 5", ftp: "FTP" },
            { tag: "fr", lap: "TOUR", left: "RESTE", queue: "F", next: "INT. SUIV.", interval: "INT",
              position: "3 SUR 5", ftp: "FTP" },
            { tag: "it", lap: "GIRO", left: "RESTA", queue: "C", next: "PROS. INT", interval: "INT",
              position: "3 DI 5", ftp: "FTP" },
            { tag: "nl", lap: "RONDE", left: "REST", queue: "WR", next: "VOLG. INT", interval: "INT",
              position: "3 VAN 5", ftp: "FTP" }
        ]
    }
    function test_labelsInEveryLanguage(data) {
        const intervals = [{ seconds: 60, watts: 150 }, { seconds: 60, watts: 200 }, { seconds: 300, watts: 250 },
                           { seconds: 60, watts: 150 }, { seconds: 60, watts: 100 }]
        const player = dialRig.player(intervals, 250)
        dialRig.rideTo(player, 125)
        dialRig.setDisplaySettings({ "rideHudTheme": "daylight" })
        const daylight = keep(controlMaker.createObject(test)).hudTheme
        const time = make("TimeDialItem.qml", { "workoutLeft": "12:00" })
        const overview = make("WorkoutOverviewDialItem.qml", { "workoutPlayer": player, "hudTheme": daylight })
        const targets = make("WorkoutTargetsDialItem.qml", { "workoutPlayer": player })
        const label = child(time, "secondaryName")
        verify(PageHarness.speak(data.tag))
        compare(label.text, data.left)
        compare(child(overview, "primaryName").text, data.next)
        compare(child(overview, "secondaryName").text, data.interval)
        compare(child(overview, "secondaryValue").text, data.position)
        // Words go to the label face in every language: the digit face cannot draw them.
        compare(child(overview, "secondaryValue").font.family, "Roboto Mono")
        compare(child(targets, "secondaryName").text, data.ftp)
        time.workoutLeft = ""
        time.showLap = true
        compare(label.text, data.lap)
        time.showQueue = true
        compare(label.text, data.queue)
        verify(PageHarness.speak(""))
        compare(label.text, "Q")
        compare(child(overview, "primaryName").text, "NEXT INT")
        compare(child(overview, "secondaryValue").text, "3 OF 5")
    }

    function test_timeOfDayFollowsTheClock() {
        const dial = make("TimeDialItem.qml")
        const before = Qt.formatTime(WallClock.now())
        compare(child(dial, "secondaryValue").text + " " + child(dial, "secondarySuffix").text, before)
        // The locale's short format of the harness: a 12-hour clock with its designator.
        verify(child(dial, "secondarySuffix").text === "AM" || child(dial, "secondarySuffix").text === "PM")
        compare(child(dial, "primaryValue").text, "00:00:00")
        PageHarness.advance(61000)
        const after = Qt.formatTime(WallClock.now())
        verify(after !== before)
        compare(child(dial, "secondaryValue").text + " " + child(dial, "secondarySuffix").text, after)
    }

    function test_queueTag() {
        const dial = make("TimeDialItem.qml")
        const tag = child(dial, "queueTagLabel")
        verify(!tag.visible)
        dial.queueTag = "2/3"
        verify(tag.visible)
        compare(tag.text, "2/3")
        compare(tag.x + tag.width, 281.25 - 15)
        compare(tag.y + tag.height, 97.5)
    }

    function test_queueTagBesideTheSecondRow_data() {
        const rows = []
        for (const theme of ["modern", "classic", "daylight"]) {
            for (const tag of ["2/3", "12/15"]) {
                rows.push({ tag: theme + " " + tag + " time of day", theme: theme, queueTag: tag })
                rows.push({ tag: theme + " " + tag + " queue totals", theme: theme, queueTag: tag, queue: true })
                rows.push({ tag: theme + " " + tag + " lap", theme: theme, queueTag: tag, lap: "10:41:27" })
                rows.push({ tag: theme + " " + tag + " workout left", theme: theme, queueTag: tag, left: "1:05:00" })
            }
        }
        return rows
    }
    // A ride of a queue tells its place in the bottom-right corner, beside whatever the second
    // row shows: the clock with its designator (the harness's 12-hour clock), a long lap, the
    // workout's time left; none of them runs into it.
    function test_queueTagBesideTheSecondRow(data) {
        dialRig.setDisplaySettings({ "rideHudTheme": data.theme })
        const theme = keep(controlMaker.createObject(test)).hudTheme
        const metrics = keep(metricsMaker.createObject(test))
        metrics.setLapDurationString(data.lap || "00:00:00")
        const dial = make("TimeDialItem.qml", { "activityMetrics": metrics, "hudTheme": theme, "queueTag": data.queueTag,
                                                "showQueue": !!data.queue, "showLap": !!data.lap,
                                                "workoutLeft": data.left || "" })
        // The figures reach above and below the cell: its frame holds them.
        dial.y = 20
        verify(child(dial, "queueTagLabel").visible)
        compare(PageHarness.fitBreaches(holder), [])
    }

    function test_timeSizes_data() {
        return [
            { tag: "scale 1", scale: 1, value: 72, label: 24, second: 44, suffix: 21, gap: 4 },
            { tag: "scale 0.72", scale: 0.72, value: 52, label: 17, second: 32, suffix: 15, gap: 3 },
            { tag: "scale 0.8", scale: 0.8, value: 58, label: 19, second: 35, suffix: 16, gap: 3 },
            { tag: "scale 1.25", scale: 1.25, value: 90, label: 30, second: 55, suffix: 26, gap: 5 }
        ]
    }
    function test_timeSizes(data) {
        // The rules as the cell applies them; the two scales the themes use are checked on cells.
        const value = DialRounding.halfUp(72 * data.scale)
        compare(value, data.value)
        compare(DialRounding.halfUp(24 * data.scale), data.label)
        compare(DialRounding.truncated(value / 1.618), data.second)
        compare(DialRounding.halfUp(24 * data.scale / 1.168), data.suffix)
        compare(DialRounding.halfUp(4 * data.scale), data.gap)
        if (data.scale !== 0.72 && data.scale !== 1)
            return
        const dial = make("TimeDialItem.qml", { "workoutLeft": "8:28 PM",
                                                "hudTheme": data.scale === 1 ? null : classicTheme() })
        compare(child(dial, "primaryValue").font.pixelSize, data.value)
        compare(child(dial, "secondaryName").font.pixelSize, data.label)
        compare(child(dial, "queueTagLabel").font.pixelSize, data.label)
        compare(child(dial, "secondaryValue").font.pixelSize, data.second)
        compare(child(dial, "secondarySuffix").font.pixelSize, data.suffix)
        compare(child(dial, "secondarySuffix").x - (child(dial, "secondaryValue").x + child(dial, "secondaryValue").width), data.gap)
    }

    function test_overviewWithoutPlayer() {
        const dial = make("WorkoutOverviewDialItem.qml")
        compare(child(dial, "primaryName").text, "NEXT INT")
        compare(child(dial, "primaryValue").text, "00:00")
        compare(child(dial, "secondaryName").text, "INT")
        compare(child(dial, "secondaryValue").text, "")
        compare(child(dial, "secondaryValue").font.family, "Digital-7 Mono")
        compare(dial.intervalCount, 0)
        compare(dial.totalTimeToGo, "00:00")
    }

    function test_overviewFollowsItsPlayer() {
        const intervals = [{ seconds: 60, watts: 150 }, { seconds: 60, watts: 200 }, { seconds: 300, watts: 250 },
                           { seconds: 60, watts: 150 }, { seconds: 60, watts: 100 }]
        const player = dialRig.player(intervals, 250)
        dialRig.rideTo(player, 125)
        dialRig.setDisplaySettings({ "rideHudTheme": "daylight" })
        const daylight = keep(controlMaker.createObject(test)).hudTheme
        const dial = make("WorkoutOverviewDialItem.qml", { "workoutPlayer": player, "hudTheme": daylight })
        compare(child(dial, "secondaryValue").text, "3 OF 5")
        // Words go to the label face: the digit face cannot draw them.
        compare(child(dial, "secondaryValue").font.family, "Roboto Mono")
        compare(child(dial, "primaryValue").font.family, "Velorin Seven")
        compare(child(dial, "primaryValue").text, " 4:55")
        compare(dial.totalTimeToGo, " 6:55")
        compare(dial.intervalCount, 5)
        const value = child(dial, "secondaryValue")
        compare(value.y + value.height, 97.5 + 3)
        compare(value.x + value.width, child(dial, "primaryValue").x + child(dial, "primaryValue").width)
        compare(child(dial, "primaryValue").x + child(dial, "primaryValue").width, 281.25 - 9)
        fuzzyCompare(child(dial, "primaryName").width, (281.25 - 281.25 / 1.618) / 2, 1e-9)

        // Another player shows at once; none brings the empty cell back.
        const other = dialRig.player([{ seconds: 30, watts: 100 }, { seconds: 30, watts: 120 }], 200)
        dial.workoutPlayer = other
        compare(child(dial, "secondaryValue").text, "1 OF 2")
        compare(dial.totalTimeToGo, " 1:00")
        dial.workoutPlayer = null
        compare(child(dial, "secondaryValue").text, "")
        compare(child(dial, "primaryValue").text, "00:00")
        compare(dial.totalTimeToGo, "00:00")
        compare(dial.intervalCount, 0)
    }

    function test_longIntervalCountBesideItsLabel_data() {
        return [
            { tag: "en", language: "", position: "100 OF 120" },
            { tag: "de", language: "de", position: "100 VON 120" }
        ]
    }
    // A workout file's repeats can run to three-digit interval counts, and a language's word
    // for "of" is longer: the second row still stays clear of its label.
    function test_longIntervalCountBesideItsLabel(data) {
        const intervals = []
        for (let i = 0; i < 120; ++i)
            intervals.push({ seconds: 10, watts: 150 + i % 2 * 50 })
        const player = dialRig.player(intervals, 250)
        dialRig.rideTo(player, 995)
        dialRig.setDisplaySettings({ "rideHudTheme": "daylight" })
        const daylight = keep(controlMaker.createObject(test)).hudTheme
        const dial = make("WorkoutOverviewDialItem.qml", { "workoutPlayer": player, "hudTheme": daylight })
        // The figures reach above and below the cell: its frame holds them.
        dial.y = 20
        verify(PageHarness.speak(data.language))
        compare(child(dial, "secondaryValue").text, data.position)
        compare(PageHarness.fitBreaches(holder), [])
    }

    function test_targetsWithoutPlayer() {
        const dial = make("WorkoutTargetsDialItem.qml")
        for (const name of ["primaryName", "primaryValue", "primaryUnit", "secondaryName", "secondaryValue", "secondaryUnit"])
            compare(child(dial, name).text, "", name)
        compare(dial.targetWatts, 0)
        compare(dial.targetCadence, 0)
        compare(dial.cadenceWarning, 0)
        compare(dial.ftpPercentText, "")
    }

    function test_targetsShare_data() {
        return [
            { tag: "250 W at FTP 250", interval: { seconds: 60, watts: 250 }, ftp: 250, name: "TARGET",
              value: "250", unit: "W", watts: 250, percent: "100" },
            { tag: "halves go up", interval: { seconds: 60, watts: 201 }, ftp: 200, name: "TARGET",
              value: "201", unit: "W", watts: 201, percent: "101" },
            { tag: "a third of a percent is 0", interval: { seconds: 60, watts: 1 }, ftp: 300, name: "TARGET",
              value: "1", unit: "W", watts: 1, percent: "0" },
            { tag: "FTP 0", interval: { seconds: 60, watts: 250 }, ftp: 0, name: "TARGET",
              value: "250", unit: "W", watts: 250, percent: "" },
            { tag: "slope target", interval: { seconds: 60, slope: 4.25 }, ftp: 250, name: "FREE RIDE",
              value: "4.3", unit: "%", watts: 0, percent: "" }
        ]
    }
    function test_targetsShare(data) {
        const player = dialRig.player([data.interval], data.ftp)
        const dial = make("WorkoutTargetsDialItem.qml", { "workoutPlayer": player })
        compare(child(dial, "primaryName").text, data.name)
        compare(child(dial, "primaryValue").text.trim(), data.value)
        compare(child(dial, "primaryUnit").text.trim(), data.unit)
        compare(dial.targetWatts, data.watts)
        compare(dial.ftpPercentText, data.percent)
        compare(child(dial, "secondaryValue").text, data.percent)
        compare(child(dial, "secondaryName").text, data.percent === "" ? "" : "FTP")
        compare(child(dial, "secondaryUnit").text, data.percent === "" ? "" : "%")
        compare(child(dial, "secondaryValue").font.family, "Digital-7 Mono")
        compare(child(dial, "primaryValue").font.pixelSize, 72)
        compare(child(dial, "secondaryValue").font.pixelSize, 44)
        compare(child(dial, "secondaryUnit").font.pixelSize, 20)

        // Cleared, the share goes at once; the last target stays on the first row.
        dial.workoutPlayer = null
        compare(dial.ftpPercentText, "")
        compare(child(dial, "secondaryName").text, "")
        compare(child(dial, "primaryName").text, data.name)
        compare(dial.targetWatts, data.watts)
    }

    function test_cadenceWarning_data() {
        return [
            { tag: "on target", cadence: 100, warning: 0 },
            { tag: "exactly 10 % over", cadence: 110, warning: 0 },
            { tag: "111", cadence: 111, warning: 1 },
            { tag: "115", cadence: 115, warning: 1 },
            { tag: "116", cadence: 116, warning: 2 },
            { tag: "85", cadence: 85, warning: 1 },
            { tag: "84", cadence: 84, warning: 2 },
            { tag: "no pedalling", cadence: 0, warning: 0 },
            { tag: "no reading", cadence: -1, warning: 0 }
        ]
    }
    function test_cadenceWarning(data) {
        const metrics = keep(metricsMaker.createObject(test))
        const player = dialRig.player([{ seconds: 60, watts: 200, cadence: 100 }], 200)
        const dial = make("WorkoutTargetsDialItem.qml", { "workoutPlayer": player, "activityMetrics": metrics })
        compare(dial.targetCadence, 100)
        metrics.cadenceMeasure.currentValue = data.cadence
        compare(dial.cadenceWarning, data.warning)
    }

    function test_targetsInClassic() {
        const player = dialRig.player([{ seconds: 60, watts: 250 }], 250)
        const dial = make("WorkoutTargetsDialItem.qml", { "workoutPlayer": player, "hudTheme": classicTheme() })
        compare(child(dial, "primaryName").font.pixelSize, 17)
        compare(child(dial, "primaryValue").font.pixelSize, 52)
        compare(child(dial, "secondaryValue").font.pixelSize, 32)
        compare(child(dial, "secondaryUnit").font.pixelSize, 14)
        compare(child(dial, "primaryName").x, 3)
        fuzzyCompare(child(dial, "primaryValue").width, 281.25 / 1.618, 1e-9)
    }
}
