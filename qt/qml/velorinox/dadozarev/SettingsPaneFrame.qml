// The frame every scrolling settings pane stands in: the desktop's colours handed to every
// control inside, and one column of cards that scrolls up and down only. The pane's own
// items go into the column in their order; the first takes a 20 px top margin and the last a
// 9 px bottom margin of its own, and the frame closes the column with 16 px of room.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: frame

    default property alias content: column.data
    readonly property alias pal: pal
    readonly property alias column: column
    readonly property alias scrollView: scrollView
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)

    color: pal.window

    // Qt 6.4's system palette has no bright text, link or visited link: the link colour comes
    // from the application palette through ThemeColors, the other two are inherited.
    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.light: pal.light
    palette.midlight: pal.midlight
    palette.mid: pal.mid
    palette.dark: pal.dark
    palette.shadow: pal.shadow
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.link: ThemeColors.link

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ScrollView {
        id: scrollView
        objectName: "paneScroll"
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        // The column's 28 px rhythm and the closing 16 px item after the last card.
        contentHeight: column.implicitHeight + 28 + 16
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: column
            objectName: "paneColumn"
            x: 9
            width: frame.width - 18
            spacing: 28
        }
    }
}
