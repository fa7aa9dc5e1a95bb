// The workout overview cell: the time to the next interval, and which interval of the
// workout is running. It hands the dial bar the whole workout's time left for the time cell.
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

AbstractDialItem {
    id: dial

    property WorkoutPlayer workoutPlayer: null
    readonly property int intervalCount: _backend.intervalCount
    readonly property string totalTimeToGo: _backend.totalTimeToGo


    objectName: "workoutOverviewDialItem"

    WorkoutOverviewDialItemBackend {
        id: _backend
        workoutPlayer: dial.workoutPlayer
    }

    Text {
        id: primaryName
        objectName: "primaryName"
        anchors.left: parent.left
        anchors.leftMargin: dial.labelInset
        anchors.top: parent.top
        width: (dial.width - dial.width / 1.618) / 2
        height: dial.height / 1.618
        //: The time remaining until the workout's next interval; display space is tight.
        text: qsTr("NEXT INT")
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.labelSize
        // A language's longer word ("NÄCHSTES INT") shrinks to its column, so that the time
        // beside it keeps its size.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(dial.labelSize * 0.6))
    }

    Text {
        id: primaryValue
        objectName: "primaryValue"
        anchors.left: primaryName.right
        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.top: parent.top
        anchors.topMargin: -dial.valueRise
        anchors.bottom: primaryName.bottom
        text: _backend.intervalTimeToGo
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyDisplay
        font.bold: true
        font.pixelSize: dial.valueSize
        verticalAlignment: Text.AlignTop
        horizontalAlignment: Text.AlignRight
        transform: [primaryValueFit.shrink]
    }

    // The digits may use the room up to the label's last letter, and a label too long for its
    // column pushes them no further than its end.
    DialValueFit {
        id: primaryValueFit
        objectName: "primaryValueFit"
        value: primaryValue
        below: secondaryValue
        room: primaryValue.x + primaryValue.width - dial.labelInset
              - Math.min(DialRounding.inkRight(primaryNameMetrics), primaryName.contentWidth) - dial.labelGap
    }

    TextMetrics {
        id: primaryNameMetrics
        objectName: "primaryNameMetrics"
        text: primaryName.text
        font: primaryName.font
    }

    Text {
        id: secondaryName
        objectName: "secondaryName"
        anchors.top: primaryName.bottom
        anchors.right: primaryName.right
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: dial.labelInset
        //: Which interval of the workout is running (3 OF 5 beside it); about three characters fit.
        text: qsTr("INT")
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.labelSize
        verticalAlignment: Text.AlignBottom
    }

    Text {
        id: secondaryValue
        objectName: "secondaryValue"
        anchors.left: primaryValue.left
        anchors.right: primaryValue.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -dial.secondaryDrop
        //: Which interval of the workout, as in 3 OF 5; display space is tight.
        text: dial.intervalCount > 0 ? qsTr("%1 OF %2").arg(_backend.intervalNr).arg(dial.intervalCount) : ""
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        // The words go to the label face: a seven-segment face would draw O and F as segments.
        font.family: /[^0-9:.]/.test(secondaryValue.text) ? dial.fontFamilyLabel : dial.fontFamilyDisplay
        font.bold: true
        font.pixelSize: dial.secondaryValueSize
        horizontalAlignment: Text.AlignRight
        // A workout's repeats run to three-digit counts and a language's "of" is longer: the
        // text shrinks toward the cell's edge, on its baseline, rather than run into its label.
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
        room: secondaryValue.x + secondaryValue.width - dial.labelInset - DialRounding.inkRight(secondaryNameMetrics)
              - dial.labelGap
    }

    TextMetrics {
        id: secondaryNameMetrics
        objectName: "secondaryNameMetrics"
        text: secondaryName.text
        font: secondaryName.font
    }
}
