// The title row of a home section that stands without a card, with an optional link at its
// right: an arrow to a screen of the program, a slanted one (and a tip) to the website.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

RowLayout {
    id: sectionHeader

    property string title: ""
    property string actionText: ""
    property bool actionExternal: false
    readonly property alias actionHovered: headerArea.containsMouse
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    signal actionTriggered()

    Layout.fillWidth: true
    spacing: 12

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Label {
        objectName: "sectionTitle"
        Layout.fillWidth: true
        text: sectionHeader.title
        textFormat: Text.PlainText
        font.pointSize: sectionHeader.application.font.pointSize + 6
        font.weight: Font.DemiBold
        color: pal.windowText
        elide: Text.ElideRight
    }
    Label {
        objectName: "sectionAction"
        visible: sectionHeader.actionText.length > 0
        text: sectionHeader.actionText + (sectionHeader.actionExternal ? "  \u2197" : "  \u2192")
        textFormat: Text.PlainText
        color: pal.highlight
        font.weight: Font.Medium
        font.underline: headerArea.containsMouse

        ToolTip.visible: sectionHeader.actionExternal && headerArea.containsMouse
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("HomePage", "On the website")

        MouseArea {
            id: headerArea
            objectName: "sectionActionArea"
            anchors.fill: parent
            anchors.margins: -6
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: sectionHeader.actionTriggered()
        }
    }
}
