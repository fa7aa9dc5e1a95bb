// A checkable pill with a tick box before its text: an accent wash when checked, a quiet ink
// wash otherwise, a thin accent edge on keyboard focus, and dimmed as a whole when disabled.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AbstractButton {
    id: chip

    // How strongly the ink washes the chip under the pointer.
    property real hoverAlpha: 0.12
    readonly property color muted: Qt.rgba(chipPal.windowText.r, chipPal.windowText.g, chipPal.windowText.b, 0.65)

    SystemPalette {
        id: chipPal
        colorGroup: SystemPalette.Active
    }

    checkable: true
    hoverEnabled: true
    implicitHeight: 32
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + 24
    opacity: enabled ? 1.0 : 0.45
    background: Rectangle {
        objectName: "chipBackground"
        radius: height / 2
        color: chip.checked ? Qt.rgba(chipPal.highlight.r, chipPal.highlight.g, chipPal.highlight.b, 0.16)
                            : Qt.rgba(chipPal.windowText.r, chipPal.windowText.g, chipPal.windowText.b,
                                      chip.hovered ? chip.hoverAlpha : 0.08)
        border.width: chip.visualFocus ? 1 : 0
        border.color: chipPal.highlight
    }
    contentItem: RowLayout {
        spacing: 7

        Rectangle {
            objectName: "chipBox"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            radius: 3
            color: chip.checked ? chipPal.highlight : "transparent"
            border.width: chip.checked ? 0 : 1.5
            border.color: chip.muted

            Label {
                objectName: "chipTick"
                anchors.centerIn: parent
                visible: chip.checked
                text: "\u2713"
                color: chipPal.highlightedText
                font.bold: true
                font.pointSize: Math.max(1, chip.font.pointSize - 2)
            }
        }
        Label {
            objectName: "chipLabel"
            text: chip.text
            textFormat: Text.PlainText
            color: chip.checked ? chipPal.windowText : chip.muted
        }
    }
}
