// The workout chooser: the training page's workouts pane over the chooser's backend, whose
// action picks the workout for the ride being set up, under a title, a line on adding one's
// own workout files and a Cancel. The page never closes itself: Cancel and Esc ask the
// backend, whose shouldClose the window host answers.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    readonly property var m: typeof wcd !== "undefined" ? wcd : null
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property color surface2: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)
    readonly property bool compact: height > 0 && height < 640
    readonly property var application: Qt.application

    function reject() {
        if (m)
            m.requestReject()
    }

    width: 1280
    height: 820
    color: pal.window

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // Also while the list has the keyboard; the notice of an unopened link over the page
    // closes first.
    PageEscapeShortcut {
        page: content
        sequence: StandardKey.Cancel
        onActivated: root.reject()
    }

    Pane {
        id: content
        anchors.fill: parent
        padding: 0
        background: Item {}
        font.family: "Inter"

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: root.compact ? 10 : 28
            anchors.rightMargin: root.compact ? 10 : 28
            anchors.topMargin: root.compact ? 8 : 22
            anchors.bottomMargin: root.compact ? 8 : 24
            spacing: root.compact ? 8 : 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                // A column of its own: the wrapped explanation's height follows its width.
                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    Label {
                        objectName: "chooserTitle"
                        width: parent.width
                        text: qsTr("Choose a workout")
                        font.bold: true
                        font.pointSize: root.application.font.pointSize + (root.compact ? 4 : 10)
                        color: pal.windowText
                    }
                    // The backend's own text, with its folder and website as links.
                    Label {
                        objectName: "explanation"
                        width: parent.width
                        visible: !root.compact
                        text: ThemeColors.links(root.m ? root.m.explanationHtml : "", ThemeColors.link)
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        color: root.mutedText
                        onLinkActivated: link => LinkOpener.open(link)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
                Button {
                    id: cancelButton
                    objectName: "cancelButton"
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: 38
                    leftPadding: 16
                    rightPadding: 16
                    text: qsTr("Cancel")
                    onClicked: root.reject()

                    background: Rectangle {
                        radius: 10
                        color: cancelButton.pressed || cancelButton.hovered
                               ? Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.13) : root.surface2
                        border.width: cancelButton.visualFocus ? 1 : 0
                        border.color: pal.highlight
                    }
                }
            }

            TrainingWorkoutsPane {
                objectName: "workoutsPane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                t: root.m
                actionText: qsTr("Choose workout")
                hintText: qsTr("Click a heading to sort · double-click a workout to choose it")
            }
        }
    }

    // This window has its own engine: the shell's tooltip style does not reach it.
    CalmToolTips {}

    // A window of its own over the shell: a link of it no browser opened is told here.
    UnopenedLinkNotice {
    }
}
