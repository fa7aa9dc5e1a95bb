// The General pane: units, theme, language, start screen and the setup wizard; where the ride
// files go; and the logs for support. Every pick is written to the backend at once; what needs
// a window, a folder chooser or the network is asked of the backend, whose host shows it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "SettingsChoices.js" as Choices

SettingsPaneFrame {
    id: root

    // The backend, or the sample values when the pane stands alone.
    readonly property var m: typeof general !== "undefined" && general ? general : __fallback

    readonly property QtObject __fallback: QtObject {
        property string unitSystem: "Metric"
        property string currentThemeId: "light_default"
        readonly property var availableThemes: [{ id: "light_default", displayName: "Light Default" },
                                                { id: "dark_slate", displayName: "Dark Slate" }]
        property string currentLanguageCode: "en"
        readonly property var availableLanguages: [{ code: "en", displayName: "English" }]
        readonly property string tcxFolder: "/Users/example/Velo-Rin"
        property bool saveTcxAlongsideFit: false
        readonly property bool uploadInProgress: false
        readonly property string uploadStatusText: ""

        signal uploadFinished(bool success, string summary)

        function pickTcxFolder() {
        }
        function uploadLogs(desc) {
        }
        function saveLogsToFile(desc) {
        }
        function rerunSetupWizard() {
        }
    }

    objectName: "SettingsGeneralPane"

    // Either log action reports its end here; only a success empties the note.
    Connections {
        target: root.m
        ignoreUnknownSignals: true

        function onUploadFinished(success, summary) {
            if (success)
                note.text = ""
        }
    }

    SettingsGroupBox {
        objectName: "applicationGroup"
        Layout.fillWidth: true
        Layout.topMargin: 20
        title: qsTr("Application")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("Unit System")
                tip: qsTr("Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).")
                SettingsSegmented {
                    id: unitCombo
                    objectName: "unitCombo"
                    options: [qsTr("Metric"), qsTr("Imperial")]
                    currentIndex: root.m.unitSystem === "Imperial" ? 1 : 0
                    onActivated: (index) => root.m.unitSystem = index === 1 ? "Imperial" : "Metric"
                }
            }
            SettingsRow {
                label: qsTr("Theme")
                tip: qsTr("Application color theme.")
                PrefComboBox {
                    id: themeCombo
                    objectName: "themeCombo"
                    Layout.preferredWidth: 300
                    model: root.m.availableThemes
                    textRole: "displayName"
                    valueRole: "id"
                    currentIndex: Choices.rowOfValue(root.m.availableThemes, "id", root.m.currentThemeId)
                    onActivated: root.m.currentThemeId = currentValue
                }
            }
            SettingsRow {
                label: qsTr("Language")
                tip: qsTr("UI language. Changing the language takes effect on the next launch of Velorinox.")
                PrefComboBox {
                    id: langCombo
                    objectName: "langCombo"
                    Layout.preferredWidth: 300
                    model: root.m.availableLanguages
                    textRole: "displayName"
                    valueRole: "code"
                    currentIndex: Choices.rowOfValue(root.m.availableLanguages, "code", root.m.currentLanguageCode)
                    onActivated: root.m.currentLanguageCode = currentValue
                }
            }
            SettingsRow {
                label: qsTr("Start screen")
                tip: qsTr("The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.")
                PrefComboBox {
                    id: startScreenCombo
                    // The rail's order; the stored values are these keys, never translated.
                    readonly property var keys: ["home", "rides", "challenges", "training"]

                    objectName: "startScreenCombo"
                    Layout.preferredWidth: 300
                    model: [qsTr("Home"), qsTr("Rides"), qsTr("Challenges"), qsTr("Training Plans")]
                    // The sample object has no start screen: it shows Home.
                    currentIndex: Math.max(0, keys.indexOf(root.m.startScreen))
                    onActivated: (index) => root.m.startScreen = keys[index]
                }
            }
            SettingsRow {
                label: qsTr("Setup Wizard")
                tip: qsTr("Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.")
                last: true
                SettingsButton {
                    objectName: "wizardButton"
                    text: qsTr("Re-run Setup Wizard…")
                    onClicked: root.m.rerunSetupWizard()
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "rideFileGroup"
        Layout.fillWidth: true
        title: qsTr("Ride File Save Location")
        content: ColumnLayout {
            spacing: 0

            SettingsRow {
                label: qsTr("File format")
                tip: qsTr("Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.")
                SettingsSegmented {
                    id: fileFormatCombo
                    objectName: "fileFormatCombo"
                    options: [qsTr("FIT only"), qsTr("FIT and TCX")]
                    currentIndex: root.m.saveTcxAlongsideFit ? 1 : 0
                    onActivated: (index) => root.m.saveTcxAlongsideFit = index === 1
                }
            }
            SettingsRow {
                objectName: "folderRow"
                label: qsTr("Save folder")
                description: root.m.tcxFolder
                last: true
                SettingsButton {
                    objectName: "folderButton"
                    text: qsTr("Change Folder")
                    onClicked: root.m.pickTcxFolder()
                }
            }
        }
    }

    SettingsGroupBox {
        objectName: "diagnosticsGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Diagnostics")
        content: ColumnLayout {
            spacing: 10

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("Send your log files (this session and earlier ones) to Velorinox support.")
                wrapMode: Text.Wrap
                color: root.pal.windowText
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Describe the problem (optional) — what went wrong, and roughly when:")
                wrapMode: Text.Wrap
                color: root.mutedText
            }
            ScrollView {
                objectName: "noteScroll"
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                TextArea {
                    id: note
                    objectName: "issueDescription"
                    color: root.pal.windowText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    inputMethodHints: Qt.ImhMultiLine
                    enabled: !root.m.uploadInProgress
                    // Tall enough for every line of the example while it shows.
                    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                             contentHeight + topPadding + bottomPadding,
                                             (example.visible ? example.implicitHeight : 0) + topPadding + bottomPadding)
                    background: Rectangle {
                        objectName: "noteBackground"
                        radius: 10
                        color: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.06)
                        border.width: note.activeFocus ? 1 : 0
                        border.color: root.pal.highlight
                    }

                    // The example note, in place of the style's placeholder, which keeps to one
                    // line and cuts a longer language's example short.
                    Label {
                        id: example
                        objectName: "issuePlaceholder"
                        x: note.leftPadding
                        y: note.topPadding
                        width: Math.max(0, note.width - note.leftPadding - note.rightPadding)
                        visible: note.length === 0 && note.preeditText === ""
                        text: qsTr("e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.")
                        wrapMode: Text.Wrap
                        font: note.font
                        color: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.4)
                    }
                }
            }
            // The actions wrap to a second line where a language's words do not fit the card
            // beside each other; a row would widen the card's text past its edge.
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                spacing: 8

                SettingsButton {
                    id: uploadButton
                    objectName: "uploadButton"
                    text: qsTr("Upload Logs to Support…")
                    enabled: !root.m.uploadInProgress
                    HoverDelay {
                        id: uploadTip
                        hovered: uploadButton.hovered
                        pressed: uploadButton.pressed
                    }
                    ToolTip.visible: uploadTip.shown
                    ToolTip.delay: 0
                    ToolTip.text: qsTr("Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.")
                    onClicked: root.m.uploadLogs(note.text)
                }
                SettingsButton {
                    id: saveLogsButton
                    objectName: "saveLogsButton"
                    text: qsTr("Save Logs to File…")
                    enabled: !root.m.uploadInProgress
                    HoverDelay {
                        id: saveLogsTip
                        hovered: saveLogsButton.hovered
                        pressed: saveLogsButton.pressed
                    }
                    ToolTip.visible: saveLogsTip.shown
                    ToolTip.delay: 0
                    ToolTip.text: qsTr("Can't upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to")
                                  + " " + VelorinWebsite.supportEmail + "."
                    onClicked: root.m.saveLogsToFile(note.text)
                }
            }
            // Shown as it comes, tags and all, and selectable so the rider can copy it.
            TextEdit {
                objectName: "uploadStatus"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.m.uploadStatusText
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: root.pal.windowText
                selectionColor: root.pal.highlight
                selectedTextColor: root.pal.highlightedText
                font: note.font
            }
        }
    }
}
