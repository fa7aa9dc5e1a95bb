// The settings control kit on cards of rows: each control at rest, checked or on, and
// disabled; focusTarget names the one control that holds the keyboard's focus, openDropdown
// opens the theme dropdown's list and showTip the theme row's tooltip.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: gallery

    property string focusTarget: ""
    property bool openDropdown: false
    property bool showTip: false
    readonly property var targets: ({ button: accentButton, switch: plainSwitch, dropdown: dropdown, segmented: segmented,
                                      field: textField, spinbox: spinBox, checkbox: checkBox, radio: radio, slider: slider })

    width: 760
    // Fixed: the window takes the scene's size before the cards have laid out their rows.
    height: 1010
    padding: 20
    palette.window: system.window
    palette.windowText: system.windowText

    // The first item under that one with that object name.
    function findNamed(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findNamed(child, name)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: {
        // The segmented choice takes the focus on a segment: the one not chosen.
        const target = focusTarget === "segmented" ? findNamed(segmented, "segment1") : targets[focusTarget]
        if (target)
            Qt.callLater(() => target.forceActiveFocus(Qt.TabFocusReason))
        if (openDropdown)
            Qt.callLater(() => dropdown.popup.open())
        if (showTip)
            Qt.callLater(() => themeRow.ToolTip.show(themeRow.tip))
    }
    // The engine's one tooltip outlives the scene: left shown, the next scene's styler would
    // restyle it while open.
    Component.onDestruction: themeRow.ToolTip.hide()

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CalmToolTips {}

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 16

        SettingsGroupBox {
            Layout.fillWidth: true
            title: qsTr("Display")
            content: ColumnLayout {
                spacing: 0
                SettingsRow {
                    label: qsTr("Units")
                    description: qsTr("Speed, distance and weight")
                    SettingsSegmented {
                        id: segmented
                        options: [qsTr("Metric"), qsTr("Imperial")]
                        currentIndex: 0
                    }
                }
                SettingsRow {
                    label: qsTr("Video quality")
                    SettingsSegmented {
                        options: [qsTr("Low"), qsTr("Medium"), qsTr("High")]
                        currentIndex: 2
                    }
                }
                SettingsRow {
                    label: qsTr("Video fill")
                    description: qsTr("A label too long for its segment turns the choice into a dropdown")
                    SettingsSegmented {
                        options: [qsTr("Fill the whole screen, cropping the video"), qsTr("Fit")]
                        currentIndex: 0
                    }
                }
                SettingsRow {
                    label: qsTr("Map size")
                    SettingsSegmented {
                        options: [qsTr("Small"), qsTr("Large")]
                        currentIndex: 1
                        enabled: false
                    }
                }
                SettingsRow {
                    id: themeRow
                    label: qsTr("Theme")
                    tip: qsTr("The colours of every window, the ride screen's head-up display included. A dark theme is easier on the eyes in a dim room; the light ones read best in daylight.")
                    PrefComboBox {
                        id: dropdown
                        Layout.preferredWidth: 300
                        textRole: "name"
                        valueRole: "id"
                        model: [{ id: "light", name: qsTr("Light") }, { id: "dark_slate", name: qsTr("Dark slate") }]
                        currentIndex: 0
                    }
                }
                SettingsRow {
                    label: qsTr("Metrics layout")
                    last: true
                    // Too narrow on purpose: the drop-down ends its choice in "…".
                    PrefComboBox {
                        objectName: "longChoice"
                        Layout.preferredWidth: 150
                        model: [qsTr("Essentials with the workout targets and the route profile")]
                    }
                    PrefComboBox {
                        Layout.preferredWidth: 140
                        model: [qsTr("Disabled")]
                        enabled: false
                    }
                }
            }
        }

        SettingsGroupBox {
            Layout.fillWidth: true
            title: qsTr("Ride")
            content: ColumnLayout {
                spacing: 0
                SettingsRow {
                    label: qsTr("Auto pause")
                    description: qsTr("Pauses the ride while you stop pedalling")
                    SettingsSwitch {
                        id: plainSwitch
                        checked: true
                    }
                }
                SettingsRow {
                    label: qsTr("Beeps")
                    SettingsSwitch {}
                    SettingsSwitch {
                        checked: true
                        enabled: false
                    }
                    SettingsSwitch {
                        enabled: false
                    }
                }
                SettingsRow {
                    label: qsTr("Rider weight")
                    CalmSpinBox {
                        id: spinBox
                        Layout.preferredWidth: 160
                        from: 300
                        to: 1500
                        stepSize: 5
                        value: 725
                        editable: true
                        textFromValue: (value, locale) => Number(value / 10).toLocaleString(locale, "f", 1) + " kg"
                        valueFromText: (text, locale) => Math.round(Number.fromLocaleString(locale, text.replace(" kg", "")) * 10)
                    }
                    CalmSpinBox {
                        Layout.preferredWidth: 120
                        from: 0
                        to: 10
                        value: 10
                    }
                    CalmSpinBox {
                        Layout.preferredWidth: 120
                        value: 3
                        enabled: false
                    }
                }
                SettingsRow {
                    label: qsTr("Sensor name")
                    CalmTextField {
                        id: textField
                        Layout.preferredWidth: 200
                        text: qsTr("Power meter 4021")
                    }
                    CalmTextField {
                        Layout.preferredWidth: 150
                        placeholderText: qsTr("Search")
                    }
                    CalmTextField {
                        Layout.preferredWidth: 100
                        text: qsTr("Off")
                        enabled: false
                    }
                }
                SettingsRow {
                    label: qsTr("Trainer difficulty")
                    last: true
                    PrefSlider {
                        id: slider
                        Layout.preferredWidth: 260
                        from: 0
                        to: 100
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: 60
                    }
                }
            }
        }

        SettingsGroupBox {
            Layout.fillWidth: true
            title: qsTr("Choices and actions")
            content: ColumnLayout {
                spacing: 10
                RowLayout {
                    spacing: 12
                    PrefCheckBox {
                        id: checkBox
                        text: qsTr("I agree")
                    }
                    PrefCheckBox {
                        text: qsTr("Checked")
                        checked: true
                    }
                    PrefCheckBox {
                        text: qsTr("Disabled")
                        checked: true
                        enabled: false
                    }
                    PrefCheckBox {}
                }
                RowLayout {
                    spacing: 12
                    PrefRadioButton {
                        id: radio
                        text: qsTr("Simulation")
                        checked: true
                    }
                    PrefRadioButton {
                        text: qsTr("Ergometer")
                    }
                    PrefRadioButton {
                        text: qsTr("Disabled")
                        enabled: false
                    }
                }
                RowLayout {
                    spacing: 8
                    SettingsButton {
                        id: accentButton
                        text: qsTr("Save")
                        accent: true
                    }
                    SettingsButton {
                        text: qsTr("Cancel")
                    }
                    SettingsButton {
                        text: qsTr("Download all control files")
                    }
                    SettingsButton {
                        text: qsTr("Off")
                        accent: true
                        enabled: false
                    }
                    // Too narrow on purpose: the label ends in "…".
                    SettingsButton {
                        objectName: "longLabel"
                        Layout.preferredWidth: 90
                        text: qsTr("A label too long for its button")
                    }
                }
                RowLayout {
                    spacing: 12
                    InfoLabel {
                        text: qsTr("Rider Weight")
                        tip: qsTr("Your weight with clothes")
                    }
                    SettingsSwitch {
                        text: qsTr("Build a queue")
                        font.weight: Font.DemiBold
                    }
                    CalmChevron {
                        color: system.windowText
                    }
                    CalmChevron {
                        color: system.windowText
                        up: true
                    }
                    CalmChevron {
                        width: 20
                        height: 10
                        color: system.highlight
                    }
                }
            }
        }
    }
}
