// The dial cells' shared look (DialPaint) in each HUD theme and without one, docked and over a
// still frame: a bare cell (AbstractDialItem) on the dial bar's ground with a value and a label
// in the resolved faces, colours and text style, the label at its inset and a frame round the
// value column; beside it the paint's values in words, with swatches of its two colours.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    readonly property var themeIds: ["", "modern", "classic", "daylight"]
    property var themes: ({})

    // Fixed: the window takes the scene's size before the panels are made.
    width: 2 * 620 + 3 * 12
    height: 4 * (20 + 4 + 140) + 5 * 12
    color: "#1b1e22"

    // A swatch of a colour and its name.
    component Swatch: Row {
        id: swatch

        property color swatchColor: "black"
        property string name: ""

        spacing: 6

        Rectangle {
            width: 14
            height: 14
            color: swatch.swatchColor
            border.color: "#80F2F2F2"
            border.width: 1
        }
        Text {
            text: swatch.name + " " + swatch.swatchColor
            color: "#F2F2F2"
            font.pixelSize: 12
        }
    }

    Grid {
        id: grid

        x: 12
        y: 12
        columns: 2
        spacing: 12

        Repeater {
            model: scene.themes["modern"] ? scene.themeIds.length * 2 : 0
            delegate: Column {
                id: panel

                required property int index
                readonly property string themeId: scene.themeIds[Math.floor(panel.index / 2)]
                readonly property RideHudTheme theme: scene.themes[panel.themeId] || null
                readonly property bool overVideo: panel.index % 2 === 1
                // The dial bar's panel under the cell at the normal opacity, solid docked where
                // the theme asks; a boxed theme's cell has a ground of its own when docked.
                readonly property color tint: panel.theme ? panel.theme.metricsPanelTintColor : "#353839"
                readonly property color panelColor: Qt.rgba(panel.tint.r, panel.tint.g, panel.tint.b,
                                                            panel.theme && panel.theme.metricsPanelOpaqueWhenDocked
                                                            && !panel.overVideo ? 1 : 0.6)
                readonly property bool boxed: panel.theme ? panel.theme.metricsCellBoxed : false

                spacing: 4

                DialPaint {
                    id: paint

                    hudTheme: panel.theme
                    overVideo: panel.overVideo
                }

                Text {
                    height: 20
                    text: (panel.themeId || "no theme") + ", " + (panel.overVideo ? "over a still frame" : "docked")
                    color: "#F2F2F2"
                    font.pixelSize: 13
                    font.bold: true
                }
                Row {
                    spacing: 12

                    Item {
                        width: 320
                        height: 140

                        StillFrame {
                            anchors.fill: parent
                            visible: panel.overVideo
                        }
                        // The ride view's own ground below the video.
                        Rectangle {
                            anchors.fill: parent
                            visible: !panel.overVideo
                            color: "#1B1D1F"
                        }
                        Rectangle {
                            id: ground

                            anchors.centerIn: parent
                            width: cell.width
                            height: cell.height
                            radius: panel.theme && !panel.boxed ? panel.theme.metricsPanelRadius * 0.75 : 0
                            color: panel.boxed && !panel.overVideo ? panel.theme.metricsCellGroundColor : panel.panelColor
                            border.color: panel.boxed ? panel.theme.metricsCellBorderColor : "transparent"
                            border.width: panel.boxed ? panel.theme.metricsCellBorderWidth : 0
                        }
                        AbstractDialItem {
                            id: cell

                            anchors.centerIn: parent
                            hudTheme: panel.theme
                            overVideo: panel.overVideo

                            // The value column, centred in the cell.
                            Rectangle {
                                x: (cell.width - width) / 2
                                y: 6
                                width: cell.width * paint.valueColumnRatio
                                height: cell.height - 12
                                color: "transparent"
                                border.color: cell.fontColor
                                border.width: 1
                                opacity: 0.35
                            }
                            Text {
                                anchors.top: parent.top
                                anchors.topMargin: -6
                                anchors.left: parent.left
                                anchors.right: parent.right
                                horizontalAlignment: Text.AlignHCenter
                                text: "248"
                                color: cell.fontColor
                                style: cell.textStyle
                                styleColor: cell.styleColor
                                font.family: cell.fontFamilyDisplay
                                font.bold: true
                                font.pixelSize: cell.valueSize
                            }
                            Text {
                                anchors.bottom: parent.bottom
                                anchors.left: parent.left
                                anchors.leftMargin: cell.labelInset
                                text: "POWER"
                                color: cell.fontColor
                                style: cell.textStyle
                                styleColor: cell.styleColor
                                font.family: cell.fontFamilyLabel
                                font.pixelSize: cell.labelSize
                            }
                        }
                    }

                    Column {
                        spacing: 4

                        Swatch {
                            swatchColor: paint.fontColor
                            name: "text"
                        }
                        Swatch {
                            swatchColor: paint.styleColor
                            name: "outline"
                        }
                        Repeater {
                            model: ["style: " + (paint.textStyle === Text.Outline ? "outlined" : "plain"),
                                    "value face: " + paint.fontFamilyDisplay,
                                    "label face: " + paint.fontFamilyLabel,
                                    "label inset: " + paint.labelInset,
                                    "value column: " + paint.valueColumnRatio.toFixed(3),
                                    "font scale: " + paint.fontScale + " (label " + paint.labelSize + " px, value " + paint.valueSize + " px)"]
                            delegate: Text {
                                required property string modelData
                                text: modelData
                                color: "#F2F2F2"
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: themes = { "modern": RideScene.theme(scene, "modern"), "classic": RideScene.theme(scene, "classic"),
                                      "daylight": RideScene.theme(scene, "daylight") }
}
