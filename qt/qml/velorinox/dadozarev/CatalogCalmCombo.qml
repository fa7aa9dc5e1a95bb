// The catalogue filter's drop-down: flat on a quiet ink wash that deepens under the pointer,
// with a thin accent edge on keyboard focus or while its list is open. It takes its colours
// from the active palette itself, the same as the bar's.
import QtQuick

PrefComboBox {
    id: combo

    SystemPalette {
        id: comboPal
        colorGroup: SystemPalette.Active
    }

    implicitHeight: 38
    // The width that shows its widest choice whole once picked, which the form measures to give
    // each box the room its choices need: they are sentences in most languages. Read from the
    // list itself (the filter's are plain lists of texts or of maps).
    readonly property real neededWidth: {
        const choices = model || []
        let widest = 0
        for (let row = 0; row < choices.length; ++row) {
            const choice = choices[row]
            const text = textRole !== "" && choice ? choice[textRole] : choice
            widest = Math.max(widest, choiceMetrics.advanceWidth(String(text)))
        }
        return Math.ceil(widest) + leftPadding + rightPadding
    }

    FontMetrics {
        id: choiceMetrics
        font: combo.font
    }
    background: Rectangle {
        objectName: "calmComboBackground"
        radius: 10
        color: Qt.rgba(comboPal.windowText.r, comboPal.windowText.g, comboPal.windowText.b,
                       combo.hovered ? 0.12 : 0.08)
        border.width: combo.visualFocus || combo.popup.visible ? 1 : 0
        border.color: comboPal.highlight
    }
}
