// A still frame of a filmed road in place of the ride's video: sky, hills and a road to the
// horizon, so the dial bar's see-through panel and outlined texts show over a picture.
import QtQuick

Rectangle {
    id: frame

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#7FB2E5" }
        GradientStop { position: 0.45; color: "#DCEBF5" }
        GradientStop { position: 0.46; color: "#6E8F4E" }
        GradientStop { position: 1.0; color: "#3F5A2A" }
    }

    Rectangle {
        x: frame.width * 0.62
        y: frame.height * 0.08
        width: frame.height * 0.16
        height: width
        radius: width / 2
        color: "#FFF6C8"
    }

    // The road: a trapezoid of grey from the bottom edge to the horizon.
    Canvas {
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.fillStyle = "#5B5F63"
            context.beginPath()
            context.moveTo(width * 0.18, height)
            context.lineTo(width * 0.82, height)
            context.lineTo(width * 0.52, height * 0.46)
            context.lineTo(width * 0.48, height * 0.46)
            context.closePath()
            context.fill()
            context.fillStyle = "#F2F2F2"
            context.fillRect(width * 0.497, height * 0.6, width * 0.006, height * 0.12)
            context.fillRect(width * 0.495, height * 0.8, width * 0.01, height * 0.16)
        }
    }
}
