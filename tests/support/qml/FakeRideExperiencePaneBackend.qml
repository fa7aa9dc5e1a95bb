// The Ride Experience pane's backend as the pane sees it: a fresh store's values and the
// backend's lists (ids and order as the backend gives them), which a test or a scene changes
// as the backend would (put), and every write of the pane in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property int rideControlsPlacement: 0
    property var availableRideControlsPlacements: [{ id: 0, displayName: "Over the video" }, { id: 1, displayName: "Below the video" }]
    property string metricsPreset: "full"
    property var availableMetricsPresets: [{ id: "full", displayName: "Full" }, { id: "essentials", displayName: "Essentials" },
                                           { id: "training", displayName: "Training" }, { id: "route", displayName: "Route" }]
    property string rideHudTheme: "modern"
    property var availableRideHudThemes: [{ id: "modern", displayName: "Modern" }, { id: "classic", displayName: "Classic" },
                                          { id: "daylight", displayName: "Daylight" }]
    property int metricsOrientation: 0
    property var availableMetricsOrientations: [{ id: 1, displayName: "Left side" }, { id: 0, displayName: "Bottom" }]
    property int metricsOpacity: 1
    property var availableMetricsOpacities: [{ id: 0, displayName: "20%" }, { id: 1, displayName: "40%" }, { id: 2, displayName: "60%" },
                                             { id: 3, displayName: "80%" }, { id: 4, displayName: "100%" }]
    property bool restoreRideView: true
    property int altitudeDisplay: 0
    property var availableAltitudeDisplays: [{ id: 0, displayName: "Elevation gain" }, { id: 1, displayName: "Current altitude" }]
    property int powerAveragingMs: 3000
    property var availablePowerAveragings: [{ id: 0, displayName: "No Averaging" }, { id: 1000, displayName: "1 Second" },
                                            { id: 3000, displayName: "3 Seconds" }, { id: 10000, displayName: "10 Seconds" }]
    property bool poiEnabled: true
    property bool powerZoneColorEnabled: true
    property bool videoFillScreen: true
    property bool pathOnMapEnabled: true
    property string mapSize: "small"
    property var availableMapSizes: [{ id: "small", displayName: "Small" }, { id: "medium", displayName: "Medium" },
                                     { id: "large", displayName: "Large" }]
    property bool warmingUpEnabled: true
    property bool includeWarmingUpAndCoolingDownInTcx: true
    property bool rideLapsOnLoopRides: true
    property bool playBeepsForIntervalChanges: true
    property bool showIntervalList: true

    // Sets members as the backend would, recording nothing.
    function put(values) {
        putting = true
        for (const name in values)
            fake[name] = values[name]
        putting = false
    }
    function note(name) {
        if (!putting)
            record.push({ write: name, value: fake[name] })
    }

    onRideControlsPlacementChanged: note("rideControlsPlacement")
    onMetricsPresetChanged: note("metricsPreset")
    onRideHudThemeChanged: note("rideHudTheme")
    onMetricsOrientationChanged: note("metricsOrientation")
    onMetricsOpacityChanged: note("metricsOpacity")
    onRestoreRideViewChanged: note("restoreRideView")
    onAltitudeDisplayChanged: note("altitudeDisplay")
    onPowerAveragingMsChanged: note("powerAveragingMs")
    onPoiEnabledChanged: note("poiEnabled")
    onPowerZoneColorEnabledChanged: note("powerZoneColorEnabled")
    onVideoFillScreenChanged: note("videoFillScreen")
    onPathOnMapEnabledChanged: note("pathOnMapEnabled")
    onMapSizeChanged: note("mapSize")
    onWarmingUpEnabledChanged: note("warmingUpEnabled")
    onIncludeWarmingUpAndCoolingDownInTcxChanged: note("includeWarmingUpAndCoolingDownInTcx")
    onRideLapsOnLoopRidesChanged: note("rideLapsOnLoopRides")
    onPlayBeepsForIntervalChangesChanged: note("playBeepsForIntervalChanges")
    onShowIntervalListChanged: note("showIntervalList")
}
