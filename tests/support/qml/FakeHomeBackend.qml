// The home backend as the home page and the article view read it: every member writable, so
// a test or a scene sets what the backend would hold, and every call of the page recorded in
// calls as [name, argument]. The calls do at once what the real one does on screen: the
// article opens loading and closes empty.
import QtQuick

QtObject {
    property var recentRides: []
    property var challenges: []
    property var posts: []
    property var level: ({})
    property var explorer: ({})
    property var scheduledRides: []
    property int scheduledCount: 0
    property var topRatedNotDone: []
    property var heroRide: ({})
    property bool loading: false
    property bool loaded: false
    property bool failed: false
    property string riderName: ""
    property var article: ({})
    property bool articleOpen: false
    property bool articleLoading: false
    property bool articleFailed: false

    property var calls: []

    signal imageReady(url url)
    signal flagReady(string country)
    signal homeChanged()

    function record(name, argument) {
        calls = calls.concat([[name, argument]])
    }
    function callsOf(name) {
        return calls.filter(call => call[0] === name).map(call => call[1])
    }

    function refresh() {
        record("refresh")
    }
    function setActive(active) {
        record("setActive", active)
    }
    function openRide(rideId) {
        record("openRide", rideId)
        return true
    }
    function rideAgain(rideId) {
        record("rideAgain", rideId)
        return true
    }
    function openUrl(url) {
        record("openUrl", url)
    }
    function openArticle(slug) {
        record("openArticle", slug)
        article = ({})
        articleFailed = false
        articleLoading = true
        articleOpen = true
    }
    function closeArticle() {
        record("closeArticle")
        article = ({})
        articleLoading = false
        articleFailed = false
        articleOpen = false
    }
}
