// The video settings test's backend as its dialog sees it: a dialog before its first run, which
// a test or a scene moves on as the backend would (put, and the stages below), and every call
// of the dialog in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []

    property bool startButtonEnabled: true
    property string currentDownloadRegionText: ""
    property string currentSpeedText: "-"
    property int testProgressPercent: 0
    property string europeSpeedText: "-"
    property string northAmericaSpeedText: "-"
    property string bestDownloadRegionText: "-"
    property string decodingStatusText: ""
    property int decodingProgressPercent: 0
    property string decodingSpeedText: "-"
    property string optimalVideoQualityText: "-"
    property bool okButtonEnabled: false

    function put(values) {
        for (const name in values)
            fake[name] = values[name]
    }
    // Half-way through the second region's download.
    function downloading() {
        put({ startButtonEnabled: false, okButtonEnabled: false, currentDownloadRegionText: "North America",
              currentSpeedText: "38 412 kb/s", testProgressPercent: 55, europeSpeedText: "51 980 kb/s" })
    }
    // Both phases done: the results wait for OK.
    function finished() {
        put({ startButtonEnabled: true, okButtonEnabled: true, currentDownloadRegionText: "North America",
              currentSpeedText: "40 120 kb/s", testProgressPercent: 100, europeSpeedText: "51 980 kb/s",
              northAmericaSpeedText: "40 120 kb/s", bestDownloadRegionText: "<b>Europe @ 51 980 kb/s</b>",
              decodingStatusText: "Ready", decodingProgressPercent: 100, decodingSpeedText: "212 frames per second",
              optimalVideoQualityText: "4K UHD" })
    }

    function startTest() {
        record.push({ call: "startTest" })
    }
    function acceptDialog() {
        record.push({ call: "acceptDialog" })
    }
    function cancelDialog() {
        record.push({ call: "cancelDialog" })
    }
}
