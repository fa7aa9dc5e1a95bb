// The glyph of one rail entry, drawn as vector paths in one colour so it stays sharp at any
// size and scale. The entry picks the glyph by kind and shows selection through the colour.
import QtQuick

Canvas {
    id: icon

    property string kind: ""
    property color color: "#9AA0A6"

    implicitWidth: 26
    implicitHeight: 26

    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onAvailableChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        // Every paint starts from a clean context: the gear's caps and widths never reach
        // the next glyph.
        ctx.reset()
        const side = Math.min(width, height)
        if (side <= 0)
            return
        const ox = (width - side) / 2
        const oy = (height - side) / 2
        const X = u => ox + u * side
        const Y = v => oy + v * side
        const U = n => n * side
        const polyline = points => {
            ctx.beginPath()
            ctx.moveTo(X(points[0][0]), Y(points[0][1]))
            for (let i = 1; i < points.length; ++i)
                ctx.lineTo(X(points[i][0]), Y(points[i][1]))
            ctx.stroke()
        }
        const dot = (u, v, r) => {
            ctx.beginPath()
            ctx.arc(X(u), Y(v), U(r), 0, 2 * Math.PI, false)
            ctx.fill()
        }

        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = Math.max(1.5, 0.08 * side)
        ctx.lineJoin = "round"
        ctx.lineCap = "round"

        switch (kind) {
        case "home":
            polyline([[0.10, 0.50], [0.50, 0.14], [0.90, 0.50]])
            polyline([[0.22, 0.42], [0.22, 0.86], [0.78, 0.86], [0.78, 0.42]])
            ctx.fillRect(X(0.42), Y(0.60), U(0.16), U(0.26))
            break
        case "rides":
            polyline([[0.06, 0.62], [0.34, 0.22], [0.52, 0.46], [0.68, 0.30], [0.94, 0.62]])
            ctx.beginPath()
            ctx.moveTo(X(0.30), Y(0.94))
            ctx.bezierCurveTo(X(0.36), Y(0.78), X(0.62), Y(0.80), X(0.52), Y(0.66))
            ctx.moveTo(X(0.70), Y(0.94))
            ctx.bezierCurveTo(X(0.70), Y(0.82), X(0.82), Y(0.78), X(0.62), Y(0.66))
            ctx.stroke()
            break
        case "challenges":
            ctx.beginPath()
            ctx.moveTo(X(0.28), Y(0.14))
            ctx.lineTo(X(0.72), Y(0.14))
            ctx.lineTo(X(0.68), Y(0.44))
            ctx.quadraticCurveTo(X(0.50), Y(0.64), X(0.32), Y(0.44))
            ctx.closePath()
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(X(0.28), Y(0.20))
            ctx.quadraticCurveTo(X(0.08), Y(0.22), X(0.20), Y(0.40))
            ctx.moveTo(X(0.72), Y(0.20))
            ctx.quadraticCurveTo(X(0.92), Y(0.22), X(0.80), Y(0.40))
            ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(X(0.50), Y(0.58))
            ctx.lineTo(X(0.50), Y(0.76))
            ctx.moveTo(X(0.32), Y(0.86))
            ctx.lineTo(X(0.68), Y(0.86))
            ctx.stroke()
            break
        case "training":
            ctx.beginPath()
            ctx.arc(X(0.50), Y(0.56), U(0.34), 0, 2 * Math.PI, false)
            ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(X(0.42), Y(0.10))
            ctx.lineTo(X(0.58), Y(0.10))
            ctx.moveTo(X(0.50), Y(0.10))
            ctx.lineTo(X(0.50), Y(0.22))
            ctx.moveTo(X(0.50), Y(0.56))
            ctx.lineTo(X(0.64), Y(0.40))
            ctx.stroke()
            break
        case "settings":
            ctx.beginPath()
            ctx.arc(X(0.50), Y(0.50), U(0.25), 0, 2 * Math.PI, false)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(X(0.50), Y(0.50), U(0.09), 0, 2 * Math.PI, false)
            ctx.stroke()
            ctx.lineCap = "butt"
            ctx.lineWidth = Math.max(2.5, 0.12 * side)
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                ctx.beginPath()
                ctx.moveTo(X(0.50) + U(0.27) * Math.cos(a), Y(0.50) + U(0.27) * Math.sin(a))
                ctx.lineTo(X(0.50) + U(0.40) * Math.cos(a), Y(0.50) + U(0.40) * Math.sin(a))
                ctx.stroke()
            }
            break
        case "feedback": {
            const r = U(0.12)
            const l = X(0.10)
            const t = Y(0.16)
            const rr = X(0.90)
            const b = Y(0.68)
            ctx.beginPath()
            ctx.moveTo(l + r, t)
            ctx.lineTo(rr - r, t)
            ctx.arcTo(rr, t, rr, t + r, r)
            ctx.lineTo(rr, b - r)
            ctx.arcTo(rr, b, rr - r, b, r)
            ctx.lineTo(X(0.42), b)
            ctx.lineTo(X(0.24), Y(0.86))
            ctx.lineTo(X(0.26), b)
            ctx.lineTo(l + r, b)
            ctx.arcTo(l, b, l, b - r, r)
            ctx.lineTo(l, t + r)
            ctx.arcTo(l, t, l + r, t, r)
            ctx.closePath()
            ctx.stroke()
            dot(0.32, 0.42, 0.045)
            dot(0.50, 0.42, 0.045)
            dot(0.68, 0.42, 0.045)
            break
        }
        case "theme": {
            const radius = U(0.38)
            const start = 0.30 * Math.PI
            ctx.beginPath()
            ctx.arc(X(0.50), Y(0.50), radius, start, 2.05 * Math.PI, false)
            ctx.quadraticCurveTo(X(0.58), Y(0.58), X(0.50) + radius * Math.cos(start), Y(0.50) + radius * Math.sin(start))
            ctx.stroke()
            dot(0.34, 0.38, 0.055)
            dot(0.52, 0.28, 0.055)
            dot(0.68, 0.40, 0.055)
            dot(0.36, 0.60, 0.055)
            break
        }
        case "updates":
            polyline([[0.50, 0.12], [0.50, 0.60]])
            polyline([[0.32, 0.44], [0.50, 0.62], [0.68, 0.44]])
            polyline([[0.14, 0.62], [0.14, 0.84], [0.86, 0.84], [0.86, 0.62]])
            break
        }
    }
}
