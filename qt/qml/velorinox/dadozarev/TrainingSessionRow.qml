// One session of the schedule as a row of its week: the day, the workout's graph, its name and
// role, time, load and status, and what the rider can do with it (unskip, mark as done outdoors,
// skip, choose a ride). A narrow window gets a two-line form with the same actions.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

Rectangle {
    id: row

    required property var modelData
    required property int index
    property var t: null
    property bool narrow: false
    readonly property var m: modelData
    readonly property bool planned: m.status === "planned"
    readonly property bool now: m.isToday === true && planned
    readonly property bool ridden: Records.hasCompletion(m)
    readonly property string statusLine: m.status === "completed" && ridden ? Records.textOf(m.statusText) + " · " + Records.numberOf(m.completionPct) + " %"
                                       : planned && ridden ? qsTranslate("TrainingPage", "%1 % ridden").arg(Records.numberOf(m.completionPct))
                                       : planned && m.isToday === true ? qsTranslate("TrainingPage", "Today")
                                       : planned ? "" : Records.textOf(m.statusText)
    readonly property color statusTint: m.status === "completed" ? row.green : m.status === "missed" ? row.red
                                      : m.status === "skipped" ? look.mutedText : ridden ? row.amber : look.pal.highlight
    readonly property string name: Records.textOf(m.name) || qsTranslate("TrainingPage", "Workout")
    readonly property bool rideable: planned && Records.textOf(m.key).length > 0
    readonly property bool actionable: !!row.t && !row.t.busy

    readonly property color green: "#2fb344"
    readonly property color red: "#e5484d"
    readonly property color amber: "#f59f00"

    // The widths of the wide form's fixed columns; the name takes the rest.
    readonly property int colDate: 92
    readonly property int colThumb: 120
    readonly property int colTime: 78
    readonly property int colTss: 44
    readonly property int colStatus: 136
    readonly property int colActions: 236

    signal outdoorsRequested(int userSessionId, var name)

    function unskip() { row.t.unskipSession(Records.numberOf(m.userSessionID)) }
    function outdoors() { row.outdoorsRequested(Records.numberOf(m.userSessionID), m.name) }
    function skip() { row.t.skipSession(Records.numberOf(m.userSessionID)) }
    function ride() { row.t.rideSession(Records.numberOf(m.userSessionID)) }

    Layout.fillWidth: true
    implicitHeight: 60
    radius: 12
    color: now ? Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.12) : "transparent"

    PageLook {
        id: look
    }

    // An action of the row as an icon with its name as a tooltip.
    component SessionIcon: ToolButton {
        id: icon

        required property string glyph
        required property string tip

        implicitWidth: 32
        implicitHeight: 32
        flat: true
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        enabled: !!row.t && !row.t.busy
        Accessible.name: tip
        HoverDelay {
            id: iconTip
            interval: 400
            hovered: icon.hovered
            pressed: icon.pressed
        }
        ToolTip.visible: iconTip.shown
        ToolTip.delay: 0
        ToolTip.text: tip

        contentItem: Label {
            text: icon.glyph
            textFormat: Text.PlainText
            font.family: "tabler-icons"
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: icon.hovered ? look.pal.windowText : look.faintText
        }
        background: Rectangle {
            radius: 10
            color: icon.hovered ? look.surface2 : "transparent"
        }
    }

    Rectangle {
        objectName: "rowHairline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: look.hairline
        visible: row.index > 0 && !row.now
    }

    RowLayout {
        objectName: "narrowRow"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        visible: row.narrow

        ColumnLayout {
            Layout.preferredWidth: 84
            Layout.maximumWidth: 84
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: Records.textOf(row.m.dateText)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.now ? look.pal.windowText : look.mutedText
                font.bold: row.now
            }
            TrainingStatusBadge {
                Layout.maximumWidth: 84
                text: row.statusLine
                tint: row.statusTint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.weight: Font.DemiBold
                color: row.planned ? look.pal.windowText : look.mutedText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                RoleTag {
                    text: Records.textOf(row.m.roleText)
                    roleId: Records.numberOf(row.m.role)
                }
                Label {
                    objectName: "narrowMeta"
                    Layout.fillWidth: true
                    text: [Records.textOf(row.m.durationText),
                           Records.numberOf(row.m.tss) > 0 ? qsTranslate("TrainingPage", "TSS %1").arg(Records.rounded(row.m.tss)) : ""]
                          .filter(part => part.length > 0).join("  ·  ")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: look.mutedText
                    font.pointSize: look.pt - 1
                }
            }
        }
        SessionIcon {
            objectName: "unskipIcon"
            glyph: "\ueb77"
            tip: qsTranslate("TrainingPage", "Unskip")
            visible: row.m.canUnskip === true
            onClicked: row.unskip()
        }
        SessionIcon {
            objectName: "outdoorsIcon"
            glyph: "\ueb30"
            tip: qsTranslate("TrainingPage", "Done outdoors")
            visible: row.m.canOutdoors === true
            onClicked: row.outdoors()
        }
        SessionIcon {
            objectName: "skipIcon"
            glyph: "\ued49"
            tip: qsTranslate("TrainingPage", "Skip")
            visible: row.planned
            onClicked: row.skip()
        }
        PrimaryButton {
            objectName: "narrowRide"
            // Wider where a language's words need it ("Choisir un parcours").
            Layout.preferredWidth: Math.max(140, implicitWidth)
            visible: row.rideable
            enabled: row.actionable
            text: qsTranslate("TrainingPage", "Choose a Ride")
            onClicked: row.ride()
        }
    }

    RowLayout {
        objectName: "wideRow"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 16
        visible: !row.narrow

        ColumnLayout {
            objectName: "dateCell"
            Layout.preferredWidth: row.colDate
            Layout.maximumWidth: row.colDate
            spacing: 1

            Label {
                text: Records.textOf(row.m.dowText)
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                color: row.planned ? look.pal.windowText : look.mutedText
            }
            Label {
                text: Records.textOf(row.m.shortDate)
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: look.pt - 0.5
            }
        }
        Rectangle {
            Layout.preferredWidth: row.colThumb
            Layout.preferredHeight: 36
            radius: 8
            color: look.surface2

            TrainingSessionGraph {
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                row: row.m
                backend: row.t
                ftpLineColor: "transparent"
                opacity: row.planned ? 0.95 : 0.5
            }
        }
        RowLayout {
            objectName: "nameCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            Label {
                objectName: "wideName"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.weight: Font.DemiBold
                color: row.planned ? look.pal.windowText : look.mutedText
            }
            RoleTag {
                text: Records.textOf(row.m.roleText)
                roleId: Records.numberOf(row.m.role)
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Label {
            objectName: "timeCell"
            Layout.preferredWidth: row.colTime
            horizontalAlignment: Text.AlignRight
            text: Records.textOf(row.m.durationText)
            textFormat: Text.PlainText
            color: look.mutedText
        }
        Label {
            objectName: "tssCell"
            Layout.preferredWidth: row.colTss
            horizontalAlignment: Text.AlignRight
            text: Records.numberOf(row.m.tss) > 0 ? String(Records.rounded(row.m.tss)) : "–"
            textFormat: Text.PlainText
            color: look.mutedText
        }
        Item {
            Layout.preferredWidth: row.colStatus
            implicitHeight: 24

            TrainingStatusBadge {
                objectName: "statusPill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                text: row.statusLine
                tint: row.statusTint
            }
        }
        RowLayout {
            objectName: "actionsCell"
            Layout.preferredWidth: row.colActions
            Layout.maximumWidth: row.colActions
            Layout.fillWidth: false
            spacing: 4

            Item {
                Layout.fillWidth: true
            }
            SessionIcon {
                objectName: "unskipIcon"
                glyph: "\ueb77"
                tip: qsTranslate("TrainingPage", "Unskip")
                visible: row.m.canUnskip === true
                onClicked: row.unskip()
            }
            SessionIcon {
                objectName: "outdoorsIcon"
                glyph: "\ueb30"
                tip: qsTranslate("TrainingPage", "Done outdoors")
                visible: row.m.canOutdoors === true
                onClicked: row.outdoors()
            }
            SessionIcon {
                objectName: "skipIcon"
                glyph: "\ued49"
                tip: qsTranslate("TrainingPage", "Skip")
                visible: row.planned
                onClicked: row.skip()
            }
            Item {
                implicitWidth: 4
            }
            PrimaryButton {
                objectName: "wideRidePrimary"
                Layout.preferredWidth: Math.max(148, implicitWidth)
                visible: row.now && row.rideable
                enabled: row.actionable
                text: qsTranslate("TrainingPage", "Choose a Ride")
                onClicked: row.ride()
            }
            SoftButton {
                objectName: "wideRideSoft"
                Layout.preferredWidth: Math.max(148, implicitWidth)
                implicitHeight: 34
                visible: !row.now && row.rideable
                enabled: row.actionable
                text: qsTranslate("TrainingPage", "Choose a Ride")
                onClicked: row.ride()
            }
        }
    }
}
