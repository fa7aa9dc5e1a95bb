// The settings host as the settings page and the About pane call it: every call recorded in
// order; whether it offers the update check is the test's.
import QtQuick

QtObject {
    property var record: []
    property bool canCheckForUpdates: true

    function refreshPanes() {
        record.push("refreshPanes")
    }
    function flushSettings() {
        record.push("flushSettings")
    }
    function checkForUpdates() {
        record.push("checkForUpdates")
    }
}
