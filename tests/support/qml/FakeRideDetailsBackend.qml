// The ride start backend as the ride start page reads it: every member writable, so a test
// or a scene sets what the backend would hold, and every call of the page recorded in calls.
import QtQuick

QtObject {
    property string rideName: "Passo dello Stelvio"
    property string courseName: "Complete Distance"
    property string courseDistanceText: "24.30 km"
    property string courseElevationText: "1808 m"
    property string estimatedRideTimeText: ""
    property bool multipleLapsVisible: false
    property bool multipleLapsEnabled: false
    property bool multipleLapsChecked: false
    property string multipleLapsTooltip: "Ride is not a loop"
    property bool usePacer: false
    property int pacerPower: 230
    property real pacerUserWeightKg: 70
    property string pacerEstimatedRideTimeText: ""
    property bool coachEnabled: true
    property string workoutName: "No workout selected"
    property int workoutDurationSeconds: 0
    property var workoutInfo: ({})
    property var workoutPowerSamples: []
    property int workoutMaxPowerWatts: 1
    property int ftp: 250
    property bool chooseWorkoutEnabled: true
    property string chooseWorkoutTooltip: "Select ERG mode workout"
    property string heroImageSource: ""
    property bool hasLiveCompetitors: false
    property var recordedCompetitorsModel: null
    property var liveCompetitorsModel: null
    property bool showOnlyMyActivities: false
    property bool showOnlyMyActivitiesEnabled: true
    property bool tcxButtonVisible: true
    property int selectedCompetitorCount: 0
    property int maxSelectedCompetitors: 15
    property int selectionRevision: 0
    // The picked rows of the recorded table, by the row the page shows them on.
    property var selectedRows: []
    property int recordedSortColumn: 0
    property bool recordedSortAscending: true
    property string startButtonText: "\u25B6  Start Ride"
    property bool startButtonEnabled: true
    property string startButtonTooltip: ""
    property var calls: []

    signal rlvChanged()
    signal liveCompetitorsTabRequested()
    signal backRequested()

    function setMultipleLapsChecked(on) {
        calls.push("laps " + on)
        multipleLapsChecked = on
    }
    function requestStart() { calls.push("start") }
    function requestBack() {
        calls.push("back")
        backRequested()
    }
    function chooseWorkout() { calls.push("choose") }
    function clearWorkout() { calls.push("clear") }
    function requestLoadCompetitorFromTcx() { calls.push("tcx") }
    function toggleRecordedSort(column) { calls.push("sort " + column) }
    // Picks or drops the shown row at once, up to the cap (the sort here only records).
    function toggleCompetitorSelection(row) {
        calls.push("toggle " + row)
        const at = selectedRows.indexOf(row)
        if (at < 0 && selectedRows.length >= maxSelectedCompetitors)
            return
        const next = selectedRows.slice()
        if (at < 0)
            next.push(row)
        else
            next.splice(at, 1)
        selectedRows = next
        selectedCompetitorCount = next.length
        ++selectionRevision
    }
    function isCompetitorSelectedAtProxyRow(row) { return selectedRows.indexOf(row) >= 0 }
}
