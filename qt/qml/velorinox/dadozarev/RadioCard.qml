// One choice of a set, as a card with a round dot: a title and a quieter detail under it. Its
// owner sets selected; a click only asks. Disabled, the content fades and hover shows nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AbstractButton {
    id: choice

    property string title: ""
    property string detail: ""
    property bool selected: false
    property real lineSpacing: 3
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    Layout.fillWidth: true
    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checked: selected

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "radioBackground"
        radius: 12
        color: choice.hovered && choice.enabled ? choice.ink(0.11) : choice.ink(0.08)
        border.width: choice.selected ? 1.5 : choice.visualFocus ? 2 : 0
        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.7)
    }
    contentItem: RowLayout {
        spacing: 12
        opacity: choice.enabled ? 1.0 : 0.45

        Rectangle {
            objectName: "radioDot"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            implicitWidth: 18
            implicitHeight: 18
            radius: 9
            color: "transparent"
            border.width: choice.selected ? 5 : 1.5
            border.color: choice.selected ? pal.highlight : choice.ink(0.45)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: choice.lineSpacing

            Label {
                Layout.fillWidth: true
                text: choice.title
                textFormat: Text.PlainText
                color: pal.windowText
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: choice.detail
                textFormat: Text.PlainText
                color: choice.ink(0.65)
                font.pointSize: choice.application.font.pointSize - 1
                wrapMode: Text.WordWrap
            }
        }
    }
}
