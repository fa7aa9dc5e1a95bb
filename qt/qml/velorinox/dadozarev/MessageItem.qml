// One short message on the ride screen: a rounded, half-transparent panel with a soft shadow
// that fades in with a text and out when it is cleared. The host decides what shows and for
// how long; the panel only sizes itself to the drawn text.
import QtQuick
import Qt5Compat.GraphicalEffects
import velorinox 1.0

Item {
    id: root

    property string messageText: ""
    property real maxWidth: 0
    property int fontSize: 24
    property alias guiScale: _guiState.guiScale
    property RideGuiControl guiControl: RideGuiControl {}

    objectName: "messageItem"
    // Sized one way only, from the text to the panel to the component.
    width: messageRectangle.width
    height: messageRectangle.height

    QtObject {
        id: _guiState

        property real guiScale: 0.5
        readonly property real scaledFontSize: root.fontSize * _guiState.guiScale
        readonly property int textPixelSize: Math.trunc(_guiState.scaledFontSize)
        readonly property int panelPadding: Math.floor(_guiState.scaledFontSize * 0.35 + 0.5)
    }

    VlNxConstants {
        id: constants
    }

    // Drawn at the panel's opacity, so it fades with it. The blur is 0.3 of a 32 px most.
    DropShadow {
        id: shadow
        objectName: "messageShadow"
        anchors.fill: messageRectangle
        source: messageRectangle
        horizontalOffset: 3
        verticalOffset: 3
        radius: 9.6
        samples: 20
        color: "#80000000"
        opacity: messageRectangle.opacity
    }

    Rectangle {
        id: messageRectangle
        objectName: "messageRectangle"
        width: messageTextItem.width + 2 * _guiState.panelPadding
        height: messageTextItem.height + 2 * _guiState.panelPadding
        color: root.guiControl ? root.guiControl.metricsBackgroundColorVal : "transparent"
        radius: 15
        border.width: 0
        // A message replacing another keeps the panel up: only emptiness fades it.
        opacity: root.messageText.length > 0 ? 0.5 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 500
                easing.type: Easing.Linear
            }
        }

        // Placed by position rather than anchored, so that the panel's size follows the text
        // and never the other way round.
        Text {
            id: messageTextItem
            objectName: "messageTextItem"
            x: _guiState.panelPadding
            y: _guiState.panelPadding
            width: Math.min(messageTextItem.implicitWidth, Math.max(0, root.maxWidth - 2 * _guiState.panelPadding))
            text: root.messageText
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: constants.smokeWhite
            font.family: constants.fontFamilyAlt
            font.styleName: constants.fontStyleAlt
            font.pixelSize: _guiState.textPixelSize
        }
    }
}
