// The left half of the catalogue filter: the name search, the country and Show choices, the
// two toggle chips, the count with Reset filters, and the sync status below them. The controls
// call the backend only from the rider's own actions; the bar writes them when the backend resets.
import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts

ColumnLayout {
    id: choices

    // The tab's catalogue backend, and what the bar reads of it and of its window.
    property var m: null
    property bool hasBackend: false
    property bool web: false
    property bool compact: false
    // The width the bar gives this half, known from the bar's own width; the half never reads
    // its laid-out width, which its own form would change.
    property real formWidth: 0
    // Country and Show stand side by side while both boxes, which share the row's room equally,
    // are as wide as their widest choices; else each takes a row of its own.
    readonly property bool choicesSideBySide: {
        const labels = countryLabel.implicitWidth + showLabel.implicitWidth + 8
        const room = (formWidth - labels - 3 * choiceRow.columnSpacing) / 2
        return room >= Math.max(countryCombo.neededWidth, completedCombo.neededWidth)
    }
    // The bar's colours.
    property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    property color surface2: "transparent"
    property color surface3: "transparent"

    // The rider changed a filter.
    signal filtersApplied()

    // Back to no filter, as the backend's own reset left it; nothing is sent back.
    function reset() {
        searchField.text = ""
        countryCombo.showApplied()
        preDownloadCheck.checked = false
        otherRidersCheck.checked = false
        completedCombo.currentIndex = 0
    }
    function showCompletedRow(row) {
        completedCombo.currentIndex = row
    }

    spacing: 10

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    CatalogCalmField {
        id: searchField
        objectName: "searchField"
        Layout.fillWidth: true
        visible: !choices.compact
        placeholderText: qsTranslate("CatalogFilterBar", "Filter by ride name")
        onTextEdited: searchApplyTimer.restart()

        HoverDelay {
            id: searchTip
            hovered: searchField.hovered
        }
        ToolTip.visible: searchTip.shown
        ToolTip.delay: 0
        ToolTip.text: qsTranslate("CatalogFilterBar", "Filter by (part of) the name of the ride")

        Timer {
            id: searchApplyTimer
            interval: 250
            repeat: false
            onTriggered: {
                if (choices.hasBackend)
                    choices.m.applyNameFilter(searchField.text)
                choices.filtersApplied()
            }
        }
    }

    GridLayout {
        id: choiceRow
        objectName: "choiceRow"
        Layout.fillWidth: true
        visible: choices.web
        columns: choices.choicesSideBySide ? 4 : 2
        columnSpacing: 8
        rowSpacing: 10

        Label {
            id: countryLabel
            text: qsTranslate("CatalogFilterBar", "Country")
            color: choices.mutedText
        }
        CatalogCalmCombo {
            id: countryCombo
            objectName: "countryCombo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumWidth: 80
            // Shows the country that filters, also after the list was rebuilt under it: a new
            // model puts a box back on its first row.
            function showApplied() {
                currentIndex = Qt.binding(() => choices.hasBackend ? choices.m.countryIndex : 0)
            }

            // The countries in the rider's language; the filter takes the service's name.
            model: choices.hasBackend ? choices.m.countryNames : []
            currentIndex: choices.hasBackend ? choices.m.countryIndex : 0
            onModelChanged: showApplied()
            onActivated: index => {
                if (choices.hasBackend)
                    choices.m.applyCountryFilter(index === 0 ? "" : choices.m.countries[index])
                choices.filtersApplied()
            }

            HoverDelay {
                id: countryTip
                hovered: countryCombo.hovered
            }
            ToolTip.visible: countryTip.shown
            ToolTip.delay: 0
            ToolTip.text: qsTranslate("CatalogFilterBar", "Filter by country")
        }
        Label {
            id: showLabel
            Layout.leftMargin: choices.choicesSideBySide ? 8 : 0
            text: qsTranslate("CatalogFilterBar", "Show")
            color: choices.mutedText
        }
        CatalogCalmCombo {
            id: completedCombo
            objectName: "completedCombo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumWidth: 80
            textRole: "text"
            model: choices.hasBackend ? choices.m.completedOptions : []
            onActivated: index => {
                if (choices.hasBackend)
                    choices.m.applyCompletedOption(choices.m.completedOptions[index].value)
                choices.filtersApplied()
            }
        }
    }

    // The two chips side by side while the width the bar gives this half holds them, else one
    // above the other: a row that wrapped at its own laid-out width would change its height
    // inside the form's own layout pass, which sets that width, and ask for another pass.
    Grid {
        objectName: "chipRow"
        visible: choices.web
        columns: preDownloadCheck.implicitWidth + spacing + otherRidersCheck.implicitWidth <= choices.formWidth ? 2 : 1
        spacing: 8

        CheckChip {
            id: preDownloadCheck
            objectName: "preDownloadCheck"
            text: qsTranslate("CatalogFilterBar", "Downloaded only")
            onToggled: {
                if (choices.hasBackend)
                    choices.m.applyOnlyPreDownloaded(checked)
                choices.filtersApplied()
            }

            HoverDelay {
                id: preDownloadTip
                hovered: preDownloadCheck.hovered
            }
            ToolTip.visible: preDownloadTip.shown
            ToolTip.delay: 0
            ToolTip.text: qsTranslate("CatalogFilterBar", "Display only rides you have already downloaded to this machine")
        }
        CheckChip {
            id: otherRidersCheck
            objectName: "otherRidersCheck"
            text: qsTranslate("CatalogFilterBar", "Live riders only")
            onToggled: {
                if (choices.hasBackend)
                    choices.m.applyOnlyWithOtherRiders(checked)
                choices.filtersApplied()
            }

            HoverDelay {
                id: otherRidersTip
                hovered: otherRidersCheck.hovered
            }
            ToolTip.visible: otherRidersTip.shown
            ToolTip.delay: 0
            ToolTip.text: qsTranslate("CatalogFilterBar", "Display rides currently in progress with other cyclists")
        }
    }

    RowLayout {
        objectName: "statusRow"
        Layout.fillWidth: true
        spacing: 8

        Label {
            objectName: "countLabel"
            text: qsTranslate("CatalogFilterBar", "%n rides found", "", choices.hasBackend ? choices.m.ridesFound : 0)
            textFormat: Text.PlainText
            color: choices.mutedText
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: resetButton
            objectName: "resetButton"
            text: qsTranslate("CatalogFilterBar", "Reset filters")
            implicitHeight: 32
            leftPadding: 14
            rightPadding: 14
            onClicked: {
                if (choices.hasBackend)
                    choices.m.resetFilters()
            }
            background: Rectangle {
                objectName: "resetButtonBackground"
                radius: 10
                color: resetButton.pressed || resetButton.hovered ? choices.surface3 : choices.surface2
                border.width: resetButton.visualFocus ? 1 : 0
                border.color: pal.highlight
            }
            contentItem: Label {
                text: resetButton.text
                textFormat: Text.PlainText
                color: pal.windowText
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The web catalogue's sync status, on a line of its own as wide as the half: the warning that
    // some ride data could not be downloaded is a sentence, and where some rides did load the
    // rider reads it nowhere else, so it wraps rather than being cut. The line keeps the room
    // that warning takes, shown or not, so a status that comes, changes or goes never moves the
    // list below under the rider's pointer; the room follows the width the bar gives this half
    // alone, as the rest of the half's height does.
    Item {
        objectName: "syncLine"
        visible: choices.web
        Layout.fillWidth: true
        Layout.topMargin: -4
        Layout.preferredHeight: longestStatus.implicitHeight

        Label {
            id: syncLabel
            objectName: "syncLabel"
            visible: choices.hasBackend && choices.m.syncStatusVisible
            width: parent.width
            wrapMode: Text.Wrap
            text: choices.hasBackend ? choices.m.syncStatusText : ""
            textFormat: Text.PlainText
            color: choices.mutedText
            font.italic: true
        }
        // The longest status the catalogue shows, never drawn: what the line keeps room for.
        Label {
            id: longestStatus
            visible: false
            width: choices.formWidth
            wrapMode: syncLabel.wrapMode
            textFormat: Text.PlainText
            font: syncLabel.font
            text: qsTranslate("CatalogBackends", "\u26A0 Some ride data couldn't be downloaded \u2014 check your connection")
        }
    }
}
