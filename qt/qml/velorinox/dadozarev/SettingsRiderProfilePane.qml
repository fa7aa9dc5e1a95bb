// The Rider Profile pane: the rider's and the bikes' weights in the rider's units, the FTP the
// account carries and an override of it, and how the coach's power follows the slope. The
// backend speaks the rider's units and stores each change in the profile; the pane never knows
// whether kilograms or pounds are shown.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof rider !== "undefined" && rider ? rider : __fallback

    readonly property QtObject __fallback: QtObject {
        property real userWeight: 75.0
        property real roadBikeWeight: 8.0
        property real gravelBikeWeight: 9.0
        property real mountainBikeWeight: 12.0
        readonly property real userWeightMin: 45.0
        readonly property real roadBikeWeightMin: 6.8
        readonly property real gravelBikeWeightMin: 7.5
        readonly property real mountainBikeWeightMin: 7.5
        readonly property string weightUnitSuffix: " kg"
        readonly property bool mountainBikeWeightVisible: false
        readonly property int derivedFtp: 220
        readonly property bool derivedFtpValid: false
        property bool useUserSuppliedFtp: false
        property int userSuppliedFtp: 300
        property int pacerSlopeSliderValue: 0
        readonly property string pacerSlopeLabel: "no adjustment"
    }

    // The whole number at the start of a typed text, or 0.
    function wholeNumberAtStart(text) {
        const found = /^\s*([+-]?\d+)/.exec(text)
        return found ? parseInt(found[1], 10) : 0
    }

    objectName: "SettingsRiderProfilePane"

    // The application's font, which the derived FTP's size follows; held untyped: the linter
    // takes Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    Connections {
        target: root.m
        ignoreUnknownSignals: true

        function onUnitChanged() {
            userWeightSb.reset()
            roadBikeWeightSb.reset()
            gravelBikeWeightSb.reset()
            mountainBikeWeightSb.reset()
        }
    }

    Timer {
        id: ftpWriteDebounce
        interval: 250
        repeat: false
        onTriggered: root.m.userSuppliedFtp = customFtpSb.value
    }

    // The weights' upper bounds are the same number in either unit.
    SettingsGroupBox {
        objectName: "weightGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("Weight Settings")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Rider Weight")
                WeightField {
                    id: userWeightSb
                    objectName: "userWeightSb"
                    Layout.preferredWidth: 200
                    weight: root.m.userWeight
                    minimum: root.m.userWeightMin
                    maximum: 400
                    unitSuffix: root.m.weightUnitSuffix
                    onWeightEdited: (weight) => root.m.userWeight = weight
                }
            }
            SettingsRow {
                label: qsTr("Road Bike Weight")
                WeightField {
                    id: roadBikeWeightSb
                    objectName: "roadBikeWeightSb"
                    Layout.preferredWidth: 200
                    weight: root.m.roadBikeWeight
                    minimum: root.m.roadBikeWeightMin
                    maximum: 60
                    unitSuffix: root.m.weightUnitSuffix
                    onWeightEdited: (weight) => root.m.roadBikeWeight = weight
                }
            }
            SettingsRow {
                objectName: "gravelRow"
                label: qsTr("Gravel Bike Weight")
                last: !root.m.mountainBikeWeightVisible
                WeightField {
                    id: gravelBikeWeightSb
                    objectName: "gravelBikeWeightSb"
                    Layout.preferredWidth: 200
                    weight: root.m.gravelBikeWeight
                    minimum: root.m.gravelBikeWeightMin
                    maximum: 99
                    unitSuffix: root.m.weightUnitSuffix
                    onWeightEdited: (weight) => root.m.gravelBikeWeight = weight
                }
            }
            SettingsRow {
                objectName: "mountainRow"
                label: qsTr("Mountain Bike Weight")
                last: true
                visible: root.m.mountainBikeWeightVisible
                WeightField {
                    id: mountainBikeWeightSb
                    objectName: "mountainBikeWeightSb"
                    Layout.preferredWidth: 200
                    weight: root.m.mountainBikeWeight
                    minimum: root.m.mountainBikeWeightMin
                    maximum: 99
                    unitSuffix: root.m.weightUnitSuffix
                    onWeightEdited: (weight) => root.m.mountainBikeWeight = weight
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "ftpGroup"
        Layout.fillWidth: true
        title: qsTr("FTP Settings")
        content: ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 6
                textFormat: Text.StyledText
                text: qsTr("Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own <i>Functional Threshold Power</i> below.")
                wrapMode: Text.Wrap
                color: root.mutedText
            }
            SettingsRow {
                id: derivedRow
                objectName: "derivedFtpRow"
                label: qsTr(" FTP Value derived from previous rides on Velorinox")
                enabled: root.m.derivedFtpValid
                opacity: enabled ? 1 : 0.5
                Label {
                    objectName: "derivedFtpValue"
                    text: root.m.derivedFtp + " W"
                    textFormat: Text.PlainText
                    color: root.pal.windowText
                    font.pointSize: defaults.application.font.pointSize + 2
                    font.weight: Font.Light
                }
            }
            SettingsRow {
                label: qsTr("Override FTP Value  ⓘ")
                tip: qsTr("Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.")
                last: true
                CalmSpinBox {
                    id: customFtpSb
                    objectName: "customFtpSb"
                    Layout.preferredWidth: 160
                    from: 25
                    to: 700
                    stepSize: 10
                    value: root.m.userSuppliedFtp
                    editable: true
                    // The backend's flag, not the switch's own state.
                    enabled: root.m.useUserSuppliedFtp
                    textFromValue: (v, locale) => v + " W"
                    valueFromText: (text, locale) => {
                        const watts = root.wholeNumberAtStart(text)
                        return watts === 0 ? 25 : watts
                    }
                    // A held arrow writes once, after the last of its steps.
                    onValueModified: ftpWriteDebounce.restart()
                }
                SettingsSwitch {
                    objectName: "ftpOverrideSwitch"
                    checked: root.m.useUserSuppliedFtp
                    onToggled: root.m.useUserSuppliedFtp = checked
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "coachGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Coach Settings")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Slope dependent Coach power")
                description: root.m.pacerSlopeLabel
                tip: qsTr("When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).")
                last: true
                PrefSlider {
                    objectName: "coachSlider"
                    Layout.preferredWidth: 260
                    from: 0
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: root.m.pacerSlopeSliderValue
                    onMoved: root.m.pacerSlopeSliderValue = Math.round(value)
                }
            }
        }
    }
}
