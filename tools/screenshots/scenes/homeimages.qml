// Home images as the pages use them: a news tile rounded at the top with its labels, a ride
// card, the hero with its scrim and greeting, a challenge tile fitted on white, an article's
// picture with a plain radius, and the placeholder of a picture still to come.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root
    width: 720
    height: grid.implicitHeight + 2 * padding
    padding: 16
    palette.window: system.window
    palette.windowText: system.windowText

    readonly property string ride: demoService + "/Images/lowres/velorinox-demo-ride-1.jpg"
    readonly property real half: (root.availableWidth - 16) / 2
    readonly property string tile: demoService + "/maps/outdoor-v2/256/8/133/90.png?key=demo"

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        HomeImage {
            Layout.preferredWidth: root.half
            Layout.preferredHeight: root.half * 9 / 16
            url: root.ride
            fullSize: true
            cornerRadius: 16
            topCornersOnly: true

            Label {
                x: 12
                y: 12
                padding: 4
                text: qsTr("NEWS")
                color: "white"
                font.bold: true
                background: Rectangle {
                    radius: 4
                    color: "#99000000"
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                width: 80
                height: 24
                radius: 12
                color: "#2fb344"
                Label {
                    anchors.centerIn: parent
                    text: qsTr("Easy")
                    color: "white"
                }
            }
        }
        HomeImage {
            Layout.preferredWidth: root.half
            Layout.preferredHeight: root.half * 10 / 16
            url: root.tile
            fullSize: true
            cornerRadius: 14
        }
        HomeImage {
            Layout.columnSpan: 2
            Layout.preferredWidth: grid.width
            Layout.preferredHeight: Math.max(200, Math.min(440, grid.width * 0.32))
            url: root.ride
            fullSize: true
            cornerRadius: 22

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.4; color: "#00000000" }
                    GradientStop { position: 1.0; color: "#b0000000" }
                }
            }
            Label {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 20
                text: qsTr("Good morning, Anna")
                color: "white"
                font.pixelSize: 26
                font.bold: true
            }
        }
        RowLayout {
            spacing: 16
            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 8
                color: "white"
                HomeImage {
                    anchors.fill: parent
                    anchors.margins: 6
                    url: root.tile
                    fullSize: true
                    color: "transparent"
                    fillMode: Image.PreserveAspectFit
                }
            }
            HomeImage {
                implicitWidth: 84
                implicitHeight: 56
                cornerRadius: 10
            }
            HomeImage {
                implicitWidth: 160
                implicitHeight: 90
                url: root.ride
                fullSize: true
                radius: 8
            }
        }
    }
}
