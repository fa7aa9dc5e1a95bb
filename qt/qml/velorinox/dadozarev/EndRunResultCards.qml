// The results of the end of a ride: the climb with the best efforts beside the power zones
// and the leaderboard, two columns only on a wide page with something on the right.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

GridLayout {
    id: cards

    property var m: null
    property var s: null
    property bool wide
    property bool dark
    property bool climbShown
    property bool zonesShown
    property bool boardShown
    property color textColor
    property color text2
    property color text3
    property color goldText
    property color card
    property color windowColor
    readonly property bool rightSide: zonesShown || boardShown

    function ink(alpha) {
        return Qt.rgba(textColor.r, textColor.g, textColor.b, alpha)
    }

    // "5s" reads "5 s", "20m" reads "20 min".
    function effortName(label) {
        return String(label).replace(/(\d+)s$/, "$1 s").replace(/(\d+)m$/, "$1 min")
    }

    columns: cards.wide && cards.rightSide ? 2 : 1
    columnSpacing: 18
    rowSpacing: 18

    // A soft surface without a border: a title row, then what is declared inside.
    component Card: Rectangle {
        id: cardRoot

        property string title
        property string note
        default property alias content: cardCol.data

        Layout.fillWidth: true
        implicitHeight: cardCol.implicitHeight + 32
        color: cards.card
        radius: 14

        ColumnLayout {
            id: cardCol
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                visible: cardRoot.title !== ""

                Label {
                    objectName: "cardTitle"
                    text: cardRoot.title
                    textFormat: Text.PlainText
                    color: cards.textColor
                    font.pointSize: 10.5
                    font.weight: Font.DemiBold
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "cardNote"
                    text: cardRoot.note
                    textFormat: Text.PlainText
                    color: cards.text3
                    font.pointSize: 9.5
                }
            }
        }
    }

    Card {
        objectName: "climbCard"
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 3
        Layout.minimumWidth: 0
        visible: cards.climbShown
        title: qsTranslate("EndRunDialog", "Elevation profile")

        RideProfileItem {
            id: profileItem
            objectName: "profileItem"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            visible: cards.m !== null && cards.m.rlv && cards.m.rlv.valid
            showMarkers: true
            highlightStartDistance: cards.m ? cards.m.courseStartDistance : -1
            highlightEndDistance: cards.m ? cards.m.courseEndDistance : -1
            highlightColor: cards.dark ? "#3a4560" : "#c8d3e6"
            themeColor: cards.windowColor
            transparentBackground: true
        }
        // The route of a missing backend is never read.
        Binding {
            target: profileItem
            property: "rlv"
            value: cards.m ? cards.m.rlv : undefined
            when: cards.m !== null
        }

        GridLayout {
            objectName: "bestEfforts"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: cards.s !== null && cards.s.hasPeakPower
            columnSpacing: 10
            columns: Math.max(1, peakRepeater.count)

            Repeater {
                id: peakRepeater
                model: cards.s ? cards.s.peakPowers : []

                Rectangle {
                    id: effort
                    required property var modelData
                    required property int index

                    objectName: "effortTile" + index
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 1
                    implicitHeight: peakStat.implicitHeight + 18
                    radius: 10
                    color: cards.ink(0.05)

                    EndRunStat {
                        id: peakStat
                        objectName: "peakStat"
                        anchors.fill: parent
                        anchors.margins: 9
                        anchors.leftMargin: 12
                        k: qsTranslate("EndRunDialog", "Best %1").arg(cards.effortName(effort.modelData.label))
                        v: effort.modelData.valueText
                        valueSize: 17
                        textColor: cards.textColor
                        text2: cards.text2
                        text3: cards.text3
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "rightColumn"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 2
        Layout.minimumWidth: 0
        visible: cards.rightSide
        spacing: 18

        Card {
            id: zonesCard
            objectName: "zonesCard"
            visible: cards.zonesShown
            title: qsTranslate("EndRunDialog", "Time in power zones")

            Repeater {
                model: cards.s ? cards.s.powerZones : []

                RowLayout {
                    id: zone
                    required property var modelData
                    required property int index

                    objectName: "zoneRow" + index
                    Layout.fillWidth: true
                    spacing: 10

                    Label {
                        Layout.preferredWidth: 26
                        text: zone.modelData.label
                        textFormat: Text.PlainText
                        color: cards.text2
                        font.pointSize: 9.5
                    }
                    Rectangle {
                        objectName: "zoneTrack"
                        Layout.fillWidth: true
                        implicitHeight: 9
                        radius: 4.5
                        color: cards.ink(0.07)

                        Rectangle {
                            objectName: "zoneFill"
                            width: parent.width * Math.max(0, zone.modelData.fraction)
                            height: parent.height
                            radius: 4.5
                            color: zone.modelData.color
                        }
                    }
                    Label {
                        objectName: "zoneTime"
                        Layout.preferredWidth: 56
                        horizontalAlignment: Text.AlignRight
                        text: zone.modelData.timeText
                        textFormat: Text.PlainText
                        color: cards.textColor
                        font.pointSize: 9.5
                    }
                    Label {
                        objectName: "zoneShare"
                        Layout.preferredWidth: 38
                        horizontalAlignment: Text.AlignRight
                        text: zone.modelData.percentText
                        textFormat: Text.PlainText
                        color: cards.text3
                        font.pointSize: 9.5
                    }
                }
            }
        }

        Card {
            id: boardCard
            objectName: "boardCard"
            visible: cards.boardShown
            title: qsTranslate("EndRunDialog", "Leaderboard")
            note: cards.m && cards.m.positionText ? cards.m.positionText : ""

            Label {
                objectName: "gapLine"
                Layout.fillWidth: true
                visible: text !== ""
                text: cards.m && cards.m.gapText ? cards.m.gapText : ""
                textFormat: Text.PlainText
                color: cards.text2
                font.pointSize: 9.5
            }
            Repeater {
                model: cards.m && cards.m.hasStandingsList ? cards.m.standings : []

                RowLayout {
                    id: standing
                    required property var modelData
                    required property int index
                    readonly property color rowColor: modelData.isMe ? cards.goldText : cards.textColor

                    objectName: "standingRow" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 28
                    spacing: 10

                    Label {
                        objectName: "rank"
                        Layout.preferredWidth: 28
                        text: standing.modelData.rank
                        textFormat: Text.PlainText
                        color: standing.modelData.isMe ? cards.goldText : cards.text3
                        font.pointSize: 10
                    }
                    Label {
                        objectName: "name"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: standing.modelData.name
                        textFormat: Text.PlainText
                        color: standing.rowColor
                        font.pointSize: 10
                        font.weight: standing.modelData.isMe ? Font.DemiBold : Font.Normal
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "time"
                        text: standing.modelData.timeText
                        textFormat: Text.PlainText
                        color: standing.rowColor
                        font.pointSize: 10
                    }
                    Label {
                        objectName: "gap"
                        Layout.preferredWidth: 64
                        horizontalAlignment: Text.AlignRight
                        text: standing.modelData.gapText
                        textFormat: Text.PlainText
                        color: cards.text3
                        font.pointSize: 9.5
                    }
                }
            }
        }
    }
}
