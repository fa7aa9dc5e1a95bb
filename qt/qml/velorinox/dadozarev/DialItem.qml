// The generic metric cell: a name, a value and a unit on each of two rows, from a dial
// backend. It draws no ground: the dial bar's panel lies behind it. Its look comes from one
// dial paint fed with the rider's HUD theme and the placement.
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

Item {
    id: cell

    //: The power reading's short name on a dial; display space is tight, about three characters.
    property DialBackend dialBackend: DialBackend { primaryName: qsTr("PWR") }
    property bool primaryAttention: false
    property int secondaryWarning: 0
    property RideHudTheme hudTheme: null
    property bool overVideo: false

    // The warning colours are the HUD's own, never a power zone's.
    readonly property color _secondaryColor: cell.secondaryWarning === 2 ? "orangered"
                                             : cell.secondaryWarning === 1 ? "yellow" : constants.fontColor
    readonly property int _secondaryValueSize: constants.secondaryValueSize
    readonly property int _secondaryUnitSize: constants.secondaryUnitSize

    objectName: "dialItem"
    width: 375 * 0.75
    height: 130 * 0.75

    DialPaint {
        id: constants
        hudTheme: cell.hudTheme
        overVideo: cell.overVideo
    }

    Rectangle {
        id: frame

        readonly property real nameColumnWidth: (frame.width - frame.width * constants.valueColumnRatio) / 2
        readonly property real valueColumnLeft: constants.labelInset + frame.nameColumnWidth
        readonly property real valueColumnRight: frame.valueColumnLeft + frame.width * constants.valueColumnRatio

        objectName: "frame"
        anchors.fill: parent
        color: "transparent"
        border.width: 0

        Text {
            id: primaryName
            objectName: "primaryName"
            x: constants.labelInset
            y: 0
            width: frame.nameColumnWidth
            height: frame.height / 1.618
            text: cell.dialBackend ? cell.dialBackend.primaryName : ""
            textFormat: Text.PlainText
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
            verticalAlignment: Text.AlignTop
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            id: primaryValue
            objectName: "primaryValue"
            x: frame.valueColumnLeft
            y: -constants.valueRise
            width: frame.width * constants.valueColumnRatio
            height: primaryName.height + constants.valueRise
            text: cell.dialBackend ? cell.dialBackend.primaryValueString : ""
            textFormat: Text.PlainText
            color: cell.primaryAttention ? "orangered" : constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyDisplay
            font.bold: true
            font.pixelSize: constants.valueSize
            verticalAlignment: Text.AlignTop
            horizontalAlignment: Text.AlignRight
            // The digits may use the room up to a gap after the label's last letter.
            transform: [primaryValueFit.shrink]
        }

        DialValueFit {
            id: primaryValueFit
            objectName: "primaryValueFit"
            value: primaryValue
            below: secondaryValue
            room: frame.valueColumnRight - constants.labelInset - DialRounding.inkRight(primaryNameMetrics)
                  - constants.labelGap
        }

        Text {
            id: primaryUnit
            objectName: "primaryUnit"
            x: frame.valueColumnRight
            width: frame.width - frame.valueColumnRight
            anchors.baseline: primaryValue.baseline
            text: cell.dialBackend ? cell.dialBackend.primaryUnit : ""
            textFormat: Text.PlainText
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
            verticalAlignment: Text.AlignBottom
            transform: [
                Scale {
                    origin.x: 0
                    origin.y: primaryUnit.baselineOffset
                    xScale: primaryUnitFit.scale
                    yScale: primaryUnitFit.scale
                },
                Translate {
                    y: -primaryValueFit.baselineLift
                }
            ]
        }

        Text {
            id: secondaryName
            objectName: "secondaryName"
            x: constants.labelInset
            y: primaryName.height
            width: frame.nameColumnWidth
            height: frame.height - primaryName.height
            text: cell.dialBackend ? cell.dialBackend.secondaryName : ""
            textFormat: Text.PlainText
            color: cell._secondaryColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
            verticalAlignment: Text.AlignBottom
        }

        // The fit rule measures at fixed sizes, never the laid-out texts whose size and
        // visibility it decides, so the decision cannot feed back on itself.
        TextMetrics {
            id: secondaryValueMetrics
            objectName: "secondaryValueMetrics"
            text: cell.dialBackend ? cell.dialBackend.secondaryValueString : ""
            font.family: constants.fontFamilyDisplay
            font.bold: true
            font.pixelSize: cell._secondaryValueSize
        }

        TextMetrics {
            id: primaryNameMetrics
            objectName: "primaryNameMetrics"
            text: primaryName.text
            font: primaryName.font
        }

        // The units shrink on their baselines to stay in the cell.
        DialValueFit {
            id: primaryUnitFit
            objectName: "primaryUnitFit"
            value: primaryUnit
            room: frame.width - frame.valueColumnRight - 2
        }

        DialValueFit {
            id: secondaryUnitFit
            objectName: "secondaryUnitFit"
            value: secondaryUnit
            room: frame.width - frame.valueColumnRight - 2
        }

        TextMetrics {
            id: secondaryNameMetrics
            objectName: "secondaryNameMetrics"
            text: cell.dialBackend ? cell.dialBackend.secondaryName : ""
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
        }

        Text {
            id: secondaryValue

            // The value keeps to the value column while it fits there, measured as the backend
            // pads it; otherwise it starts a gap after its label's last letter. Wherever it
            // stands, its digits shrink before they come closer to the label than that gap, so
            // the label never makes way for them.
            readonly property real labelEnd: constants.labelInset + DialRounding.inkRight(secondaryNameMetrics)
                                             + (secondaryNameMetrics.text.length > 0 ? constants.labelGap : 0)
            readonly property bool fitsColumn: secondaryValueMetrics.advanceWidth <= primaryValue.width - 2

            objectName: "secondaryValue"
            x: secondaryValue.fitsColumn ? frame.valueColumnLeft : secondaryValue.labelEnd
            width: frame.valueColumnRight - x
            anchors.bottom: frame.bottom
            anchors.bottomMargin: -constants.secondaryDrop
            text: cell.dialBackend ? cell.dialBackend.secondaryValueString : ""
            textFormat: Text.PlainText
            color: cell._secondaryColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyDisplay
            font.bold: true
            font.pixelSize: cell._secondaryValueSize
            horizontalAlignment: Text.AlignRight
            // Shrinks toward the unit, on its baseline.
            transform: Scale {
                origin.x: secondaryValue.width
                origin.y: secondaryValue.baselineOffset
                xScale: secondaryValueFit.scale
                yScale: secondaryValueFit.scale
            }
        }

        DialValueFit {
            id: secondaryValueFit
            objectName: "secondaryValueFit"
            value: secondaryValue
            room: frame.valueColumnRight - secondaryValue.labelEnd
        }

        Text {
            id: secondaryUnit
            objectName: "secondaryUnit"
            x: primaryUnit.x
            width: frame.width - primaryUnit.x
            anchors.baseline: secondaryValue.baseline
            text: cell.dialBackend ? cell.dialBackend.secondaryUnit : ""
            textFormat: Text.PlainText
            color: cell._secondaryColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: cell._secondaryUnitSize
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignBottom
            transform: Scale {
                origin.x: 0
                origin.y: secondaryUnit.baselineOffset
                xScale: secondaryUnitFit.scale
                yScale: secondaryUnitFit.scale
            }
        }
    }
}
