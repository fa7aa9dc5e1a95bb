// A filter chip of the workout library with a menu of exactly one choice. It never sets
// currentIndex itself: its user binds it to the state it shows and changes that state on picked.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

AbstractButton {
    id: mc

    property string label: ""
    property var options: []
    property int currentIndex: 0
    readonly property bool active: currentIndex > 0
    property alias menu: mcMenu

    readonly property color accentSoft: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.14)

    signal picked(int index)

    implicitHeight: 40
    implicitWidth: implicitContentWidth + 28
    hoverEnabled: true
    Accessible.name: label

    onClicked: mcMenu.open()

    PageLook {
        id: look
    }

    background: Rectangle {
        radius: 12
        color: mc.active ? mc.accentSoft : mc.hovered ? look.surface2 : look.surface
        border.width: mc.active || mc.visualFocus ? 1 : 0
        border.color: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.5)
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: 6

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: mc.label
                textFormat: Text.PlainText
                color: look.mutedText
            }
            Label {
                objectName: "chipValue"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 160)
                text: mc.currentIndex >= 0 && mc.currentIndex < mc.options.length ? mc.options[mc.currentIndex] : ""
                textFormat: Text.PlainText
                color: look.pal.windowText
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            CalmChevron {
                anchors.verticalCenter: parent.verticalCenter
                color: look.faintText
            }
        }
    }

    CalmMenu {
        id: mcMenu
        objectName: "chipMenu"
        y: mc.height + 4
        panelWidth: 200

        Instantiator {
            model: mc.options
            delegate: MenuItem {
                id: option

                required property int index
                required property var modelData

                text: String(modelData)
                checkable: true
                checked: index === mc.currentIndex
                implicitHeight: 34
                leftPadding: 12
                font.family: "Inter"

                // A pick re-binds the check, so the checked option stays checked: one
                // choice, never a toggle.
                onTriggered: {
                    mc.picked(index)
                    checked = Qt.binding(() => option.index === mc.currentIndex)
                }

                indicator: Label {
                    x: option.mirrored ? option.width - width - option.leftPadding : option.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    text: option.checked ? "✓" : ""
                    textFormat: Text.PlainText
                    color: look.pal.highlight
                    font.weight: Font.DemiBold
                }
                contentItem: Label {
                    leftPadding: option.mirrored ? 0 : 16 + 8
                    rightPadding: option.mirrored ? 16 + 8 : 0
                    text: option.text
                    textFormat: Text.PlainText
                    color: look.pal.windowText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 8
                    color: option.highlighted ? look.ink(0.08) : "transparent"
                }
            }
            onObjectAdded: (index, object) => mcMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => mcMenu.removeItem(object)
        }
    }
}
