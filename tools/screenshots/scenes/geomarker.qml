// Rider pins (GeoMarker) on a light ground, a dark one and a still frame: the rider's black and
// the competitors' colours, with the dark and the light outline, bold and thin, each tip on the
// ground line it marks; below, pins drawn through an item scaled by a half and by two, with and
// without the stroke scale that keeps the outline's width.
import QtQuick
import "parts"
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: gallery

    readonly property var fills: ["black", "#e6194b", "#3cb44b", "#4363d8", "#f58231", "orangered"]
    readonly property var grounds: [{ "name": "light ground", "color": "#F2F2F2", "ink": "#353839" },
                                    { "name": "dark ground", "color": "#353839", "ink": "#F2F2F2" },
                                    { "name": "still frame", "color": "", "ink": "#F2F2F2" }]

    width: 1120
    height: column.height + 32
    color: "#1b1e22"

    // A pin of a height whose tip stands on a line of ground that far below that height.
    component Pin: Item {
        id: pin

        property color fill: "black"
        property bool dark: true
        property bool bold: true
        property real strokeScale: 1
        property real pinHeight: 60
        property real foot: 6
        property color ink: "#F2F2F2"

        width: 42
        height: pin.pinHeight + pin.foot + 2

        // The point the pin marks, on a line of ground.
        Rectangle {
            y: pin.pinHeight + pin.foot
            width: pin.width
            height: 1
            color: pin.ink
            opacity: 0.6
        }

        GeoMarker {
            height: pin.pinHeight
            width: height / 1.67
            pinPointX: pin.width / 2
            pinPointY: pin.pinHeight + pin.foot
            fillColor: pin.fill
            outlineDark: pin.dark
            outlineBold: pin.bold
            strokeScale: pin.strokeScale
        }
    }

    // One ground: the four outlines, each over every fill colour.
    component Band: Item {
        id: band

        property var ground: ({})

        width: gallery.width - 32
        height: 128

        Rectangle {
            anchors.fill: parent
            visible: band.ground.color !== ""
            color: band.ground.color || "transparent"
        }
        StillFrame {
            anchors.fill: parent
            visible: band.ground.color === ""
        }
        Text {
            x: 8
            y: 6
            text: band.ground.name
            color: band.ground.ink
            style: Text.Outline
            styleColor: band.ground.color === "" ? "#353839" : "transparent"
            font.pixelSize: 13
            font.bold: true
        }
        Row {
            x: 8
            y: 30
            spacing: 12

            Repeater {
                model: [{ "dark": true, "bold": true, "name": "dark, bold" }, { "dark": true, "bold": false, "name": "dark, thin" },
                        { "dark": false, "bold": true, "name": "light, bold" }, { "dark": false, "bold": false, "name": "light, thin" }]
                delegate: Column {
                    id: outline

                    required property var modelData

                    spacing: 4

                    Text {
                        text: outline.modelData.name + " outline"
                        color: band.ground.ink
                        style: Text.Outline
                        styleColor: band.ground.color === "" ? "#353839" : "transparent"
                        font.pixelSize: 11
                    }
                    Row {
                        Repeater {
                            model: gallery.fills
                            delegate: Pin {
                                required property string modelData

                                fill: modelData
                                dark: outline.modelData.dark
                                bold: outline.modelData.bold
                                ink: band.ground.ink
                            }
                        }
                    }
                }
            }
        }
    }

    // A pin of the same on-screen size drawn through an item of that scale.
    component ScaledPin: Item {
        id: scaled

        property real drawScale: 1
        property bool keepStroke: true
        property string caption: ""

        width: 150
        height: 120

        Item {
            width: 52
            height: 90 / scaled.drawScale
            scale: scaled.drawScale
            transformOrigin: Item.TopLeft
            x: (scaled.width - 52) / 2

            Pin {
                width: 52 / scaled.drawScale
                pinHeight: 80 / scaled.drawScale
                foot: 6 / scaled.drawScale
                fill: "#4363d8"
                dark: true
                strokeScale: scaled.keepStroke ? 1 / scaled.drawScale : 1
                ink: "#353839"
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: scaled.caption
            color: "#353839"
            font.pixelSize: 11
        }
    }

    Column {
        id: column

        x: 16
        y: 16
        spacing: 12

        Repeater {
            model: gallery.grounds
            delegate: Band {
                required property var modelData
                ground: modelData
            }
        }

        Rectangle {
            width: gallery.width - 32
            height: 150
            color: "#F2F2F2"

            Text {
                x: 8
                y: 6
                text: "stroke scale: the same pin drawn through a scaled item"
                color: "#353839"
                font.pixelSize: 13
                font.bold: true
            }
            Row {
                x: 8
                y: 28
                spacing: 8

                ScaledPin { drawScale: 1; caption: "unscaled" }
                ScaledPin { drawScale: 0.5; keepStroke: true; caption: "scale 0.5, stroke scale 2" }
                ScaledPin { drawScale: 0.5; keepStroke: false; caption: "scale 0.5, stroke scale 1 (thins)" }
                ScaledPin { drawScale: 2; keepStroke: true; caption: "scale 2, stroke scale 0.5" }
                ScaledPin { drawScale: 2; keepStroke: false; caption: "scale 2, stroke scale 1 (thickens)" }
            }
        }
    }
}
