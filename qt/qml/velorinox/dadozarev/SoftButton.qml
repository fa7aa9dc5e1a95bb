// The quiet secondary button of the pages: a wash of the text colour that deepens on hover and
// press, or a colour of its own (fill) with white text, or a ghost with no wash until hovered.
// Disabled, only its content fades: the wash stays as it is, so a row of buttons keeps its shape.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Button {
    id: soft

    property color fill: "transparent"
    property bool ghost: false
    // A character of the icon font drawn before the text; none when empty.
    property string glyph: ""
    // The text alone fills the button and centres itself, where a row beside a glyph centres
    // it: the two can fall a pixel apart, and each page keeps the look it was drawn with.
    property bool labelOnly: false
    readonly property bool coloured: fill.a > 0
    property color textColor: coloured ? "white" : ghost ? (hovered ? pal.windowText : ink(0.65)) : pal.windowText
    // A disabled button keeps the wash it had, even when the pointer still rests on it.
    readonly property bool lit: hovered && enabled

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    implicitHeight: 38
    leftPadding: ghost && !coloured ? 10 : 16
    rightPadding: ghost && !coloured ? 10 : 16
    font.weight: Font.DemiBold
    hoverEnabled: true

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    contentItem: RowLayout {
        spacing: 7
        opacity: soft.enabled ? 1.0 : 0.45

        Label {
            objectName: "softGlyph"
            visible: soft.glyph.length > 0 && !soft.labelOnly
            text: soft.glyph
            textFormat: Text.PlainText
            font.family: "tabler-icons"
            font.pixelSize: 17
            color: soft.textColor
        }
        Label {
            objectName: "sbText"
            Layout.fillWidth: true
            Layout.fillHeight: soft.labelOnly
            text: soft.text
            textFormat: Text.PlainText
            font: soft.font
            color: soft.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        objectName: "softBackground"
        radius: 10
        color: soft.coloured ? (soft.down ? Qt.darker(soft.fill, 1.15) : soft.lit ? Qt.lighter(soft.fill, 1.08) : soft.fill)
             : soft.ghost ? (soft.lit ? soft.ink(0.045) : "transparent")
             : soft.ink(soft.down ? 0.18 : soft.lit ? 0.13 : 0.08)
        border.width: soft.visualFocus ? 2 : 0
        border.color: pal.highlight
    }
}
