// A scroll bar that stays in sight while it shows, drawn quietly: a thin handle in window text,
// stronger under the pointer and in the accent while dragged. The style's own bar shows its
// handle only while the rider scrolls, which leaves a cut-off list or text without a sign that
// more lies beyond it.
import QtQuick
import QtQuick.Controls

ScrollBar {
    id: bar

    implicitWidth: 8
    implicitHeight: 8
    minimumSize: 0.08

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: bar.pressed ? pal.highlight
                           : Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, bar.hovered ? 0.40 : 0.22)
    }
    background: Item {
        implicitWidth: 8
        implicitHeight: 8
    }
}
