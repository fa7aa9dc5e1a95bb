// An entry of the in-ride menu: light text on the menu's dark glass, a green wash under the
// pointer or the arrow keys. The key that does the same is part of the text.
import QtQuick
import QtQuick.Controls

MenuItem {
    id: item

    contentItem: Text {
        leftPadding: 12
        rightPadding: 12
        text: item.text
        textFormat: Text.PlainText
        font: item.font
        color: item.enabled ? "#FFFFFF" : "#80FFFFFF"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: Math.max(36, 2 * item.font.pixelSize)
        radius: 6
        color: item.highlighted ? "#508BC34A" : "transparent"
    }
}
