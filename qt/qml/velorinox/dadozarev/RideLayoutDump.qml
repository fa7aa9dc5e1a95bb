// Where every part of the ride screen lies, one line in the layout log a moment after a
// change (a resize, a view, map or overlay switch, the video's shape), for reports of
// overlapping panels: a burst of changes gives one line.
import QtQuick
import velorinox 1.0

QtObject {
    id: layoutDump

    property RideGuiControl guiControl: null
    property WorkoutPlayer workoutPlayer: null
    // The frame the boxes are measured in, its view state with it.
    property Item frame: null
    property real videoAspect: 1
    // The parts reported, each "-" while missing.
    property Item video: null
    property Item bar: null
    property Item profile: null
    property Item map: null
    property Item ranking: null
    property Item cueSheet: null
    property Item topMessage: null
    property Item logo: null
    property Item badge: null

    property LoggingCategory _log: LoggingCategory {
        name: "velorinox.layout"
        defaultLogLevel: LoggingCategory.Debug
    }
    property Timer _timer: Timer {
        property string tag: ""

        interval: 150
        repeat: false
        onTriggered: layoutDump.dumpLayout(tag)
    }

    function dumpLayoutSoon(tag) {
        layoutDump._timer.tag = tag
        layoutDump._timer.restart()
    }

    function _number(v) {
        return v === undefined || v === null || typeof v !== "number" || isNaN(v) ? "-" : v.toFixed(1)
    }

    function _box(label, item) {
        if (!item)
            return " | " + label + " -"
        const origin = item.mapToItem(layoutDump.frame, 0, 0)
        return " | " + label + " vis=" + (item.visible ? 1 : 0) + " x=" + layoutDump._number(origin.x) + " y="
                + layoutDump._number(origin.y) + " w=" + layoutDump._number(item.width) + " h="
                + layoutDump._number(item.height)
    }

    function dumpLayout(tag) {
        const control = layoutDump.guiControl
        const frame = layoutDump.frame
        if (!control || !frame)
            return
        let line = "LAYOUT placement=" + (control.rideControlsBelowVideo ? "below" : "over") + " tag=" + tag
            + " view=" + frame.state + " map=" + control.mapModeVal + " overlay="
            + (control.showTransparentProfile ? 1 : 0) + " aspect="
            + (control.aspectRatioMode === Qt.KeepAspectRatio ? "keep" : "fill") + " horiz="
            + (control.metricsHorizontally ? 1 : 0) + " workout=" + (layoutDump.workoutPlayer ? 1 : 0) + " preset="
            + control.metricsPresetVal + " vaspect=" + layoutDump.videoAspect.toFixed(3) + " mapsize="
            + control.mapSizeVal + " | frame w=" + layoutDump._number(frame.width) + " h="
            + layoutDump._number(frame.height)
        line += layoutDump._box("video", layoutDump.video) + layoutDump._box("bar", layoutDump.bar)
            + layoutDump._box("prof", layoutDump.profile) + layoutDump._box("map", layoutDump.map)
            + layoutDump._box("rank", layoutDump.ranking) + layoutDump._box("cue", layoutDump.cueSheet)
            + layoutDump._box("topMsg", layoutDump.topMessage) + layoutDump._box("logo", layoutDump.logo)
            + layoutDump._box("badge", layoutDump.badge)
        console.debug(layoutDump._log, line)
    }
}
