// The head-up display's shared colours and font names. It draws nothing; every user holds an
// instance of its own.
import QtQuick

Item {
    readonly property color smokeWhite: "#f5f5f5"
    readonly property color onyx: "#353839"
    readonly property color almostBlack: "#090909"
    readonly property string fontFamily: "Roboto Mono"
    readonly property string fontFamilyNxxDisplay: "Digital-7 Mono"
    readonly property string fontFamilyAlt: "Roboto"
    readonly property string fontStyleAlt: "Medium"
}
