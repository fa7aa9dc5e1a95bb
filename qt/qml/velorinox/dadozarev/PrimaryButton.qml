// The pages' main-action button: a bold label on the accent, an edge that lights on hover and
// keyboard focus, darker while pressed, the plain button colours when disabled. Only its look
// differs from the style's button.
import QtQuick
import QtQuick.Controls

Button {
    id: control

    property bool big: false
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    // The first state that holds decides; disabled wins over everything else.
    readonly property color fillColor: !enabled ? pal.button : down ? pal.dark : pal.highlight
    readonly property color edgeColor: !enabled ? pal.button
                                                : down ? pal.dark
                                                       : hovered || visualFocus ? pal.highlightedText : pal.highlight
    readonly property color labelColor: !enabled ? pal.buttonText : pal.highlightedText

    implicitHeight: big ? 64 : 34
    leftPadding: 16
    rightPadding: 16
    font.pointSize: big ? 21 : application.font.pointSize
    font.bold: true

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        radius: 6
        border.width: 2
        color: control.fillColor
        border.color: control.edgeColor
    }
    contentItem: Label {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }
}
