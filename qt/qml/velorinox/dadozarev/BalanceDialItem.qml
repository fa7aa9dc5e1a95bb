// The left/right pedal-balance cell: the live split as two whole percentages and as a
// two-tone band whose seam stands on a centre tick when the rider pedals evenly, with the
// ride's, the lap's or the queue's average split on the band.
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

Item {
    id: cell

    property Measure measure: Measure {}
    property bool showLap: false
    property bool showQueue: false
    property real queueAverage: 0
    property RideHudTheme hudTheme: null
    property bool overVideo: false

    // The floor comes before the rounding, so the -1 of no reading yet reads 0/100.
    readonly property int leftNow: DialRounding.halfUp(Math.max(cell.measure ? cell.measure.currentValue : 0, 0))
    readonly property int rightNow: 100 - cell.leftNow
    readonly property real avgRaw: cell.showQueue ? cell.queueAverage
                                   : !cell.measure ? 0
                                   : cell.showLap ? cell.measure.lapAverageValue : cell.measure.averageValue
    readonly property int leftAvg: DialRounding.halfUp(Math.max(cell.avgRaw, 0))
    readonly property int rightAvg: 100 - cell.leftAvg


    objectName: "balanceDialItem"
    width: 375 * 0.75
    height: 130 * 0.75

    DialPaint {
        id: constants

        // The blue and the orange of the power-zone indicator, translucent like the panel
        // behind them so the band does not read as a solid tile.
        readonly property color leftColor: "#8C328BFF"
        readonly property color rightColor: "#8CFF6738"

        hudTheme: cell.hudTheme
        overVideo: cell.overVideo
    }

    Item {
        id: face
        anchors.fill: parent

        Text {
            id: primaryName
            objectName: "primaryName"
            anchors.left: parent.left
            anchors.leftMargin: constants.labelInset
            anchors.top: parent.top
            width: (face.width - face.width * constants.valueColumnRatio) / 2
            height: face.height / 1.618
            //: Left/right pedal power balance on a dial; display space is tight, about three characters.
            text: qsTr("L/R")
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
        }

        Text {
            id: primaryValue
            objectName: "primaryValue"
            anchors.left: primaryName.right
            anchors.right: parent.right
            anchors.rightMargin: constants.labelInset
            anchors.top: parent.top
            anchors.topMargin: -constants.valueRise
            anchors.bottom: primaryName.bottom
            text: cell.leftNow + "/" + cell.rightNow
            textFormat: Text.PlainText
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyDisplay
            font.bold: true
            // Smaller than a metric cell's value: the pair has up to five glyphs. A pair too
            // wide for its box shrinks rather than spill into the next cell.
            font.pixelSize: DialRounding.halfUp(52 * constants.fontScale)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: DialRounding.halfUp(32 * constants.fontScale)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            id: band
            objectName: "band"
            anchors.left: parent.left
            anchors.leftMargin: constants.labelInset
            anchors.right: parent.right
            anchors.rightMargin: constants.labelInset
            anchors.top: primaryName.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4

            Rectangle {
                id: leftBar
                objectName: "leftBar"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: band.width * (cell.leftNow / 100)
                color: constants.leftColor
                radius: 3
            }

            Rectangle {
                id: rightBar
                objectName: "rightBar"
                anchors.left: leftBar.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                color: constants.rightColor
                radius: 3
            }

            Rectangle {
                id: centreTick
                objectName: "centreTick"
                // Exactly on the centre, not snapped to a pixel: an even split's seam lies
                // under the middle of the tick.
                x: (band.width - centreTick.width) / 2
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 2
                color: "#C0FFFFFF"
            }
        }

        Text {
            id: secondaryName
            objectName: "secondaryName"
            anchors.left: band.left
            anchors.leftMargin: 4
            anchors.top: band.top
            anchors.bottom: band.bottom
            //: The whole ride queue's average; display space is tight.
            text: cell.showQueue ? qsTr("Q AVG")
                  //: This lap only; display space is tight, about three characters.
                  : cell.showLap ? qsTr("LAP")
                  //: The ride's average; display space is tight, about three characters.
                  : qsTr("AVG")
            textFormat: Text.PlainText
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyLabel
            font.pixelSize: constants.labelSize
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: secondaryValue
            objectName: "secondaryValue"
            // Never under the label, however wide the pair.
            anchors.left: secondaryName.right
            anchors.leftMargin: 6
            anchors.right: band.right
            anchors.rightMargin: 4
            anchors.top: band.top
            anchors.bottom: band.bottom
            text: cell.leftAvg + "/" + cell.rightAvg
            textFormat: Text.PlainText
            color: constants.fontColor
            style: constants.textStyle
            styleColor: constants.styleColor
            font.family: constants.fontFamilyDisplay
            font.bold: true
            font.pixelSize: DialRounding.halfUp(32 * constants.fontScale)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: DialRounding.halfUp(20 * constants.fontScale)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
