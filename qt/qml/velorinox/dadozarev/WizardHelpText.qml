// A wizard page's help text: paragraphs, lists and bold.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Label {
    Layout.fillWidth: true
    // Rich text with a line height draws a little below the height it asks for: the box takes
    // what the text draws, so that a page that scrolls reaches its last line.
    Layout.preferredHeight: Math.ceil(Math.max(implicitHeight, contentHeight))
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.82)
    lineHeight: 1.15
    lineHeightMode: Text.ProportionalHeight

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
}
