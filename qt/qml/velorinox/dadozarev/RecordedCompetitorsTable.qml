// The recorded competitors of the ride start page: earlier activities on this course, sortable
// by any column, narrowed to the rider's own with a chip, picked (up to the backend's cap) to
// race against. Selection and sort live in the backend behind `selectionBackend`; every row
// asks it again on each selection revision, since the set has no change signal of its own.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: root

    property var competitorsModel: null
    property bool filterChecked: false
    property bool filterEnabled: false
    property bool tcxButtonVisible: false
    property var selectionBackend: null

    signal filterToggled(bool checked)
    signal tcxRequested()

    readonly property bool compact: width < 560
    readonly property int selectedCount: selectionBackend ? selectionBackend.selectedCompetitorCount : 0
    readonly property int maxSelected: selectionBackend ? selectionBackend.maxSelectedCompetitors : 15
    readonly property bool roomy: height >= 380

    readonly property color mutedText: ink(0.65)
    readonly property color zebra: ink(0.03)
    readonly property color hairline: ink(0.09)

    // Shared by the header and every row, so the columns line up.
    readonly property var cols: ({
        rank: compact ? 32 : Math.floor(width * 0.040 + 0.5),
        date: Math.floor(width * 0.125 + 0.5),
        finish: compact ? 96 : Math.floor(width * 0.085 + 0.5),
        power: Math.floor(width * 0.070 + 0.5),
        wkg: Math.floor(width * 0.080 + 0.5),
        speed: Math.floor(width * 0.088 + 0.5)
    })

    function ink(alpha) {
        return Qt.rgba(sys.windowText.r, sys.windowText.g, sys.windowText.b, alpha)
    }
    function selectedSuffix() {
        return compact && selectedCount > 0 ? "  " + qsTr("(%n selected)", "", selectedCount) : ""
    }
    // Date, power, W/kg and speed of a compact row, the missing or empty ones left out.
    function detailLine(date, power, wkg, speed) {
        let line = ""
        for (const value of [date, power, wkg, speed]) {
            if (value === undefined || value === null || String(value).length === 0)
                continue
            line += (line.length > 0 ? "  \u00b7  " : "") + String(value)
        }
        return line
    }

    // The application's font, held untyped: the linter takes Qt.application for the QtQml one,
    // which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    SystemPalette {
        id: sys
        colorGroup: SystemPalette.Active
    }
    palette.window: sys.window
    palette.windowText: sys.windowText
    palette.base: sys.base
    palette.alternateBase: sys.alternateBase
    palette.text: sys.text
    palette.button: sys.button
    palette.buttonText: sys.buttonText
    palette.highlight: sys.highlight
    palette.highlightedText: sys.highlightedText
    palette.mid: sys.mid

    // A column heading of the table: a tap has the backend sort by its column, or turn the
    // order of the column it sorts by.
    component CompetitorSortHeader: Item {
        id: header
        property string title: ""
        property int column: 0
        readonly property bool active: root.selectionBackend !== null && root.selectionBackend.recordedSortColumn === column
        readonly property bool ascending: root.selectionBackend !== null && root.selectionBackend.recordedSortAscending
        Layout.fillHeight: true

        RowLayout {
            anchors.fill: parent
            spacing: 3
            Label {
                objectName: "sortTitle"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: header.title
                textFormat: Text.PlainText
                font.weight: Font.Medium
                color: root.mutedText
                elide: Text.ElideRight
            }
            Label {
                objectName: "sortArrow"
                visible: header.active
                text: header.ascending ? "\u25B2" : "\u25BC"
                textFormat: Text.PlainText
                color: root.mutedText
                font.pointSize: 8
            }
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: {
                if (root.selectionBackend)
                    root.selectionBackend.toggleRecordedSort(header.column)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            id: introLabel
            objectName: "introLabel"
            visible: root.roomy
            Layout.fillWidth: true
            leftPadding: 8
            rightPadding: 8
            text: qsTr("Pick up to %n activities to race against: your own rides and other riders'.", "", root.maxSelected)
                  + root.selectedSuffix()
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 6
            elide: Text.ElideRight
            color: root.mutedText
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 8

            SettingsButton {
                id: tcxButton
                objectName: "tcxButton"
                visible: root.tcxButtonVisible
                text: qsTr("Load Competitor from file")
                hoverEnabled: true
                HoverDelay {
                    id: tcxDelay
                    hovered: tcxButton.hovered
                    pressed: tcxButton.pressed
                }
                ToolTip.visible: tcxDelay.shown
                ToolTip.text: qsTr("Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.")
                onClicked: root.tcxRequested()
            }
            CheckChip {
                id: mineChip
                objectName: "mineChip"
                hoverAlpha: 0.13
                // The table sets its chip's tick box and text a pixel higher than the catalogue does.
                bottomPadding: 1
                text: qsTr("My activities")
                enabled: root.filterEnabled
                checked: root.filterChecked
                HoverDelay {
                    id: chipDelay
                    hovered: mineChip.hovered
                    pressed: mineChip.pressed
                }
                ToolTip.visible: chipDelay.shown
                ToolTip.text: qsTr("Show only your own activities. Available once you've ridden this course.")
                onToggled: root.filterToggled(checked)
            }
            Label {
                objectName: "shortLabel"
                visible: !root.roomy
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: qsTr("Pick activities to race") + root.selectedSuffix()
                textFormat: Text.PlainText
                color: root.mutedText
                elide: Text.ElideRight
            }
            Item {
                visible: root.roomy
                Layout.fillWidth: true
            }
            // The short form says the count in its label instead. Collapsed there rather than
            // hidden: Qt 6.4's row left an item that turned visible as the table widened at
            // its start, over the chip.
            Label {
                objectName: "countHint"
                readonly property bool full: root.selectedCount >= root.maxSelected
                visible: root.selectedCount > 0
                Layout.maximumWidth: root.compact ? 0 : implicitWidth
                opacity: root.compact ? 0 : 1
                Accessible.ignored: root.compact
                text: qsTr("%n of %1 selected", "", root.selectedCount).arg(root.maxSelected)
                textFormat: Text.PlainText
                color: full ? sys.highlight : sys.windowText
                font.bold: full
            }
        }

        Item {
            objectName: "headerRow"
            Layout.fillWidth: true
            implicitHeight: 30

            RowLayout {
                objectName: "compactHeaders"
                visible: root.compact
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 24
                spacing: 8
                CompetitorSortHeader { title: "#"; column: 0; Layout.preferredWidth: 32 }
                CompetitorSortHeader { title: qsTr("Rider"); column: 1; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                CompetitorSortHeader { title: qsTr("Finish Time"); column: 3; Layout.preferredWidth: 96 }
            }
            RowLayout {
                objectName: "wideHeaders"
                visible: !root.compact
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 24
                spacing: 8
                CompetitorSortHeader { title: "#"; column: 0; Layout.preferredWidth: root.cols.rank }
                CompetitorSortHeader { title: qsTr("Rider"); column: 1; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                CompetitorSortHeader { title: qsTr("Date"); column: 2; Layout.preferredWidth: root.cols.date }
                CompetitorSortHeader { title: qsTr("Finish Time"); column: 3; Layout.preferredWidth: root.cols.finish }
                CompetitorSortHeader { title: qsTr("Power"); column: 4; Layout.preferredWidth: root.cols.power }
                CompetitorSortHeader { title: qsTr("Watt/Kg"); column: 5; Layout.preferredWidth: root.cols.wkg }
                CompetitorSortHeader { title: qsTr("Speed"); column: 6; Layout.preferredWidth: root.cols.speed }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: root.hairline
            }
        }

        Rectangle {
            objectName: "rowsFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            color: "transparent"
            radius: 10
            border.width: list.activeFocus ? 1 : 0
            border.color: Qt.rgba(sys.highlight.r, sys.highlight.g, sys.highlight.b, 0.5)

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: root.competitorsModel
                activeFocusOnTab: true
                keyNavigationEnabled: true
                ScrollBar.vertical: ScrollBar {}

                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        if (root.selectionBackend && list.currentIndex >= 0)
                            root.selectionBackend.toggleCompetitorSelection(list.currentIndex)
                        event.accepted = true
                    }
                }

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var rankRole
                    required property var riderRole
                    required property var dateRole
                    required property var finishTimeRole
                    required property var powerRole
                    required property var wattPerKgRole
                    required property var speedRole
                    required property bool isOwnRiderRole

                    readonly property bool selected: {
                        if (!root.selectionBackend)
                            return false
                        void root.selectionBackend.selectionRevision
                        return root.selectionBackend.isCompetitorSelectedAtProxyRow(index)
                    }

                    objectName: "row" + index
                    width: ListView.view.width
                    height: root.compact ? Math.max(46, compactCells.implicitHeight + 10)
                                         : Math.max(30, wideCells.implicitHeight + 8)
                    radius: 8
                    color: selected ? Qt.rgba(sys.highlight.r, sys.highlight.g, sys.highlight.b, 0.30)
                         : isOwnRiderRole ? Qt.rgba(sys.highlight.r, sys.highlight.g, sys.highlight.b, 0.10)
                         : index % 2 === 1 ? root.zebra : "transparent"
                    border.width: list.activeFocus && ListView.isCurrentItem ? 1 : 0
                    border.color: sys.highlight

                    TapHandler {
                        acceptedButtons: Qt.LeftButton
                        onTapped: {
                            list.currentIndex = row.index
                            list.forceActiveFocus()
                            if (root.selectionBackend)
                                root.selectionBackend.toggleCompetitorSelection(row.index)
                        }
                    }

                    RowLayout {
                        id: compactCells
                        visible: root.compact
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 24
                        spacing: 8
                        Label {
                            Layout.preferredWidth: 32
                            text: row.rankRole
                            textFormat: Text.PlainText
                            font.bold: row.isOwnRiderRole
                            elide: Text.ElideRight
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 1
                            Label {
                                Layout.fillWidth: true
                                text: row.riderRole
                                textFormat: Text.PlainText
                                font.bold: row.isOwnRiderRole
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "detailLine"
                                Layout.fillWidth: true
                                text: root.detailLine(row.dateRole, row.powerRole, row.wattPerKgRole, row.speedRole)
                                textFormat: Text.PlainText
                                color: Qt.rgba(sys.text.r, sys.text.g, sys.text.b, 0.7)
                                font.pointSize: Math.max(1, defaults.application.font.pointSize - 1)
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            Layout.preferredWidth: 96
                            text: row.finishTimeRole
                            textFormat: Text.PlainText
                            font.bold: true
                            elide: Text.ElideRight
                        }
                    }

                    RowLayout {
                        id: wideCells
                        visible: !root.compact
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 24
                        spacing: 8
                        Repeater {
                            model: [
                                { text: row.rankRole, width: root.cols.rank },
                                { text: row.riderRole, width: -1 },
                                { text: row.dateRole, width: root.cols.date },
                                { text: row.finishTimeRole, width: root.cols.finish },
                                { text: row.powerRole, width: root.cols.power },
                                { text: row.wattPerKgRole, width: root.cols.wkg },
                                { text: row.speedRole, width: root.cols.speed }
                            ]
                            Label {
                                required property var modelData
                                objectName: "cellText"
                                Layout.fillWidth: modelData.width < 0
                                Layout.preferredWidth: modelData.width < 0 ? 1 : modelData.width
                                Layout.maximumWidth: modelData.width < 0 ? Number.POSITIVE_INFINITY : modelData.width
                                text: modelData.text === undefined || modelData.text === null ? "" : String(modelData.text)
                                textFormat: Text.PlainText
                                font.bold: row.isOwnRiderRole
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
