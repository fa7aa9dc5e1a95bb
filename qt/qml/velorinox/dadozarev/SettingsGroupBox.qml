// One section of a settings pane or dialog: a quiet heading above a soft, borderless, rounded
// card that holds the caller's content. The content's height grows the card, and the card the
// page.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: box

    property string title: ""
    property Item content: null
    readonly property int titleSpace: titleText.visible ? Math.trunc(titleText.implicitHeight + 10) : 0

    implicitWidth: contentColumn.implicitWidth + 36
    implicitHeight: titleSpace + card.implicitHeight
    Layout.preferredHeight: implicitHeight

    // The application's font, which these sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // As wide as the card past its inset: a long title, or a narrow pane, wraps it to another
    // line, which the card moves down for.
    Label {
        id: titleText
        objectName: "titleText"
        x: 4
        y: 0
        width: Math.max(0, box.width - 4)
        wrapMode: Text.Wrap
        visible: box.title.length > 0
        text: box.title
        textFormat: Text.PlainText
        font.pointSize: defaults.application.font.pointSize + 1.5
        font.weight: Font.DemiBold
        color: pal.windowText
    }

    Rectangle {
        id: card
        objectName: "card"
        y: box.titleSpace
        width: box.width
        implicitHeight: contentColumn.implicitHeight + 28
        height: implicitHeight
        radius: 16
        color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)

        // No bottom edge of its own: the card's 28 extra pixels pad the content below as above.
        ColumnLayout {
            id: contentColumn
            objectName: "contentColumn"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.topMargin: 14
            spacing: 0

            // The content is taken in once: one assigned later stays out of the card.
            Component.onCompleted: {
                if (!box.content)
                    return
                box.content.parent = contentColumn
                box.content.Layout.fillWidth = true
            }
        }
    }
}
