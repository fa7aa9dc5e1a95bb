// The filter form above a catalogue tab's list: name search, country and Show choices, the
// two toggle chips, the count with the sync status and Reset filters on the left; the
// elevation, difficulty and ride-time ranges and the sort on the right. On a short window a
// compact bar (search, Filters / Done, count) leads and the form opens below it on demand.
//
// Data flows one way. The controls call the backend only from the rider's own actions
// (textEdited, activated, toggled, moved, clicked); when the backend changes filters by itself
// (a reset, a preset, new bounds) the bar writes its controls directly, which raises none of
// those signals, so nothing is sent back. Handle values and drop-down rows are therefore
// assigned, never bound.
import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts

Pane {
    id: root

    // The tab's catalogue backend; the host sets it.
    property var m: typeof backend !== "undefined" ? backend : null
    readonly property bool hasBackend: m !== undefined && m !== null
    readonly property bool web: hasBackend ? m.webRides : false
    // Mobile platforms also count a narrow window as compact.
    property bool mobilePlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property bool compact: Window.height > 0
                                    && (Window.height < 520 || (mobilePlatform && Window.width < 1400))
    property bool expanded: false

    readonly property color mutedText: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.65)
    readonly property color surface: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)
    readonly property color surface2: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)
    readonly property color surface3: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.12)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)

    // Measured from sample texts of the widest values, never from the shown ones, so the grid
    // keeps its columns while a handle is dragged.
    readonly property real valueColumnWidth: {
        if (!hasBackend)
            return 0
        // Measured again once the bar's font has settled on its family.
        void valueMetrics.font
        let w = Math.max(valueMetrics.advanceWidth(m.elevationValueLabel(99999)),
                         valueMetrics.advanceWidth(m.rideTimeValueLabel(35999)))
        if (web)
            w = Math.max(w, valueMetrics.advanceWidth("\u25cf 9999"))
        return Math.ceil(2 * w + valueMetrics.advanceWidth(" \u2013 ")) + 12
    }

    // The width of each half, from the bar's width alone: the halves' own forms follow from it
    // and never feed back into it, as their laid-out widths would.
    readonly property real halfWidth: width < 680 ? width - 36 : (width - 36 - 28) / 2
    // Sort by stands left of its box while the box, over the slider and value columns, is as
    // wide as its widest choice; else it stands above its box, which takes the half's width.
    readonly property bool sortBeside: {
        let labels = Math.max(elevLabel.implicitWidth, timeLabel.implicitWidth, sortLabel.implicitWidth)
        if (web)
            labels = Math.max(labels, diffLabel.implicitWidth)
        return halfWidth - labels - 14 >= sortCombo.neededWidth
    }

    // The rider changed a filter or the sort: the list shows its first ride again.
    signal filtersApplied()

    // The row of the first option whose value is that value, else 0.
    function optionIndex(options, value) {
        for (let row = 0; options && row < options.length; ++row) {
            if (options[row].value === value)
                return row
        }
        return 0
    }

    // The difficulty category's colour as a dot before the score.
    function difficultyDot(score) {
        if (!hasBackend)
            return ""
        return "<font color=\"" + String(m.difficultyColorForScore(score)) + "\">\u25cf</font> " + score
    }

    function rangeText(slider, label) {
        if (!hasBackend)
            return ""
        return label(Math.round(slider.first.value)) + " \u2013 " + label(Math.round(slider.second.value))
    }

    // The range ends follow the new bounds first, or a handle set beyond the old range would
    // be cut back to it; then both handles land on the ends.
    function snapSlider(slider) {
        slider.from = Qt.binding(() => slider.bounds()[0])
        slider.to = Qt.binding(() => slider.bounds()[1])
        slider.setValues(slider.from, slider.to)
    }

    function snapSliders() {
        if (!hasBackend)
            return
        snapSlider(elevSlider)
        snapSlider(timeSlider)
        if (web)
            snapSlider(diffSlider)
    }

    padding: 0
    background: Item {}
    font.family: "Inter"
    implicitHeight: col.implicitHeight + 4

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    onCompactChanged: {
        if (!compact)
            expanded = false
    }

    Component.onCompleted: snapSliders()

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    FontMetrics {
        id: valueMetrics
        font: root.font
    }

    // The backend's own changes, written into the controls without calling it back.
    Connections {
        target: root.m
        ignoreUnknownSignals: true

        function onFiltersReset() {
            compactSearch.text = ""
            choices.reset()
            root.snapSliders()
        }
        function onPresetApplied(completedOption, sortField) {
            choices.showCompletedRow(root.optionIndex(root.m.completedOptions, completedOption))
            if (sortField >= 0)
                sortCombo.currentIndex = root.optionIndex(root.m.sortOptions, sortField)
        }
        function onElevationGainBoundsChanged() {
            root.snapSlider(elevSlider)
        }
        function onRideTimeBoundsChanged() {
            root.snapSlider(timeSlider)
        }
        function onDifficultyBoundsChanged() {
            if (root.web)
                root.snapSlider(diffSlider)
        }
    }

    ColumnLayout {
        id: col
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 8

        RowLayout {
            id: compactBar
            objectName: "compactBar"
            visible: root.compact
            Layout.fillWidth: true
            spacing: 8

            CatalogCalmField {
                id: compactSearch
                objectName: "compactSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Filter by ride name")
                onTextEdited: compactSearchApplyTimer.restart()

                Timer {
                    id: compactSearchApplyTimer
                    interval: 250
                    repeat: false
                    onTriggered: {
                        if (root.hasBackend)
                            root.m.applyNameFilter(compactSearch.text)
                        root.filtersApplied()
                    }
                }
            }
            Button {
                id: filtersToggle
                objectName: "filtersToggle"
                text: root.expanded ? qsTr("Done") : qsTr("Filters")
                implicitHeight: 38
                onClicked: root.expanded = !root.expanded
                background: Rectangle {
                    objectName: "filtersToggleBackground"
                    radius: 10
                    color: root.expanded ? root.accentSoft : filtersToggle.hovered ? root.surface3 : root.surface2
                }
            }
            Label {
                objectName: "compactCount"
                //: The count of rides the filters let through. English keeps "rides" after 1 as well.
                text: qsTr("%n rides found", "", root.hasBackend ? root.m.ridesFound : 0)
                textFormat: Text.PlainText
                color: root.mutedText
            }
        }

        Rectangle {
            id: card
            objectName: "filterCard"
            visible: !root.compact || root.expanded
            Layout.fillWidth: true
            Layout.preferredHeight: content.implicitHeight + 32
            radius: 16
            color: root.surface

            GridLayout {
                id: content
                objectName: "filterGrid"
                anchors.fill: parent
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                columns: root.width < 680 ? 1 : 2
                columnSpacing: 28
                rowSpacing: 16

                CatalogFilterChoices {
                    id: choices
                    objectName: "leftHalf"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 0
                    m: root.m
                    hasBackend: root.hasBackend
                    web: root.web
                    compact: root.compact
                    formWidth: root.halfWidth
                    mutedText: root.mutedText
                    surface2: root.surface2
                    surface3: root.surface3
                    onFiltersApplied: root.filtersApplied()
                }

                GridLayout {
                    objectName: "rightHalf"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 0
                    columns: 3
                    columnSpacing: 14
                    rowSpacing: 6

                    Label {
                        id: elevLabel
                        text: qsTr("Elevation")
                        color: root.mutedText
                    }
                    RangeSlider {
                        id: elevSlider
                        objectName: "elevSlider"

                        function bounds() {
                            return root.hasBackend ? [root.m.elevationGainMin, root.m.elevationGainMax] : [0, 1000]
                        }

                        Layout.fillWidth: true
                        from: bounds()[0]
                        to: bounds()[1]
                        stepSize: 1
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: elevApplyTimer.restart()
                        second.onMoved: elevApplyTimer.restart()

                        Timer {
                            id: elevApplyTimer
                            interval: 250
                            repeat: false
                            onTriggered: {
                                if (root.hasBackend)
                                    root.m.applyElevationGainRange(Math.round(elevSlider.first.value),
                                                                   Math.round(elevSlider.second.value))
                                root.filtersApplied()
                            }
                        }
                    }
                    Label {
                        objectName: "elevValue"
                        Layout.alignment: Qt.AlignRight
                        Layout.preferredWidth: root.valueColumnWidth
                        Layout.minimumWidth: root.valueColumnWidth
                        horizontalAlignment: Text.AlignRight
                        text: root.rangeText(elevSlider, value => root.m.elevationValueLabel(value))
                        textFormat: Text.PlainText
                    }

                    Label {
                        id: diffLabel
                        visible: root.web
                        text: qsTr("Difficulty")
                        color: root.mutedText
                    }
                    RangeSlider {
                        id: diffSlider
                        objectName: "diffSlider"

                        function bounds() {
                            return root.hasBackend ? [root.m.difficultyMin, root.m.difficultyMax] : [0, 1500]
                        }

                        visible: root.web
                        Layout.fillWidth: true
                        from: bounds()[0]
                        to: bounds()[1]
                        stepSize: 1
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: diffApplyTimer.restart()
                        second.onMoved: diffApplyTimer.restart()

                        Timer {
                            id: diffApplyTimer
                            interval: 250
                            repeat: false
                            onTriggered: {
                                if (root.hasBackend)
                                    root.m.applyDifficultyRange(Math.round(diffSlider.first.value),
                                                                Math.round(diffSlider.second.value))
                                root.filtersApplied()
                            }
                        }
                    }
                    Label {
                        objectName: "diffValue"
                        visible: root.web
                        Layout.alignment: Qt.AlignRight
                        Layout.preferredWidth: root.valueColumnWidth
                        Layout.minimumWidth: root.valueColumnWidth
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.StyledText
                        text: root.rangeText(diffSlider, value => root.difficultyDot(value))
                    }

                    Label {
                        id: timeLabel
                        objectName: "timeLabel"

                        readonly property bool toolTipShown: timeTip.shown

                        text: qsTr("Ride time")
                        color: root.mutedText

                        HoverHandler {
                            id: timeLabelHover
                        }
                        HoverDelay {
                            id: timeTip
                            hovered: timeLabelHover.hovered
                        }
                        ToolTip.visible: timeTip.shown
                        ToolTip.delay: 0
                        ToolTip.text: qsTr("Estimated ride time")
                    }
                    RangeSlider {
                        id: timeSlider
                        objectName: "timeSlider"

                        function bounds() {
                            return root.hasBackend ? [root.m.rideTimeMin, root.m.rideTimeMax] : [0, 7200]
                        }

                        Layout.fillWidth: true
                        from: bounds()[0]
                        to: bounds()[1]
                        stepSize: 1
                        snapMode: RangeSlider.SnapAlways
                        first.onMoved: timeApplyTimer.restart()
                        second.onMoved: timeApplyTimer.restart()

                        Timer {
                            id: timeApplyTimer
                            interval: 250
                            repeat: false
                            onTriggered: {
                                if (root.hasBackend)
                                    root.m.applyRideTimeRange(Math.round(timeSlider.first.value),
                                                              Math.round(timeSlider.second.value))
                                root.filtersApplied()
                            }
                        }
                    }
                    Label {
                        objectName: "timeValue"
                        Layout.alignment: Qt.AlignRight
                        Layout.preferredWidth: root.valueColumnWidth
                        Layout.minimumWidth: root.valueColumnWidth
                        horizontalAlignment: Text.AlignRight
                        text: root.rangeText(timeSlider, value => root.m.rideTimeValueLabel(value))
                        textFormat: Text.PlainText
                    }

                    Label {
                        id: sortLabel
                        objectName: "sortLabel"
                        Layout.topMargin: 4
                        Layout.columnSpan: root.sortBeside ? 1 : 3
                        text: qsTr("Sort by")
                        color: root.mutedText
                    }
                    CatalogCalmCombo {
                        id: sortCombo
                        objectName: "sortCombo"
                        Layout.columnSpan: root.sortBeside ? 2 : 3
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.topMargin: root.sortBeside ? 4 : 0
                        textRole: "text"
                        model: root.hasBackend ? root.m.sortOptions : []
                        onActivated: index => {
                            if (root.hasBackend)
                                root.m.applySortField(root.m.sortOptions[index].value)
                            root.filtersApplied()
                        }
                    }
                }
            }
        }
    }
}
