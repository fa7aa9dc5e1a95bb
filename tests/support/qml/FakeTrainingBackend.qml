// The training backend as the home page's training card reads it: the rider's plan and next
// session as the backend's records, its FTP, and each call of the page recorded in calls.
import QtQuick

QtObject {
    property var myPlan: ({})
    property var nextSession: ({})
    property int ftp: 200
    property var calls: []

    function record(name, argument) {
        calls = calls.concat([[name, argument]])
    }
    function callsOf(name) {
        return calls.filter(call => call[0] === name).map(call => call[1])
    }

    function setHomeActive(active) {
        record("setHomeActive", active)
    }
    function rideSession(userSessionId) {
        record("rideSession", userSessionId)
        return true
    }
}
