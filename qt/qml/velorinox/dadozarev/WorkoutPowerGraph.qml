// A workout's target power over time in the colours of the six power zones, with the rider's
// FTP as a dashed line. Flat for the small thumbnails in lists (each segment its own shape, in
// the zone of its two ends' mean) and raised for the large profile (blocks with straight sides,
// one per run of the profile in one zone, shaded downwards with a lit top edge). Either way the
// profile runs straight from one sample to the next: a workout's steps come as two samples at
// one moment, its ramps as their two ends. It holds no data of its own: the host binds the
// profile, its peak, its length and the FTP.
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

    // The profile runs straight from one sample to the next, as the flat look draws it: a
    // ramp's two ends rise across the stretch between them, and two samples at one moment
    // make a riser. For the raised look each stretch is cut where it passes from one zone into
    // the next, so that every piece {x0, y0, x1, y1, zone} lies in one zone.
    function raisedPieces(xs, ys) {
        const samples = powerSamples
        const bounds = [0.55, 0.75, 0.90, 1.05, 1.21]
        const pieces = []
        for (let k = 0; k + 1 < xs.length; ++k) {
            if (!(xs[k + 1] > xs[k]))
                continue
            const p0 = samples[k].p
            const p1 = samples[k + 1].p
            const cuts = [0, 1]
            for (const bound of bounds) {
                const at = (bound * ftp - p0) / (p1 - p0)
                if (at > 0 && at < 1)
                    cuts.push(at)
            }
            cuts.sort((a, b) => a - b)
            for (let c = 0; c + 1 < cuts.length; ++c) {
                const a = cuts[c]
                const b = cuts[c + 1]
                pieces.push({ x0: xs[k] + (xs[k + 1] - xs[k]) * a, y0: ys[k] + (ys[k + 1] - ys[k]) * a,
                              x1: xs[k] + (xs[k + 1] - xs[k]) * b, y1: ys[k] + (ys[k + 1] - ys[k]) * b,
                              zone: zoneForRelativePower((p0 + (p1 - p0) * (a + b) / 2) / ftp) })
            }
        }
        return pieces
    }

    function paintRaised(ctx, xs, ys, h) {
        const pieces = raisedPieces(xs, ys)
        const ew = Math.max(1, edgeWidth)
        let i = 0
        while (i < pieces.length) {
            const zone = pieces[i].zone
            let j = i + 1
            while (j < pieces.length && pieces[j].zone === zone)
                ++j
            let top = h
            for (let k = i; k < j; ++k)
                top = Math.min(top, pieces[k].y0, pieces[k].y1)

            ctx.beginPath()
            ctx.moveTo(pieces[i].x0, h)
            for (let k = i; k < j; ++k) {
                ctx.lineTo(pieces[k].x0, pieces[k].y0)
                ctx.lineTo(pieces[k].x1, pieces[k].y1)
            }
            ctx.lineTo(pieces[j - 1].x1, h)
            ctx.closePath()
            const c = zoneColor(zone)
            const shade = ctx.createLinearGradient(0, top, 0, h)
            shade.addColorStop(0, c)
            shade.addColorStop(1, Qt.rgba(c.r * 0.7, c.g * 0.7, c.b * 0.7, 1))
            ctx.fillStyle = shade
            ctx.fill()

            // The edge follows the profile's top but breaks at a riser (two samples at one
            // moment, or a rise within a pixel), so that it never runs down the side of a step.
            ctx.strokeStyle = Qt.rgba(c.r + (1 - c.r) * 0.4, c.g + (1 - c.g) * 0.4, c.b + (1 - c.b) * 0.4, 1)
            ctx.lineWidth = ew
            ctx.lineCap = "butt"
            ctx.lineJoin = "miter"
            ctx.beginPath()
            ctx.moveTo(pieces[i].x0, pieces[i].y0 + ew / 2)
            for (let k = i; k < j; ++k) {
                const piece = pieces[k]
                if (k > i) {
                    if (Math.abs(piece.y0 - pieces[k - 1].y1) > 1.5)
                        ctx.moveTo(piece.x0, piece.y0 + ew / 2)
                    else
                        ctx.lineTo(piece.x0, piece.y0 + ew / 2)
                }
                if (piece.x1 - piece.x0 < 1 && Math.abs(piece.y1 - piece.y0) > 1.5)
                    ctx.moveTo(piece.x1, piece.y1 + ew / 2)
                else
                    ctx.lineTo(piece.x1, piece.y1 + ew / 2)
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
