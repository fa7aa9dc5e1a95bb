// The workout list: one page of the library's rows, the selected one marked. The selection
// and the page belong to its user: the list asks for them and for a ride.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ListView {
    id: list

    property var pageRows: []
    property var selected: null
    property int selectedIndex: -1
    property int pageStart: 0
    property int pageSize: 25
    // The library's rows after the filters, and whether the library has any at all.
    property int rowCount: 0
    property bool libraryEmpty: true
    property bool compact: false
    property int ftp: 200
    property bool showThumbs: true
    property bool showType: true
    property int colThumb: 0
    property int colType: 0
    property int colTime: 0
    property int colTss: 0
    property int colIf: 0

    readonly property color accentSoft: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.14)
    readonly property var application: Qt.application
    readonly property real points: application.font.pointSize

    signal rowPicked(string key)
    signal selectRequested(int index)
    signal rideRequested(var row)
    // A row clicked in the compact form, where the details take the list's place.
    signal detailsRequested()

    // Hours and two-digit minutes, rounded to the minute.
    function clock(sec) {
        const m = Math.floor((Number(sec) || 0) / 60 + 0.5)
        const minutes = m % 60
        return Math.floor(m / 60) + ":" + (minutes < 10 ? "0" : "") + minutes
    }

    function tssText(tss) {
        return tss > 0 ? String(Math.floor(tss + 0.5)) : "–"
    }

    clip: true
    spacing: 2
    activeFocusOnTab: true
    // By count: a keystroke that keeps the page's length rebinds the rows in place
    // instead of handing the view a new list to copy.
    model: list.pageRows.length
    currentIndex: list.selectedIndex >= list.pageStart && list.selectedIndex < list.pageStart + list.pageSize
                  ? list.selectedIndex - list.pageStart : -1
    ScrollBar.vertical: ScrollBar {}

    // Its user moves the selection; the list's own key navigation never runs.
    Keys.onUpPressed: event => list.selectRequested(list.selectedIndex - 1)
    Keys.onDownPressed: event => list.selectRequested(list.selectedIndex + 1)
    Keys.onReturnPressed: event => list.rideRequested(list.selected)
    Keys.onEnterPressed: event => list.rideRequested(list.selected)

    PageLook {
        id: look
    }

    delegate: ItemDelegate {
        id: row

        required property int index
        readonly property var m: list.pageRows[index] || ({})
        readonly property bool isSelected: list.selected !== null && String(m.key) === String(list.selected.key)
        readonly property bool mine: m.source === "mine"
        readonly property string secondLine: m.summary ? m.summary : mine && m.author ? m.author : ""

        objectName: "workoutRow"
        width: list.width - 12
        height: 62
        padding: 0
        leftPadding: 14
        rightPadding: 14
        hoverEnabled: true
        focusPolicy: Qt.NoFocus

        onClicked: {
            list.rowPicked(String(m.key))
            list.forceActiveFocus()
            if (list.compact)
                list.detailsRequested()
        }
        onDoubleClicked: {
            list.rowPicked(String(m.key))
            list.rideRequested(m)
        }

        background: Rectangle {
            radius: 12
            color: row.isSelected ? list.accentSoft : row.hovered ? look.surface : "transparent"
            border.width: row.isSelected ? 1 : 0
            border.color: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, list.activeFocus ? 0.75 : 0.4)
        }
        contentItem: RowLayout {
            spacing: 16

            Rectangle {
                objectName: "thumbTile"
                Layout.preferredWidth: list.colThumb
                Layout.preferredHeight: 38
                Layout.alignment: Qt.AlignVCenter
                visible: list.showThumbs
                radius: 8
                color: look.surface2

                WorkoutPowerGraph {
                    objectName: "thumbGraph"
                    anchors.fill: parent
                    anchors.leftMargin: 7
                    anchors.rightMargin: 7
                    anchors.topMargin: 5
                    anchors.bottomMargin: 5
                    powerSamples: row.m.samples ? row.m.samples : []
                    maxPowerWatts: row.m.maxPower ? row.m.maxPower : 1
                    workoutDurationSeconds: row.m.graphSeconds ? row.m.graphSeconds : 1
                    ftp: list.ftp
                    ftpLineColor: "transparent"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: 3

                // The name as wide as its text, never wider than the room the
                // badge leaves it; the badge right after it.
                Row {
                    Layout.fillWidth: true
                    spacing: 8

                    Label {
                        objectName: "rowName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - (row.mine ? parent.children[1].width + 8 : 0))
                        text: row.m.name ? row.m.name : ""
                        textFormat: Text.PlainText
                        color: look.pal.windowText
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        // A file's name of several lines would run over the badge and the row.
                        maximumLineCount: 1
                    }
                    Label {
                        objectName: "mineBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.mine
                        text: qsTranslate("TrainingWorkoutsPane", "Mine")
                        color: look.pal.windowText
                        font.pointSize: list.points - 2.5
                        font.weight: Font.DemiBold
                        leftPadding: 7
                        rightPadding: 7
                        topPadding: 1
                        bottomPadding: 1
                        background: Rectangle {
                            radius: 6
                            color: list.accentSoft
                        }
                    }
                }
                Label {
                    objectName: "rowSummary"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: row.secondLine
                    textFormat: Text.PlainText
                    color: look.mutedText
                    font.pointSize: list.points - 1
                    elide: Text.ElideRight
                    // A description's line breaks would stack it over the row's other cells.
                    maximumLineCount: 1
                }
            }
            Label {
                objectName: "rowType"
                Layout.preferredWidth: list.colType
                visible: list.showType
                text: row.m.typeName ? row.m.typeName : "–"
                textFormat: Text.PlainText
                color: look.mutedText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "rowTime"
                Layout.preferredWidth: list.colTime
                horizontalAlignment: Text.AlignRight
                text: list.clock(row.m.durationSec)
                textFormat: Text.PlainText
                color: look.mutedText
            }
            Label {
                objectName: "rowTss"
                Layout.preferredWidth: list.colTss
                horizontalAlignment: Text.AlignRight
                text: list.tssText(Number(row.m.tss) || 0)
                textFormat: Text.PlainText
                color: look.mutedText
            }
            Label {
                objectName: "rowIf"
                Layout.preferredWidth: list.colIf
                horizontalAlignment: Text.AlignRight
                text: row.m.ifText ? row.m.ifText : "–"
                textFormat: Text.PlainText
                color: look.mutedText
            }
        }
    }

    Label {
        objectName: "emptyListText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        visible: list.rowCount === 0
        text: list.libraryEmpty ? qsTranslate("TrainingWorkoutsPane", "Loading workouts…") : qsTranslate("TrainingWorkoutsPane", "No workouts match.")
        textFormat: Text.PlainText
        color: look.mutedText
    }
}
