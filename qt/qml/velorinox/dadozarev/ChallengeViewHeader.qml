// The challenge view's pinned header: the way back to all challenges, and the challenge's name
// once the page is scrolled past the hero card's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: header

    // The width of the view's column, which the header's row keeps to.
    property real columnWidth: 0
    // The challenge's name, shown once the page is scrolled past the hero card's name.
    property string title: ""
    property bool titleShown: false
    // A hairline under the header once the page is scrolled under it.
    property bool scrolled: false

    signal closeRequested()

    height: 52
    padding: 0
    z: 1
    font.family: "Inter"

    ChallengeLook {
        id: look
    }

    background: Rectangle {
        color: look.pal.window

        Rectangle {
            objectName: "headerHairline"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: look.hairline
            visible: header.scrolled
        }
    }

    RowLayout {
        width: header.columnWidth
        anchors.centerIn: parent
        spacing: 18

        Label {
            id: backLink
            objectName: "backLink"
            text: "‹  " + qsTranslate("ChallengeView", "All challenges")
            textFormat: Text.PlainText
            color: look.pal.highlight
            font.weight: Font.Medium
            font.pointSize: look.pt + 0.5
            font.underline: backMouse.containsMouse || activeFocus
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: qsTranslate("ChallengeView", "All challenges")
            Keys.onReturnPressed: header.closeRequested()
            Keys.onEnterPressed: header.closeRequested()
            Keys.onSpacePressed: header.closeRequested()

            MouseArea {
                id: backMouse
                objectName: "backMouse"
                anchors.fill: parent
                anchors.margins: -8
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: header.closeRequested()
            }
        }
        Label {
            objectName: "headerTitle"
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            color: look.pal.windowText
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            visible: header.titleShown
        }
    }
}
