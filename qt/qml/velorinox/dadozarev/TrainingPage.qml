// The Training section: the rider's plan (today's session, the plan, this week and the whole
// schedule), the catalogue of plans and the workout library, under one header. Everything
// shown is the training backend's; the page keeps only what the rider picked on it (the
// section, a category, the weeks unfolded); its sections are files of their own beside it.
// Today is the backend's date: the page works out nothing but the weekday of a date it is
// given, so a test's clock or the rider's clock holds everywhere alike.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

Rectangle {
    id: page

    property var t: typeof trainingBackend !== "undefined" ? trainingBackend : null
    readonly property var p: t && t.myPlan ? t.myPlan : ({})
    readonly property bool hasPlan: !!t && !!t.myPlan && Object.keys(t.myPlan).length > 0
    readonly property var next: t && t.nextSession ? t.nextSession : ({})
    readonly property bool hasNext: !!t && !!t.nextSession && Object.keys(t.nextSession).length > 0
    readonly property bool planOpen: !!t && t.planOpen === true
    readonly property var sched: t && hasPlan && t.schedule ? t.schedule : []

    property bool active: false
    property string section: ""
    property int planCategory: -1
    readonly property var planCategories: t && t.categories ? t.categories : []
    readonly property string shown: section === "mine" && !hasPlan ? "plans"
                                    : section.length > 0 ? section
                                    : hasPlan ? "mine" : "plans"
    readonly property string todayIso: isoToday(p)
    property var openWeeks: ({})
    readonly property var weekStrip: stripOf(t, hasPlan, todayIso, sched)
    readonly property var afterToday: firstPlannedAfter(sched, todayIso)

    // The plan settings' working copies are the sheet's, the leave question the plan card's.
    property alias settingDays: settingsSheet.days
    property alias settingPolicy: settingsSheet.policy
    property alias confirmLeave: settingsSheet.confirmLeave
    property alias cardConfirmLeave: myPlanCard.confirmLeave
    readonly property bool narrowSchedule: content.width < 900

    readonly property color mutedText: ink(0.65)
    readonly property real pt: appFont.font.pointSize

    signal settingsRequested(string key)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    // The plan record is passed only so that a new plan from the backend reads today again.
    function isoToday(plan) {
        return t ? t.isoDate(0) : ""
    }
    function toggleWeek(number) {
        const copy = Object.assign({}, openWeeks)
        copy[number] = !copy[number]
        openWeeks = copy
    }
    function confirmOutdoors(userSessionId, name) {
        if (t)
            t.completeOutdoors(userSessionId, Records.textOf(name))
    }
    // Monday 0 .. Sunday 6 of a "yyyy-MM-dd" date, without any time zone in the way.
    function weekdayOf(iso) {
        const parts = iso.split("-").map(Number)
        const sundayFirst = new Date(Date.UTC(parts[0], parts[1] - 1, parts[2])).getUTCDay()
        return (sundayFirst + 6) % 7
    }
    function stripOf(backend, onPlan, today, weeks) {
        if (!backend || !onPlan || today.length === 0)
            return []
        const byDate = {}
        for (const week of weeks) {
            for (const session of Records.sessionsOf(week)) {
                if (Records.textOf(session.dateIso).length > 0)
                    byDate[session.dateIso] = session
            }
        }
        const names = backend.dayNames() || []
        const todayDow = weekdayOf(today)
        const days = []
        for (let k = 0; k < 7; ++k) {
            const iso = backend.isoDate(k - todayDow)
            days.push({
                name: Records.textOf(names[k]),
                dayNum: Number(iso.slice(-2)),
                iso: iso,
                isToday: k === todayDow,
                s: byDate[iso] !== undefined ? byDate[iso] : null
            })
        }
        return days
    }
    function firstPlannedAfter(weeks, today) {
        for (const week of weeks) {
            for (const session of Records.sessionsOf(week)) {
                if (session.status === "planned" && Records.textOf(session.dateIso) > today)
                    return session
            }
        }
        return null
    }
    function openSettings() {
        settingsSheet.open()
    }
    // A category a new catalogue no longer has goes with it, and "All plans" shows again: no
    // chip could show it, and no plan would be listed under it.
    function dropVanishedCategory() {
        if (planCategory >= 0 && !planCategories.some(category => category && category.id === planCategory))
            planCategory = -1
    }

    Component.onCompleted: {
        if (t)
            t.setActive(active)
    }
    onActiveChanged: {
        if (t)
            t.setActive(active)
    }
    // My plan and Plans share one scrolling area: a section opens at its top, not where the
    // rider had scrolled the other one (the shorter Plans would open at its bottom).
    onShownChanged: (scroll.contentItem as Flickable).contentY = 0
    onPlanCategoriesChanged: dropVanishedCategory()
    Connections {
        target: page.t
        ignoreUnknownSignals: true
        function onPlanStarted() {
            page.section = "mine"
        }
    }

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
    FontMetrics {
        id: appFont
    }

    // ---- The page column: header and the section under it ----

    ColumnLayout {
        id: pageColumn
        objectName: "pageColumn"

        readonly property bool fullWidth: page.shown === "workouts" && page.height < 600

        anchors.fill: parent
        spacing: 0
        visible: !page.planOpen

        TrainingHeader {
            Layout.fillWidth: true
            t: page.t
            fullWidth: pageColumn.fullWidth
            hasPlan: page.hasPlan
            shown: page.shown
            onSectionPicked: section => page.section = section
            onSettingsRequested: key => page.settingsRequested(key)
        }

        // The workout library, another document: until it is in the module the tab stays empty.
        // Made at the first visit and only hidden after, so the rider's search, filters, sort,
        // page and selection are there again after another tab, page or an open plan.
        Loader {
            id: workoutsPane
            objectName: "workoutsPane"

            readonly property bool fullWidth: pageColumn.fullWidth

            visible: page.shown === "workouts"
            active: false
            onVisibleChanged: {
                if (visible)
                    active = true
            }
            Component.onCompleted: {
                if (visible)
                    active = true
            }
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: fullWidth ? -1 : 1400
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: fullWidth ? 6 : 32
            Layout.rightMargin: fullWidth ? 6 : 32
            Layout.topMargin: fullWidth ? 0 : 6
            Layout.bottomMargin: fullWidth ? 6 : 28
            sourceComponent: page.workoutsPaneComponent
            onLoaded: item.t = Qt.binding(() => page.t)
        }

        ScrollView {
            id: scroll
            objectName: "scroll"

            visible: page.shown !== "workouts"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            font.family: "Inter"

            Item {
                id: contentItem
                width: scroll.availableWidth
                implicitHeight: content.implicitHeight + 40

                ColumnLayout {
                    id: content
                    objectName: "content"
                    width: Math.min(contentItem.width - 64, 1400)
                    x: (contentItem.width - width) / 2
                    y: 0
                    spacing: 16

                    ColumnLayout {
                        id: mine
                        objectName: "mine"

                        readonly property bool wide: content.width >= 1000
                        readonly property bool showToday: page.hasNext && page.p.completed !== true

                        Layout.fillWidth: true
                        visible: page.shown === "mine" && page.hasPlan
                        spacing: 28

                        CalmCard {
                            objectName: "finishedCard"
                            pad: 28
                            visible: page.p.completed === true

                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: "🎉  " + qsTr("You finished %1!").arg(Records.textOf(page.p.name))
                                font.bold: true
                                font.pointSize: page.pt + 8
                                color: pal.windowText
                            }
                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                color: page.mutedText
                                text: qsTr("%1 of %n session(s) done. Great work -- ready for the next one?", "", Records.numberOf(page.p.total))
                                      .arg(Records.numberOf(page.p.done))
                            }
                            PrimaryButton {
                                objectName: "nextPlanButton"
                                Layout.topMargin: 8
                                Layout.preferredHeight: 44
                                text: qsTr("Choose your next plan")
                                onClicked: page.section = "plans"
                            }
                        }

                        GridLayout {
                            objectName: "mineGrid"
                            Layout.fillWidth: true
                            visible: page.p.completed !== true
                            columns: mine.wide ? 2 : 1
                            columnSpacing: 24
                            rowSpacing: 16

                            TrainingTodayCard {
                                visible: mine.showToday
                                Layout.alignment: Qt.AlignTop
                                t: page.t
                                session: page.next
                                onOutdoorsRequested: (userSessionId, name) => page.confirmOutdoors(userSessionId, name)
                            }

                            ColumnLayout {
                                id: planColumn
                                objectName: "planColumn"

                                readonly property bool beside: mine.wide && mine.showToday

                                spacing: 16
                                Layout.alignment: Qt.AlignTop
                                Layout.fillWidth: !beside
                                Layout.preferredWidth: beside ? 400 : -1
                                Layout.maximumWidth: beside ? 400 : Infinity

                                TrainingMyPlanCard {
                                    id: myPlanCard
                                    t: page.t
                                    plan: page.p
                                    onSettingsRequested: page.openSettings()
                                }

                                TrainingThisWeekCard {
                                    days: page.weekStrip
                                    session: page.next
                                    after: page.afterToday
                                }
                            }
                        }
                        TrainingSchedule {
                            Layout.fillWidth: true
                            t: page.t
                            weeks: page.sched
                            openWeeks: page.openWeeks
                            todayIso: page.todayIso
                            narrow: page.narrowSchedule
                            onWeekToggled: week => page.toggleWeek(week)
                            onOutdoorsRequested: (userSessionId, name) => page.confirmOutdoors(userSessionId, name)
                        }
                    }
                    TrainingPlansCatalogue {
                        Layout.fillWidth: true
                        contentWidth: content.width
                        t: page.t
                        shown: page.shown === "plans"
                        category: page.planCategory
                        riderPlan: page.p
                        riderHasPlan: page.hasPlan
                        onCategoryPicked: category => page.planCategory = category
                    }
                }
            }
        }
    }

    // The workout library is a document of its own, looked up by name; a module without it
    // leaves the Workouts tab empty rather than failing the page.
    readonly property Component workoutsPaneComponent: {
        const made = Qt.createComponent(Qt.resolvedUrl("TrainingWorkoutsPane.qml"), Component.PreferSynchronous)
        return made.status === Component.Ready ? made : null
    }

    TrainingPlanView {
        id: planView
        objectName: "planView"
        anchors.fill: parent
        visible: page.planOpen
        t: page.t
        onMyPlanRequested: page.section = "mine"
    }

    TrainingPlanSettingsSheet {
        id: settingsSheet
        parent: page
        width: Math.min(600, page.width - 32)
        t: page.t
        plan: page.p
    }
}
