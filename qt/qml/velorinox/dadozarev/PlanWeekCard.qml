// One week of a plan as a card: its title and total, then its sessions as table rows (number,
// graph, name and role with the coach's notes, type, time and load); a narrow card drops the
// graph and the type.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

CalmCard {
    id: weekCard

    required property var modelData
    property var t: null
    readonly property bool narrowRows: width < 760
    readonly property var sessions: modelData && modelData.sessions ? modelData.sessions : []

    // The widths of the table's fixed columns; the name takes the rest.
    readonly property int colNo: 24
    readonly property int colThumb: 120
    readonly property int colType: 100
    readonly property int colTime: 78
    readonly property int colTss: 44

    function tssText(value) {
        return Records.numberOf(value) > 0 ? String(Records.rounded(value)) : "–"
    }
    function noteText(notes) {
        return Records.textOf(notes).split(" -- ").join(" — ")
    }

    objectName: "weekCard"
    pad: 22
    spacing: 6

    PageLook {
        id: look
    }

    RowLayout {
        Layout.fillWidth: true

        Label {
            objectName: "weekTitle"
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: qsTranslate("TrainingPlanView", "Week %1").arg(Records.textOf(weekCard.modelData ? weekCard.modelData.week : ""))
            textFormat: Text.PlainText
            color: look.pal.windowText
            font.pointSize: look.pt + 2
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "weekTotal"
            textFormat: Text.PlainText
            text: Records.textOf(weekCard.modelData ? weekCard.modelData.totalText : "")
            color: look.mutedText
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: weekCard.sessions

            Item {
                id: sessionRow

                required property var modelData
                required property int index
                readonly property var m: modelData || ({})
                readonly property bool hasNotes: Records.textOf(m.notes).length > 0

                objectName: "sessionRow"
                Layout.fillWidth: true
                implicitHeight: hasNotes ? 64 : 56

                Rectangle {
                    objectName: "rowHairline"
                    visible: sessionRow.index > 0
                    width: parent.width
                    height: 1
                    color: look.hairline
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: 16

                    Label {
                        objectName: "sessionNumber"
                        Layout.preferredWidth: weekCard.colNo
                        Layout.alignment: Qt.AlignVCenter
                        text: String(sessionRow.index + 1)
                        textFormat: Text.PlainText
                        color: look.faintText
                    }
                    Rectangle {
                        objectName: "sessionThumb"
                        visible: !weekCard.narrowRows
                        Layout.preferredWidth: weekCard.colThumb
                        Layout.preferredHeight: 36
                        Layout.alignment: Qt.AlignVCenter
                        radius: 8
                        color: look.surface2

                        WorkoutPowerGraph {
                            objectName: "sessionGraph"
                            anchors.fill: parent
                            anchors.topMargin: 4
                            anchors.bottomMargin: 4
                            anchors.leftMargin: 6
                            anchors.rightMargin: 6
                            powerSamples: sessionRow.m.samples ? sessionRow.m.samples : []
                            maxPowerWatts: Records.numberOf(sessionRow.m.maxPower) || 1
                            workoutDurationSeconds: Records.numberOf(sessionRow.m.graphSeconds) || 1
                            ftp: weekCard.t ? weekCard.t.ftp : 200
                            ftpLineColor: "transparent"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 2

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10

                            Label {
                                objectName: "sessionName"
                                Layout.fillWidth: true
                                Layout.maximumWidth: implicitWidth
                                Layout.minimumWidth: 0
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: Records.textOf(sessionRow.m.name)
                                color: look.pal.windowText
                                font.weight: Font.DemiBold
                            }
                            RoleTag {
                                objectName: "sessionRole"
                                text: Records.textOf(sessionRow.m.roleText)
                                roleId: Records.numberOf(sessionRow.m.role)
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                        }
                        Label {
                            objectName: "sessionNotes"
                            visible: sessionRow.hasNotes
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: weekCard.noteText(sessionRow.m.notes)
                            color: look.faintText
                            font.italic: true
                            font.pointSize: look.pt - 1
                        }
                    }
                    Label {
                        objectName: "sessionType"
                        visible: !weekCard.narrowRows
                        Layout.preferredWidth: weekCard.colType
                        Layout.alignment: Qt.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: Records.textOf(sessionRow.m.typeName).length > 0 ? sessionRow.m.typeName : "–"
                        color: look.mutedText
                    }
                    Label {
                        objectName: "sessionTime"
                        Layout.preferredWidth: weekCard.colTime
                        Layout.alignment: Qt.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        text: Records.textOf(sessionRow.m.durationText)
                        textFormat: Text.PlainText
                        color: look.mutedText
                    }
                    Label {
                        objectName: "sessionTss"
                        Layout.preferredWidth: weekCard.colTss
                        Layout.alignment: Qt.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: weekCard.tssText(sessionRow.m.tss)
                        textFormat: Text.PlainText
                        color: look.mutedText
                    }
                }
            }
        }
    }
}
