// Where each part of the main window lies around a ride's start and end, for reports of
// overlapping panels: one line when made, when a ride starts or ends (and again once the
// scene has settled) and when the window's height changes.
import QtQuick
import QtQuick.Window

Item {
    id: geomDiag

    // The window's changes reach both logs through properties of their own: Qt 6.4 aborts
    // now and then ("destroyed while one of its QML signal handlers is in progress") when
    // a Connections on the window's size signals goes with the window.
    property bool riding: false
    property real windowWidth: 0
    property real windowHeight: 0
    // What the lines report: the window's content item, the column in it, the page stack and
    // the ride scene's loader, with the column's safe-area margins.
    property Item windowContent: null
    property Item column: null
    property Item pageStack: null
    property Loader rideLoader: null
    property real safeTop: 0
    property real safeBottom: 0
    property real safeLeft: 0
    property real safeRight: 0
    // The screen as the item sees it.
    readonly property int screenWidth: Screen.width
    readonly property int screenHeight: Screen.height
    readonly property int availableWidth: Screen.desktopAvailableWidth
    readonly property int availableHeight: Screen.desktopAvailableHeight
    readonly property real pixelRatio: Screen.devicePixelRatio
    // The window takes its first size while it is made: changes count from its completion.
    property bool started: false

    function size(item) {
        return item ? item.width + "x" + item.height + "@" + item.x + "," + item.y : "null"
    }
    function extent(item) {
        return item ? item.width + "x" + item.height : "null"
    }
    function joined(parts) {
        return parts.join(" ")
    }
    function dump(tag) {
        console.debug(joined(["[geomdiag]", tag, "rideActive=" + riding,
                              "| shell=" + windowWidth + "x" + windowHeight,
                              "| screen=" + screenWidth + "x" + screenHeight,
                              "| screenAvail=" + availableWidth + "x" + availableHeight,
                              "| dpr=" + pixelRatio,
                              "| contentItem=" + size(windowContent),
                              "| column=" + size(column),
                              "| pageStack=" + size(pageStack),
                              "| rideLoader=" + extent(rideLoader),
                              "| rideItem=" + extent(rideLoader ? rideLoader.item : null),
                              "| SafeArea t/b/l/r=" + safeTop + "/" + safeBottom + "/" + safeLeft + "/" + safeRight]))
    }

    visible: false

    onRidingChanged: {
        dump("rideActiveChanged")
        settleTimer.restart()
    }
    onWindowHeightChanged: {
        if (started)
            dump("heightChanged")
    }
    Component.onCompleted: {
        dump("onCompleted")
        started = true
    }

    Timer {
        id: settleTimer
        objectName: "settleTimer"
        interval: 800
        // The scene lays itself out a moment after the switch.
        onTriggered: geomDiag.dump("settled+800ms")
    }
}
