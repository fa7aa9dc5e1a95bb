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
    readonly property color surface: ink(0.045)
    readonly property color surface2: ink(0.08)
    readonly property color hairline: ink(0.09)
    readonly property color actionErrorColor: "#d63939"
    readonly property real pt: appFont.font.pointSize

    readonly property real columnWidth: Math.min(width - 64, 1400)
    readonly property real columnX: (width - columnWidth) / 2
    readonly property bool wide: columnWidth >= 1000
    readonly property int startWidth: 400
    readonly property real bodyWidth: wide ? columnWidth - startWidth - 28 : columnWidth

    // The widths of the week tables' fixed columns; the name takes the rest.
    readonly property int colNo: 24
    readonly property int colThumb: 120
    readonly property int colType: 100
    readonly property int colTime: 78
    readonly property int colTss: 44

    // The rider's start choices: days from today, ISO weekdays, "skip" or "keep".
    property int startOffset: 0
    property var days: []
    property string policy: "skip"
    readonly property int minDays: Math.max(1, numberOf(pl.ridesPerWeek))
    readonly property bool canStart: !!t && !t.busy && days.length >= minDays

    signal myPlanRequested()

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    // A value of a record as text or as a number: a missing one reads empty or 0.
    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    function numberOf(value) {
        const n = Number(value)
        return isFinite(n) ? n : 0
    }
    function largestLoad(list) {
        let most = 0
        for (let i = 0; i < list.length; ++i)
            most = Math.max(most, numberOf(list[i] ? list[i].tss : 0))
        return most
    }
    // A whole number the way the tables round it: to the nearest, halves up.
    function rounded(value) {
        return Math.floor(numberOf(value) + 0.5)
    }
    function tssText(value) {
        return numberOf(value) > 0 ? String(rounded(value)) : "–"
    }
    function noteText(notes) {
        return textOf(notes).split(" -- ").join(" — ")
    }
    // The description is the service's Markdown: raw HTML in it is shown as written, never
    // rendered, and no picture it names is fetched.
    function markdownOf(text) {
        return StyledText.markdown(textOf(text))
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

    Shortcut {
        sequence: "Esc"
        enabled: view.visible
        onActivated: view.close()
    }

    // A calm card: its children go into its body column.
    component CalmCard: Rectangle {
        id: card

        default property alias content: ccBody.data
        property int pad: 22
        property alias spacing: ccBody.spacing

        Layout.fillWidth: true
        implicitHeight: ccBody.implicitHeight + 2 * pad
        radius: 18
        color: view.surface

        ColumnLayout {
            id: ccBody
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: card.pad
            spacing: 10
        }
    }

    // A session's role as a tinted pill; hidden while it has no text.
    component RoleTag: Label {
        id: tag

        property int roleId: 0
        readonly property bool darkTheme: view.dark
        readonly property color tint: roleId === 1 ? "#f76707" : roleId === 3 ? "#4299e1" : roleId === 4 ? "#ae3ec9"
                                                                                                            : view.mutedText

        visible: text.length > 0
        textFormat: Text.PlainText
        leftPadding: 7
        rightPadding: 7
        topPadding: 1
        bottomPadding: 1
        color: darkTheme ? Qt.lighter(tint, 1.25) : tint
        font.weight: Font.DemiBold
        font.pointSize: view.pt - 2
        background: Rectangle {
            radius: 6
            color: Qt.rgba(tag.tint.r, tag.tint.g, tag.tint.b, tag.darkTheme ? 0.2 : 0.14)
        }
    }

    // One choice of a set, as a card with a round dot. Its owner sets selected; a click only
    // asks.
    component RadioCard: AbstractButton {
        id: choice

        property string title: ""
        property string detail: ""
        property bool selected: false

        Layout.fillWidth: true
        leftPadding: 12
        rightPadding: 12
        topPadding: 11
        bottomPadding: 11
        implicitHeight: implicitContentHeight + 22
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.RadioButton
        Accessible.name: title
        Accessible.checked: selected

        background: Rectangle {
            objectName: "radioBackground"
            radius: 12
            color: choice.hovered && choice.enabled ? view.ink(0.11) : view.surface2
            border.width: choice.selected ? 1.5 : choice.visualFocus ? 2 : 0
            border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.7)
        }
        contentItem: RowLayout {
            spacing: 12
            opacity: choice.enabled ? 1.0 : 0.45

            Rectangle {
                objectName: "radioDot"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
                implicitWidth: 18
                implicitHeight: 18
                radius: 9
                color: "transparent"
                border.width: choice.selected ? 5 : 1.5
                border.color: choice.selected ? pal.highlight : view.faintText
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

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
                    color: view.mutedText
                    font.pointSize: view.pt - 1
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The call to action: the start form, or the notice of a plan already running.
    component StartCard: CalmCard {
        id: startCard

        pad: 24
        radius: 22
        spacing: 0

        ColumnLayout {
            objectName: "startNotice"
            visible: view.onAPlan
            Layout.fillWidth: true
            spacing: 14

            Label {
                objectName: "noticeText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: pal.windowText
                text: view.t && view.t.myPlan && view.t.myPlan.planID === view.pl.planID
                      ? qsTr("You're on this plan.")
                      : qsTr("You're on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.")
                        .arg(view.t && view.t.myPlan ? view.textOf(view.t.myPlan.name) : "")
            }
            SoftButton {
                objectName: "myPlanButton"
                labelOnly: true
                text: qsTr("My plan")
                onClicked: view.showMyPlan()
            }
        }

        ColumnLayout {
            objectName: "startForm"
            visible: !view.onAPlan && !!view.t
            Layout.fillWidth: true
            spacing: 0

            Label {
                text: qsTr("Start this plan")
                color: pal.windowText
                font.pointSize: view.pt + 4
                font.weight: Font.DemiBold
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.topMargin: 16
                text: qsTr("Start")
                color: view.mutedText
                font.weight: Font.DemiBold
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 46
                radius: 12
                color: view.surface2

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    spacing: 0

                    SettingsButton {
                        objectName: "earlierButton"
                        text: "‹"
                        Accessible.name: qsTr("Earlier")
                        Layout.preferredWidth: 40
                        implicitWidth: 40
                        leftPadding: 0
                        rightPadding: 0
                        font.pointSize: view.pt + 4
                        enabled: view.startOffset > 0
                        onClicked: view.startOffset = Math.max(0, view.startOffset - 1)
                    }
                    Label {
                        objectName: "startDateLabel"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: pal.windowText
                        font.weight: Font.Medium
                        text: {
                            // Read again on every change of the plan: the view lives as long
                            // as the program, and today moves on.
                            void view.pl
                            return view.t ? view.t.dateLabel(view.startOffset) : ""
                        }
                        textFormat: Text.PlainText
                    }
                    SettingsButton {
                        objectName: "laterButton"
                        text: "›"
                        Accessible.name: qsTr("Later")
                        Layout.preferredWidth: 40
                        implicitWidth: 40
                        leftPadding: 0
                        rightPadding: 0
                        font.pointSize: view.pt + 4
                        enabled: view.startOffset < 90
                        onClicked: view.startOffset = Math.min(90, view.startOffset + 1)
                    }
                }
            }
            Label {
                objectName: "daysCaption"
                Layout.topMargin: 18
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Training days · pick at least %1").arg(view.minDays)
                textFormat: Text.PlainText
                color: view.mutedText
                font.weight: Font.DemiBold
            }
            TrainingDayPicker {
                objectName: "startDays"
                Layout.fillWidth: true
                Layout.topMargin: 8
                names: view.t ? view.t.dayNames().map(name => String(name).slice(0, 2)) : []
                minButtonWidth: 40
                accent: pal.highlight
                days: view.days
                onPicked: newDays => view.days = newDays
            }
            Label {
                Layout.topMargin: 18
                text: qsTr("If you miss a session")
                color: view.mutedText
                font.weight: Font.DemiBold
            }
            RadioCard {
                objectName: "moveOnChoice"
                Layout.topMargin: 8
                title: qsTr("Move on")
                detail: qsTr("Ends on time")
                selected: view.policy !== "keep"
                onClicked: view.policy = "skip"
            }
            RadioCard {
                objectName: "keepChoice"
                Layout.topMargin: 8
                title: qsTr("Keep every session")
                detail: qsTr("Moves to your next training day")
                selected: view.policy === "keep"
                onClicked: view.policy = "keep"
            }
            PrimaryButton {
                objectName: "startButton"
                Layout.fillWidth: true
                Layout.topMargin: 22
                implicitHeight: 52
                font.pointSize: view.pt + 2
                text: "▶  " + qsTr("Start plan")
                enabled: view.canStart
                onClicked: view.start()
            }
        }

        Label {
            objectName: "startError"
            visible: !!view.t && view.textOf(view.t.actionError).length > 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: view.actionErrorColor
            text: view.t ? view.textOf(view.t.actionError) : ""
        }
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

                Label {
                    id: backLink
                    objectName: "backLink"
                    text: "‹  " + qsTr("Training plans")
                    textFormat: Text.PlainText
                    font.pointSize: view.pt + 0.5
                    color: backArea.containsMouse || backLink.activeFocus ? pal.windowText : view.mutedText
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: qsTr("Training plans")
                    Keys.onReturnPressed: view.close()
                    Keys.onEnterPressed: view.close()
                    Keys.onSpacePressed: view.close()

                    Rectangle {
                        objectName: "backFocus"
                        visible: backLink.activeFocus
                        anchors.fill: parent
                        anchors.margins: -4
                        radius: 6
                        color: "transparent"
                        border.width: 2
                        border.color: pal.highlight
                    }
                    MouseArea {
                        id: backArea
                        objectName: "backArea"
                        anchors.fill: parent
                        anchors.margins: -6
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.close()
                    }
                }

                BusyIndicator {
                    objectName: "planBusy"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 40
                    visible: !!view.t && view.t.planLoading === true
                    running: visible
                }

                Label {
                    objectName: "planFailure"
                    Layout.topMargin: 24
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    visible: !!view.t && view.t.planFailed === true
                    text: qsTr("This plan couldn't be loaded.")
                    color: view.mutedText
                }

                RowLayout {
                    objectName: "categoryRow"
                    visible: view.hasPlan
                    Layout.topMargin: 18
                    Layout.fillWidth: true
                    spacing: 7

                    Rectangle {
                        objectName: "categoryDot"
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: view.textOf(view.pl.color).length > 0 ? view.pl.color : view.faintText
                    }
                    Label {
                        objectName: "categoryLabel"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: view.mutedText
                        font.weight: Font.Medium
                        text: [view.textOf(view.pl.categoryName), view.textOf(view.pl.levelName)]
                              .filter(part => part.length > 0).join(" · ")
                    }
                }

                RowLayout {
                    objectName: "titleRow"
                    visible: view.hasPlan
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    spacing: 12

                    // A wrapped label's implicit width follows the width it was given, so the
                    // title's own width is measured apart: it takes just that, and wraps only
                    // when the row is narrower.
                    TextMetrics {
                        id: titleMetrics
                        font: planTitle.font
                        text: planTitle.text
                    }
                    Label {
                        id: planTitle
                        objectName: "planTitle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.ceil(titleMetrics.advanceWidth) + 1
                        Layout.maximumWidth: Math.ceil(titleMetrics.advanceWidth) + 1
                        Layout.minimumWidth: 0
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: view.textOf(view.pl.name)
                        color: pal.windowText
                        font.bold: true
                        font.pointSize: view.pt + 18
                    }
                    RideFlagButton {
                        objectName: "websiteButton"
                        visible: view.textOf(view.pl.websiteUrl).length > 0
                        kind: "website"
                        size: 24
                        offColor: view.faintText
                        onClicked: {
                            if (view.t)
                                view.t.openUrl(view.textOf(view.pl.websiteUrl))
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }

                Label {
                    objectName: "planSummary"
                    visible: view.hasPlan && view.textOf(view.pl.summary).length > 0
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: view.textOf(view.pl.summary)
                    color: view.mutedText
                    font.pointSize: view.pt + 2.5
                }

                Flow {
                    objectName: "planFigures"
                    visible: view.hasPlan
                    Layout.topMargin: 22
                    Layout.fillWidth: true
                    spacing: 40

                    Stat {
                        objectName: "weeksFigure"
                        value: String(view.numberOf(view.pl.weeks))
                        label: qsTr("Weeks")
                    }
                    Stat {
                        objectName: "ridesFigure"
                        value: String(view.numberOf(view.pl.ridesPerWeek))
                        label: qsTr("Rides / week")
                    }
                    Stat {
                        objectName: "hoursFigure"
                        value: view.textOf(view.pl.hoursText).split(" ")[0]
                        unit: qsTr("h")
                        label: qsTr("Per week")
                    }
                    Stat {
                        objectName: "workoutsFigure"
                        value: String(view.numberOf(view.pl.sessions))
                        label: qsTr("Workouts")
                    }
                }

                StartCard {
                    objectName: "narrowStart"
                    visible: view.hasPlan && !view.wide
                    Layout.topMargin: 24
                }

                CalmCard {
                    objectName: "loadCard"
                    visible: view.hasPlan && view.weeks.length > 0 && view.loadMax > 0
                    Layout.topMargin: 26
                    pad: 20
                    spacing: 12

                    Label {
                        text: qsTr("Weekly load (TSS)")
                        color: view.mutedText
                    }
                    RowLayout {
                        objectName: "loadBars"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 130
                        spacing: view.weeks.length > 8 ? 8 : 14

                        Repeater {
                            model: view.weeks

                            ColumnLayout {
                                id: wbar

                                required property var modelData
                                readonly property real load: view.numberOf(modelData ? modelData.tss : 0)

                                objectName: "weekBar"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                spacing: 5

                                Item {
                                    Layout.fillHeight: true
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: String(wbar.load)
                                    textFormat: Text.PlainText
                                    color: view.mutedText
                                    font.pointSize: view.pt - 1.5
                                }
                                RoundedRect {
                                    objectName: "bar"
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.preferredWidth: Math.min(wbar.width, 64)
                                    Layout.preferredHeight: Math.max(4, view.loadMax > 0 ? wbar.load / view.loadMax * 82 : 0)
                                    topLeftRadius: 6
                                    topRightRadius: 6
                                    bottomLeftRadius: 3
                                    bottomRightRadius: 3
                                    color: pal.windowText
                                    opacity: wbar.load < view.loadMax / 2 ? 0.11 : 0.24
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTr("W%1").arg(view.textOf(wbar.modelData ? wbar.modelData.week : ""))
                                    textFormat: Text.PlainText
                                    color: view.faintText
                                    font.pointSize: view.pt - 1.5
                                }
                            }
                        }
                    }
                }

                Text {
                    objectName: "planDescription"
                    visible: view.hasPlan && view.textOf(view.pl.description).length > 0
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

                    CalmCard {
                        id: weekCard

                        required property var modelData
                        readonly property bool narrowRows: width < 760
                        readonly property var sessions: modelData && modelData.sessions ? modelData.sessions : []

                        objectName: "weekCard"
                        Layout.topMargin: 16
                        pad: 22
                        spacing: 6

                        RowLayout {
                            Layout.fillWidth: true

                            Label {
                                objectName: "weekTitle"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: qsTr("Week %1").arg(view.textOf(weekCard.modelData ? weekCard.modelData.week : ""))
                                textFormat: Text.PlainText
                                color: pal.windowText
                                font.pointSize: view.pt + 2
                                font.weight: Font.DemiBold
                            }
                            Label {
                                objectName: "weekTotal"
                                textFormat: Text.PlainText
                                text: view.textOf(weekCard.modelData ? weekCard.modelData.totalText : "")
                                color: view.mutedText
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Repeater {
                                model: weekCard.sessions

                                Item {
                                    id: sessionRow

                                    required property var modelData
                                    required property int index
                                    readonly property var m: modelData || ({})
                                    readonly property bool hasNotes: view.textOf(m.notes).length > 0

                                    objectName: "sessionRow"
                                    Layout.fillWidth: true
                                    implicitHeight: hasNotes ? 64 : 56

                                    Rectangle {
                                        objectName: "rowHairline"
                                        visible: sessionRow.index > 0
                                        width: parent.width
                                        height: 1
                                        color: view.hairline
                                    }

                                    RowLayout {
                                        anchors.fill: parent
                                        spacing: 16

                                        Label {
                                            objectName: "sessionNumber"
                                            Layout.preferredWidth: view.colNo
                                            Layout.alignment: Qt.AlignVCenter
                                            text: String(sessionRow.index + 1)
                                            textFormat: Text.PlainText
                                            color: view.faintText
                                        }
                                        Rectangle {
                                            objectName: "sessionThumb"
                                            visible: !weekCard.narrowRows
                                            Layout.preferredWidth: view.colThumb
                                            Layout.preferredHeight: 36
                                            Layout.alignment: Qt.AlignVCenter
                                            radius: 8
                                            color: view.surface2

                                            WorkoutPowerGraph {
                                                objectName: "sessionGraph"
                                                anchors.fill: parent
                                                anchors.topMargin: 4
                                                anchors.bottomMargin: 4
                                                anchors.leftMargin: 6
                                                anchors.rightMargin: 6
                                                powerSamples: sessionRow.m.samples ? sessionRow.m.samples : []
                                                maxPowerWatts: view.numberOf(sessionRow.m.maxPower) || 1
                                                workoutDurationSeconds: view.numberOf(sessionRow.m.graphSeconds) || 1
                                                ftp: view.t ? view.t.ftp : 200
                                                ftpLineColor: "transparent"
                                            }
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 1
                                            Layout.alignment: Qt.AlignVCenter
                                            spacing: 2

                                            RowLayout {
                                                Layout.fillWidth: true
                                                spacing: 10

                                                Label {
                                                    objectName: "sessionName"
                                                    Layout.fillWidth: true
                                                    Layout.maximumWidth: implicitWidth
                                                    Layout.minimumWidth: 0
                                                    elide: Text.ElideRight
                                                    textFormat: Text.PlainText
                                                    text: view.textOf(sessionRow.m.name)
                                                    color: pal.windowText
                                                    font.weight: Font.DemiBold
                                                }
                                                RoleTag {
                                                    objectName: "sessionRole"
                                                    text: view.textOf(sessionRow.m.roleText)
                                                    roleId: view.numberOf(sessionRow.m.role)
                                                }
                                                Item {
                                                    Layout.fillWidth: true
                                                }
                                            }
                                            Label {
                                                objectName: "sessionNotes"
                                                visible: sessionRow.hasNotes
                                                Layout.fillWidth: true
                                                elide: Text.ElideRight
                                                textFormat: Text.PlainText
                                                text: view.noteText(sessionRow.m.notes)
                                                color: view.faintText
                                                font.italic: true
                                                font.pointSize: view.pt - 1
                                            }
                                        }
                                        Label {
                                            objectName: "sessionType"
                                            visible: !weekCard.narrowRows
                                            Layout.preferredWidth: view.colType
                                            Layout.alignment: Qt.AlignVCenter
                                            elide: Text.ElideRight
                                            textFormat: Text.PlainText
                                            text: view.textOf(sessionRow.m.typeName).length > 0 ? sessionRow.m.typeName : "–"
                                            color: view.mutedText
                                        }
                                        Label {
                                            objectName: "sessionTime"
                                            Layout.preferredWidth: view.colTime
                                            Layout.alignment: Qt.AlignVCenter
                                            horizontalAlignment: Text.AlignRight
                                            elide: Text.ElideLeft
                                            text: view.textOf(sessionRow.m.durationText)
                                            textFormat: Text.PlainText
                                            color: view.mutedText
                                        }
                                        Label {
                                            objectName: "sessionTss"
                                            Layout.preferredWidth: view.colTss
                                            Layout.alignment: Qt.AlignVCenter
                                            horizontalAlignment: Text.AlignRight
                                            text: view.tssText(sessionRow.m.tss)
                                            textFormat: Text.PlainText
                                            color: view.mutedText
                                        }
                                    }
                                }
                            }
                        }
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
