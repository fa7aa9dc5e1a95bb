// The load-competitor window: the ride and course a file must match, the file button, the name
// the activity is stored under, Cancel and OK. All of it goes through `ltcx`; without it the
// page is inert.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    readonly property var m: typeof ltcx !== "undefined" ? ltcx : null
    readonly property color mutedText: Qt.rgba(sys.windowText.r, sys.windowText.g, sys.windowText.b, 0.65)

    implicitWidth: 520
    implicitHeight: 420
    width: 520
    height: 420
    color: sys.window

    // The application's font, held untyped: the linter takes Qt.application for the QtQml one,
    // which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    SystemPalette {
        id: sys
        colorGroup: SystemPalette.Active
    }
    palette.window: sys.window
    palette.windowText: sys.windowText
    palette.base: sys.base
    palette.alternateBase: sys.alternateBase
    palette.text: sys.text
    palette.button: sys.button
    palette.buttonText: sys.buttonText
    palette.highlight: sys.highlight
    palette.highlightedText: sys.highlightedText
    palette.mid: sys.mid

    Pane {
        anchors.fill: parent
        padding: 0
        background: null
        font.family: "Inter"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 22
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: qsTr("Load a ride file (FIT or TCX) from a previous ride.")
                font.pointSize: defaults.application.font.pointSize + 4
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.")
                color: root.mutedText
                wrapMode: Text.WordWrap
            }
            Rectangle {
                objectName: "card"
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: cardGrid.implicitHeight + 32
                radius: 16
                color: Qt.rgba(sys.windowText.r, sys.windowText.g, sys.windowText.b, 0.045)

                GridLayout {
                    id: cardGrid
                    objectName: "cardGrid"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 10

                    Label {
                        text: qsTr("Ride")
                        color: root.mutedText
                    }
                    Label {
                        objectName: "rideValue"
                        Layout.fillWidth: true
                        text: root.m ? root.m.rideName : ""
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        // A name of several lines, as a file may give, keeps to this one.
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Label {
                        text: qsTr("Course")
                        color: root.mutedText
                    }
                    Label {
                        objectName: "courseValue"
                        Layout.fillWidth: true
                        text: root.m ? root.m.courseName : ""
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Item {
                        Layout.columnSpan: 2
                        implicitHeight: 2
                    }
                    Item {
                        implicitWidth: 1
                    }
                    SettingsButton {
                        objectName: "chooseFileButton"
                        text: qsTr("Choose TCX file")
                        onClicked: {
                            if (root.m)
                                root.m.requestChooseFile()
                        }
                    }
                    Label {
                        text: qsTr("Rider Name")
                        color: root.mutedText
                    }
                    CalmTextField {
                        id: riderField
                        objectName: "riderField"
                        Layout.fillWidth: true
                        text: root.m ? root.m.riderName : ""
                        maximumLength: root.m ? root.m.longestRiderName : 32767
                        onEditingFinished: {
                            if (root.m)
                                root.m.riderName = text
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item {
                    Layout.fillWidth: true
                }
                SettingsButton {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    onClicked: {
                        if (root.m)
                            root.m.requestReject()
                    }
                }
                SettingsButton {
                    id: okButton
                    objectName: "okButton"
                    text: qsTr("OK")
                    enabled: root.m !== null && root.m.okEnabled
                    accent: enabled
                    // The focus taken from the name field finishes its editing first, so a
                    // name typed but not committed is the one stored.
                    focusPolicy: Qt.StrongFocus
                    onClicked: {
                        if (riderField.activeFocus)
                            okButton.forceActiveFocus()
                        if (root.m)
                            root.m.requestAccept()
                    }
                }
            }
        }
    }

    CalmToolTips {}
}
