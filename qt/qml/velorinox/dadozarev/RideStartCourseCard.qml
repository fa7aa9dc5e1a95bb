// The ride start page's course card: the ride and course names, the course's figures, and
// the switch for riding it more than once.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: section

    // The ride start backend; null without one (the section then shows its defaults).
    property var b: null
    // The application's font, which the sizes follow (10 points where it has none); held
    // untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize > 0 ? application.font.pointSize : 10

    objectName: "courseCard"
    implicitHeight: cardContent.implicitHeight + 32
    radius: 16
    color: look.surface

    ColumnLayout {
        id: cardContent
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        ColumnLayout {
            spacing: 2
            Label {
                objectName: "rideNameLabel"
                Layout.fillWidth: true
                text: section.b ? section.b.rideName : ""
                textFormat: Text.PlainText
                font.pointSize: section.base + 9
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "courseNameLabel"
                Layout.fillWidth: true
                text: section.b ? section.b.courseName : ""
                textFormat: Text.PlainText
                font.pointSize: section.base + 1
                font.weight: Font.Medium
                color: look.mutedText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: look.hairline
        }
        RowLayout {
            spacing: 12
            CaptionStat {
                objectName: "distanceStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("RideDetails", "Distance")
                value: section.b ? section.b.courseDistanceText : ""
                valueInActivePalette: false
            }
            CaptionStat {
                objectName: "elevationStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("RideDetails", "Elevation")
                value: section.b ? section.b.courseElevationText : ""
                valueInActivePalette: false
            }
            CaptionStat {
                objectName: "rideTimeStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("RideDetails", "Ride time")
                tip: qsTranslate("RideDetails", "Estimated ride time")
                value: section.b && section.b.estimatedRideTimeText.length > 0
                       ? section.b.estimatedRideTimeText : "\u2014"
                valueInActivePalette: false
            }
        }
        RowLayout {
            objectName: "lapsRow"
            visible: section.b ? section.b.multipleLapsVisible : false
            spacing: 10
            Label {
                text: qsTranslate("RideDetails", "Multiple laps:")
                color: look.mutedText
            }
            SettingsSwitch {
                id: multipleLapsCheck
                objectName: "multipleLapsCheck"
                enabled: section.b ? section.b.multipleLapsEnabled : false
                checked: section.b ? section.b.multipleLapsChecked : false
                HoverDelay {
                    id: lapsDelay
                    hovered: multipleLapsCheck.hovered
                    pressed: multipleLapsCheck.pressed
                }
                ToolTip.visible: lapsDelay.shown && ToolTip.text.length > 0
                ToolTip.text: section.b ? section.b.multipleLapsTooltip : ""
                onToggled: {
                    if (section.b)
                        section.b.setMultipleLapsChecked(checked)
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    PageLook {
        id: look
    }
}
