// Where a ride ends: what the ride achieved (its Rings, a new personal best, the big numbers,
// the climb with the best efforts, the power zones, the leaderboard and the further figures)
// and the rider's decision, Save ride, Discard, Cool down or Cancel (back to the ride). The
// figures scroll; the footer with the decision stays on screen below them. The page reads its
// backend `ert` and changes nothing itself: every choice goes to the backend, which closes the
// window or asks first.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import velorinox 1.0

Rectangle {
    id: root

    property var m: typeof ert !== "undefined" ? ert : null
    readonly property var s: m ? m.summary : null
    // One save per dialog from the keys, however fast they come.
    property bool keySaveSent: false

    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property color textColor: pal.windowText
    readonly property color text2: ink(0.66)
    readonly property color text3: ink(0.45)
    readonly property color line: ink(0.10)
    readonly property color card: ink(dark ? 0.04 : 0.035)
    readonly property color accent: pal.highlight
    readonly property color gold: "#f5c542"
    readonly property color goldText: dark ? "#ffe08a" : "#8a6400"
    readonly property bool wide: width >= 1000

    readonly property var heroEntries: bigNumbers(s)
    readonly property var detailEntries: furtherValues(s)
    readonly property bool feedbackShown: m !== null && m.showFeedback === true
    readonly property bool climbShown: m !== null && ((m.rlv && m.rlv.valid) || (s !== null && s.hasPeakPower))
    readonly property bool zonesShown: s !== null && s.hasPowerZones
    readonly property bool boardShown: m !== null && m.hasLeaderboard === true
    // The height that shows everything at the page's width without scrolling and without an
    // empty band above the decision: the window takes it when the screen gives the room.
    readonly property real naturalHeight: 26 + scroll.topPadding + content.implicitHeight + scroll.bottomPadding
                                          + 14 + 1 + 14 + footerGrid.implicitHeight + 14 + pathRow.implicitHeight + 18

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // A value text as a number and a unit: the unit starts after the last digit and holds
    // none, so a time such as 2:45 stays whole.
    function splitValue(t) {
        const text = t === undefined || t === null ? "" : String(t)
        return {text: text, parts: /^(.*\d)\s*([^\d\s][^\d]*)$/.exec(text)}
    }
    function numberOf(t) {
        const split = splitValue(t)
        return split.parts ? split.parts[1] : split.text
    }
    function unitOf(t) {
        const split = splitValue(t)
        return split.parts ? split.parts[2] : ""
    }

    function bigNumbers(summary) {
        if (!summary)
            return []
        const entries = [
            {k: qsTr("Time"), v: summary.durationText, sub: qsTr("%1 average").arg(summary.avgSpeedText)},
            {k: qsTr("Distance"), v: summary.distanceText, sub: qsTr("max %1").arg(summary.maxSpeedText)},
            {k: qsTr("Climbing"), v: summary.elevationGainText, sub: qsTr("↓ %1").arg(summary.elevationLossText)}
        ]
        if (summary.hasPower) {
            const parts = []
            if (summary.percentFtpText !== "")
                parts.push(qsTr("%1 of FTP").arg(summary.percentFtpText.replace(" ", "")))
            if (summary.avgWkgText !== "")
                parts.push(summary.avgWkgText)
            entries.push({k: qsTr("Average power"), v: summary.avgPowerText, sub: parts.join(qsTr(" · "))})
        }
        if (summary.hasHeartRate)
            entries.push({k: qsTr("Heart rate"), v: summary.avgHeartRateText,
                          sub: qsTr("max %1").arg(summary.maxHeartRateText)})
        else if (summary.hasCadence)
            entries.push({k: qsTr("Cadence"), v: summary.avgCadenceText, sub: qsTr("max %1").arg(summary.maxCadenceText)})
        return entries
    }

    // Cadence shows once: among the big numbers without heart rate, here with it.
    function furtherValues(summary) {
        if (!summary)
            return []
        const entries = []
        if (summary.hasPower)
            entries.push({k: qsTr("Max power"), v: summary.maxPowerText})
        if (summary.hasHeartRate && summary.hasCadence)
            entries.push({k: qsTr("Cadence"), v: qsTr("%1 (max %2)").arg(summary.avgCadenceText).arg(summary.maxCadenceText)})
        if (summary.hasBalance)
            entries.push({k: qsTr("Balance L / R"), v: summary.avgBalanceText})
        if (summary.hasTrainingLoad) {
            entries.push({k: qsTr("Norm. power"), v: summary.normalizedPowerText})
            entries.push({k: qsTr("Intensity"), v: summary.intensityFactorText})
            entries.push({k: qsTr("TSS"), v: summary.tssText})
        }
        if (summary.hasPower) {
            entries.push({k: qsTr("Work"), v: summary.workText})
            entries.push({k: qsTr("Calories"), v: summary.caloriesText})
        }
        return entries
    }

    // "5s" reads "5 s", "20m" reads "20 min".
    function effortName(label) {
        return String(label).replace(/(\d+)s$/, "$1 s").replace(/(\d+)m$/, "$1 min")
    }

    function placeLine() {
        if (!m)
            return ""
        return [m.positionText, m.gapText].filter(part => part !== undefined && part !== "").join(qsTr("  ·  "))
    }

    // Return and Enter on a focused button never come here: the application's key filter
    // presses the button. What bubbles up from the buttons is S (a habit from the ride's
    // screenshot key) or a Return the filter let pass. No key discards: in the ride D shows
    // the debug overlay, and a stray press must never throw a ride away.
    function handleKey(event) {
        event.accepted = false
        if (!m || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_S) {
            console.info(guiLog, "EndRunDialog: save key " + event.key + " "
                                 + (keySaveSent ? "(save already sent)" : "-> save"))
            event.accepted = true
            if (!keySaveSent) {
                keySaveSent = true
                m.requestSave()
            }
        } else if (event.key === Qt.Key_Escape && m.showCancel) {
            event.accepted = true
            m.requestContinue()
        }
    }

    width: 1180
    height: 860
    // What the window reads to follow the page's natural height.
    implicitHeight: naturalHeight
    color: pal.window

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.base: pal.base
    palette.text: pal.text
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    Keys.onPressed: event => handleKey(event)

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    LoggingCategory {
        id: guiLog
        name: "velorinox.gui"
    }

    // One big number: the number large, its unit small beside it, a label above and a quiet
    // line below.
    component Stat: ColumnLayout {
        id: stat

        property string k
        property string v
        property string sub
        property real valueSize: 26

        spacing: 2
        Layout.minimumWidth: 0

        Label {
            objectName: "statLabel"
            Layout.fillWidth: true
            text: stat.k
            textFormat: Text.PlainText
            color: root.text2
            font.pointSize: 9.5
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 4

            Label {
                objectName: "statNumber"
                Layout.alignment: Qt.AlignBaseline
                text: root.numberOf(stat.v)
                textFormat: Text.PlainText
                color: root.textColor
                font.pointSize: stat.valueSize
                font.weight: Font.Light
            }
            Label {
                objectName: "statUnit"
                Layout.alignment: Qt.AlignBaseline
                text: root.unitOf(stat.v)
                textFormat: Text.PlainText
                color: root.text2
                font.pointSize: stat.valueSize * 0.45
                font.weight: Font.Medium
            }
        }
        Label {
            objectName: "statSub"
            Layout.fillWidth: true
            visible: stat.sub !== ""
            text: stat.sub
            textFormat: Text.PlainText
            color: root.text3
            font.pointSize: 9
            elide: Text.ElideRight
        }
    }

    // A soft surface without a border: a title row, then what is declared inside.
    component Card: Rectangle {
        id: cardRoot

        property string title
        property string note
        default property alias content: cardCol.data

        Layout.fillWidth: true
        implicitHeight: cardCol.implicitHeight + 32
        color: root.card
        radius: 14

        ColumnLayout {
            id: cardCol
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                visible: cardRoot.title !== ""

                Label {
                    objectName: "cardTitle"
                    text: cardRoot.title
                    textFormat: Text.PlainText
                    color: root.textColor
                    font.pointSize: 10.5
                    font.weight: Font.DemiBold
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "cardNote"
                    text: cardRoot.note
                    textFormat: Text.PlainText
                    color: root.text3
                    font.pointSize: 9.5
                }
            }
        }
    }

    // A dialog button: 0 the one accent-filled button, 1 secondary, 2 quiet text.
    component ActionButton: Button {
        id: action

        property int kind: 1
        readonly property color fill: !enabled ? root.ink(0.04)
                                      : kind === 0 ? (down ? Qt.darker(root.accent, 1.15) : root.accent)
                                      : kind === 1 ? root.ink(down || hovered ? 0.12 : 0.07)
                                      : (down || hovered ? root.ink(0.06) : "transparent")

        implicitHeight: 42
        leftPadding: kind === 0 ? 26 : 20
        rightPadding: kind === 0 ? 26 : 20
        font.pointSize: 10.5
        font.weight: Font.DemiBold

        background: Rectangle {
            objectName: "actionBackground"
            radius: 10
            color: action.fill
            // A ring, not a colour change, for the keyboard's focus.
            border.width: action.visualFocus ? 2 : 0
            border.color: root.dark ? "white" : "#1d273b"
        }
        contentItem: Label {
            objectName: "actionLabel"
            text: action.text
            textFormat: Text.PlainText
            font: action.font
            color: !action.enabled ? root.ink(0.4)
                                   : action.kind === 0 ? pal.highlightedText
                                                       : action.kind === 1 ? root.textColor : root.text2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Pane {
        anchors.fill: parent
        padding: 0
        background: null
        font.family: "Inter"
        focus: true

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 32
            anchors.rightMargin: 32
            anchors.topMargin: 26
            anchors.bottomMargin: 18
            spacing: 14

            ScrollView {
                id: scroll
                objectName: "scroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                ColumnLayout {
                    id: content
                    width: scroll.availableWidth
                    spacing: 18

                    // What the dialog is for, the route and its Rings.
                    RowLayout {
                        objectName: "header"
                        Layout.fillWidth: true
                        spacing: 16

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 2

                            Label {
                                objectName: "title"
                                Layout.fillWidth: true
                                text: root.m ? root.m.title : ""
                                textFormat: Text.PlainText
                                color: root.text2
                                font.pointSize: 10
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "routeName"
                                Layout.fillWidth: true
                                visible: text !== ""
                                text: root.m && root.m.rlv && root.m.rlv.valid ? root.m.rlv.name : ""
                                textFormat: Text.PlainText
                                color: root.textColor
                                font.pointSize: 22
                                font.bold: true
                                elide: Text.ElideRight
                            }
                        }

                        Rectangle {
                            objectName: "ringsPill"
                            Layout.alignment: Qt.AlignVCenter
                            visible: root.s !== null && root.s.hasRings
                            implicitWidth: ringsRow.implicitWidth + 30
                            implicitHeight: ringsRow.implicitHeight + 14
                            radius: height / 2
                            color: root.s ? root.s.ringsColor : "transparent"

                            RowLayout {
                                id: ringsRow
                                anchors.centerIn: parent
                                spacing: 8

                                Label {
                                    objectName: "ringsText"
                                    Layout.alignment: Qt.AlignBaseline
                                    text: root.s ? root.s.ringsText : ""
                                    textFormat: Text.PlainText
                                    color: root.s ? root.s.ringsTextColor : "white"
                                    font.pointSize: 15
                                    font.bold: true
                                }
                                Label {
                                    objectName: "ringsTier"
                                    Layout.alignment: Qt.AlignBaseline
                                    text: qsTr("Rings · %1").arg(root.s ? root.s.ringsTierText : "")
                                    textFormat: Text.PlainText
                                    color: root.s ? root.s.ringsTextColor : "white"
                                    font.pointSize: 9.5
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }

                    // The good news first.
                    Rectangle {
                        objectName: "personalBest"
                        Layout.fillWidth: true
                        visible: root.m !== null && root.m.hasLeaderboard === true && root.m.isPersonalBest === true
                        implicitHeight: pbRow.implicitHeight + 24
                        radius: 12
                        color: Qt.rgba(0.96, 0.77, 0.26, 0.10)
                        border.width: 1
                        border.color: Qt.rgba(0.96, 0.77, 0.26, 0.40)

                        RowLayout {
                            id: pbRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12

                            Label {
                                text: qsTr("★")
                                color: root.gold
                                font.pointSize: 16
                            }
                            Label {
                                text: qsTr("New personal best")
                                color: root.goldText
                                font.pointSize: 11
                                font.weight: Font.DemiBold
                            }
                            Label {
                                objectName: "placeLine"
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                text: root.placeLine()
                                textFormat: Text.PlainText
                                color: root.text2
                                font.pointSize: 10.5
                                elide: Text.ElideRight
                            }
                        }
                    }

                    // The big numbers: one row when wide, rows of three below.
                    ColumnLayout {
                        objectName: "bigNumbers"
                        Layout.fillWidth: true
                        visible: root.s !== null
                        spacing: 0

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: root.line
                        }
                        GridLayout {
                            id: heroGrid
                            objectName: "heroGrid"
                            Layout.fillWidth: true
                            Layout.topMargin: 14
                            Layout.bottomMargin: 14
                            columnSpacing: 0
                            rowSpacing: 14
                            columns: Math.max(1, root.wide ? heroRepeater.count : Math.min(3, heroRepeater.count))

                            Repeater {
                                id: heroRepeater
                                model: root.heroEntries

                                Item {
                                    id: tile
                                    required property var modelData
                                    required property int index
                                    readonly property bool startsRow: index % heroGrid.columns === 0

                                    objectName: "heroTile" + index
                                    Layout.fillWidth: true
                                    Layout.minimumWidth: 0
                                    Layout.preferredWidth: 1
                                    implicitHeight: heroStat.implicitHeight

                                    Rectangle {
                                        objectName: "divider"
                                        visible: !tile.startsRow
                                        width: 1
                                        height: parent.height
                                        color: root.line
                                    }
                                    Stat {
                                        id: heroStat
                                        objectName: "heroStat"
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.leftMargin: tile.startsRow ? 0 : 20
                                        k: tile.modelData.k
                                        v: tile.modelData.v
                                        sub: tile.modelData.sub
                                        valueSize: 27
                                    }
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: root.line
                        }
                    }

                    Label {
                        objectName: "summaryNote"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: root.m && root.m.summaryNote ? root.m.summaryNote : ""
                        textFormat: Text.PlainText
                        color: root.text3
                        font.pointSize: 9.5
                        wrapMode: Text.WordWrap
                    }

                    // The climb and the best efforts beside the power zones and the leaderboard.
                    GridLayout {
                        id: cardGrid
                        objectName: "cardGrid"
                        readonly property bool rightSide: root.zonesShown || root.boardShown

                        Layout.fillWidth: true
                        columns: root.wide && rightSide ? 2 : 1
                        columnSpacing: 18
                        rowSpacing: 18

                        Card {
                            objectName: "climbCard"
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 3
                            Layout.minimumWidth: 0
                            visible: root.climbShown
                            title: qsTr("Elevation profile")

                            RideProfileItem {
                                id: profileItem
                                objectName: "profileItem"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 150
                                visible: root.m !== null && root.m.rlv && root.m.rlv.valid
                                showMarkers: true
                                highlightStartDistance: root.m ? root.m.courseStartDistance : -1
                                highlightEndDistance: root.m ? root.m.courseEndDistance : -1
                                highlightColor: root.dark ? "#3a4560" : "#c8d3e6"
                                themeColor: pal.window
                                transparentBackground: true
                            }
                            // The route of a missing backend is never read.
                            Binding {
                                target: profileItem
                                property: "rlv"
                                value: root.m ? root.m.rlv : undefined
                                when: root.m !== null
                            }

                            GridLayout {
                                objectName: "bestEfforts"
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                visible: root.s !== null && root.s.hasPeakPower
                                columnSpacing: 10
                                columns: Math.max(1, peakRepeater.count)

                                Repeater {
                                    id: peakRepeater
                                    model: root.s ? root.s.peakPowers : []

                                    Rectangle {
                                        id: effort
                                        required property var modelData
                                        required property int index

                                        objectName: "effortTile" + index
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 0
                                        Layout.preferredWidth: 1
                                        implicitHeight: peakStat.implicitHeight + 18
                                        radius: 10
                                        color: root.ink(0.05)

                                        Stat {
                                            id: peakStat
                                            objectName: "peakStat"
                                            anchors.fill: parent
                                            anchors.margins: 9
                                            anchors.leftMargin: 12
                                            k: qsTr("Best %1").arg(root.effortName(effort.modelData.label))
                                            v: effort.modelData.valueText
                                            valueSize: 17
                                        }
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            objectName: "rightColumn"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            Layout.minimumWidth: 0
                            visible: cardGrid.rightSide
                            spacing: 18

                            Card {
                                id: zonesCard
                                objectName: "zonesCard"
                                visible: root.zonesShown
                                title: qsTr("Time in power zones")

                                Repeater {
                                    model: root.s ? root.s.powerZones : []

                                    RowLayout {
                                        id: zone
                                        required property var modelData
                                        required property int index

                                        objectName: "zoneRow" + index
                                        Layout.fillWidth: true
                                        spacing: 10

                                        Label {
                                            Layout.preferredWidth: 26
                                            text: zone.modelData.label
                                            textFormat: Text.PlainText
                                            color: root.text2
                                            font.pointSize: 9.5
                                        }
                                        Rectangle {
                                            objectName: "zoneTrack"
                                            Layout.fillWidth: true
                                            implicitHeight: 9
                                            radius: 4.5
                                            color: root.ink(0.07)

                                            Rectangle {
                                                objectName: "zoneFill"
                                                width: parent.width * Math.max(0, zone.modelData.fraction)
                                                height: parent.height
                                                radius: 4.5
                                                color: zone.modelData.color
                                            }
                                        }
                                        Label {
                                            objectName: "zoneTime"
                                            Layout.preferredWidth: 56
                                            horizontalAlignment: Text.AlignRight
                                            text: zone.modelData.timeText
                                            textFormat: Text.PlainText
                                            color: root.textColor
                                            font.pointSize: 9.5
                                        }
                                        Label {
                                            objectName: "zoneShare"
                                            Layout.preferredWidth: 38
                                            horizontalAlignment: Text.AlignRight
                                            text: zone.modelData.percentText
                                            textFormat: Text.PlainText
                                            color: root.text3
                                            font.pointSize: 9.5
                                        }
                                    }
                                }
                            }

                            Card {
                                id: boardCard
                                objectName: "boardCard"
                                visible: root.boardShown
                                title: qsTr("Leaderboard")
                                note: root.m && root.m.positionText ? root.m.positionText : ""

                                Label {
                                    objectName: "gapLine"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: root.m && root.m.gapText ? root.m.gapText : ""
                                    textFormat: Text.PlainText
                                    color: root.text2
                                    font.pointSize: 9.5
                                }
                                Repeater {
                                    model: root.m && root.m.hasStandingsList ? root.m.standings : []

                                    RowLayout {
                                        id: standing
                                        required property var modelData
                                        required property int index
                                        readonly property color rowColor: modelData.isMe ? root.goldText : root.textColor

                                        objectName: "standingRow" + index
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: 28
                                        spacing: 10

                                        Label {
                                            objectName: "rank"
                                            Layout.preferredWidth: 28
                                            text: standing.modelData.rank
                                            textFormat: Text.PlainText
                                            color: standing.modelData.isMe ? root.goldText : root.text3
                                            font.pointSize: 10
                                        }
                                        Label {
                                            objectName: "name"
                                            Layout.fillWidth: true
                                            Layout.minimumWidth: 0
                                            text: standing.modelData.name
                                            textFormat: Text.PlainText
                                            color: standing.rowColor
                                            font.pointSize: 10
                                            font.weight: standing.modelData.isMe ? Font.DemiBold : Font.Normal
                                            elide: Text.ElideRight
                                        }
                                        Label {
                                            objectName: "time"
                                            text: standing.modelData.timeText
                                            textFormat: Text.PlainText
                                            color: standing.rowColor
                                            font.pointSize: 10
                                        }
                                        Label {
                                            objectName: "gap"
                                            Layout.preferredWidth: 64
                                            horizontalAlignment: Text.AlignRight
                                            text: standing.modelData.gapText
                                            textFormat: Text.PlainText
                                            color: root.text3
                                            font.pointSize: 9.5
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // Everything else on one quiet line, wrapping as the width runs out.
                    Flow {
                        objectName: "furtherValues"
                        Layout.fillWidth: true
                        visible: detailRepeater.count > 0
                        spacing: 22

                        Repeater {
                            id: detailRepeater
                            model: root.detailEntries

                            Row {
                                id: detail
                                required property var modelData

                                spacing: 6

                                Label {
                                    text: detail.modelData.k
                                    textFormat: Text.PlainText
                                    color: root.text2
                                    font.pointSize: 9.5
                                }
                                Label {
                                    text: detail.modelData.v
                                    textFormat: Text.PlainText
                                    color: root.textColor
                                    font.pointSize: 9.5
                                    font.weight: Font.Medium
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: root.line
            }

            // The decision, always on screen. On one line when the dialog's width holds the
            // feedback and the buttons; the grid's own width would always seem to hold them.
            GridLayout {
                id: footerGrid
                objectName: "footerGrid"
                readonly property bool oneRow: root.width - 64
                                               >= (root.feedbackShown ? feedbackRow.implicitWidth + 10 : 0)
                                                  + buttonsRow.implicitWidth + 20

                Layout.fillWidth: true
                columns: oneRow ? 3 : 1
                columnSpacing: 10
                rowSpacing: 8

                RowLayout {
                    id: feedbackRow
                    objectName: "feedbackRow"
                    // On a line of its own it spans the dialog, so the buttons below it find
                    // the right edge: a layout grows no wider than its parts by itself.
                    Layout.fillWidth: !footerGrid.oneRow
                    Layout.maximumWidth: Infinity
                    visible: root.feedbackShown
                    spacing: 14

                    Label {
                        text: qsTr("Rate this ride")
                        color: root.text2
                        font.pointSize: 10
                    }
                    Row {
                        objectName: "stars"
                        spacing: 2

                        Repeater {
                            model: 5

                            Item {
                                id: star
                                required property int index
                                readonly property bool filled: root.m !== null && root.m.rating > index

                                objectName: "star" + index
                                width: 30
                                height: 30

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 8
                                    color: starArea.pressed ? root.ink(0.10) : starArea.containsMouse ? root.ink(0.06)
                                                                                                      : "transparent"
                                }
                                Text {
                                    objectName: "starGlyph"
                                    anchors.centerIn: parent
                                    text: star.filled ? "★" : "☆"
                                    textFormat: Text.PlainText
                                    color: star.filled ? root.gold : root.text3
                                    font.pointSize: 18
                                }
                                MouseArea {
                                    id: starArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        if (root.m)
                                            root.m.rating = star.index + 1
                                    }
                                }
                            }
                        }
                    }
                    // Takes what the line leaves over, so the parts before it stay together.
                    Item {
                        Layout.fillWidth: true
                        implicitWidth: favoriteToggle.implicitWidth
                        implicitHeight: favoriteToggle.implicitHeight

                        Item {
                            id: favoriteToggle
                            objectName: "favoriteToggle"
                            width: implicitWidth
                            height: parent.height
                            implicitWidth: favRow.implicitWidth + 12
                            implicitHeight: 30

                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: favArea.pressed ? root.ink(0.10) : favArea.containsMouse ? root.ink(0.06) : "transparent"
                            }
                            Row {
                                id: favRow
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6

                                Label {
                                    objectName: "heart"
                                    text: root.m && root.m.favorite ? "♥" : "♡"
                                    textFormat: Text.PlainText
                                    color: root.m && root.m.favorite ? "#FFC107" : root.text2
                                    font.pointSize: 14
                                }
                                Label {
                                    objectName: "favoriteWords"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.m && root.m.favorite ? qsTr("In your favourites") : qsTr("Add to favourites")
                                    textFormat: Text.PlainText
                                    color: root.text2
                                    font.pointSize: 10
                                }
                            }
                            MouseArea {
                                id: favArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (root.m)
                                        root.m.favorite = !root.m.favorite
                                }
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    visible: footerGrid.oneRow
                }
                RowLayout {
                    id: buttonsRow
                    objectName: "buttonsRow"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    spacing: 10

                    ActionButton {
                        objectName: "cancel"
                        kind: 2
                        visible: root.m !== null && root.m.showCancel === true
                        text: qsTr("Cancel")
                        onClicked: {
                            if (root.m)
                                root.m.requestContinue()
                        }
                    }
                    ActionButton {
                        objectName: "discard"
                        kind: 2
                        text: qsTr("Discard")
                        onClicked: {
                            if (root.m)
                                root.m.requestDiscard()
                        }
                    }
                    ActionButton {
                        objectName: "coolDown"
                        kind: 1
                        visible: root.m !== null && root.m.showCoolDown === true
                        text: qsTr("Cool down")
                        onClicked: {
                            if (root.m)
                                root.m.requestCoolDown()
                        }
                    }
                    ActionButton {
                        objectName: "saveRide"
                        kind: 0
                        focus: true
                        text: qsTr("Save ride")
                        onClicked: {
                            if (root.m)
                                root.m.requestSave()
                        }
                    }
                }
            }

            // Where the ride goes: plain text, as the route's name in it may hold "<" or "&".
            RowLayout {
                id: pathRow
                Layout.fillWidth: true
                spacing: 16

                Label {
                    objectName: "savePath"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: root.m && root.m.savePath ? root.m.savePath : ""
                    textFormat: Text.PlainText
                    color: root.text3
                    font.pointSize: 8.5
                    elide: Text.ElideMiddle
                }
                Label {
                    objectName: "keyHint"
                    text: root.m !== null && root.m.showCancel === true ? qsTr("Enter or S to save · Esc to cancel")
                                                                        : qsTr("Enter or S to save")
                    textFormat: Text.PlainText
                    color: root.text3
                    font.pointSize: 8.5
                }
            }
        }
    }
}
