// The action button of the panes, dialogs and pages: a quiet soft tile, or the accent when it
// carries the view's main action. Its width follows its text with a common minimum, so the
// buttons of a dialog line up. Disabled, it keeps full opacity and changes colours instead.
import QtQuick
import QtQuick.Controls

Button {
    id: control

    property bool accent: false
    readonly property color quiet: ink(0.08)
    readonly property color quietHover: ink(0.13)

    // The first state that holds decides; on an accent button pressed beats hovered.
    readonly property color fillColor: !enabled ? ink(0.04)
                                                : accent ? (pressed ? Qt.darker(pal.highlight, 1.15)
                                                                    : hovered ? Qt.lighter(pal.highlight, 1.08) : pal.highlight)
                                                         : pressed || hovered ? quietHover : quiet
    readonly property color labelColor: !enabled ? ink(0.4) : accent ? pal.highlightedText : pal.windowText

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    implicitHeight: 36
    leftPadding: 16
    rightPadding: 16
    // Reads the paddings in effect, so a caller's own paddings keep the rule.
    implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
    font.weight: Font.Medium

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "buttonBackground"
        radius: 10
        color: control.fillColor
        border.width: control.visualFocus ? 1 : 0
        border.color: control.accent ? pal.highlightedText : pal.highlight
    }

    // The text alone: an icon set on the base button is not drawn.
    contentItem: Label {
        objectName: "buttonLabel"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }
}
