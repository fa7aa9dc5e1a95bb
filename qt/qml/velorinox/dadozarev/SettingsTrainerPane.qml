// The Trainer pane: how the smart trainer is driven in SIM and ERG mode, road feel, the
// airbrake indicator and elevation correction. Each control shows one member of the backend
// and writes the rider's change to it at once; a control following a changed value writes
// nothing back.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof trainer !== "undefined" && trainer ? trainer : __fallback

    readonly property QtObject __fallback: QtObject {
        property int maxUphill: 25
        property int maxDownhill: -25
        property int difficultySetting: 100
        readonly property int derivedErgTargetPower: 220
        readonly property bool derivedErgTargetPowerValid: false
        property bool useUserSuppliedTargetPower: false
        property int userSuppliedTargetPower: 200
        property bool tacxNeoRoadFeelEnabled: true
        readonly property bool bikeStudioVisible: false
        property bool wattbikeAirbrakeIndicator: false
        property int powerForElevationCorrection: 0
    }

    // The text's leading whole number as parseInt reads it ("235 W" is 235, "12.7" is 12); no
    // number, or 0, is the field's lower bound. The field keeps the result in its range.
    function leadingNumber(text, lowest) {
        const n = parseInt(text, 10)
        return isNaN(n) || n === 0 ? lowest : n
    }

    objectName: "SettingsTrainerPane"

    // The application's font, which the derived power follows; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    // A setting on a slider: the handle stops on whole steps, also while dragged, and every
    // step it reaches is reported; the label shows the backend's value, not the handle's.
    component SliderRow: SettingsRow {
        id: sliderRow

        property real from: 0
        property real to: 100
        property real value: 0

        signal moved(real value)

        PrefSlider {
            objectName: "slider"
            Layout.preferredWidth: 240
            from: sliderRow.from
            to: sliderRow.to
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: sliderRow.value
            onMoved: sliderRow.moved(value)
        }
        Label {
            objectName: "sliderValue"
            Layout.preferredWidth: 56
            horizontalAlignment: Text.AlignRight
            text: sliderRow.value + " %"
            textFormat: Text.PlainText
            color: root.pal.windowText
        }
    }

    component Explanation: Label {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 6
        wrapMode: Text.Wrap
        color: root.mutedText
    }

    SettingsGroupBox {
        objectName: "simGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("SIM mode settings")
        content: ColumnLayout {
            spacing: 0

            Explanation {
                text: qsTr("These settings change your trainer's resistance in SIM mode, when it simulates the road's climbs and descents. They don't affect your speed.")
            }
            SliderRow {
                objectName: "uphillRow"
                label: qsTr("Maximum uphill")
                tip: qsTr("Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).")
                from: 0
                to: 25
                value: root.m.maxUphill
                onMoved: (value) => root.m.maxUphill = value
            }
            SliderRow {
                objectName: "downhillRow"
                label: qsTr("Maximum downhill")
                tip: qsTr("Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.")
                from: -25
                to: 0
                value: root.m.maxDownhill
                onMoved: (value) => root.m.maxDownhill = value
            }
            SliderRow {
                objectName: "difficultyRow"
                label: qsTr("Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.")
                tip: qsTr("Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.")
                last: true
                from: 0
                to: 150
                value: root.m.difficultySetting
                onMoved: (value) => root.m.difficultySetting = value
            }
        }
    }

    SettingsGroupBox {
        objectName: "ergGroup"
        Layout.fillWidth: true
        title: qsTr("ERG mode settings")
        content: ColumnLayout {
            spacing: 0

            Explanation {
                text: qsTr("Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.")
            }
            SettingsRow {
                objectName: "derivedRow"
                label: qsTr("Target power derived from FTP")
                enabled: root.m.derivedErgTargetPowerValid
                opacity: enabled ? 1.0 : 0.5
                Label {
                    objectName: "derivedPower"
                    text: root.m.derivedErgTargetPower + " W"
                    textFormat: Text.PlainText
                    font.pointSize: defaults.application.font.pointSize + 2
                    font.weight: Font.Light
                    color: root.pal.windowText
                }
            }
            SettingsRow {
                objectName: "overrideRow"
                label: qsTr("Override target power  ⓘ")
                tip: qsTr("Starts ERG mode at this power instead of 80% of your FTP.")
                last: true
                CalmSpinBox {
                    id: overrideField
                    objectName: "overrideField"
                    Layout.preferredWidth: 160
                    from: 10
                    to: 500
                    stepSize: 5
                    editable: true
                    enabled: root.m.useUserSuppliedTargetPower
                    value: root.m.userSuppliedTargetPower
                    textFromValue: (value, locale) => value + " W"
                    valueFromText: (text, locale) => root.leadingNumber(text, overrideField.from)
                    onValueModified: root.m.userSuppliedTargetPower = value
                }
                SettingsSwitch {
                    objectName: "overrideSwitch"
                    checked: root.m.useUserSuppliedTargetPower
                    onToggled: root.m.useUserSuppliedTargetPower = checked
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "roadFeelGroup"
        Layout.fillWidth: true
        title: qsTr("Tacx Neo Road Feel")
        content: ColumnLayout {
            spacing: 0

            Explanation {
                text: qsTr("Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.")
            }
            SettingsRow {
                label: qsTr("Enable Tacx Neo Road Feel when available  ⓘ")
                tip: qsTr("When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.")
                last: true
                SettingsSwitch {
                    objectName: "roadFeelSwitch"
                    checked: root.m.tacxNeoRoadFeelEnabled
                    onToggled: root.m.tacxNeoRoadFeelEnabled = checked
                }
            }
        }
    }

    // Absent, a layout leaves no room and no second gap for an invisible item.
    SettingsGroupBox {
        objectName: "bikeStudioGroup"
        Layout.fillWidth: true
        visible: root.m.bikeStudioVisible
        title: qsTr("Bike Studio")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Show Wattbike Airbrake Indicator")
                tip: qsTr("Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.")
                last: true
                SettingsSwitch {
                    objectName: "airbrakeSwitch"
                    checked: root.m.wattbikeAirbrakeIndicator
                    onToggled: root.m.wattbikeAirbrakeIndicator = checked
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "elevationGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Elevation Correction")
        content: ColumnLayout {
            spacing: 0

            Explanation {
                id: elevationText
                objectName: "elevationText"
                textFormat: Text.RichText
                text: ThemeColors.links(qsTr("Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read <a href=\"https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude\">Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude</a>."),
                                        ThemeColors.link)
                onLinkActivated: (link) => LinkOpener.open(link)

                HoverHandler {
                    cursorShape: elevationText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            SettingsRow {
                label: qsTr("Correction:")
                last: true
                CalmSpinBox {
                    id: correctionField
                    objectName: "correctionField"
                    Layout.preferredWidth: 140
                    from: 0
                    to: 15
                    stepSize: 1
                    editable: true
                    value: root.m.powerForElevationCorrection
                    textFromValue: (value, locale) => value + " %"
                    valueFromText: (text, locale) => root.leadingNumber(text, correctionField.from)
                    onValueModified: root.m.powerForElevationCorrection = value
                }
            }
        }
    }
}
