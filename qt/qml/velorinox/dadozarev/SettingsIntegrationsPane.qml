// The Integrations pane: the partner services every saved ride is uploaded to. Strava and
// TrainingPeaks connect through an authorisation in the browser, intervals.icu with the
// rider's API key. The pane shows the backend's state and hands it every action; the
// authorisation, the confirmations and the reports are the backend's host's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

SettingsPaneFrame {
    id: root

    readonly property bool narrow: width < 540
    // The backend, or the unconnected sample when the pane stands alone.
    readonly property var m: typeof integrations !== "undefined" && integrations ? integrations : __fallback

    readonly property QtObject __fallback: QtObject {
        readonly property bool stravaConnected: false
        readonly property string stravaStatusHtml: "<p>Connect with Strava to upload activities.</p>"
        readonly property bool trainingPeaksConnected: false
        readonly property string trainingPeaksStatusHtml: "<p>Connect with TrainingPeaks to upload activities.</p>"
        property string intervalsIcuApiKey: ""
        readonly property bool intervalsIcuConnected: false
        readonly property string intervalsIcuStatusHtml: ""
        readonly property bool intervalsIcuTestInFlight: false

        function connectStrava() {
        }
        function disconnectStrava() {
        }
        function connectTrainingPeaks() {
        }
        function disconnectTrainingPeaks() {
        }
        function saveIntervalsIcuApiKey() {
        }
        function testIntervalsIcuConnection() {
        }
        function disconnectIntervalsIcu() {
        }
    }

    objectName: "SettingsIntegrationsPane"

    component RichLabel: Label {
        id: richLabel

        Layout.fillWidth: true
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: root.pal.windowText
        onLinkActivated: (link) => LinkOpener.open(link)

        HoverHandler {
            cursorShape: richLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    // A partner connected in the browser: its status, and its artwork to connect or the
    // button to disconnect, never both.
    component PartnerGroup: SettingsGroupBox {
        id: partner

        property string status: ""
        property bool connected: false
        property url artwork
        property int artworkHeight: 48

        signal connectClicked()
        signal disconnectClicked()

        Layout.fillWidth: true
        content: GridLayout {
            columns: root.narrow ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 240
                spacing: 8

                RichLabel {
                    objectName: partner.objectName + "Status"
                    text: ThemeColors.links(partner.status, ThemeColors.link)
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 4

                Button {
                    objectName: partner.objectName + "Connect"
                    visible: !partner.connected
                    flat: true
                    padding: 0
                    implicitWidth: 237
                    implicitHeight: partner.artworkHeight
                    display: AbstractButton.IconOnly
                    icon.source: partner.artwork
                    icon.width: 237
                    icon.height: partner.artworkHeight
                    icon.color: "transparent"
                    onClicked: partner.connectClicked()
                }
                SettingsButton {
                    objectName: partner.objectName + "Disconnect"
                    visible: partner.connected
                    implicitWidth: 237
                    text: qsTr("Disconnect")
                    onClicked: partner.disconnectClicked()
                }
            }
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: -8
        text: qsTr("Connect a partner app and Velorinox will upload your rides to it automatically.")
        wrapMode: Text.Wrap
        color: root.mutedText
    }

    PartnerGroup {
        objectName: "strava"
        title: qsTr("Strava")
        status: root.m.stravaStatusHtml
        connected: root.m.stravaConnected
        artwork: "qrc:/res/logos/strava-connect.png"
        artworkHeight: 48
        onConnectClicked: root.m.connectStrava()
        onDisconnectClicked: root.m.disconnectStrava()
    }

    PartnerGroup {
        objectName: "trainingPeaks"
        title: qsTr("TrainingPeaks")
        status: root.m.trainingPeaksStatusHtml
        connected: root.m.trainingPeaksConnected
        artwork: "qrc:/res/logos/trainingpeaks-connect.png"
        artworkHeight: 58
        onConnectClicked: root.m.connectTrainingPeaks()
        onDisconnectClicked: root.m.disconnectTrainingPeaks()
    }

    SettingsGroupBox {
        objectName: "intervalsGroup"
        Layout.fillWidth: true
        Layout.bottomMargin: 9
        title: qsTr("Intervals.icu")
        content: ColumnLayout {
            spacing: 8

            RichLabel {
                objectName: "intervalsText"
                text: ThemeColors.links(qsTr("Paste your Intervals.icu API key below to automatically upload activities to <a href=\"https://intervals.icu\">Intervals.icu</a>. Generate a key at your profile page → Developer Settings → API Key."),
                                        ThemeColors.link)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    text: qsTr("API Key:")
                    color: root.pal.windowText
                }
                // Masked, and nothing copies out of it; each edit goes to the backend, which
                // keeps a saved key in the keyring.
                TextField {
                    id: apiKeyField
                    objectName: "apiKeyField"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 420
                    implicitHeight: 36
                    leftPadding: 12
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Paste API key here...")
                    placeholderTextColor: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.4)
                    color: root.pal.windowText
                    text: root.m.intervalsIcuApiKey
                    onTextEdited: root.m.intervalsIcuApiKey = text
                    background: Rectangle {
                        objectName: "apiKeyBackground"
                        radius: 10
                        color: Qt.rgba(root.pal.windowText.r, root.pal.windowText.g, root.pal.windowText.b, 0.06)
                        border.width: apiKeyField.activeFocus ? 1 : 0
                        border.color: root.pal.highlight
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SettingsButton {
                    objectName: "saveKeyButton"
                    text: qsTr("Save")
                    onClicked: root.m.saveIntervalsIcuApiKey()
                }
                SettingsButton {
                    objectName: "testKeyButton"
                    text: qsTr("Test Connection")
                    enabled: root.m.intervalsIcuConnected && !root.m.intervalsIcuTestInFlight
                    onClicked: root.m.testIntervalsIcuConnection()
                }
                SettingsButton {
                    objectName: "disconnectKeyButton"
                    text: qsTr("Disconnect")
                    enabled: root.m.intervalsIcuConnected
                    onClicked: root.m.disconnectIntervalsIcu()
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            RichLabel {
                objectName: "intervalsStatus"
                visible: text.length > 0
                text: root.m.intervalsIcuStatusHtml.length > 0 ? ThemeColors.links(root.m.intervalsIcuStatusHtml, ThemeColors.link) : ""
            }
        }
    }
}
