// The Integrations pane's backend as the pane sees it: Strava connected, TrainingPeaks and
// intervals.icu not, which a test or a scene changes as the backend would (put), and every
// write and call of the pane in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property bool stravaConnected: true
    property string stravaStatusHtml: "<p>Connected to Strava as <b>Ana Ruiz</b>.</p>"
    property bool trainingPeaksConnected: false
    property string trainingPeaksStatusHtml: "<p>Connect with TrainingPeaks to upload activities.</p>"
    property string intervalsIcuApiKey: ""
    property bool intervalsIcuConnected: false
    property string intervalsIcuStatusHtml: ""
    property bool intervalsIcuTestInFlight: false

    function put(values) {
        putting = true
        for (const name in values)
            fake[name] = values[name]
        putting = false
    }
    function note(entry) {
        if (!putting)
            record.push(entry)
    }

    function connectStrava() {
        note({ call: "connectStrava" })
    }
    function disconnectStrava() {
        note({ call: "disconnectStrava" })
    }
    function connectTrainingPeaks() {
        note({ call: "connectTrainingPeaks" })
    }
    function disconnectTrainingPeaks() {
        note({ call: "disconnectTrainingPeaks" })
    }
    function saveIntervalsIcuApiKey() {
        note({ call: "saveIntervalsIcuApiKey" })
    }
    function testIntervalsIcuConnection() {
        note({ call: "testIntervalsIcuConnection" })
    }
    function disconnectIntervalsIcu() {
        note({ call: "disconnectIntervalsIcu" })
    }

    onIntervalsIcuApiKeyChanged: note({ write: "intervalsIcuApiKey", value: intervalsIcuApiKey })
}
