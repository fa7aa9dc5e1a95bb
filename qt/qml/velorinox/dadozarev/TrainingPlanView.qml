// One plan of the service's catalogue in place over the Training page: the way back, the plan's
// category, title, figures, weekly load and description, its weeks session by session, and
// the Start card, beside the plan on a wide window and under the figures on a narrow one, so it
// is in sight without scrolling either way. The rider's start choices live here, not on the
// cards, so a change of window width keeps them; they are seeded from the backend's own plan
// whenever it announces a change, and nothing else touches them, a refused start included.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText
import "TrainingRecords.js" as Records

Rectangle {
    id: view

    property var t: null
    readonly property var pl: t && t.plan ? t.plan : ({})
    readonly property bool hasPlan: Object.keys(pl).length > 0
    readonly property bool onAPlan: !!t && !!t.myPlan && Object.keys(t.myPlan).length > 0 && t.myPlan.completed !== true
    readonly property var weeks: t && t.planWeeks ? t.planWeeks : []
    readonly property real loadMax: largestLoad(weeks)

    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property color mutedText: ink(0.65)
    readonly property color faintText: ink(0.45)
    readonly property real pt: appFont.font.pointSize

    readonly property real columnWidth: Math.min(width - 64, 1400)
    readonly property real columnX: (width - columnWidth) / 2
    readonly property bool wide: columnWidth >= 1000
    readonly property int startWidth: 400
    readonly property real bodyWidth: wide ? columnWidth - startWidth - 28 : columnWidth

    // The rider's start choices: days from today, ISO weekdays, "skip" or "keep".
    property int startOffset: 0
    property var days: []
    property string policy: "skip"
    // The start card's day picker offers a week's seven days: a plan of more rides a week
    // starts with all of them.
    readonly property int weekDays: 7
    readonly property int minDays: Math.min(weekDays, Math.max(1, Records.numberOf(pl.ridesPerWeek)))
    readonly property bool canStart: !!t && !t.busy && days.length >= minDays

    signal myPlanRequested()

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    function largestLoad(list) {
        let most = 0
        for (let i = 0; i < list.length; ++i)
            most = Math.max(most, Records.numberOf(list[i] ? list[i].tss : 0))
        return most
    }
    // The description is the service's Markdown: raw HTML in it is shown as written, never
    // rendered, and no picture it names is fetched.
    function markdownOf(text) {
        return StyledText.markdown(Records.textOf(text))
    }
    // Read from the backend's plan itself, not from pl: a binding made of it may still tell
    // the previous plan. The days are a copy, so the rider's picks never write into the plan.
    function reseed() {
        const plan = t ? t.plan : null
        startOffset = 0
        policy = "skip"
        days = plan && plan.defaultDays ? Array.from(plan.defaultDays) : []
    }
    function close() {
        if (t)
            t.closePlan()
    }
    function start() {
        if (canStart)
            t.startPlan(t.isoDate(startOffset), days, policy)
    }
    function showMyPlan() {
        // Closed first: the page then shows My plan rather than the list the plan came from.
        close()
        myPlanRequested()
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
    // The application's own font, whose point size every text of the view starts from.
    FontMetrics {
        id: appFont
    }

    Connections {
        target: view.t
        ignoreUnknownSignals: true
        function onPlanChanged() {
            view.reseed()
        }
    }

    PageEscapeShortcut {
        page: view
        onActivated: view.close()
    }

    // The start card over the view's start choices, beside the plan or under its figures.
    component StartCard: PlanStartCard {
        t: view.t
        plan: view.pl
        onAPlan: view.onAPlan
        startOffset: view.startOffset
        days: view.days
        policy: view.policy
        minDays: view.minDays
        canStart: view.canStart
        onStartOffsetPicked: offset => view.startOffset = offset
        onDaysPicked: picked => view.days = picked
        onPolicyPicked: picked => view.policy = picked
        onStartRequested: view.start()
        onMyPlanRequested: view.showMyPlan()
    }
    ScrollView {
        id: scroll
        objectName: "planScroll"
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        contentHeight: body.implicitHeight + 56
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        font.family: "Inter"

        Item {
            width: scroll.availableWidth
            implicitHeight: body.implicitHeight + 56

            ColumnLayout {
                id: body
                objectName: "planBody"
                x: view.columnX
                y: 24
                width: view.bodyWidth
                spacing: 0

                // As wide as the body even while nothing in it fills the width (the wait), so the
                // busy indicator stays in the middle.
                PlanHeader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Infinity
                    t: view.t
                    plan: view.pl
                    hasPlan: view.hasPlan
                    onCloseRequested: view.close()
                }

                StartCard {
                    objectName: "narrowStart"
                    visible: view.hasPlan && !view.wide
                    Layout.topMargin: 24
                }

                PlanLoadCard {
                    visible: view.hasPlan && view.weeks.length > 0 && view.loadMax > 0
                    Layout.topMargin: 26
                    weeks: view.weeks
                    loadMax: view.loadMax
                }

                Text {
                    objectName: "planDescription"
                    visible: view.hasPlan && Records.textOf(view.pl.description).length > 0
                    Layout.topMargin: 24
                    Layout.fillWidth: true
                    Layout.maximumWidth: 820
                    wrapMode: Text.WordWrap
                    textFormat: Text.MarkdownText
                    text: view.markdownOf(view.pl.description)
                    color: view.mutedText
                    font.family: "Inter"
                    font.pointSize: view.pt + 1
                    lineHeight: 1.15
                }

                Label {
                    objectName: "weeksHeading"
                    visible: view.hasPlan
                    Layout.topMargin: 32
                    text: qsTr("Week by week")
                    color: pal.windowText
                    font.pointSize: view.pt + 6
                    font.weight: Font.DemiBold
                }

                Repeater {
                    model: view.weeks

                    PlanWeekCard {
                        Layout.topMargin: 16
                        t: view.t
                    }
                }
            }
        }
    }

    Control {
        id: sideStart
        objectName: "sideStart"
        visible: view.hasPlan && view.wide
        x: view.columnX + view.columnWidth - view.startWidth
        y: 24
        width: view.startWidth
        padding: 0
        font.family: "Inter"
        contentItem: StartCard {}
    }
}
