// The Bluetooth sensor diagnostic: the rider picks a kind of sensor, scans, chooses a device
// and connects to it for a test, watches its live values and, for a smart trainer with the
// fitness machine service, asks for control and sends a target power, a grade or a stop. It
// stores nothing; "Save to Sensor Configuration…" leads to the dialog that does.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

DialogCard {
    id: root

    // One live value: a small caption above a large number.
    component LiveTile: Rectangle {
        id: lt

        property string k: ""
        property string v: ""

        // The application's font, which these sizes follow; held untyped: the linter takes
        // Qt.application for the QtQml one, which has no font.
        readonly property var application: Qt.application

        Layout.fillWidth: true
        // Equal shares of the grid's width, whatever the captions.
        Layout.preferredWidth: 1
        Layout.preferredHeight: liveTileCol.implicitHeight + 20
        radius: 12
        color: Qt.rgba(ltPal.windowText.r, ltPal.windowText.g, ltPal.windowText.b, 0.06)

        SystemPalette {
            id: ltPal
            colorGroup: SystemPalette.Active
        }

        ColumnLayout {
            id: liveTileCol
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                objectName: "tileCaption"
                Layout.fillWidth: true
                text: lt.k
                textFormat: Text.PlainText
                color: Qt.rgba(ltPal.windowText.r, ltPal.windowText.g, ltPal.windowText.b, 0.65)
                font.pointSize: lt.application.font.pointSize - 1
                elide: Text.ElideRight
            }
            // Tabular figures would keep the digits' width while the value changes; this Qt
            // sets no font features from a page.
            Label {
                objectName: "tileValue"
                Layout.fillWidth: true
                text: lt.v
                textFormat: Text.PlainText
                color: ltPal.windowText
                font.weight: Font.Light
                font.pointSize: lt.application.font.pointSize + 5
                elide: Text.ElideRight
            }
        }
    }

    // The target power in whole watts, as the page shows it ("150 W") or the rider types it:
    // an optional sign and the digits at the start; anything after them is ignored.
    function powerFromText(text) {
        const match = /^\s*([+-]?\d+)/.exec(text)
        const watts = match ? parseInt(match[1], 10) : targetPowerSb.from
        return Math.max(targetPowerSb.from, Math.min(targetPowerSb.to, watts))
    }

    // The grade in tenths of a percent from the decimal number at the start ("-2.5 %"), read
    // with the decimal separators of the rider's language; halves round up, toward the
    // steeper climb.
    function gradeFromText(text, locale) {
        const percent = gradeSb.leadingDecimal(text, locale, true)
        if (isNaN(percent))
            return gradeSb.from
        const tenths = Math.round(percent * 10)
        // Also keeps a minus zero out.
        return tenths === 0 ? 0 : Math.max(gradeSb.from, Math.min(gradeSb.to, tenths))
    }

    objectName: "BleScanDialog"
    implicitWidth: 620
    implicitHeight: 720
    backend: typeof bleScan !== "undefined" ? bleScan : null

    Keys.onEscapePressed: root.m.cancelDialog()

    // An idle dialog: what the page shows without a backend.
    fallback: QtObject {
        id: __fallback

        property var modeOptions: ["Fitness Sensors", "Heart Rate", "Power", "Speed & Cadence", "Smart Trainer (FTMS)"]
        property int currentMode: 0
        property bool showAll: false
        property string statusText: "Idle."
        property bool scanButtonEnabled: true
        property bool connectButtonEnabled: false
        property bool disconnectButtonEnabled: false
        property var devices: []
        property int currentDeviceIndex: -1
        property string bpmValue: "—"
        property string powerValue: "—"
        property string cadenceValue: "—"
        property string speedValue: "—"
        property string wheelRpmValue: "—"
        property string distanceValue: "—"
        property string elapsedValue: "—"
        property bool ftmsControlVisible: false
        property bool ftmsControlEnabled: false

        function startScan() {}
        function connectToCurrent() {}
        function disconnectFromCurrent() {}
        function saveToConfiguration() {}
        function cancelDialog() {}
        function requestControl() {}
        function setTargetPower(w) {}
        function setGrade(g) {}
        function stopTrainer() {}
    }

    footerContent: [
        SettingsButton {
            objectName: "closeButton"
            text: qsTr("Close")
            onClicked: root.m.cancelDialog()
        }
    ]

    Label {
        objectName: "titleLabel"
        Layout.fillWidth: true
        text: qsTr("BLE Sensor Diagnostic")
        font.weight: Font.DemiBold
        font.pointSize: root.application.font.pointSize + 6
        color: root.pal.windowText
        elide: Text.ElideRight
    }

    Rectangle {
        objectName: "banner"
        Layout.fillWidth: true
        // An amber tint that reads on light and dark themes alike.
        color: Qt.rgba(0.96, 0.70, 0.0, 0.14)
        radius: 12
        implicitHeight: bannerLabel.implicitHeight + 24

        Label {
            id: bannerLabel
            objectName: "bannerLabel"
            anchors.fill: parent
            anchors.margins: 12
            color: root.pal.windowText
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            text: qsTr("⚠ <b>Diagnostic tool.</b> It tests one BLE sensor at a time and <b>doesn't save it</b> for your rides.<br>To pair sensors for riding, use <b>Save to Sensor Configuration…</b> below, or close this and go to <b>Settings → Sensors → Create New Configuration (ANT+ / BLE)…</b>")
        }
    }

    RowLayout {
        objectName: "typeRow"
        Layout.fillWidth: true
        spacing: 8

        Label {
            text: qsTr("Type:")
            color: root.mutedText
        }
        // Measures the kinds of sensor in the drop-down's own font.
        FontMetrics {
            id: modeMetrics
            font: modeCombo.font
        }
        PrefComboBox {
            id: modeCombo
            objectName: "modeCombo"
            // 200 px, wider where a language's longest kind of sensor needs it: the kind picked
            // reads whole.
            Layout.preferredWidth: {
                let widest = 0
                for (const kind of root.m.modeOptions)
                    widest = Math.max(widest, modeMetrics.advanceWidth(kind))
                return Math.max(200, Math.ceil(widest) + leftPadding + rightPadding)
            }
            model: root.m.modeOptions
            currentIndex: root.m.currentMode
            // The kind of sensor stays while a test connection is up.
            enabled: !root.m.disconnectButtonEnabled
            onActivated: root.m.currentMode = currentIndex
        }
        SettingsButton {
            objectName: "scanButton"
            text: qsTr("Scan")
            accent: root.m.scanButtonEnabled
            enabled: root.m.scanButtonEnabled
            onClicked: root.m.startScan()
        }
        SettingsSwitch {
            id: showAllSwitch
            objectName: "showAllSwitch"
            text: qsTr("Show all devices")
            checked: root.m.showAll
            onToggled: root.m.showAll = checked

            HoverHandler {
                id: showAllHover
            }
            HoverDelay {
                id: showAllTip
                hovered: showAllHover.hovered
            }
            ToolTip.visible: showAllTip.shown
            ToolTip.delay: 0
            ToolTip.text: qsTr("Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).")
        }
        Item {
            Layout.fillWidth: true
        }
    }

    Rectangle {
        objectName: "deviceBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        radius: 14
        color: root.surface
        border.color: root.pal.highlight
        border.width: deviceList.activeFocus ? 2 : 0

        ListView {
            id: deviceList
            objectName: "deviceList"
            anchors.fill: parent
            anchors.margins: 6
            clip: true
            spacing: 2
            model: root.m.devices
            // The selection is the backend's: a click asks for it, the highlight follows its
            // answer, and the arrow keys leave it alone.
            currentIndex: root.m.currentDeviceIndex
            keyNavigationEnabled: false
            // A new list (the backend replaces it whole) moves a view to its first row: back to
            // the backend's.
            onModelChanged: currentIndex = Qt.binding(() => root.m.currentDeviceIndex)
            activeFocusOnTab: true
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: devRow

                required property int index
                required property var modelData

                objectName: "deviceRow"
                width: ListView.view.width
                implicitHeight: 36
                text: modelData.displayText
                highlighted: ListView.isCurrentItem
                hoverEnabled: true
                onClicked: root.m.currentDeviceIndex = index

                background: Rectangle {
                    objectName: "deviceRowBackground"
                    radius: 9
                    color: devRow.highlighted ? Qt.rgba(root.pal.highlight.r, root.pal.highlight.g, root.pal.highlight.b, 0.16)
                                              : devRow.hovered ? root.ink(0.06) : "transparent"
                }
                // A device's name is the device's own: shown as it came.
                contentItem: Label {
                    objectName: "deviceRowText"
                    text: devRow.text
                    textFormat: Text.PlainText
                    color: root.pal.windowText
                    font.weight: devRow.highlighted ? Font.DemiBold : Font.Normal
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    RowLayout {
        objectName: "connectionRow"
        Layout.fillWidth: true
        spacing: 8

        SettingsButton {
            objectName: "connectButton"
            text: qsTr("Test Connection")
            enabled: root.m.connectButtonEnabled
            onClicked: root.m.connectToCurrent()
        }
        SettingsButton {
            objectName: "disconnectButton"
            text: qsTr("End Test")
            enabled: root.m.disconnectButtonEnabled
            onClicked: root.m.disconnectFromCurrent()
        }
        Item {
            Layout.fillWidth: true
        }
        SettingsButton {
            id: saveButton
            objectName: "saveToConfigurationButton"
            text: qsTr("Save to Sensor Configuration…")
            onClicked: root.m.saveToConfiguration()

            HoverHandler {
                id: saveHover
            }
            HoverDelay {
                id: saveTip
                hovered: saveHover.hovered
            }
            ToolTip.visible: saveTip.shown
            ToolTip.delay: 0
            ToolTip.text: qsTr("Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.")
        }
    }

    SettingsGroupBox {
        objectName: "liveData"
        Layout.fillWidth: true
        title: qsTr("Live data")
        content: GridLayout {
            objectName: "liveGrid"
            columns: 3
            columnSpacing: 8
            rowSpacing: 8

            LiveTile {
                k: qsTr("Heart rate")
                v: root.m.bpmValue
            }
            LiveTile {
                k: qsTr("Power (W)")
                v: root.m.powerValue
            }
            LiveTile {
                k: qsTr("Cadence")
                v: root.m.cadenceValue
            }
            LiveTile {
                k: qsTr("Speed (km/h)")
                v: root.m.speedValue
            }
            LiveTile {
                k: qsTr("Wheel (rpm)")
                v: root.m.wheelRpmValue
            }
            LiveTile {
                k: qsTr("Distance (m)")
                v: root.m.distanceValue
            }
            LiveTile {
                k: qsTr("Elapsed (s)")
                v: root.m.elapsedValue
            }
        }
    }

    SettingsGroupBox {
        objectName: "trainerControl"
        Layout.fillWidth: true
        title: qsTr("Trainer control (FTMS)")
        visible: root.m.ftmsControlVisible
        content: ColumnLayout {
            spacing: 8

            SettingsButton {
                objectName: "requestControlButton"
                Layout.fillWidth: true
                text: qsTr("Request Control")
                enabled: root.m.ftmsControlEnabled
                onClicked: root.m.requestControl()
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 6

                Label {
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: qsTr("ERG mode:")
                    color: root.mutedText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    // The page's own value: the backend keeps no target, so it stays through
                    // scans and tests while the dialog is open.
                    CalmSpinBox {
                        id: targetPowerSb
                        objectName: "targetPowerSb"
                        Layout.preferredWidth: 150
                        from: 0
                        to: 1500
                        value: 150
                        editable: true
                        enabled: root.m.ftmsControlEnabled
                        textFromValue: (value, locale) => Math.round(value) + " W"
                        valueFromText: (text, locale) => root.powerFromText(text)
                    }
                    SettingsButton {
                        objectName: "setTargetPowerButton"
                        Layout.fillWidth: true
                        text: qsTr("Set Target Power (ERG)")
                        enabled: root.m.ftmsControlEnabled
                        onClicked: root.m.setTargetPower(targetPowerSb.value)
                    }
                }

                Label {
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: qsTr("SIM mode:")
                    color: root.mutedText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    // Tenths of a percent.
                    CalmSpinBox {
                        id: gradeSb
                        objectName: "gradeSb"
                        Layout.preferredWidth: 150
                        from: -200
                        to: 250
                        value: 0
                        editable: true
                        enabled: root.m.ftmsControlEnabled
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        textFromValue: (value, locale) => (value / 10).toFixed(1) + " %"
                        valueFromText: (text, locale) => root.gradeFromText(text, locale)
                    }
                    SettingsButton {
                        objectName: "setGradeButton"
                        Layout.fillWidth: true
                        text: qsTr("Set Grade (SIM)")
                        enabled: root.m.ftmsControlEnabled
                        onClicked: root.m.setGrade(gradeSb.value / 10.0)
                    }
                }
            }
            SettingsButton {
                objectName: "stopButton"
                Layout.fillWidth: true
                text: qsTr("Stop")
                enabled: root.m.ftmsControlEnabled
                onClicked: root.m.stopTrainer()
            }
        }
    }

    Rectangle {
        objectName: "statusBar"
        Layout.fillWidth: true
        Layout.topMargin: 4
        color: root.surface
        radius: 10
        implicitHeight: statusLabel.implicitHeight + 16

        Label {
            id: statusLabel
            objectName: "statusLabel"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            color: root.mutedText
            text: root.m.statusText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
