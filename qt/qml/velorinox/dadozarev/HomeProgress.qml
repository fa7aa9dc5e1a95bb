// The rider's progress on the home page: the rider level with its stars, Rings and what the
// next level takes, and the Explorer share of the catalogue ridden; side by side where there
// is room for both.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import velorinox 1.0
import "HomeValues.js" as HomeValues

ColumnLayout {
    id: progress

    // The home backend's rider level and Explorer maps, and what the page makes of them.
    property var level: ({})
    property var explorer: ({})
    property bool hasLevel: false
    property bool hasExplorer: false
    property bool hasNextLevel: false
    property int stars: 0
    property color levelColor: "#868e96"
    property color explorerColor: "#4299e1"
    property string levelName: ""
    property string starRow: ""
    property string levelHelp: ""
    // The rider's Rings with digit grouping.
    property string rings: ""
    // Styled text: what the next star and level take.
    property string progressLine: ""
    property string weekLine: ""
    // Styled text: the rides completed of the catalogue.
    property string explorerLine: ""
    // The page is wide enough for the two tiles side by side.
    property bool roomForTwo: false

    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize

    signal urlRequested(string url)
    // The rides of the catalogue not ridden yet.
    signal notRiddenRequested()

    spacing: 16

    PageLook {
        id: look
    }

    // A progress tile's frame.
    component ProgressTile: Rectangle {
        id: progressTile

        default property alias tileContent: tileColumn.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignTop
        implicitHeight: tileColumn.implicitHeight + 40
        radius: 16

        ColumnLayout {
            id: tileColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 22
            anchors.rightMargin: 20
            anchors.topMargin: 20
            spacing: 8
        }
    }

    HomeSectionHeader {
        objectName: "progressHeader"
        title: qsTranslate("HomePage", "Your progress")
        actionText: qsTranslate("HomePage", "Your dashboard")
        actionExternal: true
        onActionTriggered: progress.urlRequested(VelorinWebsite.link("/dashboard"))
    }
    GridLayout {
        id: progressGrid
        objectName: "progressGrid"
        readonly property bool sideBySide: progress.roomForTwo && progress.hasLevel && progress.hasExplorer
        Layout.fillWidth: true
        columns: sideBySide ? 2 : 1
        columnSpacing: 24
        rowSpacing: 24

        ProgressTile {
            objectName: "levelTile"
            visible: progress.hasLevel
            Layout.fillHeight: progressGrid.sideBySide
            color: Qt.rgba(progress.levelColor.r, progress.levelColor.g, progress.levelColor.b, 0.10)

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                ColumnLayout {
                    spacing: 6

                    Label {
                        text: qsTranslate("HomePage", "RIDER LEVEL")
                        color: progress.levelColor
                        font.weight: Font.DemiBold
                        font.letterSpacing: 1
                        font.pointSize: progress.base - 2
                    }
                    RowLayout {
                        spacing: 8

                        Rectangle {
                            objectName: "levelBadge"
                            implicitWidth: badgeRow.implicitWidth + 26
                            implicitHeight: badgeRow.implicitHeight + 8
                            radius: height / 2
                            color: progress.levelColor

                            Row {
                                id: badgeRow
                                anchors.centerIn: parent
                                spacing: 6
                                readonly property color ink: HomeValues.textOf(progress.level, "textColor") || "white"

                                Label {
                                    objectName: "levelIcon"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: text.length > 0
                                    text: HomeValues.textOf(progress.level, "iconGlyph")
                                    textFormat: Text.PlainText
                                    font.family: "tabler-icons"
                                    font.pointSize: progress.base + 3
                                    color: badgeRow.ink
                                }
                                Label {
                                    objectName: "levelName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: progress.levelName.toUpperCase()
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    font.pointSize: progress.base + 2
                                    color: badgeRow.ink
                                }
                            }
                        }
                        Label {
                            objectName: "levelStars"
                            visible: progress.stars > 0
                            text: progress.starRow
                            textFormat: Text.PlainText
                            color: progress.levelColor
                            font.pointSize: progress.base + 3
                        }
                        // The circled i drawn here: the bundled faces lack the sign's glyph.
                        Rectangle {
                            objectName: "levelHelp"
                            implicitWidth: Math.round(helpLetter.implicitHeight * 1.1)
                            implicitHeight: implicitWidth
                            radius: width / 2
                            color: "transparent"
                            border.width: 1.5
                            border.color: look.mutedText
                            ToolTip.visible: helpHover.hovered
                            ToolTip.delay: 300
                            ToolTip.text: progress.levelHelp

                            Label {
                                id: helpLetter
                                anchors.centerIn: parent
                                text: "i"
                                color: look.mutedText
                                font.bold: true
                                font.pointSize: progress.base - 2
                            }
                            HoverHandler {
                                id: helpHover
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: 6

                    Label {
                        objectName: "levelRings"
                        text: progress.rings
                        textFormat: Text.PlainText
                        color: look.pal.windowText
                        font.weight: Font.Light
                        font.pointSize: progress.base + 14
                    }
                    Label {
                        Layout.alignment: Qt.AlignBottom
                        Layout.bottomMargin: 6
                        text: qsTranslate("HomePage", "RINGS")
                        color: look.mutedText
                        font.weight: Font.DemiBold
                        font.pointSize: progress.base - 2
                    }
                }
            }
            ProgressStrip {
                objectName: "levelBar"
                Layout.fillWidth: true
                visible: progress.hasNextLevel
                fillColor: progress.levelColor
                progress: Math.max(0, Math.min(100, HomeValues.numberOf(progress.level.starPct))) / 100
            }
            Label {
                objectName: "levelProgress"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                text: progress.progressLine
                wrapMode: Text.WordWrap
                color: look.pal.windowText
            }
            Label {
                objectName: "levelWeek"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: progress.weekLine
                wrapMode: Text.WordWrap
                color: look.mutedText
            }
        }
        ProgressTile {
            objectName: "explorerTile"
            visible: progress.hasExplorer
            Layout.fillHeight: progressGrid.sideBySide
            color: Qt.rgba(0.259, 0.600, 0.882, 0.10)

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Shape {
                    objectName: "compass"
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    Layout.alignment: Qt.AlignVCenter
                    antialiasing: true
                    layer.enabled: true
                    layer.samples: 4

                    ShapePath {
                        strokeColor: progress.explorerColor
                        strokeWidth: 2
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        scale: Qt.size(1.5, 1.5)

                        PathSvg {
                            path: "M8 16l2 -6l6 -2l-2 6l-6 2 M12 3a9 9 0 0 1 0 18a9 9 0 0 1 0 -18 M12 3l0 2 M12 19l0 2 M3 12l2 0 M19 12l2 0"
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        text: qsTranslate("HomePage", "EXPLORER")
                        color: progress.explorerColor
                        font.weight: Font.DemiBold
                        font.letterSpacing: 1
                        font.pointSize: progress.base - 2
                    }
                    Label {
                        objectName: "explorerLine"
                        Layout.fillWidth: true
                        textFormat: Text.StyledText
                        text: progress.explorerLine
                        wrapMode: Text.WordWrap
                        color: look.mutedText
                    }
                }
                SoftButton {
                    objectName: "notRiddenYet"
                    implicitHeight: 34
                    labelOnly: true
                    Layout.alignment: Qt.AlignTop
                    visible: HomeValues.numberOf(progress.explorer.completed) < HomeValues.numberOf(progress.explorer.available)
                    fill: progress.explorerColor
                    text: qsTranslate("HomePage", "Not ridden yet \u2192")
                    onClicked: progress.notRiddenRequested()
                }
            }
            Item {
                id: explorerBar
                objectName: "explorerBar"
                Layout.fillWidth: true
                implicitHeight: 8

                ProgressStrip {
                    objectName: "explorerStrip"
                    anchors.fill: parent
                    fillColor: progress.explorerColor
                    progress: Math.max(0, Math.min(100, HomeValues.numberOf(progress.explorer.pct))) / 100
                }
                Repeater {
                    model: [25, 50, 75]

                    Rectangle {
                        required property int modelData
                        objectName: "explorerDivider"
                        x: explorerBar.width * modelData / 100 - 1
                        width: 2
                        height: explorerBar.height
                        color: Qt.rgba(look.pal.window.r, look.pal.window.g, look.pal.window.b, 0.8)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: ["0%", "25%", "50%", "75%", "100%"]

                    Label {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: index === 0 ? Text.AlignLeft : index === 4 ? Text.AlignRight : Text.AlignHCenter
                        color: look.mutedText
                        font.pointSize: progress.base - 3
                    }
                }
            }
        }
    }
}
