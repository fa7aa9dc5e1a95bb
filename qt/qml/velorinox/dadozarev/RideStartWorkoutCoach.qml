// The ride start page's pacing: the Workout tab (the chosen workout's graph, figures, tags and
// description, or a way to choose one) and the Coach tab (a steady power to ride against).
// A new ride goes back to the Workout tab.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText

ColumnLayout {
    id: section

    // The ride start backend; null without one (the section then shows its defaults).
    property var b: null
    // A short window or a phone: smaller floors.
    property bool compact: false
    // The application's font, which the sizes follow (10 points where it has none); held
    // untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize > 0 ? application.font.pointSize : 10

    // Whole minutes, halves up; hours alone when the minutes are whole hours.
    function durationText(seconds) {
        const m = Math.floor(seconds / 60 + 0.5)
        if (m < 60)
            return qsTranslate("RideDetails", "%1 min").arg(m)
        if (m % 60 === 0)
            return qsTranslate("RideDetails", "%1 h").arg(m / 60)
        return qsTranslate("RideDetails", "%1 h %2 min").arg(Math.floor(m / 60)).arg(m % 60)
    }

    // The workout's figures: the kit's figure at this page's sizes, the number in the text
    // colour of the controls around it, rounded to whole pixels as a whole.
    component WorkoutStat: Stat {
        valueSize: 9
        unitSize: 0.5
        captionSize: -1
        inheritValueColor: true
        wholePixelTexts: false
    }

    objectName: "workoutCoachArea"
    spacing: 8

    RideStartTabRow {
        id: workoutCoachTabBar
        objectName: "workoutCoachTabBar"
        property int currentIndex: 0
        Layout.fillWidth: true

        // A disabled tab takes no hover: the row watches for it.
        HoverHandler {
            id: coachHover
        }

        PageTab {
            objectName: "workoutTabButton"
            text: qsTranslate("RideDetails", "Workout")
            current: workoutCoachTabBar.currentIndex === 0
            onClicked: workoutCoachTabBar.currentIndex = 0
        }
        PageTab {
            id: coachTabButton
            objectName: "coachTabButton"
            text: qsTranslate("RideDetails", "Coach")
            enabled: section.b ? section.b.coachEnabled : true
            current: workoutCoachTabBar.currentIndex === 1
            onClicked: workoutCoachTabBar.currentIndex = 1
            onEnabledChanged: {
                if (!enabled && workoutCoachTabBar.currentIndex === 1)
                    workoutCoachTabBar.currentIndex = 0
            }
            HoverDelay {
                id: coachDelay
                hovered: !coachTabButton.enabled && coachHover.hovered
                         && coachTabButton.contains(coachTabButton.mapFromItem(coachHover.parent, coachHover.point.position))
            }
            ToolTip.visible: coachDelay.shown
            ToolTip.text: qsTranslate("RideDetails", "Coach is disabled when riding a workout")
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 16
        color: look.surface

        StackLayout {
            anchors.fill: parent
            anchors.margins: 16
            currentIndex: workoutCoachTabBar.currentIndex

            ColumnLayout {
                id: workoutTab
                objectName: "workoutTab"
                readonly property bool hasWorkout: section.b ? section.b.workoutDurationSeconds > 0 : false
                readonly property var info: section.b && section.b.workoutInfo ? section.b.workoutInfo : ({})
                readonly property int durationSec: info.durationSec > 0 ? info.durationSec
                                                  : (section.b ? section.b.workoutDurationSeconds : 0)
                readonly property var tags: info.tags ? info.tags : []
                spacing: 12

                // A column puts each item below the one before at its present
                // height: the text wraps once the tab has its width, and a layout
                // here drew the button over the text's second line.
                Column {
                    objectName: "noWorkoutLayout"
                    visible: !workoutTab.hasWorkout
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 10

                    Label {
                        objectName: "noWorkoutName"
                        width: parent.width
                        text: section.b ? section.b.workoutName : qsTranslate("RideDetails", "No workout selected")
                        textFormat: Text.PlainText
                        font.pointSize: section.base + 4
                        font.weight: Font.DemiBold
                        color: look.mutedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Label {
                        objectName: "noWorkoutText"
                        width: parent.width
                        text: qsTranslate("RideDetails", "Ride this route with a structured workout: Choose Workout picks one from the library or your own files.")
                        color: look.mutedText
                        wrapMode: Text.WordWrap
                    }
                    SoftTileButton {
                        id: chooseWorkoutEmpty
                        objectName: "chooseWorkoutButton"
                        text: qsTranslate("RideDetails", "Choose Workout")
                        enabled: section.b !== null && section.b.chooseWorkoutEnabled
                        HoverDelay {
                            id: chooseEmptyDelay
                            hovered: chooseWorkoutEmpty.hovered
                        }
                        ToolTip.visible: chooseEmptyDelay.shown && ToolTip.text.length > 0
                        ToolTip.text: section.b ? section.b.chooseWorkoutTooltip : ""
                        onClicked: {
                            if (section.b)
                                section.b.chooseWorkout()
                        }
                    }
                }

                RowLayout {
                    id: workoutLayout
                    objectName: "workoutLayout"
                    visible: workoutTab.hasWorkout
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 20

                    Rectangle {
                        id: profileCard
                        objectName: "workoutProfileCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 0
                        // Half the row, less what the facts beside it need for their buttons side
                        // by side: held to half, the facts ran past the card's edge, the
                        // description and the second button with them.
                        Layout.maximumWidth: Math.max(0, workoutLayout.width - workoutLayout.spacing
                                                         - workoutButtons.implicitWidth)
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: section.compact ? 120
                                               : Math.max(170, Math.min(240, width * 0.6))
                        radius: 16
                        color: look.surface2

                        WorkoutPowerGraph {
                            id: workoutGraph
                            objectName: "workoutGraph"
                            anchors.fill: parent
                            anchors.margins: 14
                            anchors.topMargin: 20
                            raised: true
                            powerSamples: section.b ? section.b.workoutPowerSamples : []
                            maxPowerWatts: section.b ? section.b.workoutMaxPowerWatts : 1
                            workoutDurationSeconds: section.b ? Math.max(1, section.b.workoutDurationSeconds) : 1
                            ftp: section.b ? section.b.ftp : 0
                            ftpLineColor: look.ink(0.55)
                        }
                        Rectangle {
                            objectName: "ftpLabel"
                            readonly property real scale: Math.max(workoutGraph.maxPowerWatts, workoutGraph.ftp) * 1.1
                            visible: workoutGraph.ftp > 0 && !section.compact
                            x: workoutGraph.x + workoutGraph.width - width
                            y: workoutGraph.y + workoutGraph.height
                               - workoutGraph.height * workoutGraph.ftp / Math.max(1, scale) - height - 3
                            width: ftpText.implicitWidth + 12
                            height: ftpText.implicitHeight + 2
                            radius: 5
                            color: Qt.rgba(look.pal.window.r, look.pal.window.g, look.pal.window.b, 0.8)
                            Label {
                                id: ftpText
                                anchors.centerIn: parent
                                text: qsTranslate("RideDetails", "FTP %1 W").arg(workoutGraph.ftp)
                                textFormat: Text.PlainText
                                font.pointSize: section.base - 2
                                color: look.mutedText
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 0
                        spacing: 0

                        Label {
                            objectName: "workoutNameLabel"
                            Layout.fillWidth: true
                            text: section.b ? section.b.workoutName : ""
                            textFormat: Text.PlainText
                            font.pointSize: section.base + 6
                            font.weight: Font.Bold
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "workoutByLine"
                            readonly property string line: {
                                const parts = []
                                if (workoutTab.info.author)
                                    parts.push(qsTranslate("RideDetails", "By %1").arg(workoutTab.info.author))
                                if (workoutTab.info.typeName)
                                    parts.push(workoutTab.info.typeName)
                                return parts.join(" \u00b7 ")
                            }
                            visible: line.length > 0
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            text: line
                            textFormat: Text.PlainText
                            color: look.mutedText
                            elide: Text.ElideRight
                        }
                        Flow {
                            objectName: "workoutFigures"
                            Layout.fillWidth: true
                            Layout.topMargin: 14
                            spacing: 22
                            WorkoutStat {
                                objectName: "timeFigure"
                                value: section.durationText(workoutTab.durationSec)
                                label: qsTranslate("RideDetails", "Time")
                            }
                            WorkoutStat {
                                objectName: "tssFigure"
                                visible: workoutTab.info.tss > 0
                                value: Math.round(workoutTab.info.tss || 0)
                                label: qsTranslate("RideDetails", "TSS")
                            }
                            WorkoutStat {
                                objectName: "intensityFigure"
                                visible: (workoutTab.info.ifText || "").length > 0
                                value: workoutTab.info.ifText || ""
                                label: qsTranslate("RideDetails", "Intensity")
                            }
                            WorkoutStat {
                                objectName: "hardestFigure"
                                visible: section.b ? section.b.workoutMaxPowerWatts > 1 : false
                                value: section.b ? section.b.workoutMaxPowerWatts : ""
                                unit: qsTranslate("RideDetails", "W")
                                label: qsTranslate("RideDetails", "Hardest effort")
                            }
                        }
                        Flow {
                            objectName: "workoutTags"
                            visible: workoutTab.tags.length > 0
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            spacing: 6
                            Repeater {
                                model: workoutTab.tags
                                Label {
                                    required property var modelData
                                    text: modelData
                                    textFormat: Text.PlainText
                                    color: look.mutedText
                                    font.pointSize: section.base - 1.5
                                    leftPadding: 10
                                    rightPadding: 10
                                    topPadding: 3
                                    bottomPadding: 3
                                    background: Rectangle {
                                        radius: height / 2
                                        color: look.surface2
                                    }
                                }
                            }
                        }
                        ScrollView {
                            id: descScroll
                            objectName: "descScroll"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.topMargin: 12
                            Layout.minimumHeight: 40
                            // It takes the remaining height whatever its text's: a preferred
                            // height following the wrapped text, beside the wrapping figures,
                            // left Qt 6.4's column with the figures cut to one line under the tags.
                            implicitHeight: 40
                            clip: true
                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                            Label {
                                width: descScroll.availableWidth
                                text: StyledText.markdown(workoutTab.info.description)
                                textFormat: Text.MarkdownText
                                wrapMode: Text.WordWrap
                                color: look.mutedText
                                font.pointSize: section.base + 0.5
                            }
                        }
                        RowLayout {
                            id: workoutButtons
                            objectName: "workoutButtons"
                            Layout.topMargin: 12
                            spacing: 8
                            SoftTileButton {
                                id: chooseWorkoutOther
                                objectName: "chooseOtherWorkoutButton"
                                text: qsTranslate("RideDetails", "Choose Workout")
                                enabled: section.b !== null && section.b.chooseWorkoutEnabled
                                HoverDelay {
                                    id: chooseOtherDelay
                                    hovered: chooseWorkoutOther.hovered
                                }
                                ToolTip.visible: chooseOtherDelay.shown && ToolTip.text.length > 0
                                ToolTip.text: section.b ? section.b.chooseWorkoutTooltip : ""
                                onClicked: {
                                    if (section.b)
                                        section.b.chooseWorkout()
                                }
                            }
                            SoftTileButton {
                                objectName: "clearWorkoutButton"
                                text: qsTranslate("RideDetails", "Clear Workout")
                                onClicked: {
                                    if (section.b)
                                        section.b.clearWorkout()
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "coachTab"
                spacing: 12

                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("RideDetails", "A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press <b>C</b> to turn it on or off and <b>-</b> / <b>=</b> to change its power.")
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    color: look.ink(0.82)
                }
                SettingsSwitch {
                    id: usePacerCheck
                    objectName: "usePacerCheck"
                    text: qsTranslate("RideDetails", "Use a coach")
                    checked: section.b ? section.b.usePacer : false
                    onToggled: {
                        if (section.b)
                            section.b.usePacer = checked
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 8

                    Label {
                        text: qsTranslate("RideDetails", "Coach Power")
                        color: look.mutedText
                        enabled: usePacerCheck.checked
                    }
                    CalmSpinBox {
                        id: pacerSpin
                        objectName: "pacerSpin"
                        readonly property real weightKg: section.b ? section.b.pacerUserWeightKg : 0
                        enabled: usePacerCheck.checked
                        // Room for the longest text, "700W (10.0 W/kg)", between the tiles.
                        Layout.preferredWidth: Math.max(implicitWidth, 220)
                        from: 1
                        to: 700
                        stepSize: 5
                        editable: true
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        value: section.b ? section.b.pacerPower : 1
                        textFromValue: function(v, locale) {
                            const perKg = weightKg > 0 ? (v / weightKg).toFixed(1) : "?"
                            return v + qsTranslate("RideDetails", "W (%1 W/kg)").arg(perKg)
                        }
                        // Another rider's weight with the same coach power.
                        onWeightKgChanged: refreshText()
                        // A power outside the range is refused, never taken as its end.
                        valueFromText: function(text, locale) {
                            const found = /^\s*(\d+)/.exec(text)
                            if (!found)
                                return value
                            const watts = parseInt(found[1], 10)
                            return watts >= from && watts <= to ? watts : refuse()
                        }
                        onValueModified: {
                            if (section.b)
                                section.b.pacerPower = value
                        }
                    }
                    Label {
                        text: qsTranslate("RideDetails", "Coach Ride Time")
                        color: look.mutedText
                        enabled: usePacerCheck.checked
                    }
                    Label {
                        objectName: "pacerRideTime"
                        enabled: usePacerCheck.checked
                        text: section.b && section.b.pacerEstimatedRideTimeText.length > 0
                              ? section.b.pacerEstimatedRideTimeText : "\u2014"
                        textFormat: Text.PlainText
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    PageLook {
        id: look
    }

    Connections {
        target: section.b
        ignoreUnknownSignals: true
        function onRlvChanged() {
            workoutCoachTabBar.currentIndex = 0
        }
    }
}
