// The first-run wizard: six pages that take a new rider through the set-up (welcome, units
// and weights, sensors, the network and video test, the ride screen, the closing page with the
// ride's keyboard shortcuts), stepped through with Back and Next. It sits on the dialog card
// with its own layout: a header with the step line, the progress bar, the title and subtitle,
// the page stack, and the navigation row in place of the card's footer. Every choice goes to
// the backend at once; the wizard never closes itself: Cancel, Esc and Finish ask the backend,
// whose host removes the card or closes the window.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

DialogCard {
    id: root

    // A page's result, shown only while there is one.
    component ResultCard: Rectangle {
        id: rc

        property string html: ""

        Layout.fillWidth: true
        visible: html !== ""
        implicitHeight: rcText.implicitHeight + 28
        radius: 14
        color: root.surface

        Label {
            id: rcText
            objectName: "resultText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            text: rc.html
            textFormat: Text.RichText
            // A configuration's name is the rider's own and may have no blank to break at: it
            // breaks inside the word rather than run out of the card.
            wrapMode: Text.Wrap
            color: root.pal.windowText
        }
    }

    readonly property color surface2: ink(0.08)
    readonly property color surface3: ink(0.13)

    // A short window: tighter margins and a smaller title.
    readonly property bool compact: height > 0 && height < 520
    readonly property int pad: compact ? 16 : 32
    // Enter and Return never move the wizard on: a focused button takes only Space, whatever
    // the program does with Enter elsewhere.
    readonly property bool enterPressesFocusedButton: false

    property int currentPage: 0
    readonly property int pageCount: 6
    readonly property var pageTitles: [qsTr("Welcome to Velorinox"), qsTr("Your Riding Profile"), qsTr("Sensors"),
        qsTr("Network & Video Quality"), qsTr("Ride Screen Preferences"), qsTr("All set!")]
    readonly property var pageSubtitles: [
        qsTr("Let's get you set up for your first ride. This takes about 2-3 minutes."),
        qsTr("These figures feed the ride physics engine — they affect simulated speed and effort on climbs."),
        qsTr("Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later."),
        qsTr("We'll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle."),
        qsTr("How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience."),
        qsTr("Setup complete!")]

    // Next or Finish: the step's store call always comes before the move.
    function next() {
        if (currentPage === pageCount - 1) {
            m.finishWizard()
            return
        }
        if (currentPage === 1)
            m.persistRiderProfile()
        else if (currentPage === 4)
            m.persistRideDisplay()
        ++currentPage
    }

    objectName: "FirstRunWizard"
    implicitWidth: 720
    implicitHeight: 700
    backend: typeof wizard !== "undefined" ? wizard : null

    Keys.onEscapePressed: root.m.cancelWizard()

    // What the pages show without a backend: a metric rider, nothing kept.
    fallback: QtObject {
        id: __fallback

        property string unitSystem: "Metric"
        property double riderWeight: 75.0
        property double bikeWeight: 8.0
        property string weightSuffix: " kg"
        property double riderWeightMin: 40
        property double riderWeightMax: 200
        property double bikeWeightMin: 5
        property double bikeWeightMax: 25
        property string sensorSummaryHtml: ""
        property string networkSummaryHtml: ""
        property bool controlsBelowVideo: false
        property bool poiEnabled: true
        property bool powerZoneEnabled: false
        property int mapModeIndex: 0
        property var mapModeOptions: ["Off (no map)", "Outdoor map"]

        function setRiderWeight(v) {}
        function setBikeWeight(v) {}
        function persistRiderProfile() {}
        function persistRideDisplay() {}
        function finishWizard() {}
        function cancelWizard() {}
        function requestConfigureSensors() {}
        function requestRunNetworkTest() {}
    }

    paneContent: [
        ColumnLayout {
            objectName: "wizardColumn"
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                id: wizardHeader
                objectName: "wizardHeader"
                Layout.fillWidth: true
                Layout.leftMargin: root.pad
                Layout.rightMargin: root.pad
                Layout.topMargin: root.compact ? 14 : 28
                spacing: 6

                Label {
                    objectName: "stepLine"
                    Layout.fillWidth: true
                    text: qsTr("Step %1 of %2").arg(root.currentPage + 1).arg(root.pageCount)
                    textFormat: Text.PlainText
                    color: root.mutedText
                    font.pointSize: root.application.font.pointSize - 0.5
                    elide: Text.ElideRight
                }
                RowLayout {
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    Layout.bottomMargin: root.compact ? 6 : 14
                    spacing: 6

                    Repeater {
                        model: root.pageCount
                        Rectangle {
                            required property int index
                            objectName: "progressPart"
                            Layout.fillWidth: true
                            // Equal shares of the width.
                            Layout.preferredWidth: 1
                            implicitHeight: 4
                            radius: 2
                            color: index <= root.currentPage ? root.pal.highlight : root.surface3
                        }
                    }
                }
                Label {
                    objectName: "pageTitle"
                    Layout.fillWidth: true
                    text: root.pageTitles[root.currentPage]
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pointSize: root.application.font.pointSize + (root.compact ? 6 : 10)
                    color: root.pal.windowText
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "pageSubtitle"
                    Layout.fillWidth: true
                    text: root.pageSubtitles[root.currentPage]
                    textFormat: Text.PlainText
                    color: root.mutedText
                    font.pointSize: root.application.font.pointSize + 0.5
                    wrapMode: Text.WordWrap
                }
            }

            StackLayout {
                id: pageStack
                objectName: "pageStack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: root.compact ? 10 : 20
                currentIndex: root.currentPage

                WizardPage {
                    id: welcomePage
                    objectName: "welcomePage"
                    pad: root.pad
                    columnSpacing: 10

                    WizardHelpText {
                        text: qsTr("<p>We'll walk through:</p><ul><li><b>Rider profile</b> — units (metric/imperial), weight, bike weight (used for the ride physics simulation)</li><li><b>Sensors</b> — heart rate, power, cadence, and smart trainer if you have them</li><li><b>Network &amp; video quality</b> — pick the best download region and HD/4K based on your machine</li><li><b>Ride screen preferences</b> — layout, map, and in-ride display options</li></ul><p>Everything you set here can be changed later from <b>Settings</b>.</p><p>Click <b>Next</b> when you're ready.</p>")
                    }
                }

                WizardProfilePage {
                    pad: root.pad
                    m: root.m
                }

                WizardPage {
                    objectName: "sensorsPage"
                    pad: root.pad

                    WizardHelpText {
                        text: qsTr("<p>The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.</p><p>You'll need a trainer or power meter set up before your first ride.</p>")
                    }
                    SoftTileButton {
                        objectName: "configureSensorsButton"
                        implicitHeight: 42
                        leftPadding: 18
                        rightPadding: 18
                        radius: 12
                        font.weight: Font.DemiBold
                        text: qsTr("Configure Sensors…")
                        onClicked: root.m.requestConfigureSensors()
                    }
                    ResultCard {
                        objectName: "sensorSummary"
                        html: root.m.sensorSummaryHtml || ""
                    }
                }

                WizardPage {
                    objectName: "networkPage"
                    pad: root.pad

                    WizardHelpText {
                        text: qsTr("<p>The test checks two things:</p><ul><li><b>Download speed</b> from each region (North America, Europe). The faster one becomes your default.</li><li><b>Video decoding</b>: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.</li></ul><p>It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account's region.</p>")
                    }
                    SoftTileButton {
                        objectName: "runTestButton"
                        implicitHeight: 42
                        leftPadding: 18
                        rightPadding: 18
                        radius: 12
                        font.weight: Font.DemiBold
                        text: qsTr("Run Test…")
                        onClicked: root.m.requestRunNetworkTest()
                    }
                    ResultCard {
                        objectName: "networkSummary"
                        html: root.m.networkSummaryHtml || ""
                    }
                }

                WizardRideScreenPage {
                    pad: root.pad
                    m: root.m
                }

                WizardPage {
                    objectName: "donePage"
                    pad: root.pad

                    WizardHelpText {
                        text: qsTr("<p>Click <b>Finish</b>, then pick a ride from <b>Rides</b> to get started. Your settings apply straight away.</p>")
                    }
                    Rectangle {
                        objectName: "shortcutsCard"
                        Layout.fillWidth: true
                        implicitHeight: shortcutsText.implicitHeight + 32
                        radius: 16
                        color: root.surface

                        Label {
                            id: shortcutsText
                            objectName: "shortcutsText"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 16
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            color: root.pal.windowText
                            text: qsTr("<h3 style=\"margin-bottom:0;\">Handy keyboard shortcuts during a ride</h3>"
                                       + "<table cellpadding=\"4\">"
                                       + "<tr><td><b>F</b></td><td>Toggle fullscreen</td>"
                                       + "    <td style=\"padding-left:24px;\"><b>SPACE</b></td><td>Mark lap</td></tr>"
                                       + "<tr><td><b>M</b></td><td>Toggle map on/off</td>"
                                       + "    <td style=\"padding-left:24px;\"><b>L</b></td><td>Toggle lap display</td></tr>"
                                       + "<tr><td><b>P</b></td><td>Toggle profile views</td>"
                                       + "    <td style=\"padding-left:24px;\"><b>S</b></td><td>Take a screenshot</td></tr>"
                                       + "<tr><td><b>V</b></td><td>Toggle metrics views</td>"
                                       + "    <td style=\"padding-left:24px;\"><b>ESC</b></td><td>End ride</td></tr>"
                                       + "<tr><td><b>UP / DOWN</b></td><td>Adjust target power (ERG)</td>"
                                       + "    <td style=\"padding-left:24px;\"><b>E</b></td><td>Toggle ERG mode</td></tr>"
                                       + "</table>"
                                       + "<p><i>Press <b>H</b> during a ride to see every shortcut.</i></p>")
                        }
                    }
                    WizardHelpText {
                        text: qsTr("<p>Need to change something? Open <b>Settings</b> any time from the gear at the bottom of the left bar. To re-run this wizard, go to <b>Settings → General → Re-run Setup Wizard</b>.</p>")
                    }
                }
            }

            Rectangle {
                objectName: "navigationHairline"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 1
                color: root.hairline
            }

            RowLayout {
                objectName: "navigationRow"
                Layout.fillWidth: true
                Layout.topMargin: root.compact ? 10 : 18
                Layout.bottomMargin: root.compact ? 10 : 22
                Layout.leftMargin: root.pad - 8
                Layout.rightMargin: root.pad
                spacing: 10

                Button {
                    id: cancelButton
                    objectName: "cancelButton"
                    flat: true
                    text: qsTr("Cancel")
                    onClicked: root.m.cancelWizard()

                    background: Rectangle {
                        objectName: "cancelBackground"
                        radius: 10
                        color: cancelButton.hovered ? root.surface2 : "transparent"
                        border.width: cancelButton.visualFocus ? 1 : 0
                        border.color: root.pal.highlight
                    }
                    contentItem: Label {
                        text: cancelButton.text
                        textFormat: Text.PlainText
                        font: cancelButton.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: cancelButton.hovered ? root.pal.windowText : root.mutedText
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                SoftTileButton {
                    objectName: "backButton"
                    implicitHeight: 42
                    leftPadding: 18
                    rightPadding: 18
                    radius: 12
                    font.weight: Font.DemiBold
                    visible: root.currentPage > 0
                    text: qsTr("Back")
                    onClicked: --root.currentPage
                }
                Button {
                    id: nextButton
                    objectName: "nextButton"
                    implicitHeight: 42
                    leftPadding: 28
                    rightPadding: 28
                    Layout.minimumWidth: 120
                    font.weight: Font.DemiBold
                    text: root.currentPage === root.pageCount - 1 ? qsTr("Finish") : qsTr("Next")
                    onClicked: root.next()

                    background: Rectangle {
                        objectName: "nextBackground"
                        radius: 12
                        color: nextButton.pressed ? Qt.darker(root.pal.highlight, 1.15)
                                                  : nextButton.hovered ? Qt.lighter(root.pal.highlight, 1.08) : root.pal.highlight
                        border.width: nextButton.visualFocus ? 2 : 0
                        border.color: root.pal.highlightedText
                    }
                    contentItem: Label {
                        text: nextButton.text
                        textFormat: Text.PlainText
                        font: nextButton.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: root.pal.highlightedText
                    }
                }
            }
        }
    ]
}
