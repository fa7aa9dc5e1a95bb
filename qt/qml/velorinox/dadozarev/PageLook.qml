// The colours and the text size the pages' sections draw with: the text colour of the active
// palette at the pages' alphas and the application's point size. Each section holds its own,
// so that a section made on its own draws as it does inside its page.
import QtQuick

QtObject {
    id: look

    readonly property SystemPalette pal: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    // The application's own font, whose point size every text starts from.
    readonly property FontMetrics appFont: FontMetrics {}

    readonly property color mutedText: look.ink(0.65)
    readonly property color faintText: look.ink(0.45)
    readonly property color surface: look.ink(0.045)
    readonly property color surface2: look.ink(0.08)
    readonly property color surface3: look.ink(0.13)
    readonly property color hairline: look.ink(0.09)
    readonly property real pt: look.appFont.font.pointSize

    // The text colour at that alpha.
    function ink(alpha) {
        return Qt.rgba(look.pal.windowText.r, look.pal.windowText.g, look.pal.windowText.b, alpha)
    }
}
