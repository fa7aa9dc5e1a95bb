// A label that ends in the info glyph and explains itself when hovered. Callers give text a
// plain translated string; the glyph is added once, on completion, so no caller spells it.
import QtQuick
import QtQuick.Controls

Label {
    id: label

    property string tip: ""
    readonly property bool toolTipShown: ToolTip.visible

    Component.onCompleted: text = text + "  ⓘ"

    HoverHandler {
        id: hoverArea
        objectName: "hoverArea"
    }
    HoverDelay {
        id: tipDelay
        hovered: hoverArea.hovered
    }

    ToolTip.visible: label.tip.length > 0 && tipDelay.shown
    ToolTip.delay: 0
    ToolTip.text: label.tip
}
