// The training-day picker: the settings sheet's full names, the Start card's two letters in
// one row and wrapped in a narrow space, a day with the keyboard's focus, and disabled.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: scene

    // The focus edge shows only in the active window.
    readonly property bool activeWindow: true

    width: 520
    height: 330
    padding: 20
    // The pages' font, as their owners set it.
    font.family: "Inter"
    palette.window: pal.window
    palette.windowText: pal.windowText

    function findNamed(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findNamed(child, name)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: Qt.callLater(() => findNamed(focused, "dayButton3").forceActiveFocus(Qt.TabFocusReason))

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        TrainingDayPicker {
            Layout.fillWidth: true
            days: [2, 4, 6, 7]
            accent: pal.highlight
        }
        TrainingDayPicker {
            Layout.preferredWidth: 316
            names: ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]
            minButtonWidth: 40
            days: [1, 3, 5]
            accent: pal.highlight
        }
        TrainingDayPicker {
            id: focused
            Layout.preferredWidth: 220
            names: ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]
            minButtonWidth: 40
            days: [2, 6]
            accent: pal.highlight
        }
        TrainingDayPicker {
            Layout.fillWidth: true
            enabled: false
            days: [1, 4]
            accent: pal.highlight
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
