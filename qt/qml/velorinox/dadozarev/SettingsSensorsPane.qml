// The Sensors pane: the sensor configuration rides use, what it pairs and how power and road
// speed come from it, a sensor that keeps failing to connect, the ANT+ channel group and the
// Bluetooth diagnostic scan. The pane writes the chosen configuration and channel group; every
// window (the pairing dialog, the delete confirmation, the restart notice, the scan) is asked
// of the backend, whose host shows it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "SettingsChoices.js" as Choices

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof sensors !== "undefined" && sensors ? sensors : __fallback

    readonly property QtObject __fallback: QtObject {
        readonly property var availableConfigurations: ["Demo Configuration"]
        property string currentConfigurationName: "Demo Configuration"
        readonly property bool editDeleteEnabled: true
        readonly property bool antChannelGroupVisible: true
        readonly property var antChannelGroupOptions: [{ id: "default", displayName: "Default" },
                                                       { id: "alt1", displayName: "Alternative 1" },
                                                       { id: "alt2", displayName: "Alternative 2" }]
        property string antChannelGroup: "default"
        readonly property string heartRateSensorLabel: "-"
        readonly property string cadenceSensorLabel: "-"
        readonly property string speedSensorLabel: "-"
        readonly property string powerSensorLabel: "-"
        readonly property string smartTrainerSensorLabel: "-"
        readonly property string simulationSettingLabel: ""
        readonly property bool hasStaleSensor: false
        readonly property string staleSensorWarning: ""

        function createConfiguration() {
        }
        function editConfiguration() {
        }
        function deleteConfiguration() {
        }
        function runBleScan() {
        }
        function removeStaleSensor() {
        }
    }

    objectName: "SettingsSensorsPane"

    // One line of the readout: the kind of sensor, and what the configuration holds for it,
    // shortened in the middle so the name's start and the address's end both stay.
    component SensorRow: SettingsRow {
        id: sensorRow

        property string value: ""

        Label {
            objectName: "sensorValue"
            Layout.maximumWidth: 380
            text: sensorRow.value
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideMiddle
            color: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.75)
        }
    }

    SettingsGroupBox {
        objectName: "configurationGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Sensor configuration")
                PrefComboBox {
                    id: configCombo

                    readonly property int entries: root.m.availableConfigurations ? root.m.availableConfigurations.length : 0

                    // The configuration the rider rides with, none when its name is not listed
                    // (deleted, or another rider's): a box on another entry would say that one
                    // is used. Read again after a new list, which puts a box on its first entry.
                    function showCurrent() {
                        currentIndex = Qt.binding(() => entries > 0 ? root.m.availableConfigurations.indexOf(root.m.currentConfigurationName) : -1)
                    }

                    objectName: "configCombo"
                    Layout.preferredWidth: 300
                    model: root.m.availableConfigurations
                    enabled: entries > 0
                    currentIndex: entries > 0 ? root.m.availableConfigurations.indexOf(root.m.currentConfigurationName) : -1
                    onModelChanged: showCurrent()
                    displayText: currentIndex >= 0 ? currentText : qsTr("-- No Configuration Set --")
                    // The same name again too: the backend leaves an unchanged one alone.
                    onActivated: (index) => {
                        if (index >= 0 && index < entries)
                            root.m.currentConfigurationName = root.m.availableConfigurations[index]
                    }
                }
            }
            Flow {
                objectName: "configurationButtons"
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 2
                spacing: 8

                SettingsButton {
                    id: createButton
                    objectName: "createButton"
                    text: qsTr("Create New Configuration (ANT+ / BLE)…")
                    HoverDelay {
                        id: createTip
                        hovered: createButton.hovered
                        pressed: createButton.pressed
                    }
                    ToolTip.visible: createTip.shown
                    ToolTip.delay: 0
                    ToolTip.text: qsTr("Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.")
                    onClicked: root.m.createConfiguration()
                }
                SettingsButton {
                    objectName: "editButton"
                    text: qsTr("Edit Configuration")
                    enabled: root.m.editDeleteEnabled
                    onClicked: root.m.editConfiguration()
                }
                SettingsButton {
                    objectName: "deleteButton"
                    text: qsTr("Delete Configuration")
                    enabled: root.m.editDeleteEnabled
                    onClicked: root.m.deleteConfiguration()
                }
            }
        }
    }

    Rectangle {
        objectName: "staleNotice"
        Layout.fillWidth: true
        Layout.preferredHeight: staleRow.implicitHeight + 28
        visible: root.m.hasStaleSensor
        radius: 14
        color: Qt.rgba(root.pal.highlight.r, root.pal.highlight.g, root.pal.highlight.b, 0.12)

        RowLayout {
            id: staleRow
            objectName: "staleRow"
            anchors.fill: parent
            anchors.topMargin: 14
            anchors.rightMargin: 14
            anchors.bottomMargin: 14
            anchors.leftMargin: 18
            spacing: 12

            Label {
                objectName: "staleWarning"
                Layout.fillWidth: true
                text: root.m.staleSensorWarning
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.pal.windowText
            }
            SettingsButton {
                id: removeStaleButton
                objectName: "removeStaleButton"
                text: qsTr("Remove")
                HoverDelay {
                    id: removeStaleTip
                    hovered: removeStaleButton.hovered
                    pressed: removeStaleButton.pressed
                }
                ToolTip.visible: removeStaleTip.shown
                ToolTip.delay: 0
                ToolTip.text: qsTr("Remove this sensor from the configuration. You can pair it again at any time.")
                onClicked: root.m.removeStaleSensor()
            }
        }
    }

    SettingsGroupBox {
        objectName: "sensorsGroup"
        Layout.fillWidth: true
        title: qsTr("Sensors")
        content: ColumnLayout {
            spacing: 0

            SensorRow {
                objectName: "heartRateRow"
                label: qsTr("Heart Rate")
                value: root.m.heartRateSensorLabel
            }
            SensorRow {
                objectName: "cadenceRow"
                label: qsTr("Cadence")
                value: root.m.cadenceSensorLabel
            }
            SensorRow {
                objectName: "speedRow"
                label: qsTr("Speed")
                value: root.m.speedSensorLabel
            }
            SensorRow {
                objectName: "powerRow"
                label: qsTr("Power")
                value: root.m.powerSensorLabel
            }
            SensorRow {
                objectName: "smartTrainerRow"
                label: qsTr("Smart Trainer")
                value: root.m.smartTrainerSensorLabel
                last: true
            }
        }
    }

    Label {
        objectName: "simulationLine"
        Layout.fillWidth: true
        Layout.topMargin: -14
        Layout.leftMargin: 4
        visible: text.length > 0
        text: root.m.simulationSettingLabel
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: root.mutedText
    }

    SettingsGroupBox {
        objectName: "channelGroup"
        Layout.fillWidth: true
        visible: root.m.antChannelGroupVisible
        title: qsTr("ANT+ Channel Group (advanced — only relevant for multi-PC installs)")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Give each computer its own channel group to avoid ANT+ interference.")
                tip: qsTr("Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.")
                last: true
                PrefComboBox {
                    id: channelCombo
                    objectName: "channelCombo"
                    Layout.preferredWidth: 300
                    model: root.m.antChannelGroupOptions
                    textRole: "displayName"
                    valueRole: "id"
                    currentIndex: Choices.rowOfValue(root.m.antChannelGroupOptions, "id", root.m.antChannelGroup)
                    onActivated: root.m.antChannelGroup = currentValue
                }
            }
        }
    }

    SettingsButton {
        id: bleScanButton
        objectName: "bleScanButton"
        Layout.alignment: Qt.AlignLeft
        Layout.bottomMargin: 9
        text: qsTr("Test BLE Scan…")
        HoverDelay {
            id: bleScanTip
            hovered: bleScanButton.hovered
            pressed: bleScanButton.pressed
        }
        ToolTip.visible: bleScanTip.shown
        ToolTip.delay: 0
        ToolTip.text: qsTr("Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.")
        onClicked: root.m.runBleScan()
    }
}
