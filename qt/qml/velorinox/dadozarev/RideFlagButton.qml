// The small round button of a ride's favourite and scheduled flags, or of its web page. A
// click only asks: the owner flips the flag and writes the new state back into on.
import QtQuick
import QtQuick.Controls

Item {
    id: button

    property string kind: "favorite"
    property bool on: false
    property color offColor: palette.windowText
    readonly property color onColor: "#FFC107"
    property int size: 22
    readonly property string glyph: kind === "website" || kind === "scheduled" ? kind : "favorite"
    readonly property color offTint: Qt.rgba(offColor.r, offColor.g, offColor.b, 0.62)
    // In this document's own context, named: qsTr would work it out of the document's address
    // each time a card's re-used button changes its state.
    readonly property string toolTipText: glyph === "website" ? qsTranslate("RideFlagButton", "On the website")
                                          : glyph === "scheduled" ? (on ? qsTranslate("RideFlagButton", "Remove from scheduled rides")
                                                                        : qsTranslate("RideFlagButton", "Add to scheduled rides"))
                                                                  : (on ? qsTranslate("RideFlagButton", "Remove from favorites")
                                                                        : qsTranslate("RideFlagButton", "Add to favorites"))
    readonly property bool toolTipShown: tip.shown
    readonly property real lineWidth: Math.max(1.4, 0.075 * size)

    signal clicked()

    implicitWidth: size + 8
    implicitHeight: size + 8

    Accessible.role: Accessible.Button
    Accessible.name: toolTipText

    // Each state's glyph is painted once and kept, each on a canvas of its own: a recycled
    // card whose next ride has the flag set the other way shows the other picture instead of
    // painting anew (a paint is a script and a software stroke of the path on the GUI thread).
    component Glyph: Canvas {
        required property bool filled
        required property color tint
        required property string shape
        required property real lineWidth

        anchors.fill: parent

        onTintChanged: requestPaint()
        onShapeChanged: requestPaint()
        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const side = Math.min(width, height)
            if (side <= 0)
                return
            const P = v => v * side
            ctx.strokeStyle = tint
            ctx.fillStyle = tint
            ctx.lineWidth = lineWidth
            ctx.lineJoin = "round"
            ctx.lineCap = "round"
            if (shape === "website") {
                ctx.beginPath()
                ctx.arc(P(0.50), P(0.50), P(0.38), 0, 2 * Math.PI, false)
                ctx.stroke()
                ctx.beginPath()
                ctx.ellipse(P(0.34), P(0.12), P(0.32), P(0.76))
                ctx.stroke()
                ctx.beginPath()
                ctx.moveTo(P(0.12), P(0.50))
                ctx.lineTo(P(0.88), P(0.50))
                ctx.moveTo(P(0.17), P(0.32))
                ctx.lineTo(P(0.83), P(0.32))
                ctx.moveTo(P(0.17), P(0.68))
                ctx.lineTo(P(0.83), P(0.68))
                ctx.stroke()
            } else if (shape === "scheduled") {
                ctx.beginPath()
                ctx.moveTo(P(0.18), P(0.74))
                ctx.lineTo(P(0.82), P(0.74))
                ctx.quadraticCurveTo(P(0.72), P(0.64), P(0.72), P(0.46))
                ctx.bezierCurveTo(P(0.72), P(0.24), P(0.62), P(0.14), P(0.50), P(0.14))
                ctx.bezierCurveTo(P(0.38), P(0.14), P(0.28), P(0.24), P(0.28), P(0.46))
                ctx.quadraticCurveTo(P(0.28), P(0.64), P(0.18), P(0.74))
                ctx.closePath()
                if (filled)
                    ctx.fill()
                else
                    ctx.stroke()
                ctx.beginPath()
                ctx.arc(P(0.50), P(0.84), P(0.07), 0, 2 * Math.PI, false)
                ctx.fill()
            } else {
                ctx.beginPath()
                ctx.moveTo(P(0.50), P(0.85))
                ctx.bezierCurveTo(P(0.20), P(0.64), P(0.07), P(0.47), P(0.10), P(0.32))
                ctx.bezierCurveTo(P(0.13), P(0.16), P(0.37), P(0.10), P(0.50), P(0.29))
                ctx.bezierCurveTo(P(0.63), P(0.10), P(0.87), P(0.16), P(0.90), P(0.32))
                ctx.bezierCurveTo(P(0.93), P(0.47), P(0.80), P(0.64), P(0.50), P(0.85))
                ctx.closePath()
                if (filled)
                    ctx.fill()
                else
                    ctx.stroke()
            }
        }
    }

    Rectangle {
        objectName: "flagDisc"
        anchors.fill: parent
        radius: width / 2
        color: button.offColor
        opacity: area.pressed && (area.pressedButtons & Qt.LeftButton) ? 0.20 : area.containsMouse ? 0.10 : 0
        // A disc that does not show is no node for the renderer to carry.
        visible: opacity > 0
    }

    Item {
        objectName: "flagGlyph"

        // Both pictures painted (a canvas paints once it is available, on the frame after).
        readonly property bool available: offGlyph.available && onGlyph.available

        anchors.centerIn: parent
        width: button.size
        height: button.size

        Glyph {
            id: offGlyph
            filled: false
            tint: button.offTint
            shape: button.glyph
            lineWidth: button.lineWidth
            visible: !button.on
        }
        Glyph {
            id: onGlyph
            filled: true
            tint: button.onColor
            shape: button.glyph
            lineWidth: button.lineWidth
            visible: button.on
        }
    }

    // Takes the press itself, so the card beneath never sees the click; only the left
    // button acts.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                button.clicked()
        }
    }
    HoverDelay {
        id: tip
        interval: 600
        hovered: area.containsMouse
    }
    ToolTip.visible: tip.shown
    ToolTip.delay: 0
    ToolTip.text: toolTipText
}
