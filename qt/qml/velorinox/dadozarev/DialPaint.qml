// The look every dial cell shares, resolved in one place from the rider's HUD theme and the
// placement: the cells bind to these results and never test the theme themselves. Without a
// theme (a cell on its own, or before its host has handed the theme on) every result is the
// modern theme's value.
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

QtObject {
    id: paint

    property RideHudTheme hudTheme: null
    property bool overVideo: false

    readonly property VlNxConstants _constants: VlNxConstants {}

    readonly property color fontColor: paint.hudTheme ? paint.hudTheme.metricsTextColor : paint._constants.smokeWhite
    readonly property color styleColor: paint.hudTheme ? paint.hudTheme.metricsOutlineColor : paint._constants.onyx
    readonly property string fontFamilyDisplay: paint.hudTheme ? paint.hudTheme.metricsFontFamily
                                                               : paint._constants.fontFamilyNxxDisplay
    readonly property string fontFamilyLabel: paint.hudTheme ? paint.hudTheme.metricsLabelFontFamily
                                                             : paint._constants.fontFamilyNxxDisplay
    // Over the video every theme outlines, since the text must read over any picture; docked,
    // a theme that does not outline draws plain text.
    readonly property int textStyle: (paint.hudTheme && !paint.hudTheme.metricsTextOutlined && !paint.overVideo)
                                     ? Text.Normal : Text.Outline
    readonly property int labelInset: paint.hudTheme ? paint.hudTheme.metricsLabelInset : 15
    readonly property real valueColumnRatio: paint.hudTheme ? paint.hudTheme.metricsValueColumnRatio : 0.5
    readonly property real fontScale: paint.hudTheme ? paint.hudTheme.metricsFontScale : 1
    // The pixel sizes of a cell's labels and of its main value, at that scale.
    readonly property int labelSize: DialRounding.halfUp(24 * paint.fontScale)
    readonly property int valueSize: DialRounding.halfUp(72 * paint.fontScale)
    // A second figure under the main value, a golden ratio smaller, and its unit.
    readonly property int secondaryValueSize: DialRounding.truncated(paint.valueSize / 1.618)
    readonly property int secondaryUnitSize: DialRounding.truncated(paint.labelSize / 1.168)
    // Kept between a label's last letter and the figure beside it, about a blank of the
    // labels' faces: the seven-segment faces draw their letters to the edge of the letter's
    // box, and a figure closer than that reads as one word with its label.
    readonly property int labelGap: DialRounding.halfUp(paint.labelSize / 2)
    // Where a cell sets its figures beyond its box: the main value stands this far above the
    // box's top edge, the second line this far below its bottom edge.
    readonly property int valueRise: 9
    readonly property int secondaryDrop: 3
}
