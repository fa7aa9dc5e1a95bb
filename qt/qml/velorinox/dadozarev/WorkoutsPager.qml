// The pager under the workout list: which rows are shown, the page size, and the pages. The
// page is its user's: the pager asks for another.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GridLayout {
    id: pager

    property int rowCount: 0
    property int pageStart: 0
    property int pageSize: 25
    property var pageSizes: []
    property int page: 0
    property int pageCount: 1
    // The page numbers of the buttons, -1 for a gap.
    property var pageButtons: []

    // Whether the page buttons fit on the line of the range and the chip. The list's column is
    // narrowest in the wide form, beside the selected workout, where a middle page of a large
    // library asks for more room than it has: the buttons then take a line of their own under
    // the range, rather than push the panel out of the pane.
    property bool oneLine: true

    signal pageRequested(int page)
    signal pageSizePicked(int size)

    // The room of two lines, whichever line it shows: asked for the room of one, the pager
    // would get it by pushing the panel aside, and never see that it does not fit.
    Layout.minimumWidth: Math.max(rangeLabel.implicitWidth + columnSpacing + perPageChip.implicitWidth,
                                  pageButtonsRow.visible ? pageButtonsRow.implicitWidth : 0)
    columns: oneLine ? 4 : 3
    columnSpacing: 12
    rowSpacing: 6

    // Told once the buttons have settled: a change of the grid's columns while their row is
    // still growing would place the row at its former width.
    Binding {
        target: pager
        property: "oneLine"
        delayed: true
        value: pager.pageCount <= 1
               || pager.width >= rangeLabel.implicitWidth + perPageChip.implicitWidth
                                 + pageButtonsRow.implicitWidth + 3 * pager.columnSpacing
    }

    PageLook {
        id: look
    }

    // A pager button.
    component PageButton: AbstractButton {
        id: pageButton

        property bool current: false

        implicitWidth: Math.max(34, implicitContentWidth + 18)
        implicitHeight: 34
        hoverEnabled: enabled

        background: Rectangle {
            radius: 10
            color: pageButton.current ? look.pal.highlight : pageButton.hovered ? look.surface2 : "transparent"
            border.width: pageButton.visualFocus ? 1 : 0
            border.color: look.pal.highlight
        }
        contentItem: Label {
            text: pageButton.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: pageButton.current ? look.pal.highlightedText : pageButton.enabled ? look.pal.windowText : look.faintText
            font.weight: pageButton.current ? Font.DemiBold : Font.Normal
        }
    }

    Label {
        id: rangeLabel
        objectName: "rangeText"
        text: qsTranslate("TrainingWorkoutsPane", "%1–%2 of %3").arg(pager.pageStart + 1)
                                                                .arg(Math.min(pager.pageStart + pager.pageSize, pager.rowCount))
                                                                .arg(pager.rowCount)
        textFormat: Text.PlainText
        color: look.mutedText
    }
    WorkoutsMenuChip {
        id: perPageChip
        objectName: "perPageChip"
        implicitHeight: 34
        label: qsTranslate("TrainingWorkoutsPane", "Per page")
        options: pager.pageSizes.map(size => String(size))
        currentIndex: pager.pageSizes.indexOf(pager.pageSize)
        onPicked: index => pager.pageSizePicked(pager.pageSizes[index])
        // No page size hides a workout: never tinted as a narrowing filter.
        background: Rectangle {
            radius: 10
            color: perPageChip.hovered ? look.surface2 : look.surface
        }
    }
    Item {
        Layout.fillWidth: true
    }
    Row {
        id: pageButtonsRow
        objectName: "pageButtons"
        Layout.columnSpan: pager.oneLine ? 1 : 3
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 4
        visible: pager.pageCount > 1

        PageButton {
            objectName: "previousPage"
            text: "‹"
            enabled: pager.page > 0
            Accessible.name: qsTranslate("TrainingWorkoutsPane", "Previous page")
            onClicked: pager.pageRequested(pager.page - 1)
        }
        // By count, like the list: the buttons change their pages in place.
        Repeater {
            model: pager.pageButtons.length
            delegate: PageButton {
                required property int index
                readonly property int modelData: pager.pageButtons[index] === undefined ? -1 : pager.pageButtons[index]
                objectName: "pageButton"
                text: modelData < 0 ? "…" : String(modelData + 1)
                enabled: modelData >= 0
                current: modelData === Math.min(pager.page, pager.pageCount - 1)
                onClicked: pager.pageRequested(modelData)
            }
        }
        PageButton {
            objectName: "nextPage"
            text: "›"
            enabled: pager.page < pager.pageCount - 1
            Accessible.name: qsTranslate("TrainingWorkoutsPane", "Next page")
            onClicked: pager.pageRequested(pager.page + 1)
        }
    }
}
