// The seven training-day toggles, Monday to Sunday, wrapping onto further rows when the width
// does not hold them. The picker keeps no selection of its own: its owner binds days to its
// own list and stores what picked carries, so a reload of the owner's data always shows in the
// buttons and an owner that ignores a tap sees no change.
import QtQuick
import QtQuick.Controls

Flow {
    id: picker

    // ISO weekdays, 1 Monday to 7 Sunday, ascending.
    property var days: []
    property var names: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")]
    property color accent: "#2fb344"
    property int minButtonWidth: 52

    signal picked(var newDays)

    // The selection after a tap on day d, sorted. Values the buttons do not show (outside 1 to
    // 7) stay in their sorted place: the picker is no judge of its owner's list.
    function toggle(d) {
        const copy = days ? Array.from(days) : []
        const at = copy.indexOf(d)
        if (at >= 0)
            copy.splice(at, 1)
        else
            copy.push(d)
        copy.sort((a, b) => a - b)
        picked(copy)
    }

    spacing: 6

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Repeater {
        model: 7

        AbstractButton {
            id: dayButton

            required property int index
            readonly property int day: index + 1
            readonly property bool on: !!picker.days && Array.from(picker.days).indexOf(day) >= 0

            objectName: "dayButton" + day
            width: Math.max(picker.minButtonWidth, implicitContentWidth + 20)
            height: 34
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            text: picker.names && index < picker.names.length ? String(picker.names[index]) : ""
            checked: on
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            onClicked: picker.toggle(day)

            contentItem: Label {
                objectName: "dayLabel"
                text: dayButton.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: dayButton.on ? "white" : pal.windowText
                font.bold: dayButton.on
                opacity: dayButton.enabled ? 1.0 : 0.45
            }
            background: Rectangle {
                objectName: "dayBackground"
                radius: 6
                color: dayButton.on ? picker.accent
                                    : dayButton.hovered && dayButton.enabled
                                      ? Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08) : "transparent"
                // The focus edge must show on a day filled with the accent too.
                border.width: dayButton.visualFocus ? 2 : 1
                border.color: dayButton.visualFocus ? (dayButton.on ? pal.windowText : pal.highlight)
                                                    : dayButton.on ? picker.accent : pal.mid
                opacity: dayButton.enabled ? 1.0 : 0.45
            }
        }
    }
}
