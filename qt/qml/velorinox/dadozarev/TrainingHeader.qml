// The Training header: the title with the rider's FTP and the way to change it, the tabs of the
// sections, and the rows that say a load failed or an action was refused.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

Pane {
    id: headerPane
    objectName: "headerPane"

    property var t: null
    // The workout library on a low window: the header shrinks to its tabs and messages.
    property bool fullWidth: false
    property bool hasPlan: false
    // The section shown: "mine", "plans" or "workouts".
    property string shown: ""

    readonly property color errorRed: "#d63939"
    // Nobody signed in: there is no rider's FTP that workouts scale to.
    readonly property bool signedOut: !!t && t.signedIn === false

    signal sectionPicked(string section)
    signal settingsRequested(string key)

    padding: 0
    background: null
    font.family: "Inter"
    implicitHeight: header.implicitHeight + (fullWidth ? 10 : 30)

    PageLook {
        id: look
    }

    ColumnLayout {
        id: header
        objectName: "header"
        width: headerPane.fullWidth ? headerPane.width - 24 : Math.min(headerPane.width - 64, 1400)
        x: (headerPane.width - width) / 2
        y: headerPane.fullWidth ? 8 : 26
        spacing: 14

        RowLayout {
            objectName: "titleRow"
            Layout.fillWidth: true
            spacing: 16
            visible: !headerPane.fullWidth

            Label {
                objectName: "pageTitle"
                text: qsTranslate("TrainingPage", "Training")
                font.pointSize: look.pt + 14
                font.bold: true
                color: look.pal.windowText
            }
            BusyIndicator {
                objectName: "busyIndicator"
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                running: !!headerPane.t && (headerPane.t.loading === true || headerPane.t.busy === true)
                visible: running
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "ftpLine"
                textFormat: Text.StyledText
                text: headerPane.signedOut ? qsTranslate("TrainingPage", "Sign in to scale workouts to your FTP.")
                                           : qsTranslate("TrainingPage", "Workouts scale to your FTP: %1").arg("<b>" + (headerPane.t ? Records.numberOf(headerPane.t.ftp) : 0) + " W</b>")
                color: look.mutedText
            }
            Label {
                objectName: "changeLink"
                text: headerPane.signedOut ? qsTranslate("TrainingPage", "Sign in") : qsTranslate("TrainingPage", "Change")
                color: look.pal.highlight
                font.weight: Font.Medium
                font.underline: changeArea.containsMouse

                MouseArea {
                    id: changeArea
                    objectName: "changeArea"
                    anchors.fill: parent
                    anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: headerPane.settingsRequested(headerPane.signedOut ? "account" : "rider")
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                spacing: 26

                CountTab {
                    objectName: "tabMine"
                    text: qsTranslate("TrainingPage", "My plan")
                    visible: headerPane.hasPlan
                    selected: headerPane.shown === "mine"
                    onClicked: headerPane.sectionPicked("mine")
                }
                CountTab {
                    objectName: "tabPlans"
                    text: qsTranslate("TrainingPage", "Plans")
                    selected: headerPane.shown === "plans"
                    onClicked: headerPane.sectionPicked("plans")
                }
                CountTab {
                    objectName: "tabWorkouts"
                    text: qsTranslate("TrainingPage", "Workouts")
                    count: headerPane.t && headerPane.t.workouts && headerPane.t.workouts.length > 0 ? String(headerPane.t.workouts.length) : ""
                    selected: headerPane.shown === "workouts"
                    onClicked: headerPane.sectionPicked("workouts")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: look.hairline
            }
        }

        RowLayout {
            objectName: "failureRow"
            Layout.fillWidth: true
            spacing: 12
            visible: !!headerPane.t && headerPane.t.failed === true

            Label {
                Layout.fillWidth: true
                text: qsTranslate("TrainingPage", "Training couldn't be loaded.")
                color: look.mutedText
                wrapMode: Text.WordWrap
            }
            SoftButton {
                objectName: "tryAgainButton"
                text: qsTranslate("TrainingPage", "Try again")
                onClicked: headerPane.t.refresh()
            }
        }

        RowLayout {
            objectName: "actionErrorRow"
            Layout.fillWidth: true
            spacing: 12
            visible: !!headerPane.t && Records.textOf(headerPane.t.actionError).length > 0

            Label {
                objectName: "actionErrorText"
                Layout.fillWidth: true
                text: headerPane.t ? Records.textOf(headerPane.t.actionError) : ""
                textFormat: Text.PlainText
                color: headerPane.errorRed
                wrapMode: Text.WordWrap
            }
            SoftButton {
                objectName: "actionErrorOk"
                ghost: true
                text: qsTranslate("TrainingPage", "OK")
                onClicked: headerPane.t.clearActionError()
            }
        }
    }
}
