// The ride queue pane of the rides page in Build a Queue mode: the rides put into the queue, in
// play order, with the cue of rides that join on the ground, the buttons that reorder and
// remove them, the queue's totals and Start Queue. The queue lives in the backend, which is
// also the list's model; the pane keeps only the notice of a declined ride.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: root

    // The queue being built, or null (the pane then loads empty and calls nothing).
    property var q: typeof queueBuilderBackend !== "undefined" ? queueBuilderBackend : null
    readonly property bool hasRides: !!q && q.count > 0
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real basePointSize: application.font.pointSize

    readonly property color mutedText: ink(0.65)
    readonly property color faintText: ink(0.45)
    readonly property color surface: ink(0.045)
    readonly property color surface2: ink(0.08)
    readonly property color surface3: ink(0.13)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // A quiet round glyph button of a queue row. A disabled one still explains itself: its
    // hover handler keeps working, and the tip follows the page's clock.
    component RowIconButton: AbstractButton {
        id: rib

        property string tip: ""

        implicitWidth: 30
        implicitHeight: 30
        hoverEnabled: true
        font.pointSize: ribDefaults.application.font.pointSize - 1

        QtObject {
            id: ribDefaults
            readonly property var application: Qt.application
        }
        SystemPalette {
            id: ribPal
            colorGroup: SystemPalette.Active
        }
        HoverDelay {
            id: ribTip
            hovered: rib.hovered && rib.tip.length > 0
        }

        ToolTip.visible: ribTip.shown
        ToolTip.delay: 0
        ToolTip.text: rib.tip

        background: Rectangle {
            objectName: "ribBackground"
            radius: rib.width / 2
            color: !rib.enabled ? "transparent"
                                : rib.pressed ? Qt.rgba(ribPal.windowText.r, ribPal.windowText.g, ribPal.windowText.b, 0.16)
                                              : rib.hovered ? Qt.rgba(ribPal.windowText.r, ribPal.windowText.g, ribPal.windowText.b, 0.10)
                                                            : "transparent"
            border.width: rib.visualFocus ? 1 : 0
            border.color: ribPal.highlight
        }
        contentItem: Label {
            objectName: "ribGlyph"
            text: rib.text
            textFormat: Text.PlainText
            font: rib.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Qt.rgba(ribPal.windowText.r, ribPal.windowText.g, ribPal.windowText.b, rib.enabled ? 0.75 : 0.22)
        }
    }

    padding: 0
    font.family: "Inter"
    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Item {
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Rectangle {
            objectName: "headerCard"
            Layout.fillWidth: true
            Layout.preferredHeight: headerCol.implicitHeight + 32
            radius: 16
            color: root.surface

            ColumnLayout {
                id: headerCol

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                height: implicitHeight
                spacing: 6

                Label {
                    objectName: "queueTitle"
                    Layout.fillWidth: true
                    text: qsTr("Ride Queue")
                    font.pointSize: root.basePointSize + 7
                    font.weight: Font.DemiBold
                    color: pal.windowText
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "hintLabel"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: root.mutedText
                    text: root.hasRides ? qsTr("Rides play back-to-back. Each is saved as its own activity.")
                                        : qsTr("Add rides from the catalog to build your queue.")
                    textFormat: Text.PlainText
                }
                Rectangle {
                    id: notice

                    property string text: ""

                    objectName: "notice"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    implicitHeight: noticeLabel.implicitHeight + 16
                    visible: text.length > 0
                    radius: 10
                    color: root.accentSoft

                    Label {
                        id: noticeLabel

                        objectName: "noticeLabel"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 12
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        color: pal.windowText
                        text: notice.text
                    }
                    Timer {
                        id: noticeTimer

                        interval: 4000
                        repeat: false
                        onTriggered: notice.text = ""
                    }
                    Connections {
                        target: root.q
                        ignoreUnknownSignals: true

                        function onAddRejected(reason) {
                            notice.text = reason
                            noticeTimer.restart()
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "listCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 16
            color: root.surface

            ListView {
                id: queueList

                objectName: "queueList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                model: root.q
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    id: rowItem

                    required property int index
                    required property string displayName
                    required property string distanceText
                    required property string elevationText
                    required property bool joinsPrevious
                    required property bool joinsNext
                    required property int runParity

                    readonly property bool inRun: joinsPrevious || joinsNext
                    readonly property color runHue: runParity === 1 ? Qt.rgba(0.20, 0.55, 0.90, 1.0)
                                                                     : Qt.rgba(0.20, 0.72, 0.35, 1.0)

                    objectName: "rowItem"
                    width: ListView.view ? ListView.view.width : 0
                    height: rowLayout.implicitHeight + 16
                    radius: 12
                    color: inRun ? Qt.rgba(runHue.r, runHue.g, runHue.b, rowHover.hovered ? 0.18 : 0.12)
                                 : rowHover.hovered ? root.surface3 : root.surface2

                    HoverHandler {
                        id: rowHover
                    }

                    Rectangle {
                        objectName: "bracket"
                        visible: rowItem.inRun
                        x: 3
                        y: rowItem.joinsPrevious ? -3 : 8
                        width: 3
                        height: (rowItem.joinsNext ? rowItem.height + 3 : rowItem.height - 8) - y
                        radius: 1.5
                        color: Qt.rgba(rowItem.runHue.r, rowItem.runHue.g, rowItem.runHue.b, 0.85)
                    }

                    RowLayout {
                        id: rowLayout

                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 8
                        anchors.topMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 10

                        Rectangle {
                            objectName: "numberDisc"
                            Layout.preferredWidth: 26
                            Layout.preferredHeight: 26
                            radius: 13
                            color: root.surface3

                            Label {
                                objectName: "numberLabel"
                                anchors.centerIn: parent
                                text: String(rowItem.index + 1)
                                textFormat: Text.PlainText
                                font.weight: Font.DemiBold
                                font.pointSize: root.basePointSize - 1
                                color: pal.windowText
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1

                            Label {
                                objectName: "rideName"
                                Layout.fillWidth: true
                                text: rowItem.displayName
                                textFormat: Text.PlainText
                                font.weight: Font.DemiBold
                                color: pal.windowText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "rideDetails"
                                Layout.fillWidth: true
                                text: rowItem.distanceText + " \u00B7 " + rowItem.elevationText
                                textFormat: Text.PlainText
                                font.pointSize: root.basePointSize - 1
                                color: root.mutedText
                                elide: Text.ElideRight
                            }
                        }
                        RowIconButton {
                            objectName: "moveUpButton"
                            text: "\u25B2"
                            tip: qsTr("Move up")
                            enabled: rowItem.index > 0
                            onClicked: {
                                if (root.q)
                                    root.q.moveSegment(rowItem.index, rowItem.index - 1)
                            }
                        }
                        RowIconButton {
                            objectName: "moveDownButton"
                            text: "\u25BC"
                            tip: qsTr("Move down")
                            enabled: !!root.q && rowItem.index < root.q.count - 1
                            onClicked: {
                                if (root.q)
                                    root.q.moveSegment(rowItem.index, rowItem.index + 1)
                            }
                        }
                        RowIconButton {
                            objectName: "removeButton"
                            text: "\u2715"
                            tip: qsTr("Remove")
                            onClicked: {
                                if (root.q)
                                    root.q.removeAt(rowItem.index)
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "emptyState"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    spacing: 10
                    visible: !root.hasRides

                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: "\u2261"
                        font.pointSize: root.basePointSize + 14
                        color: root.faintText
                    }
                    Label {
                        objectName: "emptyText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("No rides in the queue yet.")
                        color: root.mutedText
                    }
                }
            }
        }

        Rectangle {
            objectName: "totalsStrip"
            Layout.fillWidth: true
            Layout.preferredHeight: totals.implicitHeight + 32
            visible: root.hasRides
            radius: 16
            color: root.surface

            GridLayout {
                id: totals

                objectName: "totals"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                columns: width < 480 ? 2 : 4
                columnSpacing: 12
                rowSpacing: 10

                CaptionStat {
                    objectName: "ridesStat"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Rides")
                    value: String(root.q ? root.q.count : 0)
                }
                CaptionStat {
                    objectName: "distanceStat"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Distance")
                    value: root.q ? root.q.totalDistanceText : ""
                }
                CaptionStat {
                    objectName: "elevationStat"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Elevation")
                    value: root.q ? root.q.totalElevationText : ""
                }
                CaptionStat {
                    objectName: "rideTimeStat"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Ride time")
                    value: root.q ? root.q.totalTimeText : ""
                    tip: qsTr("Estimated ride time")
                }
            }
        }

        RowLayout {
            objectName: "actionRow"
            Layout.fillWidth: true
            spacing: 12

            Button {
                id: clearButton

                objectName: "clearButton"
                Layout.preferredHeight: 54
                leftPadding: 22
                rightPadding: 22
                hoverEnabled: true
                enabled: root.hasRides
                text: qsTr("Clear")
                font.pointSize: root.basePointSize
                font.weight: Font.Medium
                onClicked: {
                    if (root.q)
                        root.q.clear()
                }

                background: Rectangle {
                    objectName: "clearBackground"
                    radius: 12
                    color: !clearButton.enabled ? root.surface
                                                : clearButton.pressed || clearButton.hovered ? root.surface3 : root.surface2
                    border.width: clearButton.visualFocus ? 2 : 0
                    border.color: pal.highlight
                }
                contentItem: Label {
                    objectName: "clearLabel"
                    text: clearButton.text
                    textFormat: Text.PlainText
                    font: clearButton.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: clearButton.enabled ? pal.windowText : root.faintText
                }
            }
            Button {
                id: startButton

                objectName: "startButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 54
                hoverEnabled: true
                enabled: !!root.q && root.q.canStart
                text: "\u25B6  " + qsTr("Start Queue")
                font.pointSize: 15
                font.weight: Font.DemiBold
                onClicked: {
                    if (root.q)
                        root.q.startQueue()
                }

                // Over the disabled button too, which the tip explains.
                HoverHandler {
                    id: startHover
                }
                ToolTip.visible: startHover.hovered && !(root.q && root.q.canStart)
                ToolTip.text: qsTr("Add at least 2 rides to start a queue.")

                background: Rectangle {
                    objectName: "startBackground"
                    radius: 12
                    color: !startButton.enabled ? root.surface2
                                                : startButton.pressed ? Qt.darker(pal.highlight, 1.15)
                                                                      : startButton.hovered ? Qt.lighter(pal.highlight, 1.08) : pal.highlight
                    border.width: startButton.visualFocus ? 2 : 0
                    border.color: pal.highlightedText
                }
                contentItem: Label {
                    objectName: "startLabel"
                    text: startButton.text
                    textFormat: Text.PlainText
                    font: startButton.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: startButton.enabled ? pal.highlightedText : root.faintText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
