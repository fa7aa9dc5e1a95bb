// A hover tooltip's delay (HoverDelay) on the pages' clock, in the calm style: a row not
// hovered, one hovered but not yet for its delay, and one hovered past its delay, whose
// tooltip shows. The pointer stands in as a fixed hovered flag; the scene's clock runs past
// the half second the delay asks for.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: scene

    width: 760
    height: 260
    padding: 20
    palette.window: system.window
    palette.windowText: system.windowText

    // The engine's one tooltip outlives the scene: left shown, the next scene's styler would
    // restyle it while open.
    Component.onDestruction: shownRow.ToolTip.hide()

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CalmToolTips {}

    // A row of a name and the delay's state, hovered or not, with a delay of that interval.
    component DelayedRow: Rectangle {
        id: row

        property alias hovered: delay.hovered
        property alias interval: delay.interval
        property string name: ""
        readonly property bool shown: delay.shown

        width: scene.availableWidth
        height: 44
        radius: 8
        color: row.hovered ? Qt.rgba(system.highlight.r, system.highlight.g, system.highlight.b, 0.12) : "transparent"
        border.width: 1
        border.color: Qt.rgba(system.windowText.r, system.windowText.g, system.windowText.b, 0.14)

        HoverDelay {
            id: delay
        }
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: !row.hovered ? qsTr("not hovered") : row.shown ? qsTr("shown") : qsTr("waiting")
            opacity: 0.6
        }
    }

    Column {
        width: scene.availableWidth
        spacing: 12

        DelayedRow {
            name: qsTr("Not hovered")
            hovered: false
        }
        DelayedRow {
            name: qsTr("Hovered, a delay of a minute")
            hovered: true
            interval: 60000
        }
        // Room above the last row for its tooltip.
        Item {
            width: 1
            height: 40
        }
        DelayedRow {
            id: shownRow

            name: qsTr("Hovered past its delay of half a second")
            hovered: true
            ToolTip.visible: shownRow.shown
            ToolTip.delay: 0
            ToolTip.text: qsTr("Shown once the pointer has stayed on the row for the delay, hidden as soon as it leaves.")
        }
    }
}
