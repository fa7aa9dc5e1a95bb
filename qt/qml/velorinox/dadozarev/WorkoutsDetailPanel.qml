// The selected workout of the library: its power graph, name and author, its numbers, tags
// and description, and the one action on it. In the compact form it takes the list's place
// and offers the way back.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText

Rectangle {
    id: panel

    property var workout: null
    property bool compact: false
    // The height of the pane it sits in, which the graph's tile follows.
    property real paneHeight: 0
    property int ftp: 200
    property string actionText: ""
    property bool hasBackend: false
    // The least height that shows everything but the description.
    readonly property real neededHeight: detailColumn.implicitHeight - descriptionView.implicitHeight + 48

    readonly property real scaleTop: Math.max(bigGraph.maxPowerWatts, bigGraph.ftp) * 1.1
    readonly property string authorLine: {
        if (!workout)
            return ""
        const parts = [workout.author ? qsTranslate("TrainingWorkoutsPane", "By %1").arg(workout.author) : "",
                       workout.typeName ? String(workout.typeName) : ""]
        return parts.filter(part => part !== "").join(" · ")
    }
    readonly property real tss: workout ? Number(workout.tss) || 0 : 0
    readonly property string numbersLine: {
        if (!workout)
            return ""
        const parts = [workout.durationText ? String(workout.durationText) : "",
                       tss > 0 ? qsTranslate("TrainingWorkoutsPane", "TSS %1").arg(Math.floor(tss + 0.5)) : "",
                       workout.ifText ? qsTranslate("TrainingWorkoutsPane", "IF %1").arg(workout.ifText) : ""]
        return parts.filter(part => part !== "").join("  ·  ")
    }

    readonly property var application: Qt.application
    readonly property real points: application.font.pointSize

    // The way back to the list: asked for, or with nothing left to show (the library
    // emptied) instead of a dead end.
    signal backRequested()
    signal rideRequested(var row)

    radius: 22
    color: look.surface

    onWorkoutChanged: {
        if (workout === null)
            backRequested()
    }

    PageLook {
        id: look
    }

    // The kit's figure at the panel's sizes, its texts at their exact widths: the flow of
    // figures places each after the width of the one before.
    component PanelStat: Stat {
        valueSize: 9
        unitSize: 0.5
        captionSize: -1
        wholePixelTexts: false
        wholePixelWidth: false
    }

    Label {
        objectName: "emptyPanelText"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: panel.workout === null
        text: qsTranslate("TrainingWorkoutsPane", "Select a workout to see its details.")
        color: look.mutedText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        id: detailColumn
        objectName: "detailColumn"
        anchors.fill: parent
        anchors.margins: panel.compact ? 12 : 24
        spacing: 0
        visible: panel.workout !== null

        SettingsButton {
            objectName: "backButton"
            visible: panel.compact
            Layout.bottomMargin: 8
            text: "‹  " + qsTranslate("TrainingWorkoutsPane", "All workouts")
            onClicked: panel.backRequested()
        }
        Rectangle {
            objectName: "graphTile"
            Layout.fillWidth: true
            Layout.preferredHeight: panel.compact ? 120 : Math.max(170, Math.min(240, 0.26 * panel.paneHeight))
            Layout.minimumHeight: panel.compact ? 60 : 0
            Layout.fillHeight: panel.compact
            radius: 16
            color: look.surface2

            WorkoutPowerGraph {
                id: bigGraph
                objectName: "bigGraph"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.bottomMargin: 14
                anchors.topMargin: 20
                raised: true
                powerSamples: panel.workout && panel.workout.samples ? panel.workout.samples : []
                maxPowerWatts: panel.workout && panel.workout.maxPower ? panel.workout.maxPower : 1
                workoutDurationSeconds: panel.workout && panel.workout.graphSeconds ? panel.workout.graphSeconds : 1
                ftp: panel.ftp
                ftpLineColor: look.ink(0.55)
            }
            Label {
                objectName: "ftpLabel"
                visible: bigGraph.ftp > 0 && !panel.compact
                anchors.right: bigGraph.right
                y: bigGraph.y + bigGraph.height - bigGraph.height * bigGraph.ftp / Math.max(1, panel.scaleTop)
                   - height - 3
                text: qsTranslate("TrainingWorkoutsPane", "FTP %1 W").arg(bigGraph.ftp)
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: panel.points - 2
                leftPadding: 6
                rightPadding: 6
                topPadding: 1
                bottomPadding: 1
                background: Rectangle {
                    radius: 5
                    color: Qt.rgba(look.pal.window.r, look.pal.window.g, look.pal.window.b, 0.8)
                }
            }
        }
        Label {
            objectName: "detailName"
            Layout.fillWidth: true
            Layout.topMargin: panel.compact ? 8 : 18
            text: panel.workout && panel.workout.name ? panel.workout.name : ""
            textFormat: Text.PlainText
            font.pointSize: panel.points + (panel.compact ? 4 : 9)
            font.bold: true
            color: look.pal.windowText
            wrapMode: Text.Wrap
            // A name of a paragraph would push the panel's button out of it.
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Label {
            objectName: "authorLine"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: text !== ""
            text: panel.authorLine
            textFormat: Text.PlainText
            color: look.mutedText
            elide: Text.ElideRight
            // An author's line breaks would run the line past the panel.
            maximumLineCount: 1
        }
        Label {
            objectName: "numbersLine"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: panel.compact
            text: panel.numbersLine
            textFormat: Text.PlainText
            color: look.pal.windowText
            elide: Text.ElideRight
        }
        Flow {
            objectName: "stats"
            Layout.fillWidth: true
            Layout.topMargin: 18
            visible: !panel.compact
            spacing: 26

            PanelStat {
                objectName: "timeStat"
                value: panel.workout && panel.workout.durationText ? panel.workout.durationText : ""
                label: qsTranslate("TrainingWorkoutsPane", "Time")
            }
            PanelStat {
                objectName: "tssStat"
                visible: panel.tss > 0
                value: Math.floor(panel.tss + 0.5)
                label: qsTranslate("TrainingWorkoutsPane", "TSS")
            }
            PanelStat {
                objectName: "ifStat"
                visible: value !== ""
                value: panel.workout && panel.workout.ifText ? panel.workout.ifText : ""
                label: qsTranslate("TrainingWorkoutsPane", "Intensity")
            }
            PanelStat {
                objectName: "powerStat"
                readonly property int watts: panel.workout && panel.workout.maxPower ? panel.workout.maxPower : 0
                visible: watts > 1
                value: watts
                unit: qsTranslate("TrainingWorkoutsPane", "W")
                label: qsTranslate("TrainingWorkoutsPane", "Hardest effort")
            }
        }
        // The tags and the description give way together to the button, which stays in the
        // panel: a file's twenty tags of forty letters scroll with the description.
        ScrollView {
            id: descriptionView
            objectName: "descriptionView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16
            visible: !panel.compact
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            Flickable {
                objectName: "descriptionFlick"
                contentWidth: width
                contentHeight: descText.y + descText.height
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Item {
                    width: descriptionView.availableWidth

                    Flow {
                        id: tagPills
                        objectName: "tagPills"
                        width: parent.width
                        visible: tagRepeater.count > 0
                        spacing: 6

                        Repeater {
                            id: tagRepeater
                            model: panel.workout && panel.workout.tags ? panel.workout.tags.length : 0
                            delegate: Label {
                                required property int index
                                text: panel.workout && panel.workout.tags && index < panel.workout.tags.length ? String(panel.workout.tags[index]) : ""
                                textFormat: Text.PlainText
                                color: look.mutedText
                                font.pointSize: panel.points - 1.5
                                leftPadding: 10
                                rightPadding: 10
                                topPadding: 3
                                bottomPadding: 3
                                background: Rectangle {
                                    radius: height / 2
                                    color: look.surface2
                                }
                            }
                        }
                    }
                    // Links show as links and lead nowhere: the text comes from outside.
                    Text {
                        id: descText
                        objectName: "descText"
                        y: tagPills.visible ? tagPills.height + 16 : 0
                        width: parent.width
                        text: StyledText.markdown(panel.workout && panel.workout.description ? panel.workout.description : "")
                        textFormat: Text.MarkdownText
                        color: look.mutedText
                        font.family: "Inter"
                        font.pointSize: panel.points + 0.5
                        // A run without a blank wider than the panel breaks where it must.
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "actionButton"
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.preferredHeight: panel.compact ? 40 : 52
            text: "▶  " + panel.actionText
            font.pointSize: panel.points + (panel.compact ? 0 : 2)
            enabled: panel.hasBackend && panel.workout !== null
            onClicked: panel.rideRequested(panel.workout)
        }
    }
}
