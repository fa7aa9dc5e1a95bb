// The colours and the text size every part of a challenge draws with: the text colour of the
// active palette at the challenges' own alphas, the status and row accents, and the
// application's point size. Each part holds its own, so that a part made on its own draws
// as it does inside the view.
import QtQuick

QtObject {
    id: look

    readonly property SystemPalette pal: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    // The application's own font, whose point size every text starts from.
    readonly property FontMetrics appFont: FontMetrics {}

    readonly property bool dark: look.pal.window.hslLightness < 0.5
    readonly property color mutedText: look.ink(0.68)
    readonly property color faintText: look.ink(0.48)
    readonly property color hairline: look.ink(0.10)
    readonly property color card: look.pal.base
    readonly property color card2: look.pal.alternateBase
    readonly property color cardHover: Qt.tint(look.pal.base, look.ink(0.05))
    readonly property color gold: look.dark ? "#f5c542" : "#b8860b"
    readonly property color logoGround: "#f0f4f8"
    readonly property color green: "#2fb344"
    readonly property color doneRow: look.dark ? Qt.rgba(0.184, 0.702, 0.267, 0.22) : "#d1e7dd"
    readonly property color doneRowHover: look.dark ? Qt.rgba(0.184, 0.702, 0.267, 0.32) : "#c0dfcf"
    readonly property color blue: "#206bc4"
    readonly property color grey: "#adb5bd"
    readonly property color link: look.dark ? "#6aa8f0" : "#206bc4"
    readonly property real pt: look.appFont.font.pointSize

    // The text colour at that alpha.
    function ink(alpha) {
        return Qt.rgba(look.pal.windowText.r, look.pal.windowText.g, look.pal.windowText.b, alpha)
    }
}
