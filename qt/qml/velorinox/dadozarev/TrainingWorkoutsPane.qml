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
import "StyledText.js" as StyledText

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
    readonly property color surface2: ink(0.08)
    readonly property color hairline: ink(0.09)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.14)
    readonly property var application: Qt.application
    readonly property real points: application.font.pointSize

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

    function resetFilters() {
        nameField.text = ""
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
        timeSlider.setValues(timeLo, timeHi)
        tssSlider.setValues(tssLo, tssHi)
        ifSlider.setValues(ifLo, ifHi)
    }

    // Minutes rounded half up: under an hour in minutes, whole hours alone, else both.
    function timeLabel(sec) {
        const m = Math.floor((Number(sec) || 0) / 60 + 0.5)
        if (m < 60)
            return qsTr("%1 min").arg(m)
        if (m % 60 === 0)
            return qsTr("%1 h").arg(m / 60)
        return qsTr("%1 h %2 min").arg(Math.floor(m / 60)).arg(m % 60)
    }

    // Hours and two-digit minutes, rounded to the minute.
    function clock(sec) {
        const m = Math.floor((Number(sec) || 0) / 60 + 0.5)
        const minutes = m % 60
        return Math.floor(m / 60) + ":" + (minutes < 10 ? "0" : "") + minutes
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

    // A chip's options: the choice that does not narrow, then the list's.
    function withFirst(first, list) {
        const options = [first]
        for (let i = 0; i < list.length; ++i)
            options.push(list[i])
        return options
    }

    function tssText(tss) {
        return tss > 0 ? String(Math.floor(tss + 0.5)) : "–"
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

    // A filter chip with a menu of exactly one choice. It never sets currentIndex itself: its
    // user binds it to the state it shows and changes that state on picked.
    component MenuChip: AbstractButton {
        id: mc

        property string label: ""
        property var options: []
        property int currentIndex: 0
        readonly property bool active: currentIndex > 0
        property alias menu: mcMenu

        signal picked(int index)

        implicitHeight: 40
        implicitWidth: implicitContentWidth + 28
        hoverEnabled: true
        Accessible.name: label

        onClicked: mcMenu.open()

        background: Rectangle {
            radius: 12
            color: mc.active ? pane.accentSoft : mc.hovered ? pane.surface2 : pane.surface
            border.width: mc.active || mc.visualFocus ? 1 : 0
            border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.5)
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight

            Row {
                anchors.centerIn: parent
                spacing: 6

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: mc.label
                    textFormat: Text.PlainText
                    color: pane.mutedText
                }
                Label {
                    objectName: "chipValue"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 160)
                    text: mc.currentIndex >= 0 && mc.currentIndex < mc.options.length ? mc.options[mc.currentIndex] : ""
                    textFormat: Text.PlainText
                    color: pal.windowText
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                CalmChevron {
                    anchors.verticalCenter: parent.verticalCenter
                    color: pane.faintText
                }
            }
        }

        Menu {
            id: mcMenu
            objectName: "chipMenu"
            y: mc.height + 4
            padding: 6
            font.family: "Inter"

            background: Rectangle {
                implicitWidth: 200
                radius: 14
                color: Qt.tint(pal.window, Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.06))
                border.width: 1
                border.color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.10)
            }

            Instantiator {
                model: mc.options
                delegate: MenuItem {
                    id: option

                    required property int index
                    required property var modelData

                    text: String(modelData)
                    checkable: true
                    checked: index === mc.currentIndex
                    implicitHeight: 34
                    leftPadding: 12
                    font.family: "Inter"

                    // A pick re-binds the check, so the checked option stays checked: one
                    // choice, never a toggle.
                    onTriggered: {
                        mc.picked(index)
                        checked = Qt.binding(() => option.index === mc.currentIndex)
                    }

                    indicator: Label {
                        x: option.mirrored ? option.width - width - option.leftPadding : option.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        text: option.checked ? "✓" : ""
                        textFormat: Text.PlainText
                        color: pal.highlight
                        font.weight: Font.DemiBold
                    }
                    contentItem: Label {
                        leftPadding: option.mirrored ? 0 : 16 + 8
                        rightPadding: option.mirrored ? 16 + 8 : 0
                        text: option.text
                        textFormat: Text.PlainText
                        color: pal.windowText
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        radius: 8
                        color: option.highlighted ? Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)
                                                  : "transparent"
                    }
                }
                onObjectAdded: (index, object) => mcMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => mcMenu.removeItem(object)
            }
        }
    }

    // A sortable column heading.
    component Heading: Label {
        id: heading

        property string key: ""

        textFormat: Text.PlainText
        color: pane.sortKey === key ? pal.windowText : pane.faintText
        font.pointSize: pane.points - 0.5
        elide: Text.ElideRight

        TapHandler {
            onTapped: pane.sortBy(heading.key)
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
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
            color: pageButton.current ? pal.highlight : pageButton.hovered ? pane.surface2 : "transparent"
            border.width: pageButton.visualFocus ? 1 : 0
            border.color: pal.highlight
        }
        contentItem: Label {
            text: pageButton.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: pageButton.current ? pal.highlightedText : pageButton.enabled ? pal.windowText : pane.faintText
            font.weight: pageButton.current ? Font.DemiBold : Font.Normal
        }
    }

    // A big number with its unit and caption.
    component Stat: Column {
        id: stat

        property string value: ""
        property string unit: ""
        property string label: ""

        spacing: 2

        Row {
            spacing: 3

            Label {
                id: statValue
                text: stat.value
                textFormat: Text.PlainText
                color: pal.windowText
                font.pointSize: pane.points + 9
                font.weight: Font.Light
            }
            Label {
                anchors.baseline: statValue.baseline
                visible: text !== ""
                text: stat.unit
                textFormat: Text.PlainText
                color: pane.mutedText
                font.pointSize: pane.points + 0.5
                font.weight: Font.Medium
            }
        }
        Label {
            text: stat.label
            textFormat: Text.PlainText
            color: pane.mutedText
            font.pointSize: pane.points - 1
        }
    }

    // One range of the popover: its title and span over the slider written inside it.
    component RangeRow: ColumnLayout {
        id: rr

        property string title: ""
        property string lowText: ""
        property string highText: ""
        default property alias slider: rrSlot.children

        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: rr.title
                textFormat: Text.PlainText
                color: pane.mutedText
            }
            Label {
                objectName: "rangeSpan"
                text: rr.lowText + " – " + rr.highText
                textFormat: Text.PlainText
                color: pal.windowText
                font.weight: Font.Medium
            }
        }
        Item {
            id: rrSlot
            Layout.fillWidth: true
            Layout.preferredHeight: 28
        }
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
                    onTextEdited: pane.searchEdited(text, nameField)
                }
                SettingsButton {
                    objectName: "filtersButton"
                    text: pane.filtersExpanded ? qsTr("Done") : qsTr("Filters")
                    onClicked: pane.filtersExpanded = !pane.filtersExpanded
                }
                Label {
                    objectName: "compactCount"
                    text: pane.rows.length === 1 ? qsTr("1 workout") : qsTr("%1 workouts").arg(pane.rows.length)
                    textFormat: Text.PlainText
                    color: pal.windowText
                }
            }

            Flow {
                objectName: "filterRow"
                Layout.fillWidth: true
                spacing: 10
                visible: !pane.compact || pane.filtersExpanded

                TextField {
                    id: nameField
                    objectName: "nameField"
                    visible: !pane.compact
                    width: 240
                    height: 40
                    leftPadding: 14
                    placeholderText: qsTr("Search workouts")
                    placeholderTextColor: pane.faintText
                    onTextEdited: pane.searchEdited(text, compactName)
                    background: Rectangle {
                        radius: 12
                        color: pane.surface
                        border.width: nameField.activeFocus ? 1 : 0
                        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.6)
                    }
                }
                MenuChip {
                    id: showChip
                    objectName: "showChip"
                    readonly property var values: ["all", "velorinox", "mine"]
                    label: qsTr("Show")
                    options: [qsTr("All"), qsTr("Velorinox"), qsTr("Mine")]
                    currentIndex: values.indexOf(pane.source)
                    onPicked: index => pane.source = values[index]
                }
                MenuChip {
                    objectName: "typeChip"
                    label: qsTr("Type")
                    options: pane.withFirst(qsTr("All"), pane.types)
                    currentIndex: pane.typeFilter === "" ? 0 : pane.types.indexOf(pane.typeFilter) + 1
                    onPicked: index => pane.typeFilter = index === 0 ? "" : pane.types[index - 1]
                }
                MenuChip {
                    objectName: "tagChip"
                    label: qsTr("Tag")
                    options: pane.withFirst(qsTr("Any"), pane.tags)
                    currentIndex: pane.tagFilter === "" ? 0 : pane.tags.indexOf(pane.tagFilter) + 1
                    onPicked: index => pane.tagFilter = index === 0 ? "" : pane.tags[index - 1]
                }
                AbstractButton {
                    id: rangesChip
                    objectName: "rangesChip"
                    implicitHeight: 40
                    implicitWidth: implicitContentWidth + 28
                    hoverEnabled: true
                    Accessible.name: qsTr("Time, TSS, intensity")
                    onClicked: rangesPopup.open()

                    background: Rectangle {
                        radius: 12
                        color: pane.rangesNarrowed > 0 ? pane.accentSoft : rangesChip.hovered ? pane.surface2 : pane.surface
                        border.width: pane.rangesNarrowed > 0 || rangesChip.visualFocus ? 1 : 0
                        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.5)
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        implicitHeight: children[0].implicitHeight

                        Row {
                            anchors.centerIn: parent
                            spacing: 8

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Time, TSS, intensity")
                                color: pal.windowText
                            }
                            Rectangle {
                                objectName: "rangesBadge"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: pane.rangesNarrowed > 0
                                height: children[0].implicitHeight + 2
                                width: Math.max(height, children[0].implicitWidth + 12)
                                radius: height / 2
                                color: pal.highlight

                                Label {
                                    objectName: "rangesBadgeCount"
                                    anchors.centerIn: parent
                                    text: pane.rangesNarrowed
                                    textFormat: Text.PlainText
                                    color: pal.highlightedText
                                    font.weight: Font.DemiBold
                                    font.pointSize: pane.points - 2
                                }
                            }
                        }
                    }

                    Popup {
                        id: rangesPopup
                        objectName: "rangesPopup"
                        y: rangesChip.height + 6
                        width: 380
                        padding: 20
                        font.family: "Inter"

                        background: Rectangle {
                            radius: 16
                            color: Qt.tint(pal.window, Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.07))
                            border.width: 1
                            border.color: pane.hairline
                        }

                        contentHeight: rangesColumn.implicitHeight

                        ColumnLayout {
                            id: rangesColumn
                            anchors.fill: parent
                            spacing: 16

                            RangeRow {
                                Layout.fillWidth: true
                                title: qsTr("Time")
                                lowText: pane.timeLabel(timeSlider.first.value)
                                highText: pane.timeLabel(timeSlider.second.value)

                                RangeSlider {
                                    id: timeSlider
                                    objectName: "timeSlider"
                                    width: parent.width
                                    from: pane.timeLo
                                    to: pane.timeHi
                                    stepSize: 60
                                    snapMode: RangeSlider.SnapAlways
                                    first.onMoved: pane.minTime = first.value
                                    second.onMoved: pane.maxTime = second.value
                                }
                            }
                            RangeRow {
                                Layout.fillWidth: true
                                title: qsTr("TSS")
                                lowText: Math.round(tssSlider.first.value)
                                highText: Math.round(tssSlider.second.value)

                                RangeSlider {
                                    id: tssSlider
                                    objectName: "tssSlider"
                                    width: parent.width
                                    from: pane.tssLo
                                    to: pane.tssHi
                                    stepSize: 1
                                    snapMode: RangeSlider.SnapAlways
                                    first.onMoved: pane.minTss = first.value
                                    second.onMoved: pane.maxTss = second.value
                                }
                            }
                            RangeRow {
                                Layout.fillWidth: true
                                title: qsTr("Intensity (IF)")
                                lowText: ifSlider.first.value.toFixed(2)
                                highText: ifSlider.second.value.toFixed(2)

                                RangeSlider {
                                    id: ifSlider
                                    objectName: "ifSlider"
                                    width: parent.width
                                    from: pane.ifLo
                                    to: pane.ifHi
                                    stepSize: 0.01
                                    snapMode: RangeSlider.SnapAlways
                                    first.onMoved: pane.minIf = first.value
                                    second.onMoved: pane.maxIf = second.value
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true

                                SettingsButton {
                                    objectName: "rangesReset"
                                    text: qsTr("Reset")
                                    onClicked: pane.snapSliders()
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                                PrimaryButton {
                                    objectName: "rangesDone"
                                    text: qsTr("Done")
                                    onClicked: rangesPopup.close()
                                }
                            }
                        }
                    }
                }
                AbstractButton {
                    id: resetChip
                    objectName: "resetChip"
                    visible: pane.anyFilter
                    implicitHeight: 40
                    implicitWidth: implicitContentWidth + 28
                    hoverEnabled: true
                    Accessible.name: qsTr("Reset filters")
                    onClicked: pane.resetFilters()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    background: Rectangle {
                        radius: 12
                        color: resetChip.hovered || resetChip.pressed ? pane.ink(0.12) : pane.surface2
                        border.width: resetChip.visualFocus ? 1 : 0
                        border.color: pal.highlight
                    }
                    contentItem: Label {
                        text: qsTr("Reset filters")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: pal.windowText
                        font.weight: Font.Medium
                    }
                }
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
                    text: (pane.rows.length === 1 ? qsTr("%1 workout") : qsTr("%1 workouts"))
                          .arg("<b>" + pane.rows.length + "</b>")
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

            Item {
                objectName: "headingRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 30

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 16

                    Label {
                        objectName: "profileHeading"
                        Layout.preferredWidth: pane.colThumb
                        visible: pane.showThumbs
                        text: qsTr("Profile")
                        color: pane.faintText
                        font.pointSize: pane.points - 0.5
                    }
                    Heading {
                        objectName: "nameHeading"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        key: "name"
                        text: qsTr("Name") + pane.arrow(key)
                    }
                    Heading {
                        objectName: "typeHeading"
                        Layout.preferredWidth: pane.colType
                        visible: pane.showType
                        key: "type"
                        text: qsTr("Type") + pane.arrow(key)
                    }
                    Heading {
                        objectName: "timeHeading"
                        Layout.preferredWidth: pane.colTime
                        horizontalAlignment: Text.AlignRight
                        key: "duration"
                        text: qsTr("Time") + pane.arrow(key)
                    }
                    Heading {
                        objectName: "tssHeading"
                        Layout.preferredWidth: pane.colTss
                        horizontalAlignment: Text.AlignRight
                        key: "tss"
                        text: qsTr("TSS") + pane.arrow(key)
                    }
                    Heading {
                        objectName: "ifHeading"
                        Layout.preferredWidth: pane.colIf
                        horizontalAlignment: Text.AlignRight
                        key: "if"
                        text: qsTr("IF") + pane.arrow(key)
                    }
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: pane.hairline
                }
            }

            ListView {
                id: list
                objectName: "workoutList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 200
                Layout.topMargin: 6
                clip: true
                spacing: 2
                activeFocusOnTab: true
                // By count: a keystroke that keeps the page's length rebinds the rows in place
                // instead of handing the view a new list to copy.
                model: pane.pageRows.length
                currentIndex: pane.selectedIndex >= pane.pageStart && pane.selectedIndex < pane.pageStart + pane.pageSize
                              ? pane.selectedIndex - pane.pageStart : -1
                ScrollBar.vertical: ScrollBar {}

                // The pane moves the selection; the list's own key navigation never runs.
                Keys.onUpPressed: event => pane.selectAt(pane.selectedIndex - 1)
                Keys.onDownPressed: event => pane.selectAt(pane.selectedIndex + 1)
                Keys.onReturnPressed: event => pane.ride(pane.selected)
                Keys.onEnterPressed: event => pane.ride(pane.selected)

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    readonly property var m: pane.pageRows[index] || ({})
                    readonly property bool isSelected: pane.selected !== null && String(m.key) === String(pane.selected.key)
                    readonly property bool mine: m.source === "mine"
                    readonly property string secondLine: m.summary ? m.summary : mine && m.author ? m.author : ""

                    objectName: "workoutRow"
                    width: list.width - 12
                    height: 62
                    padding: 0
                    leftPadding: 14
                    rightPadding: 14
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus

                    onClicked: {
                        pane.selectedKey = String(m.key)
                        list.forceActiveFocus()
                        if (pane.compact)
                            pane.showingDetails = true
                    }
                    onDoubleClicked: {
                        pane.selectedKey = String(m.key)
                        pane.ride(m)
                    }

                    background: Rectangle {
                        radius: 12
                        color: row.isSelected ? pane.accentSoft : row.hovered ? pane.surface : "transparent"
                        border.width: row.isSelected ? 1 : 0
                        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, list.activeFocus ? 0.75 : 0.4)
                    }
                    contentItem: RowLayout {
                        spacing: 16

                        Rectangle {
                            objectName: "thumbTile"
                            Layout.preferredWidth: pane.colThumb
                            Layout.preferredHeight: 38
                            Layout.alignment: Qt.AlignVCenter
                            visible: pane.showThumbs
                            radius: 8
                            color: pane.surface2

                            WorkoutPowerGraph {
                                objectName: "thumbGraph"
                                anchors.fill: parent
                                anchors.leftMargin: 7
                                anchors.rightMargin: 7
                                anchors.topMargin: 5
                                anchors.bottomMargin: 5
                                powerSamples: row.m.samples ? row.m.samples : []
                                maxPowerWatts: row.m.maxPower ? row.m.maxPower : 1
                                workoutDurationSeconds: row.m.graphSeconds ? row.m.graphSeconds : 1
                                ftp: pane.ftp
                                ftpLineColor: "transparent"
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 3

                            // The name as wide as its text, never wider than the room the
                            // badge leaves it; the badge right after it.
                            Row {
                                Layout.fillWidth: true
                                spacing: 8

                                Label {
                                    objectName: "rowName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, parent.width - (row.mine ? parent.children[1].width + 8 : 0))
                                    text: row.m.name ? row.m.name : ""
                                    textFormat: Text.PlainText
                                    color: pal.windowText
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "mineBadge"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: row.mine
                                    text: qsTr("Mine")
                                    color: pal.windowText
                                    font.pointSize: pane.points - 2.5
                                    font.weight: Font.DemiBold
                                    leftPadding: 7
                                    rightPadding: 7
                                    topPadding: 1
                                    bottomPadding: 1
                                    background: Rectangle {
                                        radius: 6
                                        color: pane.accentSoft
                                    }
                                }
                            }
                            Label {
                                objectName: "rowSummary"
                                Layout.fillWidth: true
                                visible: text !== ""
                                text: row.secondLine
                                textFormat: Text.PlainText
                                color: pane.mutedText
                                font.pointSize: pane.points - 1
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            objectName: "rowType"
                            Layout.preferredWidth: pane.colType
                            visible: pane.showType
                            text: row.m.typeName ? row.m.typeName : "–"
                            textFormat: Text.PlainText
                            color: pane.mutedText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "rowTime"
                            Layout.preferredWidth: pane.colTime
                            horizontalAlignment: Text.AlignRight
                            text: pane.clock(row.m.durationSec)
                            textFormat: Text.PlainText
                            color: pane.mutedText
                        }
                        Label {
                            objectName: "rowTss"
                            Layout.preferredWidth: pane.colTss
                            horizontalAlignment: Text.AlignRight
                            text: pane.tssText(Number(row.m.tss) || 0)
                            textFormat: Text.PlainText
                            color: pane.mutedText
                        }
                        Label {
                            objectName: "rowIf"
                            Layout.preferredWidth: pane.colIf
                            horizontalAlignment: Text.AlignRight
                            text: row.m.ifText ? row.m.ifText : "–"
                            textFormat: Text.PlainText
                            color: pane.mutedText
                        }
                    }
                }

                Label {
                    objectName: "emptyListText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    visible: pane.rows.length === 0
                    text: pane.allRows.length === 0 ? qsTr("Loading workouts…") : qsTr("No workouts match.")
                    textFormat: Text.PlainText
                    color: pane.mutedText
                }
            }

            Rectangle {
                objectName: "pagerLine"
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: 1
                visible: pane.rows.length > 0
                color: pane.hairline
            }
            RowLayout {
                objectName: "pager"
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 12
                visible: pane.rows.length > 0

                Label {
                    objectName: "rangeText"
                    text: qsTr("%1–%2 of %3").arg(pane.pageStart + 1)
                                              .arg(Math.min(pane.pageStart + pane.pageSize, pane.rows.length))
                                              .arg(pane.rows.length)
                    textFormat: Text.PlainText
                    color: pane.mutedText
                }
                MenuChip {
                    id: perPageChip
                    objectName: "perPageChip"
                    implicitHeight: 34
                    label: qsTr("Per page")
                    options: pane.pageSizes.map(size => String(size))
                    currentIndex: pane.pageSizes.indexOf(pane.pageSize)
                    onPicked: index => pane.setPageSize(pane.pageSizes[index])
                    // No page size hides a workout: never tinted as a narrowing filter.
                    background: Rectangle {
                        radius: 10
                        color: perPageChip.hovered ? pane.surface2 : pane.surface
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    objectName: "pageButtons"
                    spacing: 4
                    visible: pane.pageCount > 1

                    PageButton {
                        objectName: "previousPage"
                        text: "‹"
                        enabled: pane.page > 0
                        Accessible.name: qsTr("Previous page")
                        onClicked: pane.goToPage(pane.page - 1)
                    }
                    // By count, like the list: the buttons change their pages in place.
                    Repeater {
                        model: pane.pageButtons.length
                        delegate: PageButton {
                            required property int index
                            readonly property int modelData: pane.pageButtons[index] === undefined ? -1 : pane.pageButtons[index]
                            objectName: "pageButton"
                            text: modelData < 0 ? "…" : String(modelData + 1)
                            enabled: modelData >= 0
                            current: modelData === Math.min(pane.page, pane.pageCount - 1)
                            onClicked: pane.goToPage(modelData)
                        }
                    }
                    PageButton {
                        objectName: "nextPage"
                        text: "›"
                        enabled: pane.page < pane.pageCount - 1
                        Accessible.name: qsTr("Next page")
                        onClicked: pane.goToPage(pane.page + 1)
                    }
                }
            }
        }

        Rectangle {
            id: panel
            objectName: "detailPanel"
            visible: !pane.compact || pane.showingDetails
            radius: 22
            color: pane.surface
            Layout.fillWidth: !pane.wide
            Layout.fillHeight: pane.wide || pane.compact
            Layout.preferredWidth: pane.wide ? 456 : split.width
            Layout.maximumWidth: pane.wide ? 456 : 1e9
            Layout.preferredHeight: pane.wide || pane.compact ? -1 : 460
            // Under the list the panel never cuts off its button: a tall graph tile and the
            // numbers may need more than its 460 px, and the description gives way first.
            Layout.minimumHeight: pane.wide || pane.compact || s === null
                                  ? 0 : detailColumn.implicitHeight - descriptionView.implicitHeight + 48

            readonly property var s: pane.selected
            readonly property real scaleTop: Math.max(bigGraph.maxPowerWatts, bigGraph.ftp) * 1.1
            readonly property string authorLine: {
                if (!s)
                    return ""
                const parts = [s.author ? qsTr("By %1").arg(s.author) : "", s.typeName ? String(s.typeName) : ""]
                return parts.filter(part => part !== "").join(" · ")
            }
            readonly property real tss: s ? Number(s.tss) || 0 : 0
            readonly property string numbersLine: {
                if (!s)
                    return ""
                const parts = [s.durationText ? String(s.durationText) : "",
                               tss > 0 ? qsTr("TSS %1").arg(Math.floor(tss + 0.5)) : "",
                               s.ifText ? qsTr("IF %1").arg(s.ifText) : ""]
                return parts.filter(part => part !== "").join("  ·  ")
            }

            Label {
                objectName: "emptyPanelText"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: panel.s === null
                text: qsTr("Select a workout to see its details.")
                color: pane.mutedText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            // In the compact form the way back belongs to the details; with nothing left to
            // show (the library emptied) the list comes back instead of a dead end.
            Connections {
                target: pane
                function onSelectedChanged() {
                    if (pane.selected === null)
                        pane.showingDetails = false
                }
            }

            ColumnLayout {
                id: detailColumn
                objectName: "detailColumn"
                anchors.fill: parent
                anchors.margins: pane.compact ? 12 : 24
                spacing: 0
                visible: panel.s !== null

                SettingsButton {
                    objectName: "backButton"
                    visible: pane.compact
                    Layout.bottomMargin: 8
                    text: "‹  " + qsTr("All workouts")
                    onClicked: pane.showingDetails = false
                }
                Rectangle {
                    objectName: "graphTile"
                    Layout.fillWidth: true
                    Layout.preferredHeight: pane.compact ? 120 : Math.max(170, Math.min(240, 0.26 * pane.height))
                    Layout.minimumHeight: pane.compact ? 60 : 0
                    Layout.fillHeight: pane.compact
                    radius: 16
                    color: pane.surface2

                    WorkoutPowerGraph {
                        id: bigGraph
                        objectName: "bigGraph"
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.bottomMargin: 14
                        anchors.topMargin: 20
                        raised: true
                        powerSamples: panel.s && panel.s.samples ? panel.s.samples : []
                        maxPowerWatts: panel.s && panel.s.maxPower ? panel.s.maxPower : 1
                        workoutDurationSeconds: panel.s && panel.s.graphSeconds ? panel.s.graphSeconds : 1
                        ftp: pane.ftp
                        ftpLineColor: pane.ink(0.55)
                    }
                    Label {
                        objectName: "ftpLabel"
                        visible: bigGraph.ftp > 0 && !pane.compact
                        anchors.right: bigGraph.right
                        y: bigGraph.y + bigGraph.height - bigGraph.height * bigGraph.ftp / Math.max(1, panel.scaleTop)
                           - height - 3
                        text: qsTr("FTP %1 W").arg(bigGraph.ftp)
                        textFormat: Text.PlainText
                        color: pane.mutedText
                        font.pointSize: pane.points - 2
                        leftPadding: 6
                        rightPadding: 6
                        topPadding: 1
                        bottomPadding: 1
                        background: Rectangle {
                            radius: 5
                            color: Qt.rgba(pal.window.r, pal.window.g, pal.window.b, 0.8)
                        }
                    }
                }
                Label {
                    objectName: "detailName"
                    Layout.fillWidth: true
                    Layout.topMargin: pane.compact ? 8 : 18
                    text: panel.s && panel.s.name ? panel.s.name : ""
                    textFormat: Text.PlainText
                    font.pointSize: pane.points + (pane.compact ? 4 : 9)
                    font.bold: true
                    color: pal.windowText
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "authorLine"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: text !== ""
                    text: panel.authorLine
                    textFormat: Text.PlainText
                    color: pane.mutedText
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "numbersLine"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: pane.compact
                    text: panel.numbersLine
                    textFormat: Text.PlainText
                    color: pal.windowText
                    elide: Text.ElideRight
                }
                Flow {
                    objectName: "stats"
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    visible: !pane.compact
                    spacing: 26

                    Stat {
                        objectName: "timeStat"
                        value: panel.s && panel.s.durationText ? panel.s.durationText : ""
                        label: qsTr("Time")
                    }
                    Stat {
                        objectName: "tssStat"
                        visible: panel.tss > 0
                        value: Math.floor(panel.tss + 0.5)
                        label: qsTr("TSS")
                    }
                    Stat {
                        objectName: "ifStat"
                        visible: value !== ""
                        value: panel.s && panel.s.ifText ? panel.s.ifText : ""
                        label: qsTr("Intensity")
                    }
                    Stat {
                        objectName: "powerStat"
                        readonly property int watts: panel.s && panel.s.maxPower ? panel.s.maxPower : 0
                        visible: watts > 1
                        value: watts
                        unit: qsTr("W")
                        label: qsTr("Hardest effort")
                    }
                }
                Flow {
                    objectName: "tagPills"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    visible: !pane.compact && tagRepeater.count > 0
                    spacing: 6

                    Repeater {
                        id: tagRepeater
                        model: panel.s && panel.s.tags ? panel.s.tags.length : 0
                        delegate: Label {
                            required property int index
                            text: panel.s && panel.s.tags && index < panel.s.tags.length ? String(panel.s.tags[index]) : ""
                            textFormat: Text.PlainText
                            color: pane.mutedText
                            font.pointSize: pane.points - 1.5
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 3
                            bottomPadding: 3
                            background: Rectangle {
                                radius: height / 2
                                color: pane.surface2
                            }
                        }
                    }
                }
                ScrollView {
                    id: descriptionView
                    objectName: "descriptionView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 16
                    visible: !pane.compact
                    clip: true
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                    Flickable {
                        objectName: "descriptionFlick"
                        contentWidth: width
                        contentHeight: descText.height
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: contentHeight > height

                        // Links show as links and lead nowhere: the text comes from outside.
                        Text {
                            id: descText
                            objectName: "descText"
                            width: descriptionView.availableWidth
                            text: StyledText.markdown(panel.s && panel.s.description ? panel.s.description : "")
                            textFormat: Text.MarkdownText
                            color: pane.mutedText
                            font.family: "Inter"
                            font.pointSize: pane.points + 0.5
                            wrapMode: Text.WordWrap
                        }
                    }
                }
                PrimaryButton {
                    objectName: "actionButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    Layout.preferredHeight: pane.compact ? 40 : 52
                    text: "▶  " + pane.actionText
                    font.pointSize: pane.points + (pane.compact ? 0 : 2)
                    enabled: pane.t !== null && panel.s !== null
                    onClicked: pane.ride(pane.selected)
                }
            }
        }
    }
}
