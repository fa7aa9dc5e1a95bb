// A page's tab title: the title at the top in window text while it is current or under the
// pointer, paler otherwise, a short accent underline at the bottom, 10 below it, for the
// current one, and a thin ring around it for the keyboard's focus.
import QtQuick
import QtQuick.Controls

AbstractButton {
    id: pt

    property bool current: false

    function ink(alpha) {
        return Qt.rgba(tabPal.windowText.r, tabPal.windowText.g, tabPal.windowText.b, alpha)
    }

    hoverEnabled: true
    padding: 0
    background: Item {}
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight + 12
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    SystemPalette {
        id: tabPal
        colorGroup: SystemPalette.Active
    }

    contentItem: Label {
        text: pt.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignTop
        font.pointSize: pt.font.pointSize + 1.5
        font.weight: Font.Medium
        elide: Text.ElideRight
        color: !pt.enabled ? pt.ink(0.28) : pt.current || pt.hovered ? tabPal.windowText : pt.ink(0.45)

        Rectangle {
            objectName: "underline"
            visible: pt.current
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            radius: 1
            color: tabPal.highlight
        }
        Rectangle {
            objectName: "focusRing"
            visible: pt.visualFocus
            anchors.fill: parent
            anchors.margins: -4
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: tabPal.highlight
        }
    }
}
