// A session's status (done, missed, today...) as a pill washed in its tint; hidden while it has
// no text.
import QtQuick
import QtQuick.Controls

Label {
    id: badge

    property color tint: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property bool dark: pal.window.hslLightness < 0.5
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    visible: text.length > 0
    textFormat: Text.PlainText
    leftPadding: 10
    rightPadding: 10
    topPadding: 3
    bottomPadding: 3
    color: tint
    font.bold: true
    font.pointSize: application.font.pointSize - 2
    elide: Text.ElideRight
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, badge.dark ? 0.16 : 0.12)
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
}
