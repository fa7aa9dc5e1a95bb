// Gives every hover tooltip of a window's engine the kit's calm look: a rounded soft panel in
// the window's own colour with a hairline edge, text in "Inter" and the theme's text colour,
// roomier paddings and wrapping at a readable width. It restyles the engine's one shared
// tooltip once, on completion; delay, timeout, text and position stay each tooltip's own.
// Each engine needs one of its own: the shared tooltip is per engine.
import QtQuick
import QtQuick.Controls

Item {
    id: styler

    visible: false

    Component {
        id: tipBackground

        Rectangle {
            radius: 8
            color: Qt.rgba(0.92 * piecePalette.window.r + 0.08 * piecePalette.windowText.r,
                           0.92 * piecePalette.window.g + 0.08 * piecePalette.windowText.g,
                           0.92 * piecePalette.window.b + 0.08 * piecePalette.windowText.b,
                           piecePalette.window.a)
            border.width: 1
            border.color: Qt.rgba(piecePalette.windowText.r, piecePalette.windowText.g, piecePalette.windowText.b, 0.14)

            // Created once, it follows theme switches through a palette of its own.
            SystemPalette {
                id: piecePalette
                colorGroup: SystemPalette.Active
            }
        }
    }

    Component {
        id: tipText

        Text {
            property ToolTip tip: null
            // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
            readonly property var application: Qt.application

            text: tip ? tip.text : ""
            // Tooltips carry names from the service (the rider's among them): shown as they
            // stand, never read as markup.
            textFormat: Text.PlainText
            font.family: "Inter"
            font.pointSize: application.font.pointSize - 0.5
            wrapMode: Text.Wrap
            color: piecePalette.windowText
            lineHeight: 1.1

            SystemPalette {
                id: piecePalette
                colorGroup: SystemPalette.Active
            }
        }
    }

    Component.onCompleted: {
        const tip = ToolTip.toolTip
        if (!tip)
            return
        // Pieces parented to the popup, which is no visual item, make the engine warn that they
        // are not in the scene; inside the popup's own item they get the same parent and
        // lifetime without the warning.
        const host = tip.contentItem && tip.contentItem.parent ? tip.contentItem.parent : tip
        const text = tipText.createObject(host)
        tip.background = tipBackground.createObject(host)
        tip.contentItem = text
        tip.leftPadding = 10
        tip.rightPadding = 10
        tip.topPadding = 6
        tip.bottomPadding = 6
        tip.width = Qt.binding(() => Math.min(tip.contentItem ? tip.contentItem.implicitWidth + tip.leftPadding + tip.rightPadding : 0, 420))
        // The text comes last, once the panel's rules stand: a tooltip restyled while it holds
        // a long text would otherwise size itself around the text twice in one pass.
        text.tip = tip
    }
}
