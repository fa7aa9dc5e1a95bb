// The time cell: the ride time (or the whole queue's) large on top; below it the workout's
// time left, the lap time or the time of day, labelled when it is not the time of day; the
// ride's place in its queue in the bottom-right corner.
import QtQuick
import velorinox 1.0
import "DialRounding.js" as DialRounding

AbstractDialItem {
    id: dial

    property ActivityMetrics activityMetrics: ActivityMetrics {}
    property bool showLap: false
    property bool showQueue: false
    property string queueTag: ""
    property string workoutLeft: ""
    // The queue totals hide the workout's time left.
    readonly property bool showLeft: dial.workoutLeft.length > 0 && !dial.showQueue


    objectName: "timeDialItem"

    QtObject {
        id: internal
        // From the program's clock, so that a test's manual clock moves it.
        property date timeOfDay: WallClock.now()
    }

    // Counts from its own start, not from the wall clock's second: a new minute shows up to a
    // second late, which the minute display hides.
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: internal.timeOfDay = WallClock.now()
    }

    QtObject {
        id: secondaryParts

        readonly property string source: dial.showLeft ? dial.workoutLeft
                                         : dial.showLap ? (dial.activityMetrics ? dial.activityMetrics.lapDurationString : "")
                                         : Qt.formatTime(internal.timeOfDay)
        // Digits, colons and points, then a designator that starts with none of them: a
        // looser pattern would split the 24-hour 20:28 into 20:2 and 8.
        readonly property var _m: secondaryParts.source.match(/^([0-9:.]+)\s*([^0-9:.\s].*)$/)
        readonly property string value: secondaryParts._m ? secondaryParts._m[1] : secondaryParts.source
        readonly property string suffix: secondaryParts._m ? secondaryParts._m[2] : ""
    }

    Text {
        id: primaryValue
        objectName: "primaryValue"
        anchors.top: parent.top
        anchors.topMargin: -dial.valueRise
        anchors.left: parent.left
        anchors.right: parent.right
        height: dial.height / 2
        text: !dial.activityMetrics ? ""
              : dial.showQueue ? dial.activityMetrics.queueRideDurationString : dial.activityMetrics.rideDurationString
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyDisplay
        font.bold: true
        font.pixelSize: dial.valueSize
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.FixedSize
        transform: [primaryValueFit.shrink]
    }

    // A face wider than the design's would spill the hours into the next cell.
    DialValueFit {
        id: primaryValueFit
        objectName: "primaryValueFit"
        value: primaryValue
        below: secondaryValue
        room: dial.width - 2 * dial.labelInset
    }

    Text {
        id: secondaryName
        objectName: "secondaryName"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: dial.labelInset
        visible: dial.showLap || dial.showQueue || dial.showLeft
        //: The time above is the whole ride queue's; about three characters fit.
        text: dial.showQueue ? qsTr("Q")
              //: In a workout ride: the workout's time left; about four characters fit.
              : dial.showLeft ? qsTr("LEFT")
              //: The time in the current lap of the ride; about three characters fit.
              : qsTr("LAP")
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
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -dial.secondaryDrop
        // On the cell's centre line, not snapped to a pixel; the pair of value and designator
        // straddles it.
        readonly property real _centred: (dial.width - secondaryValue.width) / 2
                                         - (secondarySuffix.text.length > 0 ? DialRounding.halfUp(secondarySuffix.implicitWidth / 2) : 0)
        // The queue's place in the corner keeps the pair off: it ends 8 px before the tag.
        readonly property real _clearOfTag: queueTagLabel.x - 8 - secondarySuffix.anchors.leftMargin
                                            - secondarySuffix.implicitWidth - secondaryValue.width

        x: queueTagLabel.visible ? Math.min(secondaryValue._centred, secondaryValue._clearOfTag) : secondaryValue._centred
        text: secondaryParts.value
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        // A display face may be a seven-segment one that cannot draw letters.
        font.family: /[^0-9:.]/.test(secondaryValue.text) ? dial.fontFamilyLabel : dial.fontFamilyDisplay
        font.bold: true
        font.pixelSize: dial.secondaryValueSize
        fontSizeMode: Text.FixedSize
        // Shrinks toward its designator, on its baseline, rather than run into the label.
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
        // Its own transform shrinks it toward its designator.
        edge: Text.AlignRight
        room: secondaryValue.x + secondaryValue.width - dial.labelInset
              - (secondaryName.visible ? DialRounding.inkRight(secondaryNameMetrics) + dial.labelGap : 0)
    }

    TextMetrics {
        id: secondaryNameMetrics
        objectName: "secondaryNameMetrics"
        text: secondaryName.text
        font: secondaryName.font
    }

    Text {
        id: queueTagLabel
        objectName: "queueTagLabel"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: dial.labelInset
        visible: dial.queueTag.length > 0
        text: dial.queueTag
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: dial.labelSize
        verticalAlignment: Text.AlignBottom
    }

    Text {
        id: secondarySuffix
        objectName: "secondarySuffix"
        anchors.left: secondaryValue.right
        anchors.leftMargin: secondarySuffix.text.length > 0 ? DialRounding.halfUp(4 * dial.fontScale) : 0
        anchors.baseline: secondaryValue.baseline
        text: secondaryParts.suffix
        textFormat: Text.PlainText
        color: dial.fontColor
        style: dial.textStyle
        styleColor: dial.styleColor
        font.family: dial.fontFamilyLabel
        font.pixelSize: DialRounding.halfUp(24 * dial.fontScale / 1.168)
        verticalAlignment: Text.AlignBottom
    }
}
