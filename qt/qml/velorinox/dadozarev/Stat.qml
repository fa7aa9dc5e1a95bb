// A figure of the pages: a big light number with its unit on the number's baseline, and its
// caption under it. The sizes are steps over the application's point size, so a figure grows
// with the rider's font setting.
import QtQuick
import QtQuick.Controls

Column {
    id: stat

    property string value: ""
    property string unit: ""
    property string label: ""

    // Steps in points over the application's size.
    property real valueSize: 11
    property real unitSize: 1
    property real captionSize: -0.5
    property color captionColor: ink(0.65)
    // When set, the number takes the colour its window's palette gives a label (with the
    // window's inactive and disabled colours) rather than the active palette's text colour.
    property bool inheritValueColor: false
    // Where a figure's texts meet whole pixels: each text rounded up to them (the texts stand
    // as a layout places them), only the figure as a whole (the texts keep their exact widths
    // inside it), or nowhere. A figure among others in a row moves them by its width, so each
    // page keeps the rounding its figures were drawn with.
    property bool wholePixelTexts: true
    property bool wholePixelWidth: true

    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    // A font set in pixels has no point size: the figure then starts from 10 points.
    readonly property real basePoints: application.font.pointSize > 0 ? application.font.pointSize : 10

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    function widthOf(text) {
        return wholePixelTexts ? Math.ceil(text.implicitWidth) : text.implicitWidth
    }

    width: wholePixelWidth ? Math.ceil(implicitWidth) : implicitWidth
    spacing: 2

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Row {
        spacing: 3

        Label {
            id: valueLabel
            objectName: "statValue"
            width: stat.widthOf(valueLabel)
            text: stat.value
            textFormat: Text.PlainText
            color: stat.inheritValueColor ? palette.windowText : pal.windowText
            font.weight: Font.Light
            font.pointSize: stat.basePoints + stat.valueSize
        }
        Label {
            id: unitLabel
            objectName: "statUnit"
            anchors.baseline: valueLabel.baseline
            width: stat.widthOf(unitLabel)
            visible: stat.unit.length > 0
            text: stat.unit
            textFormat: Text.PlainText
            color: stat.ink(0.65)
            font.weight: Font.Medium
            font.pointSize: stat.basePoints + stat.unitSize
        }
    }
    Label {
        id: captionLabel
        objectName: "statLabel"
        width: stat.widthOf(captionLabel)
        text: stat.label
        textFormat: Text.PlainText
        color: stat.captionColor
        font.pointSize: stat.basePoints + stat.captionSize
    }
}
