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
                                          + 14 + 1 + 14 + footer.implicitHeight + 14 + pathRow.implicitHeight + 18

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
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

                    // What the dialog is for, the good news and the big numbers.
                    EndRunHeadline {
                        Layout.fillWidth: true
                        m: root.m
                        s: root.s
                        heroEntries: root.heroEntries
                        placeLine: root.placeLine()
                        wide: root.wide
                        textColor: root.textColor
                        text2: root.text2
                        text3: root.text3
                        line: root.line
                        gold: root.gold
                        goldText: root.goldText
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
                    EndRunResultCards {
                        objectName: "cardGrid"
                        Layout.fillWidth: true
                        m: root.m
                        s: root.s
                        wide: root.wide
                        dark: root.dark
                        climbShown: root.climbShown
                        zonesShown: root.zonesShown
                        boardShown: root.boardShown
                        textColor: root.textColor
                        text2: root.text2
                        text3: root.text3
                        goldText: root.goldText
                        card: root.card
                        windowColor: pal.window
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

            // The decision, always on screen.
            EndRunFooter {
                id: footer
                objectName: "footerGrid"
                Layout.fillWidth: true
                m: root.m
                feedbackShown: root.feedbackShown
                room: root.width - 64
                dark: root.dark
                textColor: root.textColor
                text2: root.text2
                text3: root.text3
                gold: root.gold
                accent: root.accent
                accentText: pal.highlightedText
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
