// The wizard's ride screen page: how the in-ride screen looks (docked metrics, points of
// interest, power colours, the map), each choice sent to the backend at once.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

WizardPage {
    id: section

    // The wizard's backend, or its stand-in; null alone (the page then shows no values).
    property var m: null
    readonly property color surface: ink(0.045)
    readonly property color hairline: ink(0.09)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // One setting of the ride screen card: its name, its switch, its explanation on hover.
    component SwitchRow: Item {
        id: srow

        property string text: ""
        property string tip: ""
        property bool checked: false
        property bool last: false

        signal toggled(bool checked)

        Layout.fillWidth: true
        implicitHeight: Math.max(52, srowText.implicitHeight + 24)

        ToolTip.visible: tip !== "" && srowHover.hovered
        ToolTip.text: tip
        ToolTip.delay: 500

        Label {
            id: srowText
            objectName: "switchRowText"
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.right: srowSwitch.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: srow.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: pal.windowText
        }
        SettingsSwitch {
            id: srowSwitch
            objectName: "switchRowSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            checked: srow.checked
            Accessible.name: srow.text
            onToggled: srow.toggled(checked)
        }
        HoverHandler {
            id: srowHover
        }
        Rectangle {
            objectName: "switchRowSeparator"
            visible: !srow.last
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: section.hairline
        }
    }

    objectName: "rideScreenPage"

    Rectangle {
        objectName: "rideScreenCard"
        Layout.fillWidth: true
        implicitHeight: rideRows.implicitHeight
        radius: 16
        color: section.surface

        ColumnLayout {
            id: rideRows
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            SwitchRow {
                objectName: "controlsBelowVideoRow"
                text: qsTranslate("FirstRunWizard", "Dock the metrics and profile below the video")
                tip: qsTranslate("FirstRunWizard", "On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.")
                checked: section.m ? section.m.controlsBelowVideo : false
                onToggled: checked => section.m.controlsBelowVideo = checked
            }
            SwitchRow {
                objectName: "poiRow"
                text: qsTranslate("FirstRunWizard", "Show Points of Interest during rides")
                tip: qsTranslate("FirstRunWizard", "Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).")
                checked: section.m ? section.m.poiEnabled : false
                onToggled: checked => section.m.poiEnabled = checked
            }
            SwitchRow {
                objectName: "powerZoneRow"
                text: qsTranslate("FirstRunWizard", "Color power values by training zone")
                tip: qsTranslate("FirstRunWizard", "Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.")
                checked: section.m ? section.m.powerZoneEnabled : false
                onToggled: checked => section.m.powerZoneEnabled = checked
            }
            Item {
                objectName: "mapRow"
                Layout.fillWidth: true
                implicitHeight: 56

                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 18
                    anchors.right: mapModeControl.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("FirstRunWizard", "In-ride map:")
                    color: pal.windowText
                    elide: Text.ElideRight
                }
                SettingsSegmented {
                    id: mapModeControl
                    objectName: "mapModeControl"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    controlWidth: 280
                    options: section.m ? section.m.mapModeOptions : []
                    // A stored mode the wizard does not offer shows as off.
                    currentIndex: section.m && section.m.mapModeIndex === 1 ? 1 : 0
                    onActivated: index => section.m.mapModeIndex = index
                }
            }
        }
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
}
