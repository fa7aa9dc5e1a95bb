// The dialog that creates a named sensor configuration or edits one: its name, the device of
// each of the five roles from those found over ANT+ and Bluetooth, and how the ride gets the
// rider's power (measured, virtual from wheel speed, or fixed). Every choice goes straight to
// the backend, which answers with what follows from it; Save stores, Cancel drops.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText

DialogCard {
    id: root

    // One role: its name, and a drop-down of the devices found for it (position 0: none).
    component SensorPick: RowLayout {
        id: sp

        property string label: ""
        property var options: []
        property int index: 0

        signal picked(int index)

        Layout.fillWidth: true
        spacing: 16

        SystemPalette {
            id: spPal
            colorGroup: SystemPalette.Active
        }

        Label {
            objectName: "pickLabel"
            Layout.preferredWidth: 150
            Layout.maximumWidth: 150
            text: sp.label
            textFormat: Text.PlainText
            color: spPal.windowText
            elide: Text.ElideRight
        }
        PrefComboBox {
            objectName: "pickCombo"
            Layout.fillWidth: true
            model: sp.options
            currentIndex: sp.index
            // Every device found sends the list anew, and a new model puts the box back on
            // its first entry while the backend's pick stays: the pick is read again.
            onModelChanged: currentIndex = Qt.binding(() => sp.index)
            onActivated: sp.picked(currentIndex)
        }
    }

    readonly property int pad: 24
    // Empty for the fallback, which has no suggestion.
    readonly property string suggestionName: typeof m.trainerSuggestionName === "string" ? m.trainerSuggestionName : ""

    // The fixed power in watts from the integer at the start: decimal, or hexadecimal after
    // 0x; nothing readable, or 0, is the least power.
    function wattsFromText(text) {
        const match = /^\s*([+-]?)(?:0[xX]([0-9a-fA-F]+)|(\d+))/.exec(text)
        const number = !match ? 0 : match[2] !== undefined ? parseInt(match[2], 16) : parseInt(match[3], 10)
        const watts = match && match[1] === "-" ? -number : number
        return watts === 0 ? fixedPowerSb.from : Math.max(fixedPowerSb.from, Math.min(fixedPowerSb.to, watts))
    }

    objectName: "AddSensorConfigDialog"
    implicitWidth: 600
    // The card grows and shrinks with its content, up to what the overlay leaves.
    implicitHeight: pad + bodyImplicitHeight + bodyGap + footerImplicitHeight + pad
    backend: typeof addSensorConfig !== "undefined" ? addSensorConfig : null
    bodyTopMargin: pad
    bodySideMargin: 0
    bodyInset: pad
    bodyGap: 16
    footerMargin: pad
    bodySpacing: 16

    Keys.onEscapePressed: root.m.cancelDialog()

    // What the page shows without a backend: nothing found yet, nothing to save.
    fallback: QtObject {
        id: __fallback

        property string configurationName: ""
        property bool saveButtonEnabled: false
        property string nameTakenText: ""
        property bool antUsbStickVisible: true
        property string antUsbStickStatusText: "Searching…"
        property string bluetoothAdapterStatusText: ""
        property string noRadioText: ""
        property var smartTrainerOptions: ["Searching…"]
        property int smartTrainerIndex: 0
        property var powerMeterOptions: ["Searching…"]
        property int powerMeterIndex: 0
        property var cadenceOptions: ["Searching…"]
        property int cadenceIndex: 0
        property var speedOptions: ["Searching…"]
        property int speedIndex: 0
        property var heartRateOptions: ["Searching…"]
        property int heartRateIndex: 0
        property bool fixedPowerVisible: false
        property string simulationMode: "fixed"
        property bool directPowerEnabled: false
        property bool virtualPowerEnabled: false
        property string virtualPowerTooltip: ""
        property int fixedPower: 100
        property var virtualPowerOptions: ["Generic"]
        property int virtualPowerIndex: 0
        property bool wheelOverride: false
        property var wheelCircumferenceOptions: ["700x23C  2096 mm"]
        property int wheelCircumferenceIndex: 0
        property int customWheelSize: 2096
        property bool wheelControlsVisible: false
        property bool wheelOverrideEnabled: false

        function saveConfiguration() {}
        function cancelDialog() {}
    }

    footerContent: [
        SettingsButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            onClicked: root.m.cancelDialog()
        },
        SettingsButton {
            id: saveButton
            objectName: "saveButton"
            text: qsTr("Save")
            enabled: root.m.saveButtonEnabled
            accent: root.m.saveButtonEnabled
            onClicked: root.m.saveConfiguration()

            // Also over the disabled button, which it explains.
            HoverHandler {
                id: saveHover
            }
            HoverDelay {
                id: saveTip
                hovered: saveHover.hovered
            }
            ToolTip.visible: saveTip.shown && !saveButton.enabled
            ToolTip.delay: 0
            ToolTip.text: root.m.nameTakenText !== "" ? root.m.nameTakenText : qsTr("Set a name for the configuration")
        }
    ]

    ColumnLayout {
        objectName: "headerBlock"
        Layout.fillWidth: true
        spacing: 6

        Label {
            objectName: "titleLabel"
            Layout.fillWidth: true
            text: typeof addSensorConfigTitle !== "undefined" ? addSensorConfigTitle : qsTr("Sensor Configuration")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.weight: Font.DemiBold
            font.pointSize: root.application.font.pointSize + 6
            color: root.pal.windowText
        }
        RowLayout {
            objectName: "antStickRow"
            Layout.fillWidth: true
            visible: root.m.antUsbStickVisible
            spacing: 6

            Label {
                text: qsTr("ANT+ USB Stick:")
                color: root.mutedText
            }
            Label {
                objectName: "antStickStatus"
                Layout.fillWidth: true
                text: root.m.antUsbStickStatusText
                textFormat: Text.PlainText
                color: root.pal.windowText
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        RowLayout {
            objectName: "bluetoothAdapterRow"
            Layout.fillWidth: true
            visible: root.m.bluetoothAdapterStatusText !== ""
            spacing: 6

            Label {
                text: qsTr("Bluetooth Adapter:")
                color: root.mutedText
            }
            Label {
                objectName: "bluetoothAdapterStatus"
                Layout.fillWidth: true
                text: root.m.bluetoothAdapterStatusText
                textFormat: Text.PlainText
                color: root.pal.windowText
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        // Neither radio is there: no list below can fill, and the way to ride anyway.
        TintedNote {
            objectName: "noRadioNote"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: root.m.noRadioText !== ""
            text: root.m.noRadioText
            label.objectName: "noRadioText"
        }
    }

    ColumnLayout {
        objectName: "nameBlock"
        Layout.fillWidth: true
        spacing: 6

        Label {
            text: qsTr("Configuration Name:")
            color: root.mutedText
        }
        CalmTextField {
            objectName: "nameField"
            Layout.fillWidth: true
            placeholderText: qsTr("Set a name for the configuration")
            text: root.m.configurationName
            onTextEdited: root.m.configurationName = text
        }
        TintedNote {
            objectName: "nameTakenNote"
            Layout.fillWidth: true
            visible: root.m.nameTakenText !== ""
            text: root.m.nameTakenText
            label.objectName: "nameTakenText"
        }
    }

    SettingsGroupBox {
        objectName: "sensorsGroup"
        Layout.fillWidth: true
        title: qsTr("Sensors")
        content: ColumnLayout {
            spacing: 10

            SensorPick {
                objectName: "smartTrainerPick"
                label: qsTr("Smart Trainer")
                options: root.m.smartTrainerOptions
                index: root.m.smartTrainerIndex
                onPicked: position => root.m.smartTrainerIndex = position
            }
            SensorPick {
                objectName: "powerMeterPick"
                label: qsTr("Power Meter")
                options: root.m.powerMeterOptions
                index: root.m.powerMeterIndex
                onPicked: position => root.m.powerMeterIndex = position
            }
            Rectangle {
                objectName: "suggestionNote"
                Layout.fillWidth: true
                visible: root.suggestionName.length > 0
                implicitHeight: suggestRow.implicitHeight + 20
                radius: 12
                color: Qt.rgba(root.pal.highlight.r, root.pal.highlight.g, root.pal.highlight.b, 0.12)

                RowLayout {
                    id: suggestRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10

                    Label {
                        objectName: "suggestionText"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: root.pal.windowText
                        textFormat: Text.RichText
                        text: qsTr("<b>%1</b> can also control your resistance. Use it as your Smart Trainer?")
                              .arg(StyledText.escaped(root.suggestionName))
                    }
                    SettingsButton {
                        objectName: "useSuggestionButton"
                        text: qsTr("Use as Smart Trainer")
                        onClicked: root.m.useSuggestedTrainer()
                    }
                }
            }
            SensorPick {
                objectName: "cadencePick"
                label: qsTr("Cadence Sensor")
                options: root.m.cadenceOptions
                index: root.m.cadenceIndex
                onPicked: position => root.m.cadenceIndex = position
            }
            SensorPick {
                objectName: "speedPick"
                label: qsTr("Speed Sensor")
                options: root.m.speedOptions
                index: root.m.speedIndex
                onPicked: position => root.m.speedIndex = position
            }
            SensorPick {
                objectName: "heartRatePick"
                label: qsTr("Heart Rate Sensor")
                options: root.m.heartRateOptions
                index: root.m.heartRateIndex
                onPicked: position => root.m.heartRateIndex = position
            }
        }
    }

    SettingsGroupBox {
        objectName: "simulationGroup"
        Layout.fillWidth: true
        title: qsTr("Simulation Mode")
        content: ColumnLayout {
            spacing: 8

            // Each radio follows the backend's mode and writes its own when the rider checks
            // it; the one the group unchecks in turn writes nothing.
            ButtonGroup {
                id: simGroup
                exclusive: true
            }

            PrefRadioButton {
                objectName: "directRadio"
                text: qsTr("Direct Power")
                ButtonGroup.group: simGroup
                checked: root.m.simulationMode === "direct"
                enabled: root.m.directPowerEnabled
                onToggled: {
                    if (checked)
                        root.m.simulationMode = "direct"
                }
            }

            ColumnLayout {
                objectName: "virtualBlock"
                Layout.fillWidth: true
                spacing: 6

                PrefRadioButton {
                    id: virtualRb
                    objectName: "virtualRadio"
                    text: qsTr("Virtual Power")
                    ButtonGroup.group: simGroup
                    checked: root.m.simulationMode === "virtual"
                    enabled: root.m.virtualPowerEnabled
                    onToggled: {
                        if (checked)
                            root.m.simulationMode = "virtual"
                    }

                    // Also over the disabled radio: the tip says why it is.
                    HoverHandler {
                        id: virtualHover
                    }
                    HoverDelay {
                        id: virtualTip
                        hovered: virtualHover.hovered
                    }
                    ToolTip.visible: virtualTip.shown && (root.m.virtualPowerTooltip || "").length > 0
                    ToolTip.delay: 0
                    ToolTip.text: root.m.virtualPowerTooltip
                }
                PrefComboBox {
                    objectName: "trainerModelCombo"
                    Layout.fillWidth: true
                    Layout.leftMargin: 30
                    model: root.m.virtualPowerOptions
                    currentIndex: root.m.virtualPowerIndex
                    enabled: virtualRb.checked
                    onActivated: root.m.virtualPowerIndex = currentIndex
                }
                ColumnLayout {
                    objectName: "wheelBlock"
                    Layout.fillWidth: true
                    Layout.leftMargin: 30
                    visible: root.m.wheelControlsVisible
                    spacing: 8

                    SettingsSwitch {
                        objectName: "wheelOverrideSwitch"
                        text: qsTr("Override wheel size")
                        checked: root.m.wheelOverride
                        enabled: root.m.wheelOverrideEnabled
                        onToggled: root.m.wheelOverride = checked
                    }
                    RowLayout {
                        objectName: "tyreRow"
                        Layout.fillWidth: true
                        visible: !root.m.wheelOverride
                        spacing: 10

                        Label {
                            text: qsTr("Tyre:")
                            color: root.mutedText
                        }
                        PrefComboBox {
                            objectName: "tyreCombo"
                            Layout.fillWidth: true
                            model: root.m.wheelCircumferenceOptions
                            currentIndex: root.m.wheelCircumferenceIndex
                            onActivated: root.m.wheelCircumferenceIndex = currentIndex
                        }
                    }
                    RowLayout {
                        objectName: "customSizeRow"
                        Layout.fillWidth: true
                        visible: root.m.wheelOverride
                        spacing: 10

                        Label {
                            text: qsTr("Custom circumference (mm):")
                            color: root.mutedText
                        }
                        CalmSpinBox {
                            objectName: "customSizeSb"
                            Layout.preferredWidth: 180
                            from: 1000
                            to: 3000
                            stepSize: 1
                            editable: true
                            value: root.m.customWheelSize
                            // Millimetres as tyre tables write them, read and refused as the kit's
                            // number field does.
                            onValueModified: root.m.customWheelSize = value
                        }
                    }
                }
            }

            RowLayout {
                objectName: "fixedRow"
                Layout.fillWidth: true
                visible: root.m.fixedPowerVisible
                spacing: 12

                PrefRadioButton {
                    id: fixedRb
                    objectName: "fixedRadio"
                    text: qsTr("Fixed Power")
                    ButtonGroup.group: simGroup
                    checked: root.m.simulationMode === "fixed"
                    onToggled: {
                        if (checked)
                            root.m.simulationMode = "fixed"
                    }
                }
                CalmSpinBox {
                    id: fixedPowerSb
                    objectName: "fixedPowerSb"
                    Layout.preferredWidth: 180
                    from: 10
                    to: 1500
                    stepSize: 5
                    editable: true
                    value: root.m.fixedPower
                    enabled: fixedRb.checked
                    textFromValue: (value, locale) => Math.round(value) + " W"
                    valueFromText: (text, locale) => root.wattsFromText(text)
                    onValueModified: root.m.fixedPower = value
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
