// The running workout edge to edge: one bar per interval in the colour of its zone, the
// rider's FTP as a line, a now line with a marker above it, the FTP in words, the current
// interval in words (target, share of FTP, time left) and, where there is room, the next one.
// Over the finished part the rider's actual power runs as a white line: sampled once a
// second, also while the strip is hidden, and averaged into buckets of about 2 px.
//
// The item's query methods hide what their answers depend on; every binding that calls one
// also reads `rev`, which grows with each player and FTP multiplier the item is given, so a
// player handed over after creation and a changed multiplier show at once.
import QtQuick
import QtQuick.Shapes
import velorinox 1.0

Item {
    id: root

    property WorkoutPlayer workoutPlayer: null
    property ActivityMetrics activityMetrics: null
    property real guiScale: 1
    // The row's profile paint: fonts, line colours and the outline of the HUD theme.
    property var paint
    property color bandColor: "#0b0f15"
    property real overlayOpacity: 1
    property real blockOpacity: 1

    readonly property bool hasPlayer: workoutPlayer !== null
    readonly property int rev: bars.revision
    readonly property real total: hasPlayer && rev >= 0 ? bars.totalSeconds() : 0
    // Each value reads the player itself, never only hasPlayer: when the player goes, the
    // bindings run again in no set order, and hasPlayer may still be true when one runs.
    readonly property real now: workoutPlayer ? Math.max(Math.min(workoutPlayer.workoutProgress * total, total), 0) : 0
    readonly property int current: workoutPlayer ? workoutPlayer.currentIntervalNr : -1
    // The rider's own FTP, without the multiplier.
    readonly property int ftp: workoutPlayer ? workoutPlayer.ftp : 0
    readonly property real pxPerSecond: total > 0 ? bars.width / total : 0
    readonly property real s: guiScale
    readonly property int labelPx: Math.max(11, Math.round(17 * s * (paint ? paint.labelFontScale : 1)))
    readonly property real topBand: Math.round(labelPx * 1.9)
    readonly property color lineLight: paint ? paint.gridlineColor : "#F2F2F2"
    readonly property color lineDark: paint ? paint.minorGridlineColor : "dimgray"
    readonly property string labelFamily: paint ? paint.labelFontFamily : ""
    readonly property string labelStyle: paint ? paint.labelFontStyleName : ""
    readonly property bool outlined: paint ? paint.labelOutlined : true
    readonly property alias trace: trace

    // Whole minutes and two-digit seconds; a negative time reads 0:00.
    function mmss(sec) {
        const whole = Math.max(0, Math.round(sec))
        const seconds = whole % 60
        return Math.floor(whole / 60) + ":" + (seconds < 10 ? "0" : "") + seconds
    }
    function durationText(sec) {
        const whole = Math.round(sec)
        return whole % 60 === 0 ? qsTr("%1 min").arg(whole / 60) : mmss(whole)
    }
    // The parts that say something, with the labels' separator.
    function joined(parts) {
        return parts.filter(part => part !== "").join("  ·  ")
    }
    // A ramp reads from its start to its end.
    function wattsText(i) {
        if (rev < 0)
            return ""
        const a = Math.round(bars.intervalWatts(i, false))
        const b = Math.round(bars.intervalWatts(i, true))
        return a === b ? qsTr("%1 W").arg(a) : qsTr("%1–%2 W").arg(a).arg(b)
    }
    // The mean of start and end against the rider's own FTP.
    function pctText(i) {
        if (rev < 0 || ftp <= 0)
            return ""
        const w = (bars.intervalWatts(i, false) + bars.intervalWatts(i, true)) / 2
        return qsTr("%1% FTP").arg(Math.round(100 * w / ftp))
    }

    // The power history: closed buckets of workout seconds and the polyline drawn from them.
    QtObject {
        id: trace

        property var buckets: []
        property real bucketStart: -1
        property real sum: 0
        property int count: 0
        property var points: []
        // About one bucket per 2 px of strip, never shorter than a second.
        readonly property real bucketSeconds: root.total > 0 && root.width > 0
                                              ? Math.max(1, root.total / Math.max(1, root.width / 2)) : 5

        function add(t, p) {
            if (bucketStart < 0 || t < bucketStart) {
                bucketStart = t
                sum = 0
                count = 0
                // Back at the workout's start: a new run.
                if (t < 1)
                    buckets = []
            }
            sum += p
            count += 1
            if (t - bucketStart >= bucketSeconds) {
                buckets = buckets.concat([{ "t": bucketStart + (t - bucketStart) / 2, "p": sum / count }])
                bucketStart = t
                sum = 0
                count = 0
                if (root.visible)
                    rebuild()
            }
        }
        function rebuild() {
            const list = []
            for (let i = 0; i < buckets.length; ++i)
                list.push(Qt.point(buckets[i].t * root.pxPerSecond, bars.yForWatts(buckets[i].p)))
            points = list
        }
    }

    // Goes on while the strip is hidden, so that showing it again shows the whole history.
    Timer {
        objectName: "traceSampler"
        interval: 1000
        repeat: true
        running: root.workoutPlayer !== null && !root.workoutPlayer.paused && !root.workoutPlayer.finished
        onTriggered: {
            const measure = root.activityMetrics ? root.activityMetrics.powerMeasure : null
            trace.add(root.now, measure ? measure.currentValue : 0)
        }
    }

    onWidthChanged: trace.rebuild()
    onHeightChanged: trace.rebuild()
    onVisibleChanged: {
        if (visible)
            trace.rebuild()
    }

    // One multisampled layer, so that the slanted tops of ramps and the lines are smooth.
    Item {
        id: chart

        objectName: "chart"
        y: root.topBand
        width: root.width
        height: Math.max(0, root.height - root.topBand - Math.round(4 * root.s))
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        WorkoutProfileItem {
            id: bars

            objectName: "bars"
            anchors.fill: parent
            workoutPlayer: root.workoutPlayer
            currentInterval: root.current
            backgroundColor: root.bandColor
            edgeWidth: Math.max(3, Math.round(4 * root.s))
            opacity: root.blockOpacity
        }

        // Each line pair is a light line with a 1 px dark line along one edge, so that it
        // reads over bright and dark video alike.
        Shape {
            objectName: "ftpLineLight"
            anchors.fill: parent
            opacity: root.overlayOpacity
            visible: root.lineLight.a > 0

            ShapePath {
                fillColor: "transparent"
                strokeColor: root.lineLight
                strokeWidth: 2
                startX: 0
                startY: bars.yForFtp

                PathLine {
                    x: chart.width
                    y: bars.yForFtp
                }
            }
        }
        Shape {
            objectName: "ftpLineDark"
            anchors.fill: parent
            opacity: root.overlayOpacity

            ShapePath {
                fillColor: "transparent"
                strokeColor: root.lineDark
                strokeWidth: 1
                startX: 0
                startY: bars.yForFtp - 0.5

                PathLine {
                    x: chart.width
                    y: bars.yForFtp - 0.5
                }
            }
        }

        // The rider's power at full opacity, over the bars and under the now line.
        Shape {
            objectName: "traceLine"
            anchors.fill: parent
            visible: trace.points.length >= 2

            ShapePath {
                fillColor: "transparent"
                strokeColor: Qt.rgba(0, 0, 0, 0.55)
                strokeWidth: Math.max(4, 5 * root.s)
                joinStyle: ShapePath.RoundJoin
                capStyle: ShapePath.RoundCap

                PathPolyline {
                    path: trace.points
                }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: "white"
                strokeWidth: Math.max(2.5, 3 * root.s)
                joinStyle: ShapePath.RoundJoin
                capStyle: ShapePath.RoundCap

                PathPolyline {
                    path: trace.points
                }
            }
        }

        Rectangle {
            id: nowLine

            objectName: "nowLine"
            x: root.now * root.pxPerSecond - width / 2
            width: Math.max(2, Math.round(3 * root.s))
            height: chart.height
            color: root.lineLight.a > 0 ? root.lineLight : "white"
            opacity: root.overlayOpacity
        }
        Rectangle {
            objectName: "nowLineDark"
            x: nowLine.x
            width: 1
            height: chart.height
            color: root.lineDark
            opacity: root.overlayOpacity
        }
    }

    // A triangle pointing down whose tip touches the chart at the now line.
    Shape {
        id: marker

        readonly property real cx: root.now * root.pxPerSecond
        readonly property real hw: Math.round(7 * root.s)

        objectName: "nowMarker"
        width: root.width
        height: root.topBand
        opacity: root.overlayOpacity

        ShapePath {
            fillColor: "white"
            strokeColor: "transparent"
            startX: marker.cx - marker.hw
            startY: root.topBand - 1.2 * marker.hw

            PathLine {
                x: marker.cx + marker.hw
                y: root.topBand - 1.2 * marker.hw
            }
            PathLine {
                x: marker.cx
                y: root.topBand
            }
            PathLine {
                x: marker.cx - marker.hw
                y: root.topBand - 1.2 * marker.hw
            }
        }
    }

    Text {
        objectName: "ftpLabel"
        text: qsTr("FTP %1 W").arg(root.ftp)
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.75)
        font.family: root.labelFamily
        font.styleName: root.labelStyle
        font.pixelSize: root.labelPx
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: "#353839"
        opacity: root.overlayOpacity
        // Its bottom 2 px above the FTP line, never above the strip.
        x: Math.round(6 * root.s)
        y: Math.max(0, chart.y + bars.yForFtp - height - 2)
    }

    Text {
        id: currentLabel

        readonly property real startSec: root.rev >= 0 ? bars.intervalStartSeconds(root.current) : 0
        readonly property real lengthSec: root.rev >= 0 ? bars.intervalSeconds(root.current) : 0
        readonly property bool free: root.rev >= 0 ? bars.intervalIsFree(root.current) : false
        readonly property real startX: startSec * root.pxPerSecond
        // Unclamped: mmss shows a negative time as 0:00.
        readonly property real leftSec: startSec + lengthSec - root.now

        objectName: "currentLabel"
        visible: root.rev >= 0 && root.current >= 0 && root.current < bars.intervalCount() && root.total > 0
        text: free ? qsTr("Free ride  ·  %1 left").arg(root.mmss(leftSec))
                   : root.joined([root.wattsText(root.current), root.pctText(root.current),
                                  qsTr("%1 left").arg(root.mmss(leftSec))])
        textFormat: Text.PlainText
        color: "white"
        font.family: root.labelFamily
        font.styleName: root.labelStyle
        font.pixelSize: root.labelPx
        font.bold: true
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: "#353839"
        opacity: root.overlayOpacity
        // Over its bar, clear of the FTP label, and never past the right edge (which wins).
        x: Math.min(root.width - width - Math.round(6 * root.s),
                    Math.max(Math.round(110 * root.s), startX + Math.round(10 * root.s)))
        y: Math.round((root.topBand - height) / 2)
    }

    Text {
        id: nextLabel

        readonly property int next: root.current + 1
        readonly property bool exists: root.rev >= 0 && root.current >= 0 && next < bars.intervalCount()
        readonly property real startSec: exists ? bars.intervalStartSeconds(next) : 0
        readonly property real lengthSec: exists ? bars.intervalSeconds(next) : 0
        readonly property real startX: startSec * root.pxPerSecond
        readonly property string percentage: exists ? root.pctText(next) : ""

        objectName: "nextLabel"
        visible: exists && startX > currentLabel.x + currentLabel.width + 20 * root.s && startX + width < root.width
        text: !exists ? ""
                      : bars.intervalIsFree(next) ? qsTr("Next: %1 free ride").arg(root.durationText(lengthSec))
                      : qsTr("Next: %1 at %2").arg(root.durationText(lengthSec)).arg(root.wattsText(next))
                        + (percentage !== "" ? " (" + percentage.replace(" FTP", "") + ")" : "")
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.85)
        font.family: root.labelFamily
        font.styleName: root.labelStyle
        font.pixelSize: root.labelPx
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: "#353839"
        opacity: root.overlayOpacity
        x: startX + Math.round(8 * root.s)
        y: Math.round((root.topBand - height) / 2)
    }
}
