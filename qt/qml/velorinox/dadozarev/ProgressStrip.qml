// A thin progress bar that reads on light and dark themes: a faint track tinted from the
// theme's text colour and a coloured fill.
import QtQuick

Rectangle {
    id: strip

    property real progress: 0
    property color fillColor: "#2fb344"
    property color trackColor: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.12)

    implicitHeight: 8
    radius: height / 2
    color: trackColor

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Rectangle {
        objectName: "progressFill"
        width: strip.width * Math.max(0, Math.min(1, strip.progress))
        height: strip.height
        radius: strip.radius
        color: strip.fillColor
    }
}
