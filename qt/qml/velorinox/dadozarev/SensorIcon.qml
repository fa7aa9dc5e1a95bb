// One sensor glyph of the rail's sensor lights, tinted green while the sensor's data flows.
import QtQuick

Canvas {
    id: icon

    property string kind: ""
    property bool active: false
    property color activeColor: "#7FFF7F"
    property color inactiveColor: "#9AA0A6"
    readonly property color glyphColor: active ? activeColor : inactiveColor

    implicitWidth: 24
    implicitHeight: 24

    onKindChanged: requestPaint()
    onGlyphColorChanged: requestPaint()
    onAvailableChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const side = Math.min(width, height)
        if (side <= 0)
            return
        const ox = (width - side) / 2
        const oy = (height - side) / 2
        const X = nx => ox + nx * side
        const Y = ny => oy + ny * side
        const U = n => n * side
        const fillPoly = points => {
            ctx.beginPath()
            ctx.moveTo(X(points[0][0]), Y(points[0][1]))
            for (let i = 1; i < points.length; ++i)
                ctx.lineTo(X(points[i][0]), Y(points[i][1]))
            ctx.closePath()
            ctx.fill()
        }
        const disc = (nx, ny, nr) => {
            ctx.beginPath()
            ctx.arc(X(nx), Y(ny), U(nr), 0, 2 * Math.PI, false)
            ctx.fill()
        }
        const stroke = (a, b, nw) => {
            ctx.lineWidth = U(nw)
            ctx.beginPath()
            ctx.moveTo(X(a[0]), Y(a[1]))
            ctx.lineTo(X(b[0]), Y(b[1]))
            ctx.stroke()
        }

        ctx.fillStyle = glyphColor
        ctx.strokeStyle = glyphColor
        ctx.lineCap = "round"
        ctx.lineJoin = "round"

        switch (kind) {
        case "pow":
            fillPoly([[0.58, 0.04], [0.24, 0.54], [0.46, 0.54], [0.40, 0.96], [0.78, 0.42], [0.54, 0.42]])
            break
        case "hr": {
            ctx.beginPath()
            ctx.moveTo(X(0.50), Y(0.32))
            const curves = [[0.50, 0.25, 0.41, 0.11, 0.26, 0.11],
                            [0.07, 0.11, 0.07, 0.35, 0.07, 0.35],
                            [0.07, 0.50, 0.27, 0.66, 0.50, 0.85],
                            [0.73, 0.66, 0.93, 0.50, 0.93, 0.35],
                            [0.93, 0.11, 0.74, 0.11, 0.59, 0.11],
                            [0.50, 0.25, 0.50, 0.32, 0.50, 0.32]]
            for (const c of curves)
                ctx.bezierCurveTo(X(c[0]), Y(c[1]), X(c[2]), Y(c[3]), X(c[4]), Y(c[5]))
            ctx.closePath()
            ctx.fill()
            // The pulse line is cut out of the heart: the background shows through it.
            ctx.globalCompositeOperation = "destination-out"
            ctx.lineWidth = U(0.060)
            const pulse = [[0.00, 0.54], [0.30, 0.54], [0.38, 0.46], [0.46, 0.62], [0.54, 0.40], [0.62, 0.54], [1.00, 0.54]]
            ctx.beginPath()
            ctx.moveTo(X(pulse[0][0]), Y(pulse[0][1]))
            for (let i = 1; i < pulse.length; ++i)
                ctx.lineTo(X(pulse[i][0]), Y(pulse[i][1]))
            ctx.stroke()
            ctx.globalCompositeOperation = "source-over"
            break
        }
        case "cad": {
            const c = [0.54, 0.42]
            const e = [0.16, 0.84]
            ctx.lineWidth = U(0.12)
            ctx.beginPath()
            ctx.arc(X(c[0]), Y(c[1]), U(0.36), 0, 2 * Math.PI, false)
            ctx.stroke()
            stroke(c, e, 0.13)
            disc(c[0], c[1], 0.05)
            const ax = e[0] - c[0]
            const ay = e[1] - c[1]
            const length = Math.sqrt(ax * ax + ay * ay)
            const d = [ax / length, ay / length]
            const p = [ay / length, -ax / length]
            const hw = 0.16
            const hl = 0.055
            fillPoly([[e[0] + p[0] * hw + d[0] * hl, e[1] + p[1] * hw + d[1] * hl],
                      [e[0] - p[0] * hw + d[0] * hl, e[1] - p[1] * hw + d[1] * hl],
                      [e[0] - p[0] * hw - d[0] * hl, e[1] - p[1] * hw - d[1] * hl],
                      [e[0] + p[0] * hw - d[0] * hl, e[1] + p[1] * hw - d[1] * hl]])
            break
        }
        case "spd": {
            const c = [0.50, 0.60]
            ctx.lineWidth = U(0.10)
            ctx.beginPath()
            ctx.arc(X(c[0]), Y(c[1]), U(0.42), 135 * Math.PI / 180, 405 * Math.PI / 180, false)
            ctx.stroke()
            const g = 305 * Math.PI / 180
            const q = [Math.cos(g + Math.PI / 2), Math.sin(g + Math.PI / 2)]
            fillPoly([[c[0] + 0.42 * Math.cos(g), c[1] + 0.42 * Math.sin(g)],
                      [c[0] + 0.06 * q[0], c[1] + 0.06 * q[1]],
                      [c[0] - 0.06 * q[0], c[1] - 0.06 * q[1]]])
            disc(c[0], c[1], 0.085)
            break
        }
        case "train": {
            const fr = 0.045
            const bw = 0.052
            disc(0.79, 0.71, 0.165)
            ctx.lineWidth = U(0.05)
            ctx.beginPath()
            ctx.arc(X(0.21), Y(0.71), U(0.195), 0, 2 * Math.PI, false)
            ctx.stroke()
            stroke([0.49, 0.71], [0.605, 0.45], fr)
            stroke([0.49, 0.71], [0.40, 0.48], fr)
            stroke([0.605, 0.45], [0.40, 0.48], fr)
            stroke([0.40, 0.48], [0.21, 0.71], fr)
            stroke([0.49, 0.71], [0.79, 0.71], fr)
            stroke([0.40, 0.48], [0.32, 0.45], fr)
            stroke([0.605, 0.45], [0.52, 0.31], bw)
            stroke([0.52, 0.31], [0.32, 0.45], bw)
            disc(0.585, 0.16, 0.085)
            stroke([0.605, 0.45], [0.55, 0.60], bw)
            stroke([0.55, 0.60], [0.49, 0.71], bw)
            stroke([0.605, 0.45], [0.665, 0.61], bw)
            stroke([0.665, 0.61], [0.60, 0.73], bw)
            disc(0.49, 0.71, 0.028)
            break
        }
        }
    }
}
