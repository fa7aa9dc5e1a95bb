// A rider of a challenge board, or the board's heading row: wide, one line, or two lines
// without headings, by the view's width. The rider's own row is highlighted wherever it shows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "ChallengeRecords.js" as Records

Rectangle {
    id: boardRow

    property var entry: null
    property bool header: false
    // The view's width classes: narrow, and wide enough for one line.
    property bool narrow: false
    property bool boardOneLine: false
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property var e: entry ? entry : ({})
    readonly property bool you: !header && e.isYou === true
    readonly property var medals: ["🥇", "🥈", "🥉"]
    // The medals in the colour emoji face by name: left to the fallback, a monochrome
    // symbol face that comes first draws them grey.
    readonly property string rankFamily: medal ? "Noto Color Emoji" : boardRow.application.font.family
    readonly property bool medal: !header && e.rank >= 1 && e.rank <= 3
    readonly property string rankText: header ? qsTranslate("ChallengeView", "Rank") : medal ? medals[e.rank - 1] : Records.textOf(e.rank)
    readonly property real rankSize: header ? look.pt - 2 : medal ? look.pt + 3 : look.pt
    readonly property string nameText: you ? qsTranslate("ChallengeView", "%1 (you)").arg(Records.textOf(e.name)) : Records.textOf(e.name)
    readonly property bool hasPercent: e.percent !== undefined && e.percent !== null
    readonly property string percentText: hasPercent ? Records.textOf(e.percent) + "%" : ""
    readonly property string ridesText: qsTranslate("ChallengeView", "%n ride(s)", "", Records.numberOf(e.rides))

    objectName: header ? "boardHeaderRow" : "boardRow"
    Layout.fillWidth: true
    implicitHeight: header ? 38 : boardRow.narrow && !boardRow.boardOneLine ? 54 : 44
    color: you ? Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.22)
               : !header && boardHover.hovered ? look.hairline : "transparent"

    // A figure of the row, or its heading in the heading row; strong figures are bold in the
    // riders' rows.
    component BoardCell: Label {
        property bool header: false
        property string heading: ""
        property string value: ""
        property bool strong: false

        text: header ? heading : value
        textFormat: Text.PlainText
        color: header ? look.faintText : look.pal.windowText
        font.pointSize: header ? look.pt - 2 : look.pt
        font.bold: !header && strong
        font.capitalization: Font.MixedCase
        elide: Text.ElideRight
    }

    ChallengeLook {
        id: look
    }
    HoverHandler {
        id: boardHover
        enabled: !boardRow.header
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: look.hairline
    }

    RowLayout {
        id: wideBoard
        objectName: "wideForm"

        // The flexible columns share what the rank, margins and spacing leave by 5:2:2:2:2:3,
        // whatever their texts, so the columns of every row stand in the same places.
        readonly property real share: Math.max(0, width - 52 - 6 * spacing) / 16

        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        spacing: 10
        visible: !boardRow.narrow

        Label {
            objectName: "rank"
            Layout.preferredWidth: 52
            text: boardRow.rankText
            textFormat: Text.PlainText
            color: boardRow.header ? look.faintText : look.pal.windowText
            font.family: boardRow.rankFamily
            font.pointSize: boardRow.rankSize
            font.bold: boardRow.you
            font.capitalization: Font.MixedCase
            elide: Text.ElideRight
        }
        Label {
            objectName: "athlete"
            Layout.fillWidth: true
            Layout.preferredWidth: 5 * wideBoard.share
            text: boardRow.header ? qsTranslate("ChallengeView", "Athlete") : boardRow.nameText
            textFormat: Text.PlainText
            color: boardRow.header ? look.faintText : look.pal.windowText
            font.pointSize: boardRow.header ? look.pt - 2 : look.pt
            font.bold: true
            elide: Text.ElideRight
        }
        BoardCell {
            Layout.fillWidth: true
            objectName: "rides"
            Layout.preferredWidth: 2 * wideBoard.share
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Rides")
            value: Records.textOf(boardRow.e.rides)
        }
        BoardCell {
            Layout.fillWidth: true
            objectName: "rideTime"
            Layout.preferredWidth: 2 * wideBoard.share
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Ride time")
            value: Records.textOf(boardRow.e.timeText)
        }
        BoardCell {
            Layout.fillWidth: true
            objectName: "distance"
            Layout.preferredWidth: 2 * wideBoard.share
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Distance")
            value: Records.textOf(boardRow.e.distanceText)
        }
        BoardCell {
            Layout.fillWidth: true
            objectName: "elevation"
            Layout.preferredWidth: 2 * wideBoard.share
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Ele gain")
            value: Records.textOf(boardRow.e.elevationText)
        }
        Item {
            objectName: "complete"
            Layout.fillWidth: true
            Layout.preferredWidth: 3 * wideBoard.share
            implicitHeight: boardRow.header ? completeHeading.implicitHeight : cmpRow.implicitHeight

            ChallengeTableHeaderLabel {
                id: completeHeading
                objectName: "completeHeading"
                width: parent.width
                visible: boardRow.header
                text: qsTranslate("ChallengeView", "Complete")
            }
            RowLayout {
                id: cmpRow
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                visible: !boardRow.header
                spacing: 10

                ProgressStrip {
                    objectName: "completeBar"
                    Layout.fillWidth: true
                    implicitHeight: 6
                    progress: Records.numberOf(boardRow.e.percent) / 100
                    fillColor: Records.numberOf(boardRow.e.percent) >= 100 ? look.green : look.pal.highlight
                }
                Label {
                    objectName: "completePercent"
                    Layout.preferredWidth: 44
                    horizontalAlignment: Text.AlignRight
                    text: boardRow.percentText
                    textFormat: Text.PlainText
                    color: look.pal.windowText
                    font.pointSize: look.pt - 0.5
                }
            }
        }
    }

    RowLayout {
        objectName: "oneLineForm"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        visible: boardRow.narrow && boardRow.boardOneLine

        Label {
            objectName: "rank"
            Layout.preferredWidth: 40
            text: boardRow.rankText
            textFormat: Text.PlainText
            color: boardRow.header ? look.faintText : look.pal.windowText
            font.family: boardRow.rankFamily
            font.pointSize: boardRow.rankSize
            font.bold: boardRow.you
            font.capitalization: Font.MixedCase
            elide: Text.ElideRight
        }
        BoardCell {
            objectName: "athlete"
            Layout.fillWidth: true
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Athlete")
            value: boardRow.nameText
            strong: true
        }
        BoardCell {
            objectName: "rides"
            Layout.preferredWidth: 52
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Rides")
            value: Records.textOf(boardRow.e.rides)
        }
        BoardCell {
            objectName: "distance"
            Layout.preferredWidth: 92
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Distance")
            value: Records.textOf(boardRow.e.distanceText)
        }
        BoardCell {
            objectName: "elevation"
            Layout.preferredWidth: 80
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Ele gain")
            value: Records.textOf(boardRow.e.elevationText)
        }
        BoardCell {
            objectName: "rideTime"
            Layout.preferredWidth: 92
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Ride time")
            value: Records.textOf(boardRow.e.timeText)
            strong: true
        }
        BoardCell {
            objectName: "done"
            Layout.preferredWidth: 60
            horizontalAlignment: Text.AlignRight
            header: boardRow.header
            heading: qsTranslate("ChallengeView", "Done")
            value: boardRow.percentText
        }
    }

    RowLayout {
        objectName: "twoLineForm"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        visible: boardRow.narrow && !boardRow.boardOneLine && !boardRow.header

        Label {
            objectName: "rank"
            Layout.preferredWidth: 36
            text: boardRow.rankText
            textFormat: Text.PlainText
            color: look.pal.windowText
            font.family: boardRow.rankFamily
            font.pointSize: boardRow.rankSize
            font.bold: boardRow.you
            font.capitalization: Font.MixedCase
            elide: Text.ElideRight
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "athlete"
                Layout.fillWidth: true
                text: boardRow.nameText
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                objectName: "facts"
                Layout.fillWidth: true
                text: [boardRow.ridesText, Records.textOf(boardRow.e.distanceText),
                       Records.textOf(boardRow.e.elevationText)].join("  ·  ")
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: look.pt - 1
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            spacing: 2

            Label {
                objectName: "rideTime"
                Layout.alignment: Qt.AlignRight
                text: Records.textOf(boardRow.e.timeText)
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.bold: true
            }
            Label {
                objectName: "done"
                Layout.alignment: Qt.AlignRight
                text: boardRow.percentText
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: look.pt - 1
            }
        }
    }
}
