// The calm dropdown of the pages and dialogs: a soft rounded box with a quiet chevron that
// opens a rounded list with a tick beside the current choice. Only the look differs from the
// style's ComboBox; what it holds and does stays the base control's. Not for editable use: the
// shown text is an eliding label, with no text input to type into.
import QtQuick
import QtQuick.Controls

ComboBox {
    id: control

    // The ink tint: windowText at the alpha given, readable on light and dark themes alike.
    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // The first state that holds decides.
    readonly property real fillAlpha: pressed || popup.visible ? 0.14 : hovered ? 0.11 : 0.08

    // Without it a disabled dropdown would look like an enabled one: the colours come from the
    // active group whatever the state.
    opacity: enabled ? 1.0 : 0.45
    implicitHeight: 36
    leftPadding: 12
    rightPadding: 34

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "comboBackground"
        radius: 10
        color: control.ink(control.fillAlpha)
        border.width: control.visualFocus ? 1 : 0
        border.color: pal.highlight
    }

    indicator: CalmChevron {
        objectName: "comboChevron"
        x: control.width - width - 14
        y: (control.height - height) / 2
        color: control.ink(0.55)
    }

    contentItem: Label {
        objectName: "comboText"
        text: control.displayText
        // The choices may be outside names (a sensor's advertised name): shown as they came.
        textFormat: Text.PlainText
        font: control.font
        color: pal.windowText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
    }

    delegate: MenuItem {
        id: row

        required property var model
        required property int index
        readonly property bool current: control.currentIndex === index

        objectName: "comboRow"
        width: ListView.view ? ListView.view.width : implicitWidth
        // The base control's own lookup, so every kind of model shows the same texts.
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
                               : model.modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        leftPadding: 32
        implicitHeight: 34
        font.weight: current ? Font.DemiBold : Font.Normal

        indicator: Label {
            objectName: "comboTick"
            x: 10
            y: (row.height - height) / 2
            visible: row.current
            text: "✓"
            color: pal.highlight
            // The row's font otherwise, which a label takes from the row it sits in.
            font.weight: Font.DemiBold
        }
        contentItem: Label {
            text: row.text
            textFormat: Text.PlainText
            font: row.font
            color: pal.windowText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
        }
        background: Rectangle {
            objectName: "comboRowBackground"
            radius: 8
            color: row.current ? Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)
                               : row.highlighted ? control.ink(0.07) : "transparent"
        }
    }

    popup: Popup {
        objectName: "comboPopup"
        y: control.height + 4
        width: Math.max(control.width, 200)
        implicitHeight: Math.min(contentItem.implicitHeight + 12, control.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6
        padding: 6
        palette: control.palette
        font: control.font

        contentItem: ListView {
            objectName: "comboList"
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightRangeMode: ListView.ApplyRange
            highlightMoveDuration: 0
            spacing: 1
            ScrollBar.vertical: ScrollBar {
                objectName: "comboScrollBar"
            }
        }

        background: Rectangle {
            objectName: "comboPopupBackground"
            radius: 14
            color: Qt.rgba(0.94 * pal.window.r + 0.06 * pal.windowText.r,
                           0.94 * pal.window.g + 0.06 * pal.windowText.g,
                           0.94 * pal.window.b + 0.06 * pal.windowText.b,
                           pal.window.a)
            border.width: 1
            border.color: control.ink(0.10)
        }
    }
}
