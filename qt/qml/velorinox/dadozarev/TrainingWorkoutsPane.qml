// The workout library: a searchable, filterable, sortable and paged list beside a panel with
// the selected workout and the one action on it. The training page shows it over its
// training backend, the workout chooser over its own; both offer `workouts`, `ftp`,
// `myWorkoutsFolder` and `rideWorkout(key)`, and the pane reads nothing else of them.
//
// A workout is known by its row's key everywhere: the selection, the list's current row and
// the action; positions are worked out from the key whenever the list changes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: pane

    property var t: null
    property string actionText: qsTr("Choose a Ride")
    property string hintText: qsTr("Click a heading to sort · double-click a workout to choose a ride")

    property bool filtersExpanded: false
    property bool showingDetails: false

    readonly property var allRows: t && t.workouts ? t.workouts : []
    readonly property int ftp: t ? t.ftp : 200

    property string filterText: ""
    property string source: "all"
    property string typeFilter: ""
    property string tagFilter: ""
    property string selectedKey: ""
    property string sortKey: "name"
    property bool sortAscending: true

    // The ranges: written by the sliders and by snapSliders() only.
    property real minTime: 0
    property real maxTime: 1e9
    property real minTss: 0
    property real maxTss: 1e9
    property real minIf: 0
    property real maxIf: 10

    // The size of the window decides the compact form, not the pane's own.
    readonly property int windowWidth: Window.window ? Window.window.width : 0
    readonly property int windowHeight: Window.window ? Window.window.height : 0
    readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property bool compact: windowHeight > 0 && (windowHeight < 520 || (mobile && windowWidth < 1400))
    readonly property bool wide: width >= 900 && !compact

    readonly property color mutedText: ink(0.65)
    readonly property color faintText: ink(0.45)
    readonly property color surface: ink(0.045)
    readonly property color hairline: ink(0.09)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.14)

    // Each row's values as the rules read them, taken from the backend's record once per
    // library: a keystroke filters these, never the records.
    readonly property var entries: entriesOf(allRows)
    // Sorted once per sort change; the filter keeps this order.
    readonly property var sortedEntries: sortEntries(entries, sortKey, sortAscending)
    readonly property var rows: filterEntries(sortedEntries, filterText.toLowerCase(), source, typeFilter, tagFilter,
                                              minTime, maxTime, tssNarrowed, minTss, maxTss, ifNarrowed, minIf, maxIf)
    readonly property var types: distinctSorted(entries, entry => entry.typeName ? [entry.typeName] : [])
    readonly property var tags: distinctSorted(entries, entry => entry.tags)
    readonly property int selectedIndex: indexOfKey(rows, selectedKey)
    readonly property var selected: selectedIndex >= 0 ? rows[selectedIndex] : null
    readonly property bool anyFilter: filterText !== "" || source !== "all" || typeFilter !== "" || tagFilter !== ""
                                      || rangesNarrowed > 0

    // Data bounds of the ranges.
    readonly property int timeLo: bound(entries, entry => entry.durationSec, false, 60, 0)
    readonly property int timeHi: Math.max(60, bound(entries, entry => entry.durationSec, true, 60, 0))
    readonly property int tssLo: bound(entries, entry => entry.tss, false, 1, 0)
    readonly property int tssHi: Math.max(10, bound(entries, entry => entry.tss, true, 1, 0))
    readonly property real ifLo: 0.3
    readonly property real ifHi: 1.2
    readonly property bool timeNarrowed: minTime > timeLo || maxTime < timeHi
    readonly property bool tssNarrowed: minTss > tssLo || maxTss < tssHi
    readonly property bool ifNarrowed: minIf > ifLo || maxIf < ifHi
    readonly property int rangesNarrowed: (timeNarrowed ? 1 : 0) + (tssNarrowed ? 1 : 0) + (ifNarrowed ? 1 : 0)

    // Paging.
    readonly property var pageSizes: [10, 25, 50, 100]
    property int pageSize: 25
    property int page: 0
    readonly property int pageCount: Math.max(1, Math.ceil(rows.length / pageSize))
    readonly property int pageStart: Math.min(page, pageCount - 1) * pageSize
    readonly property var pageRows: rows.slice(pageStart, pageStart + pageSize)
    readonly property var pageButtons: pageButtonsFor(pageCount, Math.min(page, pageCount - 1))

    // The list's columns.
    readonly property int colThumb: 136
    readonly property int colType: 110
    readonly property int colTime: 64
    readonly property int colTss: 48
    readonly property int colIf: 48
    readonly property bool showThumbs: list.width > 640
    readonly property real nameRoomWithType: list.width - 28 - (showThumbs ? colThumb + 16 : 0) - (colType + 16)
                                             - (colTime + 16) - (colTss + 16) - (colIf + 16)
    readonly property bool showType: nameRoomWithType >= 16 * listFontMetrics.averageCharacterWidth

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    // A row's intensity factor as a number; a text that is no number counts as none.
    function ifOf(w) {
        if (!w || !w.ifText)
            return 0
        const value = Number(w.ifText)
        return isFinite(value) ? value : 0
    }

    function entriesOf(list) {
        const made = []
        for (let i = 0; i < list.length; ++i) {
            const row = list[i]
            const tagList = row.tags ? Array.from(row.tags) : []
            const name = row.name ? String(row.name) : ""
            const typeName = row.typeName ? String(row.typeName) : ""
            made.push({
                "row": row,
                "place": i,
                "key": String(row.key),
                "name": name,
                "nameLower": name.toLowerCase(),
                "typeName": typeName,
                "typeLower": typeName.toLowerCase(),
                "tags": tagList,
                "tagText": tagList.join(" "),
                "source": row.source ? String(row.source) : "",
                "durationSec": Number(row.durationSec) || 0,
                "tss": Number(row.tss) || 0,
                "ifValue": ifOf(row)
            })
        }
        return made
    }

    // One comparator holds every tie rule, the row's place in the library last: the engine's
    // sort is not stable.
    function sortEntries(list, key, ascending) {
        let by
        switch (key) {
        case "duration":
            by = (a, b) => a.durationSec - b.durationSec
            break
        case "tss":
            by = (a, b) => a.tss - b.tss
            break
        case "if":
            by = (a, b) => a.ifValue - b.ifValue
            break
        case "type":
            by = (a, b) => (a.typeName === "" ? "~" : a.typeName).localeCompare(b.typeName === "" ? "~" : b.typeName)
            break
        default:
            by = (a, b) => a.name.localeCompare(b.name)
            break
        }
        const sorted = list.slice()
        sorted.sort((a, b) => {
            const r = by(a, b)
            if (r !== 0)
                return ascending ? r : -r
            return a.name.localeCompare(b.name) || a.place - b.place
        })
        return sorted
    }

    function filterEntries(list, f, source, typeFilter, tagFilter, minTime, maxTime, tssNarrowed, minTss, maxTss,
                           ifNarrowed, minIf, maxIf) {
        const passing = []
        for (let i = 0; i < list.length; ++i) {
            const e = list[i]
            if (source !== "all" && e.source !== source)
                continue
            if (typeFilter !== "" && e.typeName !== typeFilter)
                continue
            if (tagFilter !== "" && e.tags.indexOf(tagFilter) < 0)
                continue
            if (e.durationSec < minTime || e.durationSec > maxTime)
                continue
            if (tssNarrowed && e.tss > 0 && (e.tss < minTss || e.tss > maxTss))
                continue
            if (ifNarrowed && e.ifValue > 0 && (e.ifValue < minIf || e.ifValue > maxIf))
                continue
            if (f !== "" && e.nameLower.indexOf(f) < 0 && e.typeLower.indexOf(f) < 0 && e.tagText.indexOf(f) < 0)
                continue
            passing.push(e.row)
        }
        return passing
    }

    // Plain code unit order: capitals before small letters.
    function distinctSorted(list, valuesOf) {
        const seen = {}
        const found = []
        for (let i = 0; i < list.length; ++i) {
            const values = valuesOf(list[i])
            for (let j = 0; j < values.length; ++j) {
                const value = String(values[j])
                if (value !== "" && !seen.hasOwnProperty(value)) {
                    seen[value] = true
                    found.push(value)
                }
            }
        }
        return found.sort((a, b) => a < b ? -1 : a > b ? 1 : 0)
    }

    // The smallest positive value rounded down, or the largest rounded up, to a multiple of
    // step; empty when no row has a positive value.
    function bound(list, valueOf, largest, step, empty) {
        let found = NaN
        for (let i = 0; i < list.length; ++i) {
            const value = valueOf(list[i])
            if (largest ? !(value <= found) : (value > 0 && !(value >= found)))
                found = value
        }
        if (isNaN(found) || (!largest && found <= 0))
            return empty
        return largest ? Math.ceil(found / step) * step : Math.floor(found / step) * step
    }

    function indexOfKey(list, key) {
        if (key === "")
            return list.length > 0 ? 0 : -1
        for (let i = 0; i < list.length; ++i) {
            if (String(list[i].key) === key)
                return i
        }
        return list.length > 0 ? 0 : -1
    }

    function sortBy(key) {
        if (key === sortKey) {
            sortAscending = !sortAscending
        } else {
            sortKey = key
            sortAscending = true
        }
    }
    function arrow(key) {
        if (key !== sortKey)
            return ""
        return sortAscending ? " ▲" : " ▼"
    }

    // A type or tag no workout of a new library has any more goes with it: its chip cannot
    // show it, and it would hide every workout under a chip that reads "All".
    function dropVanishedChoices() {
        if (typeFilter !== "" && types.indexOf(typeFilter) < 0)
            typeFilter = ""
        if (tagFilter !== "" && tags.indexOf(tagFilter) < 0)
            tagFilter = ""
    }

    function resetFilters() {
        filterRow.searchField.text = ""
        compactName.text = ""
        filterText = ""
        source = "all"
        typeFilter = ""
        tagFilter = ""
        snapSliders()
    }

    function snapSliders() {
        minTime = timeLo
        maxTime = timeHi
        minTss = tssLo
        maxTss = tssHi
        minIf = ifLo
        maxIf = ifHi
        filterRow.snapSliders()
    }

    function pageButtonsFor(n, cur) {
        const buttons = []
        if (n <= 7) {
            for (let i = 0; i < n; ++i)
                buttons.push(i)
            return buttons
        }
        buttons.push(0)
        const lo = Math.max(1, cur - 1)
        const hi = Math.min(n - 2, cur + 1)
        if (lo > 1)
            buttons.push(-1)
        for (let i = lo; i <= hi; ++i)
            buttons.push(i)
        if (hi < n - 2)
            buttons.push(-1)
        buttons.push(n - 1)
        return buttons
    }

    // Picking a page selects its first workout, so the panel shows one that is in view.
    function goToPage(n) {
        page = Math.max(0, Math.min(n, pageCount - 1))
        if (rows.length > page * pageSize)
            selectedKey = String(rows[page * pageSize].key)
    }
    // The row that was first on the screen stays on the page shown.
    function setPageSize(size) {
        const first = pageStart
        pageSize = size
        page = Math.floor(first / size)
    }
    function selectAt(i) {
        if (i < 0 || i >= rows.length)
            return
        selectedKey = String(rows[i].key)
        page = Math.floor(i / pageSize)
    }

    function ride(row) {
        if (row && t)
            t.rideWorkout(String(row.key))
    }

    // The two search fields show one search; the pane's own resets are not edits.
    function searchEdited(text, other) {
        filterText = text
        other.text = text
    }

    padding: 0
    background: Item {}
    font.family: "Inter"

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

    onRowsChanged: page = 0
    onTypesChanged: dropVanishedChoices()
    onTagsChanged: dropVanishedChoices()
    onCompactChanged: {
        if (!compact) {
            filtersExpanded = false
            showingDetails = false
        }
    }
    // The sliders' own spans follow the bounds only after these handlers: snapping now would
    // clamp the handles to the old span.
    onTimeLoChanged: Qt.callLater(snapSliders)
    onTimeHiChanged: Qt.callLater(snapSliders)
    onTssLoChanged: Qt.callLater(snapSliders)
    onTssHiChanged: Qt.callLater(snapSliders)
    Component.onCompleted: resetFilters()

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    FontMetrics {
        id: listFontMetrics
    }

    GridLayout {
        id: split
        objectName: "split"
        anchors.fill: parent
        columns: pane.wide ? 2 : 1
        columnSpacing: 28
        rowSpacing: 16

        ColumnLayout {
            id: listColumn
            objectName: "listColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            visible: !(pane.compact && pane.showingDetails)

            RowLayout {
                objectName: "compactBar"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                spacing: 8
                visible: pane.compact

                CalmTextField {
                    id: compactName
                    objectName: "compactName"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search workouts")
                    placeholderTextColor: pane.faintText
                    onTextEdited: pane.searchEdited(text, filterRow.searchField)
                }
                SettingsButton {
                    objectName: "filtersButton"
                    text: pane.filtersExpanded ? qsTr("Done") : qsTr("Filters")
                    onClicked: pane.filtersExpanded = !pane.filtersExpanded
                }
                Label {
                    objectName: "compactCount"
                    text: qsTr("%n workout(s)", "", pane.rows.length)
                    textFormat: Text.PlainText
                    color: pal.windowText
                }
            }

            WorkoutsFilterRow {
                id: filterRow
                objectName: "filterRow"
                Layout.fillWidth: true
                Layout.preferredHeight: wrappedHeight
                visible: !pane.compact || pane.filtersExpanded
                compact: pane.compact
                source: pane.source
                typeFilter: pane.typeFilter
                tagFilter: pane.tagFilter
                types: pane.types
                tags: pane.tags
                anyFilter: pane.anyFilter
                rangesNarrowed: pane.rangesNarrowed
                timeLo: pane.timeLo
                timeHi: pane.timeHi
                tssLo: pane.tssLo
                tssHi: pane.tssHi
                ifLo: pane.ifLo
                ifHi: pane.ifHi
                onSearchTextEdited: text => pane.searchEdited(text, compactName)
                onSourcePicked: picked => pane.source = picked
                onTypePicked: typeName => pane.typeFilter = typeName
                onTagPicked: tag => pane.tagFilter = tag
                onMinTimeMoved: value => pane.minTime = value
                onMaxTimeMoved: value => pane.maxTime = value
                onMinTssMoved: value => pane.minTss = value
                onMaxTssMoved: value => pane.maxTss = value
                onMinIfMoved: value => pane.minIf = value
                onMaxIfMoved: value => pane.maxIf = value
                onRangesResetClicked: pane.snapSliders()
                onResetClicked: pane.resetFilters()
            }

            RowLayout {
                objectName: "resultsLine"
                Layout.fillWidth: true
                Layout.topMargin: pane.compact ? 0 : 16
                Layout.bottomMargin: 8
                spacing: 14
                visible: !pane.compact

                Label {
                    objectName: "resultsCount"
                    textFormat: Text.StyledText
                    text: qsTr("%1 workout(s)", "", pane.rows.length).arg("<b>" + pane.rows.length + "</b>")
                    color: pane.mutedText
                }
                Label {
                    objectName: "resultsHint"
                    Layout.fillWidth: true
                    text: pane.hintText
                    textFormat: Text.PlainText
                    color: pane.faintText
                    elide: Text.ElideRight
                }
            }

            Label {
                objectName: "mineNote"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                Layout.bottomMargin: 8
                visible: pane.source === "mine"
                text: qsTr("Add your own .zwo, .erg or .mrc files to %1 and they appear here.")
                      .arg(pane.t ? pane.t.myWorkoutsFolder : "")
                textFormat: Text.PlainText
                color: pane.mutedText
                wrapMode: Text.WordWrap
            }

            WorkoutsHeadingRow {
                objectName: "headingRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                sortKey: pane.sortKey
                sortMark: pane.arrow(pane.sortKey)
                showThumbs: pane.showThumbs
                showType: pane.showType
                colThumb: pane.colThumb
                colType: pane.colType
                colTime: pane.colTime
                colTss: pane.colTss
                colIf: pane.colIf
                onSortRequested: key => pane.sortBy(key)
            }

            WorkoutsList {
                id: list
                objectName: "workoutList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 200
                Layout.topMargin: 6
                pageRows: pane.pageRows
                selected: pane.selected
                selectedIndex: pane.selectedIndex
                pageStart: pane.pageStart
                pageSize: pane.pageSize
                rowCount: pane.rows.length
                libraryEmpty: pane.allRows.length === 0
                compact: pane.compact
                ftp: pane.ftp
                showThumbs: pane.showThumbs
                showType: pane.showType
                colThumb: pane.colThumb
                colType: pane.colType
                colTime: pane.colTime
                colTss: pane.colTss
                colIf: pane.colIf
                onRowPicked: key => pane.selectedKey = key
                onSelectRequested: index => pane.selectAt(index)
                onRideRequested: row => pane.ride(row)
                onDetailsRequested: pane.showingDetails = true
            }

            Rectangle {
                objectName: "pagerLine"
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: 1
                visible: pane.rows.length > 0
                color: pane.hairline
            }
            WorkoutsPager {
                objectName: "pager"
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: pane.rows.length > 0
                rowCount: pane.rows.length
                pageStart: pane.pageStart
                pageSize: pane.pageSize
                pageSizes: pane.pageSizes
                page: pane.page
                pageCount: pane.pageCount
                pageButtons: pane.pageButtons
                onPageRequested: page => pane.goToPage(page)
                onPageSizePicked: size => pane.setPageSize(size)
            }
        }

        WorkoutsDetailPanel {
            id: panel
            objectName: "detailPanel"
            visible: !pane.compact || pane.showingDetails
            Layout.fillWidth: !pane.wide
            Layout.fillHeight: pane.wide || pane.compact
            Layout.preferredWidth: pane.wide ? 456 : split.width
            Layout.maximumWidth: pane.wide ? 456 : 1e9
            Layout.preferredHeight: pane.wide || pane.compact ? -1 : 460
            // Under the list the panel never cuts off its button: a tall graph tile and the
            // numbers may need more than its 460 px, and the description gives way first.
            Layout.minimumHeight: pane.wide || pane.compact || pane.selected === null ? 0 : panel.neededHeight
            workout: pane.selected
            compact: pane.compact
            paneHeight: pane.height
            ftp: pane.ftp
            actionText: pane.actionText
            hasBackend: pane.t !== null
            // In the compact form the way back belongs to the details.
            onBackRequested: pane.showingDetails = false
            onRideRequested: row => pane.ride(row)
        }
    }
}
