// The shared page widgets: primary buttons in their states, progress strips, the ride flag
// buttons off and on, the rail and sensor glyphs, and theme menu rows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root
    width: 560
    height: column.implicitHeight + 2 * padding
    padding: 16
    palette.window: system.window
    palette.windowText: system.windowText

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 14

        RowLayout {
            spacing: 10
            PrimaryButton {
                text: qsTr("Ride now")
            }
            PrimaryButton {
                text: qsTr("Focused")
                Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
            }
            PrimaryButton {
                text: qsTr("Disabled")
                enabled: false
            }
            // Too narrow on purpose: the label ends in "…".
            PrimaryButton {
                objectName: "longLabel"
                Layout.preferredWidth: 120
                text: qsTr("Choose a ride for the next day of the plan")
            }
        }
        PrimaryButton {
            Layout.fillWidth: true
            big: true
            text: "▶  " + qsTr("Start the ride")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 8
            Repeater {
                model: [{ progress: -0.2, fill: "#2fb344", height: 6 }, { progress: 0.02, fill: "#2fb344", height: 10 },
                        { progress: 0.5, fill: "#206bc4", height: 6 }, { progress: 0.75, fill: system.highlight, height: 8 },
                        { progress: 1, fill: "#adb5bd", height: 6 }, { progress: 1.4, fill: "#4299e1", height: 8 }]
                ProgressStrip {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: modelData.height
                    progress: modelData.progress
                    fillColor: modelData.fill
                }
            }
        }

        RowLayout {
            spacing: 6
            Repeater {
                model: [{ kind: "favorite", on: false }, { kind: "favorite", on: true },
                        { kind: "scheduled", on: false }, { kind: "scheduled", on: true },
                        { kind: "website", on: false }, { kind: "favorite", on: true, size: 18 },
                        { kind: "website", on: false, size: 24 }]
                RideFlagButton {
                    required property var modelData
                    kind: modelData.kind
                    on: modelData.on
                    size: modelData.size || 22
                }
            }
            RideFlagButton {
                Layout.preferredWidth: 60
                kind: "scheduled"
            }
        }

        RowLayout {
            spacing: 8
            Repeater {
                model: ["home", "rides", "challenges", "training", "settings", "feedback", "theme", "updates"]
                NavRailIcon {
                    required property string modelData
                    required property int index
                    kind: modelData
                    color: index % 2 === 0 ? system.highlight : Qt.rgba(system.windowText.r, system.windowText.g,
                                                                          system.windowText.b, 0.65)
                }
            }
            NavRailIcon {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 26
                kind: "settings"
                color: system.windowText
            }
        }

        RowLayout {
            spacing: 8
            Repeater {
                model: [{ kind: "pow", active: true }, { kind: "hr", active: true }, { kind: "cad", active: false },
                        { kind: "spd", active: true }, { kind: "train", active: false }]
                SensorIcon {
                    required property var modelData
                    kind: modelData.kind
                    active: modelData.active
                    activeColor: "#2FB344"
                    inactiveColor: Qt.rgba(system.windowText.r, system.windowText.g, system.windowText.b, 0.65)
                }
            }
            // The heart's pulse line shows what lies beneath it.
            Rectangle {
                implicitWidth: 48
                implicitHeight: 48
                color: "#206bc4"
                SensorIcon {
                    anchors.fill: parent
                    anchors.margins: 4
                    kind: "hr"
                    active: true
                }
            }
        }

        Column {
            Layout.preferredWidth: 240
            ThemeMenuItem {
                width: 240
                themeId: "alpine"
                displayName: "Alpine"
                swatchColor: "#ff4a90d9"
                currentId: "alpine"
            }
            ThemeMenuItem {
                width: 240
                themeId: "sunrise"
                displayName: "Sunrise"
                swatchColor: "#ffff9f43"
                currentId: "alpine"
                highlighted: true
            }
            ThemeMenuItem {
                width: 240
                themeId: "plain"
                displayName: "A theme without a swatch and with a very long name"
                currentId: "alpine"
            }
        }
    }
}
