// The ride start page: the chosen ride and course on a card, the way the ride is paced (a
// workout or a coach), the ride's picture over its competitors, and Back | Start Ride. Every
// value and action goes through `backend`; without it the page still loads with defaults and
// its actions do nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: page

    readonly property var b: typeof backend !== "undefined" ? backend : null
    property string backText: qsTr("Back to Rides")

    readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property real windowHeight: Window.window ? Window.window.height : 0
    readonly property real windowWidth: Window.window ? Window.window.width : 0
    readonly property bool compact: windowHeight > 0 && (windowHeight < 520 || (mobile && windowWidth < 1400))

    SystemPalette {
        id: sys
        colorGroup: SystemPalette.Active
    }

    // The standard controls inside follow the application's theme, not the style's light default.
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
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    font.family: "Inter"
    background: Rectangle {
        color: sys.window
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.compact ? 10 : 24
        spacing: 14

        Flickable {
            id: bodyFlick
            objectName: "bodyFlick"

            readonly property bool needsScroll: page.compact || body.implicitHeight > height

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: needsScroll
            contentWidth: width
            contentHeight: body.height
            ScrollBar.vertical: ScrollBar {
                id: bodyScroll
                objectName: "bodyScroll"
                policy: bodyFlick.needsScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            RowLayout {
                id: body
                objectName: "body"
                width: bodyFlick.width - (bodyFlick.needsScroll ? bodyScroll.width : 0)
                height: bodyFlick.needsScroll ? implicitHeight : bodyFlick.height
                spacing: 20

                ColumnLayout {
                    id: leftColumn
                    objectName: "leftColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 12

                    RideStartCourseCard {
                        Layout.fillWidth: true
                        b: page.b
                    }

                    RideStartWorkoutCoach {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: page.compact ? 180 : 300
                        b: page.b
                        compact: page.compact
                    }
                }

                RideStartHeroAndCompetitors {
                    id: rightColumn
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    b: page.b
                    compact: page.compact
                    fitWidth: (bodyFlick.width - body.spacing) / 2
                }
            }
        }

        RowLayout {
            id: actionRow
            objectName: "actionRow"
            Layout.fillWidth: true
            spacing: 18

            // The Start tooltip only shows while the button is disabled, which takes no hover:
            // the row watches for it.
            HoverHandler {
                id: startHover
            }

            MainButton {
                id: backButton
                objectName: "backButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accent: false
                text: "\u25C0  " + page.backText
                onClicked: {
                    if (page.b)
                        page.b.requestBack()
                }
            }

            MainButton {
                id: startButton
                objectName: "startButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: page.b ? page.b.startButtonText : qsTr("Start Ride")
                enabled: page.b ? page.b.startButtonEnabled : false
                HoverDelay {
                    id: startDelay
                    hovered: startHover.hovered
                             && startButton.contains(startButton.mapFromItem(startHover.parent, startHover.point.position))
                }
                ToolTip.visible: startDelay.shown && ToolTip.text.length > 0
                ToolTip.text: page.b ? page.b.startButtonTooltip : ""
                onClicked: {
                    if (page.b)
                        page.b.requestStart()
                }
            }
        }
    }
}
