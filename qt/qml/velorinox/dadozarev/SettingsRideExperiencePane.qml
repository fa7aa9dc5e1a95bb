// The Ride Experience pane: how the ride screen looks and behaves. Every row shows one member
// of the backend and writes the rider's pick to it at once; a ride takes them when it is set
// up, so a change during a ride applies from the next one.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "SettingsChoices.js" as Choices

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof rideExperience !== "undefined" && rideExperience ? rideExperience : __fallback

    readonly property QtObject __fallback: QtObject {
        property int rideControlsPlacement: 0
        readonly property var availableRideControlsPlacements: [{ id: 0, displayName: "Over the video" },
                                                                { id: 1, displayName: "Below the video" }]
        property string metricsPreset: "full"
        readonly property var availableMetricsPresets: [
            { id: "full", displayName: "Full — all metrics" },
            { id: "essentials", displayName: "Essentials — Time, Heart Rate, Power, Speed" },
            { id: "training", displayName: "Training — Time, Heart Rate, Cadence, Power, L/R Balance" },
            { id: "route", displayName: "Route — Time, Power, Speed, Distance, Slope" }]
        property string rideHudTheme: "modern"
        readonly property var availableRideHudThemes: [{ id: "modern", displayName: "Modern" },
                                                       { id: "classic", displayName: "Classic" },
                                                       { id: "daylight", displayName: "Daylight" }]
        property int metricsOrientation: 0
        readonly property var availableMetricsOrientations: [{ id: 1, displayName: "Left side" },
                                                             { id: 0, displayName: "Bottom" }]
        property int metricsOpacity: 2
        readonly property var availableMetricsOpacities: [{ id: 0, displayName: "20% - Lightest" },
                                                          { id: 1, displayName: "40% - Light" },
                                                          { id: 2, displayName: "60% - Medium" },
                                                          { id: 3, displayName: "80% - Strong" },
                                                          { id: 4, displayName: "100% - Solid" }]
        property bool restoreRideView: true
        property int altitudeDisplay: 0
        readonly property var availableAltitudeDisplays: [{ id: 0, displayName: "Elevation gain" },
                                                          { id: 1, displayName: "Current altitude" }]
        property int powerAveragingMs: 3000
        readonly property var availablePowerAveragings: [{ id: 0, displayName: "No Averaging" },
                                                         { id: 1000, displayName: "1 Second" },
                                                         { id: 3000, displayName: "3 Seconds" },
                                                         { id: 10000, displayName: "10 Seconds" }]
        property bool poiEnabled: true
        property bool powerZoneColorEnabled: false
        property bool videoFillScreen: true
        property bool pathOnMapEnabled: true
        property string mapSize: "small"
        readonly property var availableMapSizes: [{ id: "small", displayName: "Small" },
                                                  { id: "medium", displayName: "Medium" },
                                                  { id: "large", displayName: "Large" }]
        property bool warmingUpEnabled: true
        property bool includeWarmingUpAndCoolingDownInTcx: false
        property bool rideLapsOnLoopRides: false
        property bool playBeepsForIntervalChanges: true
        property bool showIntervalList: true
    }

    // A theme never stored follows the placement on the backend, which announces only the
    // placement: read the theme again when it moves, so the row shows the theme in effect.
    readonly property string themeInEffect: {
        void root.m.rideControlsPlacement
        return root.m.rideHudTheme
    }

    objectName: "SettingsRideExperiencePane"

    // A choice of a backend list in segments; a pick writes the entry's id.
    component ChoiceRow: SettingsRow {
        id: choiceRow

        property var list: []
        property var value

        signal picked(var id)

        SettingsSegmented {
            id: segments
            objectName: choiceRow.objectName + "Segments"
            options: Choices.labelsOf(choiceRow.list)
            currentIndex: Choices.indexOfId(choiceRow.list, choiceRow.value)
            onActivated: (index) => choiceRow.picked(choiceRow.list[index].id)
        }
    }
    // A choice of a backend list in a dropdown; a value outside the list shows no entry.
    component DropdownRow: SettingsRow {
        id: dropdownRow

        property var list: []
        property var value

        signal picked(var id)

        PrefComboBox {
            id: dropdown

            // The widest choice, so that each reads whole once picked: 300 px, or more for a
            // long one (a metrics layout names up to five metrics).
            readonly property real widestChoice: {
                let widest = 0
                for (const entry of dropdownRow.list)
                    widest = Math.max(widest, choiceMetrics.advanceWidth(String(entry.displayName)))
                return Math.ceil(widest)
            }

            objectName: dropdownRow.objectName + "Combo"
            Layout.preferredWidth: Math.max(300, widestChoice + leftPadding + rightPadding)
            model: dropdownRow.list
            textRole: "displayName"
            valueRole: "id"
            currentIndex: Choices.rowOfValue(dropdownRow.list, "id", dropdownRow.value)
            onActivated: dropdownRow.picked(currentValue)

            FontMetrics {
                id: choiceMetrics
                font: dropdown.font
            }
        }
    }
    component SettingsSwitchRow: SettingsRow {
        id: switchRow

        property bool checked: false

        signal flipped(bool checked)

        SettingsSwitch {
            objectName: switchRow.objectName + "Switch"
            checked: switchRow.checked
            onToggled: switchRow.flipped(checked)
        }
    }

    SettingsGroupBox {
        objectName: "displayGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("Display Settings")
        content: ColumnLayout {
            spacing: 0

            ChoiceRow {
                objectName: "placement"
                label: qsTr("Metrics & profile placement")
                tip: qsTr("Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.")
                list: root.m.availableRideControlsPlacements
                value: root.m.rideControlsPlacement
                onPicked: (id) => root.m.rideControlsPlacement = id
            }
            ChoiceRow {
                objectName: "theme"
                label: qsTr("Metrics & profile theme")
                tip: qsTr("How the metrics panel and elevation profile look: colours, fonts and borders. It doesn't change which metrics are shown or where they sit. Takes effect on your next ride.")
                list: root.m.availableRideHudThemes
                value: root.themeInEffect
                onPicked: (id) => root.m.rideHudTheme = id
            }
            DropdownRow {
                objectName: "preset"
                label: qsTr("Metrics layout")
                tip: qsTr("Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.")
                list: root.m.availableMetricsPresets
                value: root.m.metricsPreset
                onPicked: (id) => root.m.metricsPreset = id
            }
            // Below the video the metrics bar is always across the bottom.
            ChoiceRow {
                objectName: "orientation"
                label: qsTr("Metrics orientation")
                tip: qsTr("Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.")
                enabled: root.m.rideControlsPlacement === 0
                opacity: enabled ? 1.0 : 0.5
                list: root.m.availableMetricsOrientations
                value: root.m.metricsOrientation
                onPicked: (id) => root.m.metricsOrientation = id
            }
            DropdownRow {
                objectName: "opacity"
                label: qsTr("Metrics Background opacity")
                tip: qsTr("Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.")
                list: root.m.availableMetricsOpacities
                value: root.m.metricsOpacity
                onPicked: (id) => root.m.metricsOpacity = id
            }
            SettingsSwitchRow {
                objectName: "restoreView"
                label: qsTr("Remember ride screen layout")
                tip: qsTr("When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.")
                checked: root.m.restoreRideView
                onFlipped: (checked) => root.m.restoreRideView = checked
            }
            ChoiceRow {
                objectName: "altitude"
                label: qsTr("Altitude")
                tip: qsTr("How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.")
                list: root.m.availableAltitudeDisplays
                value: root.m.altitudeDisplay
                onPicked: (id) => root.m.altitudeDisplay = id
            }
            DropdownRow {
                objectName: "averaging"
                label: qsTr("Power Averaging")
                tip: qsTr("Smooths the power number on screen. 'No Averaging' shows raw values; '3 Seconds' and '10 Seconds' steady it through surges and brief drops.")
                list: root.m.availablePowerAveragings
                value: root.m.powerAveragingMs
                onPicked: (id) => root.m.powerAveragingMs = id
            }
            SettingsSwitchRow {
                objectName: "poi"
                label: qsTr("Show Points of Interest")
                tip: qsTr("Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.")
                checked: root.m.poiEnabled
                onFlipped: (checked) => root.m.poiEnabled = checked
            }
            SettingsSwitchRow {
                objectName: "zoneColors"
                label: qsTr("Color Power Values using Zones")
                tip: qsTr("Show power value in display with color of your power zone")
                last: true
                checked: root.m.powerZoneColorEnabled
                onFlipped: (checked) => root.m.powerZoneColorEnabled = checked
            }
        }
    }

    SettingsGroupBox {
        objectName: "canvasGroup"
        Layout.fillWidth: true
        title: qsTr("Video Canvas Options")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                objectName: "canvas"
                label: qsTr("Video canvas mode")
                tip: qsTr("Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.")
                last: true
                SettingsSegmented {
                    objectName: "canvasSegments"
                    options: [qsTr("Fill Screen"), qsTr("Show whole video")]
                    currentIndex: root.m.videoFillScreen ? 0 : 1
                    onActivated: (index) => root.m.videoFillScreen = index === 0
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "mapGroup"
        Layout.fillWidth: true
        title: qsTr("Map Options")
        content: ColumnLayout {
            spacing: 0

            SettingsSwitchRow {
                objectName: "course"
                label: qsTr("Show Course on map")
                tip: qsTr("Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.")
                checked: root.m.pathOnMapEnabled
                onFlipped: (checked) => root.m.pathOnMapEnabled = checked
            }
            ChoiceRow {
                objectName: "mapSize"
                label: qsTr("Map size")
                tip: qsTr("How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.")
                last: true
                list: root.m.availableMapSizes
                value: root.m.mapSize
                onPicked: (id) => root.m.mapSize = id
            }
        }
    }

    SettingsGroupBox {
        objectName: "rideGroup"
        Layout.fillWidth: true
        title: qsTr("Ride Options")
        content: ColumnLayout {
            spacing: 0

            SettingsSwitchRow {
                objectName: "warmUp"
                label: qsTr("Warming up before ride")
                tip: qsTr("Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.")
                checked: root.m.warmingUpEnabled
                onFlipped: (checked) => root.m.warmingUpEnabled = checked
            }
            SettingsSwitchRow {
                objectName: "warmUpInFiles"
                label: qsTr("Include warming up and cooling down\nin TCX and third party uploads")
                tip: qsTr("On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.")
                checked: root.m.includeWarmingUpAndCoolingDownInTcx
                onFlipped: (checked) => root.m.includeWarmingUpAndCoolingDownInTcx = checked
            }
            SettingsSwitchRow {
                objectName: "laps"
                label: qsTr("Ride multiple laps for loop rides")
                tip: qsTr("On: 'Multiple laps' starts switched on in ride setup for loop rides.")
                last: true
                checked: root.m.rideLapsOnLoopRides
                onFlipped: (checked) => root.m.rideLapsOnLoopRides = checked
            }
        }
    }

    SettingsGroupBox {
        objectName: "workoutGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Workout Display")
        content: ColumnLayout {
            spacing: 0

            SettingsSwitchRow {
                objectName: "beeps"
                label: qsTr("Play beeps to warn for interval changes")
                tip: qsTr("When enabled, beeps will be sounded when an interval change is coming up")
                checked: root.m.playBeepsForIntervalChanges
                onFlipped: (checked) => root.m.playBeepsForIntervalChanges = checked
            }
            SettingsSwitchRow {
                objectName: "intervalList"
                label: qsTr("Show list of upcoming intervals")
                tip: qsTr("When enabled, a list of upcoming intervals is shown in the topleft of the screen")
                last: true
                checked: root.m.showIntervalList
                onFlipped: (checked) => root.m.showIntervalList = checked
            }
        }
    }
}
