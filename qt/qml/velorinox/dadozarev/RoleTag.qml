// A session's role (warm-up, recovery, a test...) as a pill in the role's colour; hidden while it
// has no text. On a dark window the text is lighter and the wash a little stronger.
import QtQuick
import QtQuick.Controls

Label {
    id: tag

    property int roleId: 0
    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property color tint: roleId === 1 ? "#f76707" : roleId === 3 ? "#4299e1" : roleId === 4 ? "#ae3ec9"
                                                                                                    : Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    visible: text.length > 0
    textFormat: Text.PlainText
    leftPadding: 7
    rightPadding: 7
    topPadding: 1
    bottomPadding: 1
    color: dark ? Qt.lighter(tint, 1.25) : tint
    font.weight: Font.DemiBold
    font.pointSize: application.font.pointSize - 2
    background: Rectangle {
        radius: 6
        color: Qt.rgba(tag.tint.r, tag.tint.g, tag.tint.b, tag.dark ? 0.2 : 0.14)
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
}
