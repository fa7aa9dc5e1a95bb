// The create-course window: the route's profile with the stretch's two ends marked, a frame
// from its start, a range slider over whole metres, the stretch's figures and its name, Cancel
// and Save. All of it goes through `cnc`; without it the page calls nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    readonly property var m: typeof cnc !== "undefined" ? cnc : null
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property color surface: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)

    // Where a range line stands for a distance: on the profile's plain fraction of the card,
    // centred on its 2 px; at the card's inner edges without a length.
    function lineX(distance, atEnd) {
        const total = m ? m.totalDistanceMeters : 0
        const w = profileCard.width
        if (!m || total <= 0)
            return atEnd ? w - 4 : 4
        const f = Math.max(0, Math.min(1, distance / total))
        return 4 + f * (w - 8) - 1
    }

    width: 1040
    height: 520
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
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

    Pane {
        anchors.fill: parent
        padding: 0
        background: null
        font.family: "Inter"

        GridLayout {
            anchors.fill: parent
            anchors.margins: 20
            columns: 6
            rowSpacing: 6
            columnSpacing: 10

            RowLayout {
                Layout.row: 0
                Layout.column: 0
                Layout.columnSpan: 6
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                spacing: 10

                Rectangle {
                    id: profileCard
                    objectName: "profileCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    radius: 12
                    color: root.surface

                    RideProfileItem {
                        objectName: "profile"
                        anchors.fill: parent
                        anchors.margins: 4
                        Binding on rlv {
                            when: root.m !== null && root.m.rlv !== undefined
                            value: root.m ? root.m.rlv : undefined
                        }
                        showMarkers: false
                        transparentBackground: true
                        themeColor: pal.base
                    }
                    Rectangle {
                        objectName: "startLine"
                        visible: root.m !== null
                        x: root.lineX(root.m ? root.m.startDistanceMeters : 0, false)
                        y: 4
                        width: 2
                        height: profileCard.height - 8
                        color: pal.windowText
                        opacity: 0.7
                    }
                    Rectangle {
                        objectName: "endLine"
                        visible: root.m !== null
                        x: root.lineX(root.m ? root.m.endDistanceMeters : 0, true)
                        y: 4
                        width: 2
                        height: profileCard.height - 8
                        color: pal.windowText
                        opacity: 0.7
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    radius: 12
                    color: root.surface

                    Image {
                        objectName: "startPicture"
                        anchors.fill: parent
                        anchors.margins: 4
                        fillMode: Image.PreserveAspectFit
                        source: root.m ? root.m.startScreenshot : ""
                        cache: false
                        asynchronous: true
                    }
                }
            }

            RangeSlider {
                id: rangeSlider
                objectName: "rangeSlider"
                Layout.row: 1
                Layout.column: 0
                Layout.columnSpan: 6
                Layout.preferredWidth: profileCard.width
                Layout.alignment: Qt.AlignLeft
                from: 0
                to: root.m ? root.m.totalDistanceMeters : 1
                first.value: root.m ? root.m.startDistanceMeters : 0
                second.value: root.m ? root.m.endDistanceMeters : 1
                first.onMoved: {
                    if (root.m)
                        root.m.startDistanceMeters = Math.trunc(first.value)
                }
                second.onMoved: {
                    if (root.m)
                        root.m.endDistanceMeters = Math.trunc(second.value)
                }
                // Asked on release only: a drag would ask the thumbnail service at every step.
                first.onPressedChanged: {
                    if (!first.pressed && root.m)
                        root.m.refreshScreenshot()
                }
            }

            Label {
                Layout.row: 2
                Layout.column: 0
                text: qsTr("Distance")
                color: root.mutedText
            }
            Label {
                objectName: "distanceValue"
                Layout.row: 2
                Layout.column: 1
                Layout.columnSpan: 2
                text: root.m ? root.m.distanceText : ""
                textFormat: Text.PlainText
                color: pal.windowText
            }
            Label {
                Layout.row: 2
                Layout.column: 3
                text: qsTr("Course name")
                color: root.mutedText
            }
            CalmTextField {
                id: nameField
                objectName: "nameField"
                Layout.row: 2
                Layout.column: 4
                Layout.columnSpan: 2
                Layout.fillWidth: true
                placeholderText: qsTr("Type course name here")
                text: root.m ? root.m.courseName : ""
                onTextChanged: {
                    if (root.m && root.m.courseName !== text)
                        root.m.courseName = text
                }
            }

            Label {
                Layout.row: 3
                Layout.column: 0
                text: qsTr("Elevation gain")
                color: root.mutedText
            }
            Label {
                objectName: "elevationValue"
                Layout.row: 3
                Layout.column: 1
                Layout.columnSpan: 2
                text: root.m ? root.m.elevationGainText : ""
                textFormat: Text.PlainText
                color: pal.windowText
            }
            RowLayout {
                Layout.row: 3
                Layout.column: 3
                Layout.columnSpan: 3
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
                            root.m.reject()
                    }
                }
                SettingsButton {
                    id: saveButton
                    objectName: "saveButton"
                    text: qsTr("Save")
                    enabled: root.m !== null && root.m.canSave
                    accent: enabled
                    hoverEnabled: true
                    ToolTip.visible: saveHover.overSave
                    ToolTip.text: enabled ? qsTr("Save new course")
                                          : root.m !== null && !root.m.hasLength
                                            ? qsTr("Move the handles apart to give the course a length")
                                            : qsTr("Provide a name for the course before saving")
                    onClicked: {
                        if (root.m)
                            root.m.accept()
                    }
                }
            }
        }
        // A disabled Save takes no hover of its own.
        HoverHandler {
            id: saveHover
            readonly property bool overSave: hovered && saveButton.contains(saveButton.mapFromItem(parent, point.position))
        }
    }

    CalmToolTips {}
}
