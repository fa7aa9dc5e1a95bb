// The Training section: the rider's plan (today's session, the plan, this week and the whole
// schedule), the catalogue of plans and the workout library, under one header. Everything
// shown is the training backend's; the page keeps only what the rider picked on it (the
// section, a category, the weeks unfolded) and the working copies of the plan settings.
// Today is the backend's date: the page works out nothing but the weekday of a date it is
// given, so a test's clock or the rider's clock holds everywhere alike.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText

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
    readonly property string shown: section === "mine" && !hasPlan ? "plans"
                                    : section.length > 0 ? section
                                    : hasPlan ? "mine" : "plans"
    readonly property string todayIso: isoToday(p)
    property var openWeeks: ({})
    readonly property var weekStrip: stripOf(t, hasPlan, todayIso, sched)
    readonly property var afterToday: firstPlannedAfter(sched, todayIso)

    property var settingDays: []
    property string settingPolicy: "skip"
    property bool confirmLeave: false
    property bool cardConfirmLeave: false

    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property color mutedText: ink(0.65)
    readonly property color faintText: ink(0.45)
    readonly property color surface: ink(0.045)
    readonly property color surface2: ink(0.08)
    readonly property color hairline: ink(0.09)
    readonly property color green: "#2fb344"
    readonly property color purple: "#ae3ec9"
    readonly property color red: "#e5484d"
    readonly property color amber: "#f59f00"
    readonly property color leaveRed: dark ? "#ff8a8a" : "#c92a2a"
    readonly property color errorRed: "#d63939"
    readonly property real pt: appFont.font.pointSize
    readonly property string iconFamily: "tabler-icons"

    signal settingsRequested(string key)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    function numberOf(value) {
        const n = Number(value)
        return value === null || value === undefined || !isFinite(n) ? 0 : n
    }
    // To the nearest whole number, halves up.
    function rounded(value) {
        return Math.floor(numberOf(value) + 0.5)
    }
    function sessionsOf(week) {
        return week && week.sessions ? week.sessions : []
    }
    function hoursOf(seconds) {
        return qsTr("%1 h").arg(Number(numberOf(seconds) / 3600).toLocaleString(Qt.locale(), "f", 1))
    }
    // The plan record is passed only so that a new plan from the backend reads today again.
    function isoToday(plan) {
        return t ? t.isoDate(0) : ""
    }
    function weekIsPast(week) {
        const sessions = sessionsOf(week)
        if (sessions.length === 0 || todayIso.length === 0)
            return false
        return textOf(sessions[sessions.length - 1].dateIso) < todayIso
    }
    function weekRange(week) {
        const sessions = sessionsOf(week)
        if (sessions.length === 0)
            return ""
        if (sessions.length === 1)
            return textOf(sessions[0].shortDate)
        return textOf(sessions[0].shortDate) + " – " + textOf(sessions[sessions.length - 1].shortDate)
    }
    function weekSeconds(week) {
        return sessionsOf(week).reduce((sum, s) => sum + numberOf(s.durationSec), 0)
    }
    function weekTss(week) {
        return rounded(sessionsOf(week).reduce((sum, s) => sum + numberOf(s.tss), 0))
    }
    function weekDone(week) {
        return sessionsOf(week).filter(s => s.status === "completed").length
    }
    function hasCompletion(session) {
        return session.completionPct !== undefined && session.completionPct !== null
                && numberOf(session.completionPct) >= 0
    }
    function dotColor(session) {
        if (session.status === "completed")
            return green
        if (session.status === "missed")
            return red
        if (session.status === "skipped")
            return surface2
        if (hasCompletion(session))
            return amber
        return hairline
    }
    function toggleWeek(number) {
        const copy = Object.assign({}, openWeeks)
        copy[number] = !copy[number]
        openWeeks = copy
    }
    function confirmOutdoors(userSessionId, name) {
        if (t)
            t.completeOutdoors(userSessionId, textOf(name))
    }
    function factsOf(plan) {
        const rides = plan.ridesPerWeek === 1 ? qsTr("1 ride / week")
                                              : qsTr("%1 rides / week").arg("<b>" + numberOf(plan.ridesPerWeek) + "</b>")
        const parts = [qsTr("%1 weeks").arg("<b>" + numberOf(plan.weeks) + "</b>"), rides]
        if (textOf(plan.hoursText).length > 0)
            parts.push(StyledText.escaped(plan.hoursText))
        return parts.join("  ·  ")
    }
    function roleTint(role) {
        return role === 1 ? "#f76707" : role === 4 ? purple : role === 3 ? "#4299e1" : mutedText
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
            for (const session of sessionsOf(week)) {
                if (textOf(session.dateIso).length > 0)
                    byDate[session.dateIso] = session
            }
        }
        const names = backend.dayNames() || []
        const todayDow = weekdayOf(today)
        const days = []
        for (let k = 0; k < 7; ++k) {
            const iso = backend.isoDate(k - todayDow)
            days.push({
                name: textOf(names[k]),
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
            for (const session of sessionsOf(week)) {
                if (session.status === "planned" && textOf(session.dateIso) > today)
                    return session
            }
        }
        return null
    }
    function openSettings() {
        settingsSheet.open()
    }
    // The sheet works on copies taken from the backend's own record each time it opens.
    function seedSettings() {
        const plan = t ? t.myPlan : null
        settingDays = plan && plan.trainingDays && plan.trainingDays.length > 0 ? Array.from(plan.trainingDays) : []
        // Only "keep" is kept: any other stored value shows as, and is sent back as, Move on.
        settingPolicy = plan && plan.missedPolicy === "keep" ? "keep" : "skip"
        confirmLeave = false
    }
    readonly property int settingMinDays: Math.max(1, numberOf(p.minDays))
    readonly property bool canSaveSettings: !!t && !t.busy && settingDays.length >= settingMinDays

    Component.onCompleted: {
        if (t)
            t.setActive(active)
    }
    onActiveChanged: {
        if (t)
            t.setActive(active)
    }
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

    // ---- The page's pieces ----

    component Tab: AbstractButton {
        id: tab

        property bool selected: false
        property string count: ""

        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        implicitWidth: tabRow.implicitWidth
        implicitHeight: tabRow.implicitHeight + 14
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        background: null
        contentItem: Item {}

        RowLayout {
            id: tabRow
            anchors.top: parent.top
            anchors.left: parent.left
            spacing: 8

            Label {
                objectName: "tabTitle"
                text: tab.text
                textFormat: Text.PlainText
                font.pointSize: page.pt + 1.5
                font.weight: Font.Medium
                color: tab.selected || tab.hovered ? pal.windowText : page.faintText
            }
            Rectangle {
                objectName: "tabCount"
                visible: tab.count.length > 0
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: countLabel.implicitWidth + 14
                implicitHeight: countLabel.implicitHeight + 4
                radius: height / 2
                color: page.surface2

                Label {
                    id: countLabel
                    anchors.centerIn: parent
                    text: tab.count
                    textFormat: Text.PlainText
                    color: page.faintText
                    font.pointSize: page.pt - 1.5
                }
            }
        }
        Rectangle {
            objectName: "tabUnderline"
            visible: tab.selected
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            radius: 1
            color: pal.highlight
        }
        Rectangle {
            visible: tab.visualFocus
            anchors.fill: parent
            anchors.margins: -3
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: pal.highlight
        }
    }

    component RoleTag: Label {
        id: tag

        property int roleId: 0
        readonly property color tint: page.roleTint(roleId)

        visible: text.length > 0
        textFormat: Text.PlainText
        leftPadding: 7
        rightPadding: 7
        topPadding: 1
        bottomPadding: 1
        color: page.dark ? Qt.lighter(tint, 1.25) : tint
        font.weight: Font.DemiBold
        font.pointSize: page.pt - 2
        background: Rectangle {
            radius: 6
            color: Qt.rgba(tag.tint.r, tag.tint.g, tag.tint.b, page.dark ? 0.2 : 0.14)
        }
    }

    component StatusBadge: Label {
        id: badge

        property color tint: page.mutedText

        visible: text.length > 0
        textFormat: Text.PlainText
        leftPadding: 10
        rightPadding: 10
        topPadding: 3
        bottomPadding: 3
        color: tint
        font.bold: true
        font.pointSize: page.pt - 2
        elide: Text.ElideRight
        background: Rectangle {
            radius: height / 2
            color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, page.dark ? 0.16 : 0.12)
        }
    }

    component CalmCard: Rectangle {
        id: card

        default property alias content: ccBody.data
        property int pad: 22
        property alias spacing: ccBody.spacing

        Layout.fillWidth: true
        implicitHeight: ccBody.implicitHeight + 2 * pad
        radius: 18
        color: page.surface

        ColumnLayout {
            id: ccBody
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: card.pad
            spacing: 10
        }
    }

    component Graph: WorkoutPowerGraph {
        property var row: ({})

        powerSamples: row && row.samples ? row.samples : []
        maxPowerWatts: row && page.numberOf(row.maxPower) > 0 ? row.maxPower : 1
        workoutDurationSeconds: row && page.numberOf(row.graphSeconds) > 0 ? row.graphSeconds : 1
        ftp: page.t ? page.numberOf(page.t.ftp) : 200
        ftpLineColor: pal.mid
    }

    component RadioCard: AbstractButton {
        id: choice

        property string title: ""
        property string detail: ""
        property bool selected: false

        Layout.fillWidth: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        implicitHeight: implicitContentHeight + 24
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.RadioButton
        Accessible.name: title
        Accessible.checked: selected

        background: Rectangle {
            objectName: "radioBackground"
            radius: 12
            color: choice.hovered ? page.ink(0.11) : page.surface2
            border.width: choice.selected ? 1.5 : choice.visualFocus ? 2 : 0
            border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.7)
        }
        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                objectName: "radioDot"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
                implicitWidth: 18
                implicitHeight: 18
                radius: 9
                color: "transparent"
                border.width: choice.selected ? 5 : 1.5
                border.color: choice.selected ? pal.highlight : page.faintText
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Label {
                    Layout.fillWidth: true
                    text: choice.title
                    textFormat: Text.PlainText
                    color: pal.windowText
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    text: choice.detail
                    textFormat: Text.PlainText
                    color: page.mutedText
                    font.pointSize: page.pt - 1
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // ---- the schedule's pieces ----

    readonly property int colDate: 92
    readonly property int colThumb: 120
    readonly property int colTime: 78
    readonly property int colTss: 44
    readonly property int colStatus: 136
    readonly property int colActions: 236
    readonly property bool narrowSchedule: content.width < 900

    component SessionIcon: ToolButton {
        id: icon

        required property string glyph
        required property string tip

        implicitWidth: 32
        implicitHeight: 32
        flat: true
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        enabled: !!page.t && !page.t.busy
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.delay: 400
        ToolTip.text: tip

        contentItem: Label {
            text: icon.glyph
            textFormat: Text.PlainText
            font.family: page.iconFamily
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: icon.hovered ? pal.windowText : page.faintText
        }
        background: Rectangle {
            radius: 10
            color: icon.hovered ? page.surface2 : "transparent"
        }
    }

    component SessionRow: Rectangle {
        id: row

        required property var modelData
        required property int index
        readonly property var m: modelData
        readonly property bool planned: m.status === "planned"
        readonly property bool now: m.isToday === true && planned
        readonly property bool ridden: page.hasCompletion(m)
        readonly property string statusLine: m.status === "completed" && ridden ? page.textOf(m.statusText) + " · " + page.numberOf(m.completionPct) + " %"
                                           : planned && ridden ? qsTr("%1 % ridden").arg(page.numberOf(m.completionPct))
                                           : planned && m.isToday === true ? qsTr("Today")
                                           : planned ? "" : page.textOf(m.statusText)
        readonly property color statusTint: m.status === "completed" ? page.green : m.status === "missed" ? page.red
                                          : m.status === "skipped" ? page.mutedText : ridden ? page.amber : pal.highlight
        readonly property string name: page.textOf(m.name) || qsTr("Workout")
        readonly property bool rideable: planned && page.textOf(m.key).length > 0
        readonly property bool actionable: !!page.t && !page.t.busy

        Layout.fillWidth: true
        implicitHeight: 60
        radius: 12
        color: now ? Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.12) : "transparent"

        function unskip() { page.t.unskipSession(page.numberOf(m.userSessionID)) }
        function outdoors() { page.confirmOutdoors(page.numberOf(m.userSessionID), m.name) }
        function skip() { page.t.skipSession(page.numberOf(m.userSessionID)) }
        function ride() { page.t.rideSession(page.numberOf(m.userSessionID)) }

        Rectangle {
            objectName: "rowHairline"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: page.hairline
            visible: row.index > 0 && !row.now
        }

        RowLayout {
            objectName: "narrowRow"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            visible: page.narrowSchedule

            ColumnLayout {
                Layout.preferredWidth: 84
                Layout.maximumWidth: 84
                spacing: 3

                Label {
                    Layout.fillWidth: true
                    text: page.textOf(row.m.dateText)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: row.now ? pal.windowText : page.mutedText
                    font.bold: row.now
                }
                StatusBadge {
                    Layout.maximumWidth: 84
                    text: row.statusLine
                    tint: row.statusTint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 3

                Label {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                    color: row.planned ? pal.windowText : page.mutedText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    RoleTag {
                        text: page.textOf(row.m.roleText)
                        roleId: page.numberOf(row.m.role)
                    }
                    Label {
                        objectName: "narrowMeta"
                        Layout.fillWidth: true
                        text: [page.textOf(row.m.durationText),
                               page.numberOf(row.m.tss) > 0 ? qsTr("TSS %1").arg(page.rounded(row.m.tss)) : ""]
                              .filter(part => part.length > 0).join("  ·  ")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: page.mutedText
                        font.pointSize: page.pt - 1
                    }
                }
            }
            SessionIcon {
                objectName: "unskipIcon"
                glyph: "\ueb77"
                tip: qsTr("Unskip")
                visible: row.m.canUnskip === true
                onClicked: row.unskip()
            }
            SessionIcon {
                objectName: "outdoorsIcon"
                glyph: "\ueb30"
                tip: qsTr("Done outdoors")
                visible: row.m.canOutdoors === true
                onClicked: row.outdoors()
            }
            SessionIcon {
                objectName: "skipIcon"
                glyph: "\ued49"
                tip: qsTr("Skip")
                visible: row.planned
                onClicked: row.skip()
            }
            PrimaryButton {
                objectName: "narrowRide"
                // Wider where a language's words need it ("Choisir un parcours").
                Layout.preferredWidth: Math.max(140, implicitWidth)
                visible: row.rideable
                enabled: row.actionable
                text: qsTr("Choose a Ride")
                onClicked: row.ride()
            }
        }

        RowLayout {
            objectName: "wideRow"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 16
            visible: !page.narrowSchedule

            ColumnLayout {
                objectName: "dateCell"
                Layout.preferredWidth: page.colDate
                Layout.maximumWidth: page.colDate
                spacing: 1

                Label {
                    text: page.textOf(row.m.dowText)
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    color: row.planned ? pal.windowText : page.mutedText
                }
                Label {
                    text: page.textOf(row.m.shortDate)
                    textFormat: Text.PlainText
                    color: page.mutedText
                    font.pointSize: page.pt - 0.5
                }
            }
            Rectangle {
                Layout.preferredWidth: page.colThumb
                Layout.preferredHeight: 36
                radius: 8
                color: page.surface2

                Graph {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    row: row.m
                    ftpLineColor: "transparent"
                    opacity: row.planned ? 0.95 : 0.5
                }
            }
            RowLayout {
                objectName: "nameCell"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 10

                Label {
                    objectName: "wideName"
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                    color: row.planned ? pal.windowText : page.mutedText
                }
                RoleTag {
                    text: page.textOf(row.m.roleText)
                    roleId: page.numberOf(row.m.role)
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "timeCell"
                Layout.preferredWidth: page.colTime
                horizontalAlignment: Text.AlignRight
                text: page.textOf(row.m.durationText)
                textFormat: Text.PlainText
                color: page.mutedText
            }
            Label {
                objectName: "tssCell"
                Layout.preferredWidth: page.colTss
                horizontalAlignment: Text.AlignRight
                text: page.numberOf(row.m.tss) > 0 ? String(page.rounded(row.m.tss)) : "–"
                textFormat: Text.PlainText
                color: page.mutedText
            }
            Item {
                Layout.preferredWidth: page.colStatus
                implicitHeight: 24

                StatusBadge {
                    objectName: "statusPill"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: row.statusLine
                    tint: row.statusTint
                }
            }
            RowLayout {
                objectName: "actionsCell"
                Layout.preferredWidth: page.colActions
                Layout.maximumWidth: page.colActions
                Layout.fillWidth: false
                spacing: 4

                Item {
                    Layout.fillWidth: true
                }
                SessionIcon {
                    objectName: "unskipIcon"
                    glyph: "\ueb77"
                    tip: qsTr("Unskip")
                    visible: row.m.canUnskip === true
                    onClicked: row.unskip()
                }
                SessionIcon {
                    objectName: "outdoorsIcon"
                    glyph: "\ueb30"
                    tip: qsTr("Done outdoors")
                    visible: row.m.canOutdoors === true
                    onClicked: row.outdoors()
                }
                SessionIcon {
                    objectName: "skipIcon"
                    glyph: "\ued49"
                    tip: qsTr("Skip")
                    visible: row.planned
                    onClicked: row.skip()
                }
                Item {
                    implicitWidth: 4
                }
                PrimaryButton {
                    objectName: "wideRidePrimary"
                    Layout.preferredWidth: Math.max(148, implicitWidth)
                    visible: row.now && row.rideable
                    enabled: row.actionable
                    text: qsTr("Choose a Ride")
                    onClicked: row.ride()
                }
                SoftButton {
                    objectName: "wideRideSoft"
                    Layout.preferredWidth: Math.max(148, implicitWidth)
                    implicitHeight: 34
                    visible: !row.now && row.rideable
                    enabled: row.actionable
                    text: qsTr("Choose a Ride")
                    onClicked: row.ride()
                }
            }
        }
    }

    component WeekRows: ColumnLayout {
        id: rows

        required property var week

        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: page.sessionsOf(rows.week)

            SessionRow {
                objectName: "sessionRow"
            }
        }
    }

    // ---- the catalogue's pieces ----

    component GlassTag: Label {
        id: glass

        property color fill: Qt.rgba(0, 0, 0, page.dark ? 0.45 : 0.55)

        textFormat: Text.PlainText
        leftPadding: 9
        rightPadding: 9
        topPadding: 3
        bottomPadding: 3
        color: "white"
        font.weight: Font.DemiBold
        font.pointSize: page.pt - 2
        background: Rectangle {
            radius: height / 2
            color: glass.fill
        }
    }

    component PlanCard: AbstractButton {
        id: card

        required property var modelData
        property color categoryColor: "#667382"
        property string categoryName: ""
        readonly property var m: modelData
        readonly property var load: m.weeklyTss ? m.weeklyTss : []
        readonly property real loadMax: load.reduce((most, value) => Math.max(most, page.numberOf(value)), 0)
        readonly property bool mine: page.hasPlan && page.p.completed !== true && page.p.planID === m.planID

        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Layout.preferredWidth: plansGrid.cardWidth
        Layout.fillHeight: true
        implicitHeight: pcColumn.implicitHeight + 20 + 18
        padding: 0
        Accessible.name: page.textOf(m.name)
        contentItem: Item {}
        onClicked: page.t.openPlan(page.textOf(m.slug))

        background: Rectangle {
            objectName: "planCardBackground"
            radius: 16
            clip: true
            color: card.hovered ? page.ink(0.07) : page.surface
            border.width: card.mine || card.visualFocus ? 2 : 0
            border.color: pal.highlight

            RoundedRect {
                objectName: "planCardStrip"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: card.mine ? 2 : 0
                height: 4
                topLeftRadius: 16
                topRightRadius: 16
                bottomLeftRadius: 0
                bottomRightRadius: 0
                color: card.categoryColor
            }
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }

        ColumnLayout {
            id: pcColumn
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.bottomMargin: 18
            anchors.topMargin: 20
            spacing: 6

            Flow {
                Layout.fillWidth: true
                spacing: 6

                GlassTag {
                    objectName: "categoryTag"
                    text: card.categoryName
                    fill: card.categoryColor
                }
                GlassTag {
                    objectName: "levelTag"
                    visible: text.length > 0
                    text: page.textOf(card.m.levelName)
                    fill: page.surface2
                    color: pal.windowText
                }
                GlassTag {
                    objectName: "mineTag"
                    visible: card.mine
                    text: qsTr("Your plan · week %1").arg(page.numberOf(page.p.currentWeek) || 1)
                    fill: pal.highlight
                    color: pal.highlightedText
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: page.textOf(card.m.name)
                textFormat: Text.PlainText
                font.pointSize: page.pt + 3
                font.weight: Font.DemiBold
                color: pal.windowText
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: page.textOf(card.m.summary)
                textFormat: Text.PlainText
                color: page.mutedText
                wrapMode: Text.WordWrap
                lineHeight: 1.1
            }
            Row {
                objectName: "loadBars"
                Layout.topMargin: 6
                Layout.preferredHeight: 34
                height: 34
                spacing: 5
                visible: card.load.length > 0

                Repeater {
                    model: card.load

                    RoundedRect {
                        objectName: "loadBar"
                        required property var modelData
                        readonly property real value: page.numberOf(modelData)
                        width: card.load.length > 10 ? 10 : 14
                        height: card.loadMax > 0 ? Math.max(4, value / card.loadMax * 34) : 4
                        y: 34 - height
                        topLeftRadius: 3
                        topRightRadius: 3
                        bottomLeftRadius: 1
                        bottomRightRadius: 1
                        color: Qt.rgba(card.categoryColor.r, card.categoryColor.g, card.categoryColor.b,
                                       value < card.loadMax / 2 ? 0.35 : 0.7)
                    }
                }
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
            Label {
                objectName: "factsLine"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                text: page.factsOf(card.m)
                color: page.mutedText
                font.pointSize: page.pt - 0.5
                wrapMode: Text.WordWrap
            }
            SoftButton {
                objectName: "viewPlanButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("View plan")
                onClicked: card.clicked()
            }
        }
    }

    component CategoryChip: AbstractButton {
        id: chip

        property bool selected: false
        property color dot: "transparent"

        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        implicitHeight: 36
        implicitWidth: chipRow.implicitWidth + 28
        contentItem: Item {}
        background: Rectangle {
            radius: 12
            color: chip.selected ? Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)
                 : chip.hovered ? page.surface2 : page.surface
            border.width: chip.selected || chip.visualFocus ? 1 : 0
            border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.55)
        }
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.dot.a > 0
                width: 8
                height: 8
                radius: 4
                color: chip.dot
            }
            Label {
                text: chip.text
                textFormat: Text.PlainText
                color: chip.selected ? pal.windowText : page.mutedText
            }
        }
    }

    // ---- The page column: header and the section under it ----

    ColumnLayout {
        id: pageColumn
        objectName: "pageColumn"

        readonly property bool fullWidth: page.shown === "workouts" && page.height < 600

        anchors.fill: parent
        spacing: 0
        visible: !page.planOpen

        Pane {
            id: headerPane
            objectName: "headerPane"

            readonly property bool fullWidth: pageColumn.fullWidth

            Layout.fillWidth: true
            padding: 0
            background: null
            font.family: "Inter"
            implicitHeight: header.implicitHeight + (fullWidth ? 10 : 30)

            ColumnLayout {
                id: header
                objectName: "header"
                width: headerPane.fullWidth ? headerPane.width - 24 : Math.min(headerPane.width - 64, 1400)
                x: (headerPane.width - width) / 2
                y: headerPane.fullWidth ? 8 : 26
                spacing: 14

                RowLayout {
                    objectName: "titleRow"
                    Layout.fillWidth: true
                    spacing: 16
                    visible: !headerPane.fullWidth

                    Label {
                        objectName: "pageTitle"
                        text: qsTr("Training")
                        font.pointSize: page.pt + 14
                        font.bold: true
                        color: pal.windowText
                    }
                    BusyIndicator {
                        objectName: "busyIndicator"
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        running: !!page.t && (page.t.loading === true || page.t.busy === true)
                        visible: running
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "ftpLine"
                        textFormat: Text.StyledText
                        text: qsTr("Workouts scale to your FTP: %1").arg("<b>" + (page.t ? page.numberOf(page.t.ftp) : 0) + " W</b>")
                        color: page.mutedText
                    }
                    Label {
                        objectName: "changeLink"
                        text: qsTr("Change")
                        color: pal.highlight
                        font.weight: Font.Medium
                        font.underline: changeArea.containsMouse

                        MouseArea {
                            id: changeArea
                            objectName: "changeArea"
                            anchors.fill: parent
                            anchors.margins: -6
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.settingsRequested("rider")
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    RowLayout {
                        spacing: 26

                        Tab {
                            objectName: "tabMine"
                            text: qsTr("My plan")
                            visible: page.hasPlan
                            selected: page.shown === "mine"
                            onClicked: page.section = "mine"
                        }
                        Tab {
                            objectName: "tabPlans"
                            text: qsTr("Plans")
                            selected: page.shown === "plans"
                            onClicked: page.section = "plans"
                        }
                        Tab {
                            objectName: "tabWorkouts"
                            text: qsTr("Workouts")
                            count: page.t && page.t.workouts && page.t.workouts.length > 0 ? String(page.t.workouts.length) : ""
                            selected: page.shown === "workouts"
                            onClicked: page.section = "workouts"
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: page.hairline
                    }
                }

                RowLayout {
                    objectName: "failureRow"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: !!page.t && page.t.failed === true

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Training couldn't be loaded.")
                        color: page.mutedText
                        wrapMode: Text.WordWrap
                    }
                    SoftButton {
                        objectName: "tryAgainButton"
                        text: qsTr("Try again")
                        onClicked: page.t.refresh()
                    }
                }

                RowLayout {
                    objectName: "actionErrorRow"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: !!page.t && page.textOf(page.t.actionError).length > 0

                    Label {
                        objectName: "actionErrorText"
                        Layout.fillWidth: true
                        text: page.t ? page.textOf(page.t.actionError) : ""
                        textFormat: Text.PlainText
                        color: page.errorRed
                        wrapMode: Text.WordWrap
                    }
                    SoftButton {
                        objectName: "actionErrorOk"
                        ghost: true
                        text: qsTr("OK")
                        onClicked: page.t.clearActionError()
                    }
                }
            }
        }

        // The workout library, another document: until it is in the module the tab stays empty.
        Loader {
            id: workoutsPane
            objectName: "workoutsPane"

            readonly property bool fullWidth: pageColumn.fullWidth

            visible: page.shown === "workouts"
            active: visible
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
                                text: "🎉  " + qsTr("You finished %1!").arg(page.textOf(page.p.name))
                                font.bold: true
                                font.pointSize: page.pt + 8
                                color: pal.windowText
                            }
                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                color: page.mutedText
                                text: qsTr("%1 of %2 sessions done. Great work -- ready for the next one?")
                                      .arg(page.numberOf(page.p.done)).arg(page.numberOf(page.p.total))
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

                            CalmCard {
                                id: todayCard
                                objectName: "todayCard"
                                pad: 28
                                radius: 22
                                spacing: 0
                                visible: mine.showToday
                                Layout.alignment: Qt.AlignTop

                                RowLayout {
                                    spacing: 10

                                    StatusBadge {
                                        objectName: "todayBadge"
                                        tint: pal.highlight
                                        text: (page.next.isToday === true ? qsTr("Today · %1") : qsTr("Next · %1"))
                                              .arg(page.textOf(page.next.dayText))
                                    }
                                    RoleTag {
                                        objectName: "todayRole"
                                        text: page.textOf(page.next.roleText)
                                        roleId: page.numberOf(page.next.role)
                                    }
                                }
                                Label {
                                    objectName: "todayName"
                                    Layout.topMargin: 12
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.PlainText
                                    text: page.textOf(page.next.name)
                                    font.pointSize: page.pt + 14
                                    font.bold: true
                                    color: pal.windowText
                                }
                                Label {
                                    objectName: "todaySummary"
                                    Layout.topMargin: 4
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.PlainText
                                    text: page.textOf(page.next.summary) || page.textOf(page.next.typeName)
                                    visible: text.length > 0
                                    font.pointSize: page.pt + 1
                                    color: page.mutedText
                                }
                                Flow {
                                    objectName: "todayStats"
                                    Layout.topMargin: 18
                                    Layout.fillWidth: true
                                    spacing: 34

                                    Stat {
                                        objectName: "statTime"
                                        value: page.textOf(page.next.durationText)
                                        label: qsTr("Time")
                                    }
                                    Stat {
                                        objectName: "statTss"
                                        visible: page.numberOf(page.next.tss) > 0
                                        value: String(page.rounded(page.next.tss))
                                        label: qsTr("TSS")
                                    }
                                    Stat {
                                        objectName: "statIntensity"
                                        visible: page.textOf(page.next.ifText).length > 0
                                        value: page.textOf(page.next.ifText)
                                        label: qsTr("Intensity")
                                    }
                                    Stat {
                                        objectName: "statHardest"
                                        readonly property int riderFtp: page.t ? page.numberOf(page.t.ftp) : 0
                                        visible: page.numberOf(page.next.maxPower) > 1 && riderFtp > 0
                                        value: String(page.numberOf(page.next.maxPower))
                                        unit: "W"
                                        label: qsTr("Hardest effort · %1% FTP")
                                               .arg(riderFtp > 0 ? page.rounded(100 * page.numberOf(page.next.maxPower) / riderFtp) : 0)
                                    }
                                }
                                Item {
                                    id: graphArea
                                    objectName: "todayGraphArea"
                                    Layout.topMargin: 20
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 170

                                    Graph {
                                        id: todayGraph
                                        objectName: "todayGraph"
                                        anchors.fill: parent
                                        row: page.next
                                        raised: true
                                        ftpLineColor: page.ink(0.55)
                                    }
                                    Label {
                                        objectName: "todayFtpLabel"
                                        readonly property real scaleTop: Math.max(todayGraph.maxPowerWatts, todayGraph.ftp) * 1.1
                                        anchors.right: parent.right
                                        y: graphArea.height - graphArea.height * todayGraph.ftp / Math.max(1, scaleTop) - height - 3
                                        visible: todayGraph.ftp > 0 && scaleTop > 0
                                        text: qsTr("FTP %1 W").arg(todayGraph.ftp)
                                        textFormat: Text.PlainText
                                        color: page.mutedText
                                        font.pointSize: page.pt - 2
                                        leftPadding: 6
                                        rightPadding: 6
                                        topPadding: 1
                                        bottomPadding: 1
                                        background: Rectangle {
                                            radius: 5
                                            color: Qt.rgba(pal.window.r, pal.window.g, pal.window.b, 0.8)
                                        }
                                    }
                                }
                                Text {
                                    objectName: "todayDescription"
                                    Layout.topMargin: 16
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.MarkdownText
                                    text: StyledText.markdown(page.textOf(page.next.description))
                                    visible: page.textOf(page.next.description).trim().length > 0
                                             && page.textOf(page.next.description).trim() !== page.textOf(page.next.summary).trim()
                                    font.family: "Inter"
                                    font.pointSize: page.pt + 0.5
                                    color: page.mutedText
                                }
                                RowLayout {
                                    Layout.topMargin: 20
                                    Layout.fillWidth: true
                                    spacing: 6

                                    PrimaryButton {
                                        objectName: "todayRide"
                                        Layout.preferredWidth: 190
                                        Layout.preferredHeight: 46
                                        text: qsTr("Choose a Ride")
                                        enabled: !!page.t && !page.t.busy && page.textOf(page.next.key).length > 0
                                        onClicked: page.t.rideSession(page.numberOf(page.next.userSessionID))
                                    }
                                    Item {
                                        Layout.fillWidth: true
                                    }
                                    SoftButton {
                                        objectName: "todayOutdoors"
                                        ghost: true
                                        glyph: "\ueb30"
                                        text: qsTr("Done outdoors")
                                        enabled: !!page.t && !page.t.busy
                                        onClicked: page.confirmOutdoors(page.numberOf(page.next.userSessionID), page.next.name)
                                    }
                                    SoftButton {
                                        objectName: "todaySkip"
                                        ghost: true
                                        glyph: "\ued49"
                                        text: qsTr("Skip")
                                        enabled: !!page.t && !page.t.busy
                                        onClicked: page.t.skipSession(page.numberOf(page.next.userSessionID))
                                    }
                                }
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

                                CalmCard {
                                    objectName: "planCard"
                                    spacing: 0

                                    RowLayout {
                                        spacing: 7

                                        Rectangle {
                                            objectName: "planDot"
                                            implicitWidth: 8
                                            implicitHeight: 8
                                            radius: 4
                                            color: page.textOf(page.p.color).length > 0 ? page.p.color : page.faintText
                                        }
                                        Label {
                                            objectName: "planCategory"
                                            Layout.fillWidth: true
                                            elide: Text.ElideRight
                                            textFormat: Text.PlainText
                                            text: [page.textOf(page.p.categoryName), page.textOf(page.p.levelName)]
                                                  .filter(part => part.length > 0).join(" · ")
                                            color: page.mutedText
                                            font.weight: Font.Medium
                                        }
                                    }
                                    Label {
                                        objectName: "planName"
                                        Layout.topMargin: 10
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        textFormat: Text.PlainText
                                        text: page.textOf(page.p.name)
                                        font.pointSize: page.pt + 5
                                        font.weight: Font.DemiBold
                                        color: pal.windowText
                                    }
                                    Label {
                                        objectName: "planWeekLine"
                                        Layout.topMargin: 4
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        textFormat: Text.PlainText
                                        text: qsTr("Week %1 of %2").arg(page.numberOf(page.p.currentWeek) || 1).arg(page.numberOf(page.p.weeks) || 1)
                                              + "  ·  " + page.textOf(page.p.startText) + " – " + page.textOf(page.p.endText)
                                        color: page.mutedText
                                    }
                                    ProgressStrip {
                                        objectName: "planProgress"
                                        Layout.topMargin: 16
                                        Layout.fillWidth: true
                                        implicitHeight: 6
                                        progress: page.numberOf(page.p.progress)
                                        fillColor: pal.highlight
                                    }
                                    RowLayout {
                                        Layout.topMargin: 8
                                        Layout.fillWidth: true

                                        Label {
                                            objectName: "planDoneCount"
                                            Layout.fillWidth: true
                                            textFormat: Text.StyledText
                                            text: qsTr("%1 of %2 sessions done").arg("<b>" + page.numberOf(page.p.done) + "</b>").arg(page.numberOf(page.p.total))
                                            color: page.mutedText
                                            font.pointSize: page.pt - 0.5
                                        }
                                        Label {
                                            objectName: "planMissedCount"
                                            textFormat: Text.PlainText
                                            text: [page.numberOf(page.p.missed) > 0 ? qsTr("%1 missed").arg(page.numberOf(page.p.missed)) : "",
                                                   page.numberOf(page.p.skipped) > 0 ? qsTr("%1 skipped").arg(page.numberOf(page.p.skipped)) : ""]
                                                  .filter(part => part.length > 0).join(" · ")
                                            color: page.mutedText
                                            font.pointSize: page.pt - 0.5
                                        }
                                    }
                                    // The actions wrap to a second line where a language's words
                                    // do not fit the card beside each other.
                                    Flow {
                                        Layout.topMargin: 16
                                        Layout.fillWidth: true
                                        spacing: 6

                                        SoftButton {
                                            objectName: "planSettingsButton"
                                            visible: !page.cardConfirmLeave
                                            text: qsTr("Plan settings")
                                            onClicked: page.openSettings()
                                        }
                                        SoftButton {
                                            objectName: "aboutPlanButton"
                                            visible: !page.cardConfirmLeave && page.textOf(page.p.slug).length > 0
                                            ghost: true
                                            text: qsTr("About this plan")
                                            onClicked: page.t.openPlan(page.textOf(page.p.slug))
                                        }
                                        SoftButton {
                                            objectName: "cardLeaveButton"
                                            visible: !page.cardConfirmLeave
                                            ghost: true
                                            textColor: page.leaveRed
                                            text: qsTr("Leave plan")
                                            onClicked: page.cardConfirmLeave = true
                                        }
                                        Label {
                                            objectName: "cardLeaveQuestion"
                                            visible: page.cardConfirmLeave
                                            height: leaveConfirm.implicitHeight
                                            verticalAlignment: Text.AlignVCenter
                                            text: qsTr("Leave this plan?")
                                            color: pal.windowText
                                            font.weight: Font.DemiBold
                                        }
                                        SoftButton {
                                            id: leaveConfirm
                                            objectName: "cardLeaveConfirm"
                                            visible: page.cardConfirmLeave
                                            fill: "#d63939"
                                            text: qsTr("Leave")
                                            enabled: !!page.t && !page.t.busy
                                            onClicked: {
                                                page.cardConfirmLeave = false
                                                page.t.stopPlan()
                                            }
                                        }
                                        SoftButton {
                                            objectName: "cardLeaveCancel"
                                            visible: page.cardConfirmLeave
                                            ghost: true
                                            text: qsTr("Cancel")
                                            onClicked: page.cardConfirmLeave = false
                                        }
                                    }
                                }

                                CalmCard {
                                    objectName: "weekCard"
                                    spacing: 0
                                    visible: page.weekStrip.length === 7

                                    Label {
                                        text: qsTr("This week")
                                        font.weight: Font.DemiBold
                                        color: page.mutedText
                                    }
                                    RowLayout {
                                        Layout.topMargin: 12
                                        Layout.fillWidth: true
                                        spacing: 0

                                        Repeater {
                                            model: page.weekStrip

                                            ColumnLayout {
                                                id: day
                                                objectName: "day" + index

                                                required property var modelData
                                                required property int index
                                                readonly property var s: modelData.s
                                                readonly property string dayState: !s ? "rest"
                                                    : s.status === "completed" ? "done"
                                                    : s.status === "missed" ? "missed"
                                                    : s.status === "skipped" ? "skipped"
                                                    : page.hasCompletion(s) ? "part"
                                                    : modelData.isToday ? "today" : "planned"
                                                readonly property color dayColor: modelData.isToday ? pal.highlight : page.faintText

                                                Layout.fillWidth: true
                                                Layout.preferredWidth: 1
                                                spacing: 5

                                                Label {
                                                    Layout.alignment: Qt.AlignHCenter
                                                    text: day.modelData.name
                                                    textFormat: Text.PlainText
                                                    color: day.dayColor
                                                    font.weight: day.modelData.isToday ? Font.DemiBold : Font.Normal
                                                    font.pointSize: page.pt - 1.5
                                                }
                                                Rectangle {
                                                    objectName: "dayCircle"
                                                    Layout.alignment: Qt.AlignHCenter
                                                    implicitWidth: 34
                                                    implicitHeight: 34
                                                    radius: 17
                                                    color: day.dayState === "done" ? Qt.rgba(0.247, 0.749, 0.498, 0.16)
                                                         : day.dayState === "today" ? pal.highlight : "transparent"
                                                    border.width: day.dayState === "missed" || day.dayState === "skipped" ? 1
                                                                : day.dayState === "part" || day.dayState === "planned" ? 1.5 : 0
                                                    border.color: day.dayState === "missed" ? Qt.rgba(0.898, 0.282, 0.302, 0.6)
                                                                : day.dayState === "part" ? page.amber : page.ink(0.2)

                                                    Rectangle {
                                                        visible: day.dayState === "rest"
                                                        anchors.centerIn: parent
                                                        width: 5
                                                        height: 5
                                                        radius: 2.5
                                                        color: page.surface2
                                                    }
                                                    Label {
                                                        objectName: "dayMark"
                                                        anchors.centerIn: parent
                                                        visible: text.length > 0
                                                        text: day.dayState === "done" ? "✓"
                                                            : day.dayState === "missed" || day.dayState === "skipped" ? "–"
                                                            : day.dayState === "part" ? page.numberOf(day.s.completionPct) + "%"
                                                            : day.dayState === "today" ? String(day.modelData.dayNum) : ""
                                                        textFormat: Text.PlainText
                                                        color: day.dayState === "done" ? "#7ee2a8" : day.dayState === "missed" ? page.red
                                                             : day.dayState === "skipped" ? page.mutedText : day.dayState === "part" ? page.amber
                                                             : pal.highlightedText
                                                        font.weight: day.dayState === "part" || day.dayState === "today" ? Font.DemiBold : Font.Normal
                                                        font.pointSize: day.dayState === "part" ? page.pt - 2.5 : page.pt
                                                    }
                                                    HoverHandler {
                                                        id: dayHover
                                                    }
                                                    ToolTip.visible: dayHover.hovered && !!day.s
                                                    ToolTip.delay: 300
                                                    ToolTip.text: day.s ? page.textOf(day.s.name)
                                                                          + (page.textOf(day.s.statusText).length > 0 ? " · " + day.s.statusText : "") : ""
                                                }
                                                Label {
                                                    Layout.alignment: Qt.AlignHCenter
                                                    text: String(day.modelData.dayNum)
                                                    textFormat: Text.PlainText
                                                    color: day.dayColor
                                                    font.weight: day.modelData.isToday ? Font.DemiBold : Font.Normal
                                                    font.pointSize: page.pt - 1.5
                                                }
                                            }
                                        }
                                    }
                                    Rectangle {
                                        Layout.topMargin: 16
                                        Layout.fillWidth: true
                                        implicitHeight: 1
                                        color: page.hairline
                                        visible: nextLine.visible
                                    }
                                    Label {
                                        id: nextLine
                                        objectName: "nextLine"
                                        Layout.topMargin: 12
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        textFormat: Text.StyledText
                                        visible: page.next.isToday === true && page.afterToday !== null
                                        text: page.afterToday ? qsTr("Next: %1 · %2").arg("<b>" + StyledText.escaped(page.afterToday.dayText) + "</b>")
                                                                                      .arg(StyledText.escaped(page.afterToday.name)) : ""
                                        color: page.mutedText
                                    }
                                }
                            }
                        }
                        ColumnLayout {
                            objectName: "schedule"
                            Layout.fillWidth: true
                            spacing: 16

                            Label {
                                text: qsTr("Schedule")
                                font.pointSize: page.pt + 6
                                font.weight: Font.DemiBold
                                color: pal.windowText
                            }
                            CalmCard {
                                objectName: "pastWeeks"
                                pad: 0
                                spacing: 0
                                visible: page.sched.some(week => page.weekIsPast(week))

                                Item {
                                    implicitHeight: 6
                                }
                                Repeater {
                                    id: pastRepeater
                                    model: page.sched.filter(week => page.weekIsPast(week))

                                    ColumnLayout {
                                        id: pastWeek
                                        objectName: "pastWeek" + index

                                        required property var modelData
                                        required property int index
                                        readonly property bool open: page.openWeeks[modelData.week] === true

                                        Layout.fillWidth: true
                                        Layout.leftMargin: 22
                                        Layout.rightMargin: 22
                                        spacing: 0

                                        Rectangle {
                                            Layout.fillWidth: true
                                            implicitHeight: 1
                                            color: page.hairline
                                            visible: pastWeek.index > 0
                                        }
                                        AbstractButton {
                                            objectName: "foldLine"
                                            Layout.fillWidth: true
                                            implicitHeight: 46
                                            background: null
                                            Accessible.name: qsTr("Week %1").arg(pastWeek.modelData.week)
                                            onClicked: page.toggleWeek(pastWeek.modelData.week)

                                            contentItem: RowLayout {
                                                spacing: 18

                                                Label {
                                                    Layout.preferredWidth: 70
                                                    text: qsTr("Week %1").arg(pastWeek.modelData.week)
                                                    textFormat: Text.PlainText
                                                    font.weight: Font.DemiBold
                                                    color: pal.windowText
                                                }
                                                Label {
                                                    objectName: "pastRange"
                                                    Layout.preferredWidth: 130
                                                    visible: !page.narrowSchedule
                                                    text: page.weekRange(pastWeek.modelData)
                                                    textFormat: Text.PlainText
                                                    color: page.mutedText
                                                }
                                                Row {
                                                    spacing: 5
                                                    Repeater {
                                                        model: page.sessionsOf(pastWeek.modelData)
                                                        Rectangle {
                                                            objectName: "pastDot"
                                                            required property var modelData
                                                            width: 9
                                                            height: 9
                                                            radius: 4.5
                                                            color: page.dotColor(modelData)
                                                        }
                                                    }
                                                }
                                                Label {
                                                    objectName: "pastDone"
                                                    text: qsTr("%1 of %2 done").arg(page.weekDone(pastWeek.modelData))
                                                                                .arg(page.sessionsOf(pastWeek.modelData).length)
                                                    textFormat: Text.PlainText
                                                    color: page.mutedText
                                                }
                                                Item {
                                                    Layout.fillWidth: true
                                                }
                                                Label {
                                                    objectName: "pastTotals"
                                                    visible: !page.narrowSchedule
                                                    text: page.hoursOf(page.weekSeconds(pastWeek.modelData)) + "  ·  "
                                                          + qsTr("TSS %1").arg(page.weekTss(pastWeek.modelData))
                                                    textFormat: Text.PlainText
                                                    color: page.mutedText
                                                }
                                                CalmChevron {
                                                    objectName: "pastChevron"
                                                    up: pastWeek.open
                                                    color: page.faintText
                                                }
                                            }
                                        }
                                        WeekRows {
                                            visible: pastWeek.open
                                            week: pastWeek.modelData
                                            Layout.bottomMargin: 8
                                        }
                                    }
                                }
                                Item {
                                    implicitHeight: 6
                                }
                            }
                            Repeater {
                                objectName: "upcomingWeeks"
                                model: page.sched.filter(week => !page.weekIsPast(week))

                                CalmCard {
                                    id: weekCard
                                    objectName: "weekCard" + modelData.week

                                    required property var modelData

                                    pad: 22
                                    spacing: 6

                                    RowLayout {
                                        Layout.fillWidth: true
                                        spacing: 14

                                        Label {
                                            text: qsTr("Week %1").arg(weekCard.modelData.week)
                                            textFormat: Text.PlainText
                                            font.pointSize: page.pt + 2
                                            font.weight: Font.DemiBold
                                            color: pal.windowText
                                        }
                                        Label {
                                            text: page.weekRange(weekCard.modelData)
                                            textFormat: Text.PlainText
                                            color: page.mutedText
                                        }
                                        Item {
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "weekSummary"
                                            readonly property int rides: page.sessionsOf(weekCard.modelData).length
                                            visible: !page.narrowSchedule
                                            text: (rides === 1 ? qsTr("1 ride") : qsTr("%1 rides").arg(rides)) + "  ·  "
                                                  + page.hoursOf(page.weekSeconds(weekCard.modelData)) + "  ·  "
                                                  + qsTr("TSS %1").arg(page.weekTss(weekCard.modelData))
                                            textFormat: Text.PlainText
                                            color: page.mutedText
                                        }
                                    }
                                    WeekRows {
                                        week: weekCard.modelData
                                    }
                                }
                            }
                        }
                    }
                    QtObject {
                        id: plansGrid
                        objectName: "plansGrid"

                        readonly property int columns: content.width >= 1000 ? 3 : content.width >= 640 ? 2 : 1
                        readonly property int spacing: 20
                        readonly property real cardWidth: (content.width - (columns - 1) * spacing) / columns
                    }
                    Flow {
                        objectName: "chipRow"
                        Layout.fillWidth: true
                        spacing: 8
                        visible: page.shown === "plans" && !!page.t && !!page.t.categories && page.t.categories.length > 0

                        CategoryChip {
                            objectName: "chipAll"
                            text: qsTr("All plans")
                            selected: page.planCategory < 0
                            onClicked: page.planCategory = -1
                        }
                        Repeater {
                            model: page.t && page.t.categories ? page.t.categories : []

                            CategoryChip {
                                required property var modelData
                                objectName: "chip" + modelData.id
                                text: page.textOf(modelData.name)
                                dot: page.textOf(modelData.color) || "transparent"
                                selected: page.planCategory === modelData.id
                                onClicked: page.planCategory = modelData.id
                            }
                        }
                    }
                    Repeater {
                        objectName: "planCategories"
                        model: page.shown === "plans" && page.t && page.t.categories
                               ? page.t.categories.filter(c => page.planCategory < 0 || c.id === page.planCategory) : []

                        ColumnLayout {
                            id: catBlock
                            objectName: "catBlock" + modelData.id

                            required property var modelData

                            Layout.fillWidth: true
                            Layout.topMargin: 14
                            spacing: 14

                            Rectangle {
                                Layout.fillWidth: true
                                implicitHeight: 52
                                radius: 14
                                color: page.surface
                                clip: true

                                RoundedRect {
                                    width: 5
                                    height: parent.height
                                    topLeftRadius: 14
                                    bottomLeftRadius: 14
                                    topRightRadius: 0
                                    bottomRightRadius: 0
                                    color: page.textOf(catBlock.modelData.color) || page.faintText
                                }
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 22
                                    anchors.rightMargin: 18
                                    spacing: 14

                                    Label {
                                        text: page.textOf(catBlock.modelData.name).toUpperCase()
                                        textFormat: Text.PlainText
                                        font.bold: true
                                        font.letterSpacing: 1
                                        font.pointSize: page.pt + 2
                                        color: page.textOf(catBlock.modelData.color) || page.mutedText
                                    }
                                    Label {
                                        objectName: "blurb"
                                        Layout.fillWidth: true
                                        visible: content.width > 700
                                        text: page.textOf(catBlock.modelData.blurb)
                                        textFormat: Text.PlainText
                                        color: page.mutedText
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                            GridLayout {
                                objectName: "planGrid"
                                Layout.fillWidth: true
                                columns: plansGrid.columns
                                columnSpacing: plansGrid.spacing
                                rowSpacing: plansGrid.spacing

                                Repeater {
                                    model: catBlock.modelData.plans || []

                                    PlanCard {
                                        objectName: "planCard_" + page.textOf(modelData.slug)
                                        categoryColor: page.textOf(catBlock.modelData.color) || "#667382"
                                        categoryName: page.textOf(catBlock.modelData.name)
                                    }
                                }
                            }
                        }
                    }
                    Label {
                        objectName: "emptyCatalogue"
                        visible: page.shown === "plans" && !!page.t && (!page.t.categories || page.t.categories.length === 0)
                                 && !page.t.loading
                        text: qsTr("Training plans are on their way.")
                        color: page.mutedText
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

    Popup {
        id: settingsSheet
        objectName: "settingsSheet"

        parent: page
        anchors.centerIn: parent
        width: Math.min(600, page.width - 32)
        modal: true
        dim: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 28
        font.family: "Inter"

        onAboutToShow: page.seedSettings()

        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, page.dark ? 0.6 : 0.4)
        }
        background: Rectangle {
            radius: 22
            border.width: 1
            border.color: page.hairline
            color: Qt.tint(pal.window, page.ink(0.06))
        }

        contentItem: ColumnLayout {
            spacing: 0

            Label {
                text: qsTr("Plan settings")
                font.pointSize: page.pt + 7
                font.bold: true
                color: pal.windowText
            }
            Label {
                objectName: "sheetPlanLine"
                Layout.topMargin: 4
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: page.textOf(page.p.name) + "  ·  "
                      + qsTr("Week %1 of %2").arg(page.numberOf(page.p.currentWeek) || 1).arg(page.numberOf(page.p.weeks) || 1)
                color: page.mutedText
            }
            Label {
                Layout.topMargin: 22
                text: qsTr("Training days")
                font.weight: Font.DemiBold
                color: page.mutedText
            }
            TrainingDayPicker {
                objectName: "sheetDays"
                Layout.topMargin: 10
                Layout.fillWidth: true
                names: page.t ? page.t.dayNames() : ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
                days: page.settingDays
                accent: pal.highlight
                onPicked: (newDays) => page.settingDays = newDays
            }
            Label {
                objectName: "sheetHint"
                Layout.topMargin: 8
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Pick at least %1. New days move your upcoming sessions, starting today.").arg(page.settingMinDays)
                textFormat: Text.PlainText
                color: page.faintText
                font.pointSize: page.pt - 1
            }
            Label {
                Layout.topMargin: 22
                text: qsTr("If you miss a session")
                font.weight: Font.DemiBold
                color: page.mutedText
            }
            RadioCard {
                objectName: "policySkip"
                Layout.topMargin: 10
                title: qsTr("Move on")
                detail: qsTr("The plan keeps its dates and ends on time.")
                selected: page.settingPolicy !== "keep"
                onClicked: page.settingPolicy = "skip"
            }
            RadioCard {
                objectName: "policyKeep"
                Layout.topMargin: 8
                title: qsTr("Keep every session")
                detail: qsTr("Missed sessions move to your next training days.")
                selected: page.settingPolicy === "keep"
                onClicked: page.settingPolicy = "keep"
            }
            RowLayout {
                Layout.topMargin: 24
                Layout.fillWidth: true
                spacing: 8

                SoftButton {
                    objectName: "sheetLeaveButton"
                    visible: !page.confirmLeave
                    ghost: true
                    textColor: page.leaveRed
                    text: qsTr("Leave plan")
                    onClicked: page.confirmLeave = true
                }
                Label {
                    objectName: "sheetLeaveQuestion"
                    visible: page.confirmLeave
                    text: qsTr("Leave this plan?")
                    color: pal.windowText
                }
                SoftButton {
                    objectName: "sheetLeaveConfirm"
                    visible: page.confirmLeave
                    fill: "#d63939"
                    text: qsTr("Leave")
                    enabled: !!page.t && !page.t.busy
                    onClicked: {
                        page.confirmLeave = false
                        settingsSheet.close()
                        page.t.stopPlan()
                    }
                }
                SoftButton {
                    objectName: "sheetLeaveCancel"
                    visible: page.confirmLeave
                    ghost: true
                    text: qsTr("Cancel")
                    onClicked: page.confirmLeave = false
                }
                Item {
                    Layout.fillWidth: true
                }
                SoftButton {
                    objectName: "sheetCancel"
                    visible: !page.confirmLeave
                    ghost: true
                    text: qsTr("Cancel")
                    onClicked: settingsSheet.close()
                }
                PrimaryButton {
                    objectName: "sheetSave"
                    visible: !page.confirmLeave
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 40
                    text: qsTr("Save")
                    enabled: page.canSaveSettings
                    onClicked: {
                        page.t.saveSettings(page.settingPolicy, page.settingDays)
                        settingsSheet.close()
                    }
                }
            }
        }
    }
}
