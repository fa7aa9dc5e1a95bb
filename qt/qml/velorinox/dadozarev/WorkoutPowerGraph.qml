// A workout's target power over time in the colours of the six power zones, with the rider's
// FTP as a dashed line. Flat for the small thumbnails in lists (each segment its own shape, in
// the zone of its two ends' mean) and raised for the large profile (stepped blocks, one per run
// of steps in one zone, shaded downwards with a lit top edge). It holds no data of its own: the
// host binds the profile, its peak, its length and the FTP.
import QtQuick

Item {
    id: graph

    // Records {t: seconds from the start, p: target watts}, ascending in t.
    property var powerSamples: []
    property int maxPowerWatts: 1
    property int workoutDurationSeconds: 1
    property int ftp: 0
    property color ftpLineColor: pal.mid
    property bool raised: false
    property real edgeWidth: 2
    // Kept for the pages that set it; the zones' own colours draw the curve.
    property color curveColor: pal.highlight

    // The watts at the top edge: the higher of the peak and the FTP, with a tenth of headroom,
    // so the FTP line never sits on the edge.
    readonly property real scaleTop: Math.max(1, Math.max(maxPowerWatts, ftp) * 1.1)

    // The bounds are inclusive; a ratio that is not a number (no FTP to divide by) falls
    // through every comparison into the top zone.
    function zoneForRelativePower(rp) {
        if (rp <= 0.55)
            return 0
        if (rp <= 0.75)
            return 1
        if (rp <= 0.90)
            return 2
        if (rp <= 1.05)
            return 3
        if (rp <= 1.21)
            return 4
        return 5
    }
    function zoneColor(zone) {
        switch (zone) {
        case 0:
            return Qt.rgba(50 / 255, 139 / 255, 1, 1)
        case 1:
            return Qt.rgba(89 / 255, 192 / 255, 87 / 255, 1)
        case 2:
            return Qt.rgba(1, 204 / 255, 63 / 255, 1)
        case 3:
            return Qt.rgba(1, 103 / 255, 56 / 255, 1)
        case 4:
            return Qt.rgba(1, 49 / 255, 17 / 255, 1)
        default:
            return Qt.rgba(128 / 255, 0, 128 / 255, 1)
        }
    }
    function colorForRelativePower(rp) {
        return zoneColor(zoneForRelativePower(rp))
    }

    function paintFlat(ctx, xs, ys, h) {
        const samples = powerSamples
        for (let i = 0; i + 1 < xs.length; ++i) {
            ctx.beginPath()
            ctx.moveTo(xs[i], h)
            ctx.lineTo(xs[i], ys[i])
            ctx.lineTo(xs[i + 1], ys[i + 1])
            ctx.lineTo(xs[i + 1], h)
            ctx.closePath()
            ctx.fillStyle = colorForRelativePower((samples[i].p + samples[i + 1].p) / 2 / ftp)
            ctx.fill()
        }
    }

    function paintRaised(ctx, xs, ys, h) {
        const samples = powerSamples
        const steps = xs.length - 1
        const ew = Math.max(1, edgeWidth)
        const zoneOf = k => zoneForRelativePower(samples[k].p / ftp)
        let i = 0
        while (i < steps) {
            const zone = zoneOf(i)
            let j = i + 1
            while (j < steps && zoneOf(j) === zone)
                ++j
            let top = h
            for (let k = i; k < j; ++k)
                top = Math.min(top, ys[k])

            ctx.beginPath()
            ctx.moveTo(xs[i], h)
            ctx.lineTo(xs[i], ys[i])
            for (let k = i; k < j; ++k) {
                ctx.lineTo(xs[k + 1], ys[k])
                if (k + 1 < j)
                    ctx.lineTo(xs[k + 1], ys[k + 1])
            }
            ctx.lineTo(xs[j], h)
            ctx.closePath()
            const c = zoneColor(zone)
            const shade = ctx.createLinearGradient(0, top, 0, h)
            shade.addColorStop(0, c)
            shade.addColorStop(1, Qt.rgba(c.r * 0.7, c.g * 0.7, c.b * 0.7, 1))
            ctx.fillStyle = shade
            ctx.fill()

            // The edge follows small changes of level but breaks at a riser, so that it never
            // runs down the side of a step.
            ctx.strokeStyle = Qt.rgba(c.r + (1 - c.r) * 0.4, c.g + (1 - c.g) * 0.4, c.b + (1 - c.b) * 0.4, 1)
            ctx.lineWidth = ew
            ctx.lineCap = "butt"
            ctx.lineJoin = "miter"
            ctx.beginPath()
            ctx.moveTo(xs[i], ys[i] + ew / 2)
            for (let k = i; k < j; ++k) {
                ctx.lineTo(xs[k + 1], ys[k] + ew / 2)
                if (k + 1 < j) {
                    const next = ys[k + 1]
                    if (Math.abs(next - ys[k]) > 1.5)
                        ctx.moveTo(xs[k + 1], next + ew / 2)
                    else
                        ctx.lineTo(xs[k + 1], next + ew / 2)
                }
            }
            ctx.stroke()
            i = j
        }
    }

    onPowerSamplesChanged: canvas.requestPaint()
    onMaxPowerWattsChanged: canvas.requestPaint()
    onWorkoutDurationSecondsChanged: canvas.requestPaint()
    onFtpChanged: canvas.requestPaint()
    onFtpLineColorChanged: canvas.requestPaint()
    onRaisedChanged: canvas.requestPaint()
    onEdgeWidthChanged: canvas.requestPaint()

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Canvas {
        id: canvas
        objectName: "powerGraphCanvas"
        anchors.fill: parent

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onAvailableChanged: requestPaint()

        onPaint: {
            // Nothing shows without a size, and a canvas drops what is painted on it then but
            // keeps that paint's changes of line width, colours and dashes as done: the next
            // chart would stroke with the pen of the one before. The paint at the new size
            // draws the chart.
            if (width < 1 || height < 1)
                return
            const ctx = getContext("2d")
            // Everything from scratch: a chart that became unusable must not keep the last one.
            ctx.reset()
            const samples = graph.powerSamples
            const seconds = graph.workoutDurationSeconds
            if (!samples || samples.length < 2 || seconds <= 0)
                return
            const w = width
            const h = height
            const top = graph.scaleTop
            const xs = []
            const ys = []
            for (let k = 0; k < samples.length; ++k) {
                xs.push(samples[k].t / seconds * w)
                ys.push(h - samples[k].p / top * h)
            }
            const ftp = graph.ftp
            if (ftp <= 0)
                return
            if (graph.raised)
                graph.paintRaised(ctx, xs, ys, h)
            else
                graph.paintFlat(ctx, xs, ys, h)
            if (ftp < top) {
                const y = h - ftp / top * h
                ctx.strokeStyle = graph.ftpLineColor
                // The line keeps the width the profile left (the edge's after the raised look);
                // Qt counts dashes in line widths, so they are scaled back to 4 px on, 4 off.
                const dash = 4 / ctx.lineWidth
                ctx.setLineDash([dash, dash])
                ctx.beginPath()
                ctx.moveTo(0, y)
                ctx.lineTo(w, y)
                ctx.stroke()
                ctx.setLineDash([])
            }
        }
    }
}
