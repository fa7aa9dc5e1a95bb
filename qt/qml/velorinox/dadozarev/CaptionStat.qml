// One figure of a details card or a totals row: a quiet caption over a large light value. The
// caption may carry a tip, shown after the pointer rests on it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: stat

    property string label: ""
    property string value: ""
    property string tip: ""
    // Tests of the details pane find the caption by its own name.
    property string captionObjectName: "statLabel"
    // The value in the active palette's window text; off, it takes the text colour of the
    // controls' palette around it.
    property bool valueInActivePalette: true
    readonly property bool tipShown: caption.ToolTip.visible
    // The application's font, which the sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font. A font sized in pixels has no point
    // size: the figures then take a common one.
    readonly property var application: Qt.application
    readonly property real basePoints: application.font.pointSize > 0 ? application.font.pointSize : 10

    spacing: 2

    SystemPalette {
        id: statPal
        colorGroup: SystemPalette.Active
    }

    Label {
        id: caption
        objectName: stat.captionObjectName
        Layout.fillWidth: true
        text: stat.label
        textFormat: Text.PlainText
        color: Qt.rgba(statPal.windowText.r, statPal.windowText.g, statPal.windowText.b, 0.65)
        font.pointSize: stat.basePoints - 0.5
        elide: Text.ElideRight

        ToolTip.visible: tipDelay.shown
        ToolTip.text: stat.tip

        HoverHandler {
            id: captionHover
        }
        // The delay runs on the pages' clock.
        HoverDelay {
            id: tipDelay
            hovered: stat.tip !== "" && captionHover.hovered
        }
    }
    Label {
        id: valueLabel
        objectName: "statValue"
        Layout.fillWidth: true
        text: stat.value
        textFormat: Text.PlainText
        font.pointSize: stat.basePoints + 6
        font.weight: Font.Light
        elide: Text.ElideRight
    }
    Binding {
        target: valueLabel
        property: "color"
        value: statPal.windowText
        when: stat.valueInActivePalette
    }
}
