// One setting in a card: its name, and optionally a quiet line on what it does, on the left;
// its controls on the right at their own size; a hairline under every row but the last; the
// long explanation as a tooltip over the whole row. When the controls leave the name under
// 180 px, the controls move to a line of their own under the name.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: row

    property string label: ""
    property string description: ""
    property string tip: ""
    property bool last: false
    default property alias control: slot.data
    // Reads only the row's width and the controls' own width, neither of which depends on it,
    // so it settles in one pass.
    readonly property bool stacked: width > 0 && slot.implicitWidth > width - 180
    readonly property bool toolTipShown: ToolTip.visible

    Layout.fillWidth: true
    implicitHeight: stacked ? textCol.implicitHeight + 10 + slot.implicitHeight + 24
                            : Math.max(52, textCol.implicitHeight + 24, slot.implicitHeight + 20)

    // The application's font, which these sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ColumnLayout {
        id: textCol
        objectName: "textCol"
        x: 0
        y: row.stacked ? 12 : (row.height - height) / 2
        width: row.stacked ? row.width : Math.max(0, slot.x - 20)
        spacing: 2

        Label {
            objectName: "rowLabel"
            Layout.fillWidth: true
            text: row.label
            textFormat: Text.PlainText
            color: pal.windowText
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "rowDescription"
            Layout.fillWidth: true
            visible: row.description.length > 0
            text: row.description
            textFormat: Text.PlainText
            color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.6)
            font.pointSize: defaults.application.font.pointSize - 1
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: slot
        objectName: "slot"
        x: row.width - width
        y: row.stacked ? row.height - height - 12 : (row.height - height) / 2
        width: implicitWidth
        height: implicitHeight
        spacing: 8
    }

    // Over the controls too, taking no events away from them.
    HoverHandler {
        id: rowHover
        objectName: "rowHover"
    }
    HoverDelay {
        id: tipDelay
        hovered: rowHover.hovered
    }

    Rectangle {
        objectName: "hairline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: !row.last
        color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.09)
    }

    // Above the controls, it only sees a press and lets it through to them: what the pressed
    // control opens (a dropdown's list, a dialog) is then in front of the rider, and the tip,
    // placed below the row near the window's top, would stand over it.
    MouseArea {
        objectName: "rowPress"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: mouse => {
            mouse.accepted = false
            tipDelay.pressed = true
            tipDelay.pressed = false
        }
    }

    ToolTip.visible: row.tip.length > 0 && tipDelay.shown
    ToolTip.delay: 0
    ToolTip.text: row.tip
}
