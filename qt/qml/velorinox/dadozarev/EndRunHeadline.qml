// The top of the end of a ride: what the dialog is for with the route and its Rings, a new
// personal best first, then the big numbers in one row when wide, rows of three below.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: headline

    property var m: null
    property var s: null
    property var heroEntries: []
    property string placeLine
    property bool wide
    property color textColor
    property color text2
    property color text3
    property color line
    property color gold
    property color goldText

    spacing: 18

    // What the dialog is for, the route and its Rings.
    RowLayout {
        objectName: "header"
        Layout.fillWidth: true
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: headline.m ? headline.m.title : ""
                textFormat: Text.PlainText
                color: headline.text2
                font.pointSize: 10
                elide: Text.ElideRight
            }
            Label {
                objectName: "routeName"
                Layout.fillWidth: true
                visible: text !== ""
                text: headline.m && headline.m.rlv && headline.m.rlv.valid ? headline.m.rlv.name : ""
                textFormat: Text.PlainText
                color: headline.textColor
                font.pointSize: 22
                font.bold: true
                elide: Text.ElideRight
                // A file's name of several lines would push the figures down and run past the
                // page at its widest line.
                maximumLineCount: 1
            }
        }

        Rectangle {
            objectName: "ringsPill"
            Layout.alignment: Qt.AlignVCenter
            visible: headline.s !== null && headline.s.hasRings
            implicitWidth: ringsRow.implicitWidth + 30
            implicitHeight: ringsRow.implicitHeight + 14
            radius: height / 2
            color: headline.s ? headline.s.ringsColor : "transparent"

            RowLayout {
                id: ringsRow
                anchors.centerIn: parent
                spacing: 8

                Label {
                    objectName: "ringsText"
                    Layout.alignment: Qt.AlignBaseline
                    text: headline.s ? headline.s.ringsText : ""
                    textFormat: Text.PlainText
                    color: headline.s ? headline.s.ringsTextColor : "white"
                    font.pointSize: 15
                    font.bold: true
                }
                Label {
                    objectName: "ringsTier"
                    Layout.alignment: Qt.AlignBaseline
                    //: Beside the count of Rings the ride earned ("+1"), the size of the ride ("Short"); the word follows the count.
                    text: qsTranslate("EndRunDialog", "Ring(s) · %1", "", headline.s ? headline.s.ringsCount : 0)
                          .arg(headline.s ? headline.s.ringsTierText : "")
                    textFormat: Text.PlainText
                    color: headline.s ? headline.s.ringsTextColor : "white"
                    font.pointSize: 9.5
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    // The good news first.
    Rectangle {
        objectName: "personalBest"
        Layout.fillWidth: true
        visible: headline.m !== null && headline.m.hasLeaderboard === true && headline.m.isPersonalBest === true
        implicitHeight: pbRow.implicitHeight + 24
        radius: 12
        color: Qt.rgba(0.96, 0.77, 0.26, 0.10)
        border.width: 1
        border.color: Qt.rgba(0.96, 0.77, 0.26, 0.40)

        RowLayout {
            id: pbRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Label {
                text: qsTranslate("EndRunDialog", "★")
                color: headline.gold
                font.pointSize: 16
            }
            Label {
                text: qsTranslate("EndRunDialog", "New personal best")
                color: headline.goldText
                font.pointSize: 11
                font.weight: Font.DemiBold
            }
            Label {
                objectName: "placeLine"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: headline.placeLine
                textFormat: Text.PlainText
                color: headline.text2
                font.pointSize: 10.5
                elide: Text.ElideRight
            }
        }
    }

    // The big numbers: one row when wide, rows of three below.
    ColumnLayout {
        objectName: "bigNumbers"
        Layout.fillWidth: true
        visible: headline.s !== null
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: headline.line
        }
        GridLayout {
            id: heroGrid
            objectName: "heroGrid"
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            columnSpacing: 0
            rowSpacing: 14
            columns: Math.max(1, headline.wide ? heroRepeater.count : Math.min(3, heroRepeater.count))

            Repeater {
                id: heroRepeater
                model: headline.heroEntries

                Item {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property bool startsRow: index % heroGrid.columns === 0

                    objectName: "heroTile" + index
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 1
                    implicitHeight: heroStat.implicitHeight

                    Rectangle {
                        objectName: "divider"
                        visible: !tile.startsRow
                        width: 1
                        height: parent.height
                        color: headline.line
                    }
                    EndRunStat {
                        id: heroStat
                        objectName: "heroStat"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: tile.startsRow ? 0 : 20
                        k: tile.modelData.k
                        v: tile.modelData.v
                        sub: tile.modelData.sub
                        valueSize: 27
                        textColor: headline.textColor
                        text2: headline.text2
                        text3: headline.text3
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: headline.line
        }
    }
}
