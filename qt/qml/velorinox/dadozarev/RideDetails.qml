// The ride start page: the chosen ride and course on a card, the way the ride is paced (a
// workout or a coach), the ride's picture over its competitors, and Back | Start Ride. Every
// value and action goes through `backend`; without it the page still loads with defaults and
// its actions do nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import "StyledText.js" as StyledText

Pane {
    id: page

    readonly property var b: typeof backend !== "undefined" ? backend : null
    property string backText: qsTr("Back to Rides")

    readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property real windowHeight: Window.window ? Window.window.height : 0
    readonly property real windowWidth: Window.window ? Window.window.width : 0
    readonly property bool compact: windowHeight > 0 && (windowHeight < 520 || (mobile && windowWidth < 1400))

    readonly property color mutedText: ink(0.65)
    readonly property color faintText: ink(0.45)
    readonly property color surface: ink(0.045)
    readonly property color surface2: ink(0.08)
    readonly property color surface3: ink(0.13)
    readonly property color hairline: ink(0.09)
    readonly property real base: defaults.application.font.pointSize > 0 ? defaults.application.font.pointSize : 10

    function ink(alpha) {
        return Qt.rgba(sys.windowText.r, sys.windowText.g, sys.windowText.b, alpha)
    }

    // Whole minutes, halves up; hours alone when the minutes are whole hours.
    function durationText(seconds) {
        const m = Math.floor(seconds / 60 + 0.5)
        if (m < 60)
            return qsTr("%1 min").arg(m)
        if (m % 60 === 0)
            return qsTr("%1 h").arg(m / 60)
        return qsTr("%1 h %2 min").arg(Math.floor(m / 60)).arg(m % 60)
    }

    // The application's font, held untyped: the linter takes Qt.application for the QtQml one,
    // which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    SystemPalette {
        id: sys
        colorGroup: SystemPalette.Active
    }

    // The standard controls inside follow the application's theme, not the style's light default.
    palette.window: sys.window
    palette.windowText: sys.windowText
    palette.base: sys.base
    palette.alternateBase: sys.alternateBase
    palette.text: sys.text
    palette.button: sys.button
    palette.buttonText: sys.buttonText
    palette.highlight: sys.highlight
    palette.highlightedText: sys.highlightedText
    palette.mid: sys.mid
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    font.family: "Inter"
    background: Rectangle {
        color: sys.window
    }

    component WorkoutStat: ColumnLayout {
        id: wstat
        property string value: ""
        property string unit: ""
        property string label: ""
        spacing: 2

        Row {
            spacing: 3
            Label {
                id: wstatValue
                text: wstat.value
                textFormat: Text.PlainText
                font.pointSize: page.base + 9
                font.weight: Font.Light
            }
            Label {
                visible: wstat.unit.length > 0
                anchors.baseline: wstatValue.baseline
                text: wstat.unit
                textFormat: Text.PlainText
                color: page.mutedText
                font.pointSize: page.base + 0.5
                font.weight: Font.Medium
            }
        }
        Label {
            text: wstat.label
            textFormat: Text.PlainText
            color: page.mutedText
            font.pointSize: page.base - 1
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.compact ? 10 : 24
        spacing: 14

        Flickable {
            id: bodyFlick
            objectName: "bodyFlick"

            readonly property bool needsScroll: page.compact || body.implicitHeight > height

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: needsScroll
            contentWidth: width
            contentHeight: body.height
            ScrollBar.vertical: ScrollBar {
                id: bodyScroll
                objectName: "bodyScroll"
                policy: bodyFlick.needsScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            RowLayout {
                id: body
                objectName: "body"
                width: bodyFlick.width - (bodyFlick.needsScroll ? bodyScroll.width : 0)
                height: bodyFlick.needsScroll ? implicitHeight : bodyFlick.height
                spacing: 20

                ColumnLayout {
                    id: leftColumn
                    objectName: "leftColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 12

                    Rectangle {
                        objectName: "courseCard"
                        Layout.fillWidth: true
                        implicitHeight: cardContent.implicitHeight + 32
                        radius: 16
                        color: page.surface

                        ColumnLayout {
                            id: cardContent
                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 10

                            ColumnLayout {
                                spacing: 2
                                Label {
                                    objectName: "rideNameLabel"
                                    Layout.fillWidth: true
                                    text: page.b ? page.b.rideName : ""
                                    textFormat: Text.PlainText
                                    font.pointSize: page.base + 9
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                Label {
                                    objectName: "courseNameLabel"
                                    Layout.fillWidth: true
                                    text: page.b ? page.b.courseName : ""
                                    textFormat: Text.PlainText
                                    font.pointSize: page.base + 1
                                    font.weight: Font.Medium
                                    color: page.mutedText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                implicitHeight: 1
                                color: page.hairline
                            }
                            RowLayout {
                                spacing: 12
                                CaptionStat {
                                    objectName: "distanceStat"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    label: qsTr("Distance")
                                    value: page.b ? page.b.courseDistanceText : ""
                                    valueInActivePalette: false
                                }
                                CaptionStat {
                                    objectName: "elevationStat"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    label: qsTr("Elevation")
                                    value: page.b ? page.b.courseElevationText : ""
                                    valueInActivePalette: false
                                }
                                CaptionStat {
                                    objectName: "rideTimeStat"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    label: qsTr("Ride time")
                                    tip: qsTr("Estimated ride time")
                                    value: page.b && page.b.estimatedRideTimeText.length > 0
                                           ? page.b.estimatedRideTimeText : "\u2014"
                                    valueInActivePalette: false
                                }
                            }
                            RowLayout {
                                objectName: "lapsRow"
                                visible: page.b ? page.b.multipleLapsVisible : false
                                spacing: 10
                                Label {
                                    text: qsTr("Multiple laps:")
                                    color: page.mutedText
                                }
                                SettingsSwitch {
                                    id: multipleLapsCheck
                                    objectName: "multipleLapsCheck"
                                    enabled: page.b ? page.b.multipleLapsEnabled : false
                                    checked: page.b ? page.b.multipleLapsChecked : false
                                    HoverDelay {
                                        id: lapsDelay
                                        hovered: multipleLapsCheck.hovered
                                    }
                                    ToolTip.visible: lapsDelay.shown && ToolTip.text.length > 0
                                    ToolTip.text: page.b ? page.b.multipleLapsTooltip : ""
                                    onToggled: {
                                        if (page.b)
                                            page.b.setMultipleLapsChecked(checked)
                                    }
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "workoutCoachArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: page.compact ? 180 : 300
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
                                text: qsTr("Workout")
                                current: workoutCoachTabBar.currentIndex === 0
                                onClicked: workoutCoachTabBar.currentIndex = 0
                            }
                            PageTab {
                                id: coachTabButton
                                objectName: "coachTabButton"
                                text: qsTr("Coach")
                                enabled: page.b ? page.b.coachEnabled : true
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
                                ToolTip.text: qsTr("Coach is disabled when riding a workout")
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: 16
                            color: page.surface

                            StackLayout {
                                anchors.fill: parent
                                anchors.margins: 16
                                currentIndex: workoutCoachTabBar.currentIndex

                                ColumnLayout {
                                    id: workoutTab
                                    objectName: "workoutTab"
                                    readonly property bool hasWorkout: page.b ? page.b.workoutDurationSeconds > 0 : false
                                    readonly property var info: page.b && page.b.workoutInfo ? page.b.workoutInfo : ({})
                                    readonly property int durationSec: info.durationSec > 0 ? info.durationSec
                                                                      : (page.b ? page.b.workoutDurationSeconds : 0)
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
                                            text: page.b ? page.b.workoutName : qsTr("No workout selected")
                                            textFormat: Text.PlainText
                                            font.pointSize: page.base + 4
                                            font.weight: Font.DemiBold
                                            color: page.mutedText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                        }
                                        Label {
                                            objectName: "noWorkoutText"
                                            width: parent.width
                                            text: qsTr("Ride this route with a structured workout: Choose Workout picks one from the library or your own files.")
                                            color: page.mutedText
                                            wrapMode: Text.WordWrap
                                        }
                                        SoftTileButton {
                                            id: chooseWorkoutEmpty
                                            objectName: "chooseWorkoutButton"
                                            text: qsTr("Choose Workout")
                                            enabled: page.b !== null && page.b.chooseWorkoutEnabled
                                            HoverDelay {
                                                id: chooseEmptyDelay
                                                hovered: chooseWorkoutEmpty.hovered
                                            }
                                            ToolTip.visible: chooseEmptyDelay.shown && ToolTip.text.length > 0
                                            ToolTip.text: page.b ? page.b.chooseWorkoutTooltip : ""
                                            onClicked: {
                                                if (page.b)
                                                    page.b.chooseWorkout()
                                            }
                                        }
                                    }

                                    RowLayout {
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
                                            Layout.alignment: Qt.AlignTop
                                            Layout.preferredHeight: page.compact ? 120
                                                                   : Math.max(170, Math.min(240, width * 0.6))
                                            radius: 16
                                            color: page.surface2

                                            WorkoutPowerGraph {
                                                id: workoutGraph
                                                objectName: "workoutGraph"
                                                anchors.fill: parent
                                                anchors.margins: 14
                                                anchors.topMargin: 20
                                                raised: true
                                                powerSamples: page.b ? page.b.workoutPowerSamples : []
                                                maxPowerWatts: page.b ? page.b.workoutMaxPowerWatts : 1
                                                workoutDurationSeconds: page.b ? Math.max(1, page.b.workoutDurationSeconds) : 1
                                                ftp: page.b ? page.b.ftp : 0
                                                ftpLineColor: page.ink(0.55)
                                            }
                                            Rectangle {
                                                objectName: "ftpLabel"
                                                readonly property real scale: Math.max(workoutGraph.maxPowerWatts, workoutGraph.ftp) * 1.1
                                                visible: workoutGraph.ftp > 0 && !page.compact
                                                x: workoutGraph.x + workoutGraph.width - width
                                                y: workoutGraph.y + workoutGraph.height
                                                   - workoutGraph.height * workoutGraph.ftp / Math.max(1, scale) - height - 3
                                                width: ftpText.implicitWidth + 12
                                                height: ftpText.implicitHeight + 2
                                                radius: 5
                                                color: Qt.rgba(sys.window.r, sys.window.g, sys.window.b, 0.8)
                                                Label {
                                                    id: ftpText
                                                    anchors.centerIn: parent
                                                    text: qsTr("FTP %1 W").arg(workoutGraph.ftp)
                                                    textFormat: Text.PlainText
                                                    font.pointSize: page.base - 2
                                                    color: page.mutedText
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
                                                text: page.b ? page.b.workoutName : ""
                                                textFormat: Text.PlainText
                                                font.pointSize: page.base + 6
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
                                                        parts.push(qsTr("By %1").arg(workoutTab.info.author))
                                                    if (workoutTab.info.typeName)
                                                        parts.push(workoutTab.info.typeName)
                                                    return parts.join(" \u00b7 ")
                                                }
                                                visible: line.length > 0
                                                Layout.fillWidth: true
                                                Layout.topMargin: 4
                                                text: line
                                                textFormat: Text.PlainText
                                                color: page.mutedText
                                                elide: Text.ElideRight
                                            }
                                            Flow {
                                                objectName: "workoutFigures"
                                                Layout.fillWidth: true
                                                Layout.topMargin: 14
                                                spacing: 22
                                                WorkoutStat {
                                                    objectName: "timeFigure"
                                                    value: page.durationText(workoutTab.durationSec)
                                                    label: qsTr("Time")
                                                }
                                                WorkoutStat {
                                                    objectName: "tssFigure"
                                                    visible: workoutTab.info.tss > 0
                                                    value: Math.round(workoutTab.info.tss || 0)
                                                    label: qsTr("TSS")
                                                }
                                                WorkoutStat {
                                                    objectName: "intensityFigure"
                                                    visible: (workoutTab.info.ifText || "").length > 0
                                                    value: workoutTab.info.ifText || ""
                                                    label: qsTr("Intensity")
                                                }
                                                WorkoutStat {
                                                    objectName: "hardestFigure"
                                                    visible: page.b ? page.b.workoutMaxPowerWatts > 1 : false
                                                    value: page.b ? page.b.workoutMaxPowerWatts : ""
                                                    unit: qsTr("W")
                                                    label: qsTr("Hardest effort")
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
                                                        color: page.mutedText
                                                        font.pointSize: page.base - 1.5
                                                        leftPadding: 10
                                                        rightPadding: 10
                                                        topPadding: 3
                                                        bottomPadding: 3
                                                        background: Rectangle {
                                                            radius: height / 2
                                                            color: page.surface2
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
                                                    color: page.mutedText
                                                    font.pointSize: page.base + 0.5
                                                }
                                            }
                                            RowLayout {
                                                Layout.topMargin: 12
                                                spacing: 8
                                                SoftTileButton {
                                                    id: chooseWorkoutOther
                                                    objectName: "chooseOtherWorkoutButton"
                                                    text: qsTr("Choose Workout")
                                                    enabled: page.b !== null && page.b.chooseWorkoutEnabled
                                                    HoverDelay {
                                                        id: chooseOtherDelay
                                                        hovered: chooseWorkoutOther.hovered
                                                    }
                                                    ToolTip.visible: chooseOtherDelay.shown && ToolTip.text.length > 0
                                                    ToolTip.text: page.b ? page.b.chooseWorkoutTooltip : ""
                                                    onClicked: {
                                                        if (page.b)
                                                            page.b.chooseWorkout()
                                                    }
                                                }
                                                SoftTileButton {
                                                    objectName: "clearWorkoutButton"
                                                    text: qsTr("Clear Workout")
                                                    onClicked: {
                                                        if (page.b)
                                                            page.b.clearWorkout()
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
                                        text: qsTr("A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press <b>C</b> to turn it on or off and <b>-</b> / <b>=</b> to change its power.")
                                        textFormat: Text.StyledText
                                        wrapMode: Text.WordWrap
                                        color: page.ink(0.82)
                                    }
                                    SettingsSwitch {
                                        id: usePacerCheck
                                        objectName: "usePacerCheck"
                                        text: qsTr("Use a coach")
                                        checked: page.b ? page.b.usePacer : false
                                        onToggled: {
                                            if (page.b)
                                                page.b.usePacer = checked
                                        }
                                    }
                                    GridLayout {
                                        Layout.fillWidth: true
                                        columns: 2
                                        columnSpacing: 16
                                        rowSpacing: 8

                                        Label {
                                            text: qsTr("Coach Power")
                                            color: page.mutedText
                                            enabled: usePacerCheck.checked
                                        }
                                        CalmSpinBox {
                                            id: pacerSpin
                                            objectName: "pacerSpin"
                                            readonly property real weightKg: page.b ? page.b.pacerUserWeightKg : 0
                                            enabled: usePacerCheck.checked
                                            // Room for the longest text, "700W (10.0 W/kg)", between the tiles.
                                            Layout.preferredWidth: Math.max(implicitWidth, 220)
                                            from: 1
                                            to: 700
                                            stepSize: 5
                                            editable: true
                                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                                            value: page.b ? page.b.pacerPower : 1
                                            textFromValue: function(v, locale) {
                                                const perKg = weightKg > 0 ? (v / weightKg).toFixed(1) : "?"
                                                return v + qsTr("W (%1 W/kg)").arg(perKg)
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
                                                if (page.b)
                                                    page.b.pacerPower = value
                                            }
                                        }
                                        Label {
                                            text: qsTr("Coach Ride Time")
                                            color: page.mutedText
                                            enabled: usePacerCheck.checked
                                        }
                                        Label {
                                            objectName: "pacerRideTime"
                                            enabled: usePacerCheck.checked
                                            text: page.b && page.b.pacerEstimatedRideTimeText.length > 0
                                                  ? page.b.pacerEstimatedRideTimeText : "\u2014"
                                            textFormat: Text.PlainText
                                        }
                                    }
                                    Item {
                                        Layout.fillHeight: true
                                    }
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: rightColumn
                    objectName: "rightColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 12

                    Image {
                        id: heroImage
                        objectName: "heroImage"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.round(width * 9 / 16)
                        Layout.maximumHeight: page.compact ? 160 : 420
                        Layout.minimumHeight: page.compact ? 110 : 220
                        source: page.b ? page.b.heroImageSource : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        cache: true
                        layer.enabled: true
                        layer.effect: OpacityMask {
                            maskSource: heroMask
                        }

                        Rectangle {
                            objectName: "heroPlaceholder"
                            anchors.fill: parent
                            visible: heroImage.status !== Image.Ready
                            color: page.surface
                            Label {
                                objectName: "heroLoading"
                                anchors.centerIn: parent
                                visible: heroImage.status === Image.Loading
                                text: qsTr("Loading\u2026")
                                color: page.mutedText
                                font.pointSize: 14
                            }
                        }
                        Item {
                            id: heroMask
                            anchors.fill: parent
                            visible: false
                            layer.enabled: true
                            Rectangle {
                                anchors.fill: parent
                                radius: 16
                                color: "black"
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "competitorsArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: page.compact ? 320 : 240
                        spacing: 8

                        RideStartTabRow {
                            id: competitorsTabBar
                            objectName: "competitorsTabBar"
                            property int currentIndex: 0
                            Layout.fillWidth: true

                            PageTab {
                                objectName: "recordedCompetitorsTabButton"
                                text: qsTr("Recorded Competitors")
                                current: competitorsTabBar.currentIndex === 0
                                onClicked: competitorsTabBar.currentIndex = 0
                            }
                            PageTab {
                                objectName: "liveCompetitorsTabButton"
                                text: qsTr("Live Competitors")
                                enabled: page.b ? page.b.hasLiveCompetitors : false
                                current: competitorsTabBar.currentIndex === 1
                                onClicked: competitorsTabBar.currentIndex = 1
                                onEnabledChanged: {
                                    if (!enabled && competitorsTabBar.currentIndex === 1)
                                        competitorsTabBar.currentIndex = 0
                                }
                            }
                        }

                        Rectangle {
                            objectName: "competitorsCard"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: 16
                            color: page.surface

                            StackLayout {
                                id: competitorsStack
                                objectName: "competitorsStack"
                                anchors.fill: parent
                                anchors.topMargin: 12
                                anchors.bottomMargin: 8
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                currentIndex: competitorsTabBar.currentIndex

                                RecordedCompetitorsTable {
                                    objectName: "recordedCompetitorsTable"
                                    competitorsModel: page.b ? page.b.recordedCompetitorsModel : null
                                    filterChecked: page.b ? page.b.showOnlyMyActivities : false
                                    filterEnabled: page.b ? page.b.showOnlyMyActivitiesEnabled : false
                                    selectionBackend: page.b
                                    tcxButtonVisible: page.b ? page.b.tcxButtonVisible : false
                                    onFilterToggled: (checked) => {
                                        if (page.b)
                                            page.b.showOnlyMyActivities = checked
                                    }
                                    onTcxRequested: {
                                        if (page.b)
                                            page.b.requestLoadCompetitorFromTcx()
                                    }
                                }
                                LiveCompetitorsTable {
                                    objectName: "liveCompetitorsTable"
                                    competitorsModel: page.b ? page.b.liveCompetitorsModel : null
                                }
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            id: actionRow
            objectName: "actionRow"
            Layout.fillWidth: true
            spacing: 18

            // The Start tooltip only shows while the button is disabled, which takes no hover:
            // the row watches for it.
            HoverHandler {
                id: startHover
            }

            Button {
                id: backButton
                objectName: "backButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 54
                hoverEnabled: true
                text: "\u25C0  " + page.backText
                font.pointSize: 15
                font.weight: Font.DemiBold
                background: Rectangle {
                    radius: 12
                    color: (backButton.down || backButton.hovered) ? page.surface3 : page.surface2
                    border.width: backButton.visualFocus ? 2 : 0
                    border.color: sys.highlight
                }
                contentItem: Label {
                    text: backButton.text
                    textFormat: Text.PlainText
                    font: backButton.font
                    color: sys.highlight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: {
                    if (page.b)
                        page.b.requestBack()
                }
            }

            Button {
                id: startButton
                objectName: "startButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 54
                hoverEnabled: true
                text: page.b ? page.b.startButtonText : qsTr("Start Ride")
                enabled: page.b ? page.b.startButtonEnabled : false
                font.pointSize: 15
                font.weight: Font.DemiBold
                background: Rectangle {
                    radius: 12
                    color: !startButton.enabled ? page.surface2
                         : startButton.down ? Qt.darker(sys.highlight, 1.15)
                         : startButton.hovered ? Qt.lighter(sys.highlight, 1.08)
                         : sys.highlight
                    border.width: startButton.visualFocus ? 2 : 0
                    border.color: sys.highlightedText
                }
                contentItem: Label {
                    text: startButton.text
                    textFormat: Text.PlainText
                    font: startButton.font
                    color: startButton.enabled ? sys.highlightedText : page.faintText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                HoverDelay {
                    id: startDelay
                    hovered: startHover.hovered
                             && startButton.contains(startButton.mapFromItem(startHover.parent, startHover.point.position))
                }
                ToolTip.visible: startDelay.shown && ToolTip.text.length > 0
                ToolTip.text: page.b ? page.b.startButtonTooltip : ""
                onClicked: {
                    if (page.b)
                        page.b.requestStart()
                }
            }
        }
    }

    Connections {
        target: page.b
        ignoreUnknownSignals: true
        function onRlvChanged() {
            workoutCoachTabBar.currentIndex = 0
        }
        function onLiveCompetitorsTabRequested() {
            competitorsTabBar.currentIndex = 1
        }
    }
}
