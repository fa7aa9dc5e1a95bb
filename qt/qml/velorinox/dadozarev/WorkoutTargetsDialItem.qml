// The workout targets cell: what the workout asks of the rider now, power or grade, with a
// power target's share of the rider's FTP below. It hands the dial bar the target watts (for
// its arrow) and the cadence target with its warning level (for the cadence cell).
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

AbstractDialItem {
    id: dial

    property WorkoutPlayer workoutPlayer: null
    property ActivityMetrics activityMetrics: null
    readonly property real targetWatts: _backend.targetWatts
    readonly property int targetCadence: _backend.targetCadence
    readonly property int cadenceWarning: _backend.cadenceWarning
    // No player or no FTP leaves the row blank instead of dividing by zero.
    readonly property string ftpPercentText: (dial.targetWatts > 0 && dial.workoutPlayer && dial.workoutPlayer.ftp > 0)
                                             ? String(DialRounding.halfUp(100 * dial.targetWatts / dial.workoutPlayer.ftp))
                                             : ""


    objectName: "workoutTargetsDialItem"

    WorkoutTargetsDialItemBackend {
        id: _backend
        readonly property Measure cadenceMeasure: dial.activityMetrics ? dial.activityMetrics.cadenceMeasure : null
        workoutPlayer: dial.workoutPlayer
    }

    // Without a cadence measure the cadence stays as it was, so no warning comes of it.
    Binding {
        target: _backend
        property: "cadence"
        value: _backend.cadenceMeasure ? _backend.cadenceMeasure.currentValue : 0
        when: _backend.cadenceMeasure !== null
        restoreMode: Binding.RestoreNone
    }

    Text {
        id: primaryName
        objectName: "primaryName"
        anchors.left: parent.left
        anchors.leftMargin: dial.labelInset
        anchors.top: parent.top
        width: (dial.width - dial.width / 1.618) / 2
        height: dial.height / 1.618
        text: _backend.primaryName
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.labelSize
    }

    Text {
        id: primaryValue
        objectName: "primaryValue"
        anchors.left: primaryName.right
        anchors.top: parent.top
        anchors.topMargin: -dial.valueRise
        anchors.bottom: primaryName.bottom
        width: dial.width / 1.618
        text: _backend.primaryValueString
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
        room: primaryValue.x + primaryValue.width - dial.labelInset - DialRounding.inkRight(primaryNameMetrics) - dial.labelGap
    }

    TextMetrics {
        id: primaryNameMetrics
        objectName: "primaryNameMetrics"
        text: primaryName.text
        font: primaryName.font
    }

    Text {
        id: primaryUnit
        objectName: "primaryUnit"
        anchors.left: primaryValue.right
        anchors.right: parent.right
        anchors.baseline: primaryValue.baseline
        text: _backend.primaryUnit
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.labelSize
        verticalAlignment: Text.AlignBottom
        // On the target's baseline as it shrinks.
        transform: Translate {
            y: -primaryValueFit.baselineLift
        }
    }

    Text {
        id: secondaryName
        objectName: "secondaryName"
        anchors.top: primaryName.bottom
        anchors.right: primaryName.right
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: dial.labelInset
        //: The target as a share of the rider's FTP (FTP, the percentage, %); about three characters fit.
        text: dial.ftpPercentText.length > 0 ? qsTr("FTP") : ""
        textFormat: Text.PlainText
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
        text: dial.ftpPercentText
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: /[^0-9:.]/.test(secondaryValue.text) ? dial.fontFamilyLabel : dial.fontFamilyDisplay
        font.bold: true
        font.pixelSize: DialRounding.truncated(primaryValue.font.pixelSize / 1.618)
        horizontalAlignment: Text.AlignRight
    }

    Text {
        id: secondaryUnit
        objectName: "secondaryUnit"
        anchors.left: primaryUnit.left
        anchors.right: parent.right
        anchors.baseline: secondaryValue.baseline
        text: dial.ftpPercentText.length > 0 ? "%" : ""
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.secondaryUnitSize
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignBottom
    }
}
