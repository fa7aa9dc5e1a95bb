// The filter row of the workout library: the search field, the Show, Type and Tag chips, the
// chip of the time, TSS and intensity ranges with their popover, and the reset. It shows the
// filter state its user holds and tells it what the rider changed; it changes none of it itself.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Flow {
    id: filterRow

    property bool compact: false
    property string source: "all"
    property string typeFilter: ""
    property string tagFilter: ""
    property var types: []
    property var tags: []
    property bool anyFilter: false
    property int rangesNarrowed: 0
    // The data bounds of the ranges.
    property int timeLo: 0
    property int timeHi: 60
    property int tssLo: 0
    property int tssHi: 10
    property real ifLo: 0.3
    property real ifHi: 1.2
    readonly property alias searchField: nameField

    readonly property color accentSoft: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.14)
    readonly property var application: Qt.application
    readonly property real points: application.font.pointSize

    signal searchTextEdited(string text)
    signal sourcePicked(string source)
    signal typePicked(string typeName)
    signal tagPicked(string tag)
    signal minTimeMoved(real value)
    signal maxTimeMoved(real value)
    signal minTssMoved(real value)
    signal maxTssMoved(real value)
    signal minIfMoved(real value)
    signal maxIfMoved(real value)
    signal rangesResetClicked()
    signal resetClicked()

    // Minutes rounded half up: under an hour in minutes, whole hours alone, else both.
    function timeLabel(sec) {
        const m = Math.floor((Number(sec) || 0) / 60 + 0.5)
        if (m < 60)
            return qsTranslate("TrainingWorkoutsPane", "%1 min").arg(m)
        if (m % 60 === 0)
            return qsTranslate("TrainingWorkoutsPane", "%1 h").arg(m / 60)
        return qsTranslate("TrainingWorkoutsPane", "%1 h %2 min").arg(Math.floor(m / 60)).arg(m % 60)
    }

    // A chip's options: the choice that does not narrow, then the list's.
    function withFirst(first, list) {
        const options = [first]
        for (let i = 0; i < list.length; ++i)
            options.push(list[i])
        return options
    }

    function takeWrappedHeight() {
        wrappedHeight = implicitHeight
    }

    // The handles back on the bounds; the user's ranges follow on their own.
    function snapSliders() {
        timeSlider.setValues(timeLo, timeHi)
        tssSlider.setValues(tssLo, tssHi)
        ifSlider.setValues(ifLo, ifHi)
    }

    spacing: 10
    // The height of the lines the chips wrap onto, for the column that holds the row. It follows
    // a moment after the chips took their places: the row learns its width while the column lays
    // it out, and a new height told in the middle of that layout would be lost.
    property real wrappedHeight: implicitHeight
    onImplicitHeightChanged: Qt.callLater(takeWrappedHeight)

    PageLook {
        id: look
    }

    // One range of the popover: its title and span over the slider written inside it.
    component RangeRow: ColumnLayout {
        id: rr

        property string title: ""
        property string lowText: ""
        property string highText: ""
        default property alias slider: rrSlot.children

        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: rr.title
                textFormat: Text.PlainText
                color: look.mutedText
            }
            Label {
                objectName: "rangeSpan"
                text: rr.lowText + " – " + rr.highText
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.weight: Font.Medium
            }
        }
        Item {
            id: rrSlot
            Layout.fillWidth: true
            Layout.preferredHeight: 28
        }
    }

    TextField {
        id: nameField
        objectName: "nameField"
        visible: !filterRow.compact
        width: 240
        height: 40
        leftPadding: 14
        placeholderText: qsTranslate("TrainingWorkoutsPane", "Search workouts")
        placeholderTextColor: look.faintText
        onTextEdited: filterRow.searchTextEdited(text)
        background: Rectangle {
            radius: 12
            color: look.surface
            border.width: nameField.activeFocus ? 1 : 0
            border.color: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.6)
        }
    }
    WorkoutsMenuChip {
        id: showChip
        objectName: "showChip"
        readonly property var values: ["all", "velorinox", "mine"]
        label: qsTranslate("TrainingWorkoutsPane", "Show")
        options: [qsTranslate("TrainingWorkoutsPane", "All"), qsTranslate("TrainingWorkoutsPane", "Velorinox"), qsTranslate("TrainingWorkoutsPane", "Mine")]
        currentIndex: values.indexOf(filterRow.source)
        onPicked: index => filterRow.sourcePicked(values[index])
    }
    WorkoutsMenuChip {
        objectName: "typeChip"
        label: qsTranslate("TrainingWorkoutsPane", "Type")
        options: filterRow.withFirst(qsTranslate("TrainingWorkoutsPane", "All"), filterRow.types)
        currentIndex: filterRow.typeFilter === "" ? 0 : filterRow.types.indexOf(filterRow.typeFilter) + 1
        onPicked: index => filterRow.typePicked(index === 0 ? "" : filterRow.types[index - 1])
    }
    WorkoutsMenuChip {
        objectName: "tagChip"
        label: qsTranslate("TrainingWorkoutsPane", "Tag")
        options: filterRow.withFirst(qsTranslate("TrainingWorkoutsPane", "Any"), filterRow.tags)
        currentIndex: filterRow.tagFilter === "" ? 0 : filterRow.tags.indexOf(filterRow.tagFilter) + 1
        onPicked: index => filterRow.tagPicked(index === 0 ? "" : filterRow.tags[index - 1])
    }
    AbstractButton {
        id: rangesChip
        objectName: "rangesChip"
        implicitHeight: 40
        implicitWidth: implicitContentWidth + 28
        hoverEnabled: true
        Accessible.name: qsTranslate("TrainingWorkoutsPane", "Time, TSS, intensity")
        onClicked: rangesPopup.open()

        background: Rectangle {
            radius: 12
            color: filterRow.rangesNarrowed > 0 ? filterRow.accentSoft : rangesChip.hovered ? look.surface2 : look.surface
            border.width: filterRow.rangesNarrowed > 0 || rangesChip.visualFocus ? 1 : 0
            border.color: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.5)
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight

            Row {
                anchors.centerIn: parent
                spacing: 8

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("TrainingWorkoutsPane", "Time, TSS, intensity")
                    color: look.pal.windowText
                }
                Rectangle {
                    objectName: "rangesBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: filterRow.rangesNarrowed > 0
                    height: children[0].implicitHeight + 2
                    width: Math.max(height, children[0].implicitWidth + 12)
                    radius: height / 2
                    color: look.pal.highlight

                    Label {
                        objectName: "rangesBadgeCount"
                        anchors.centerIn: parent
                        text: filterRow.rangesNarrowed
                        textFormat: Text.PlainText
                        color: look.pal.highlightedText
                        font.weight: Font.DemiBold
                        font.pointSize: filterRow.points - 2
                    }
                }
            }
        }

        Popup {
            id: rangesPopup
            objectName: "rangesPopup"
            y: rangesChip.height + 6
            width: 380
            padding: 20
            font.family: "Inter"

            background: Rectangle {
                radius: 16
                color: Qt.tint(look.pal.window, Qt.rgba(look.pal.windowText.r, look.pal.windowText.g, look.pal.windowText.b, 0.07))
                border.width: 1
                border.color: look.hairline
            }

            contentHeight: rangesColumn.implicitHeight

            ColumnLayout {
                id: rangesColumn
                anchors.fill: parent
                spacing: 16

                RangeRow {
                    Layout.fillWidth: true
                    title: qsTranslate("TrainingWorkoutsPane", "Time")
                    lowText: filterRow.timeLabel(timeSlider.first.value)
                    highText: filterRow.timeLabel(timeSlider.second.value)

                    RangeSlider {
                        id: timeSlider
                        objectName: "timeSlider"
                        width: parent.width
                        from: filterRow.timeLo
                        to: filterRow.timeHi
                        stepSize: 60
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: filterRow.minTimeMoved(first.value)
                        second.onMoved: filterRow.maxTimeMoved(second.value)
                    }
                }
                RangeRow {
                    Layout.fillWidth: true
                    title: qsTranslate("TrainingWorkoutsPane", "TSS")
                    lowText: Math.round(tssSlider.first.value)
                    highText: Math.round(tssSlider.second.value)

                    RangeSlider {
                        id: tssSlider
                        objectName: "tssSlider"
                        width: parent.width
                        from: filterRow.tssLo
                        to: filterRow.tssHi
                        stepSize: 1
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: filterRow.minTssMoved(first.value)
                        second.onMoved: filterRow.maxTssMoved(second.value)
                    }
                }
                RangeRow {
                    Layout.fillWidth: true
                    title: qsTranslate("TrainingWorkoutsPane", "Intensity (IF)")
                    lowText: ifSlider.first.value.toFixed(2)
                    highText: ifSlider.second.value.toFixed(2)

                    RangeSlider {
                        id: ifSlider
                        objectName: "ifSlider"
                        width: parent.width
                        from: filterRow.ifLo
                        to: filterRow.ifHi
                        stepSize: 0.01
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: filterRow.minIfMoved(first.value)
                        second.onMoved: filterRow.maxIfMoved(second.value)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    SettingsButton {
                        objectName: "rangesReset"
                        text: qsTranslate("TrainingWorkoutsPane", "Reset")
                        onClicked: filterRow.rangesResetClicked()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    PrimaryButton {
                        objectName: "rangesDone"
                        text: qsTranslate("TrainingWorkoutsPane", "Done")
                        onClicked: rangesPopup.close()
                    }
                }
            }
        }
    }
    AbstractButton {
        id: resetChip
        objectName: "resetChip"
        visible: filterRow.anyFilter
        implicitHeight: 40
        implicitWidth: implicitContentWidth + 28
        hoverEnabled: true
        Accessible.name: qsTranslate("TrainingWorkoutsPane", "Reset filters")
        onClicked: filterRow.resetClicked()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            radius: 12
            color: resetChip.hovered || resetChip.pressed ? look.ink(0.12) : look.surface2
            border.width: resetChip.visualFocus ? 1 : 0
            border.color: look.pal.highlight
        }
        contentItem: Label {
            text: qsTranslate("TrainingWorkoutsPane", "Reset filters")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: look.pal.windowText
            font.weight: Font.Medium
        }
    }
}
