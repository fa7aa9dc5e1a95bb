// The base of the time and workout dial cells: the design cell size, no ground of its own (the
// dial bar's panel shows through) and the resolved dial paint under the cell's own names.
import QtQuick
import velorinox 1.0

Rectangle {
    id: dial

    property RideHudTheme hudTheme: null
    property bool overVideo: false

    readonly property string fontFamilyDisplay: _paint.fontFamilyDisplay
    readonly property string fontFamilyLabel: _paint.fontFamilyLabel
    readonly property color fontColor: _paint.fontColor
    readonly property color styleColor: _paint.styleColor
    readonly property int textStyle: _paint.textStyle
    readonly property int labelInset: _paint.labelInset
    readonly property real fontScale: _paint.fontScale
    readonly property int labelSize: _paint.labelSize
    readonly property int valueSize: _paint.valueSize
    readonly property int secondaryValueSize: _paint.secondaryValueSize
    readonly property int secondaryUnitSize: _paint.secondaryUnitSize
    readonly property int labelGap: _paint.labelGap
    readonly property int valueRise: _paint.valueRise
    readonly property int secondaryDrop: _paint.secondaryDrop

    width: 375 * 0.75
    height: 130 * 0.75
    color: "transparent"
    border.width: 0

    DialPaint {
        id: _paint
        hudTheme: dial.hudTheme
        overVideo: dial.overVideo
    }
}
