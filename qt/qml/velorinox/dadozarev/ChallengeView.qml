// One challenge in place over the Challenges section: a pinned header with the way back,
// then the hero card (the challenge, the rider's progress and the next ride to do), the
// challenge's rides as a sortable table ten to a page, and its Fastest and Distance boards,
// ten riders to a page with the rider's own row kept in sight. Everything shown comes from
// the challenges backend; the view keeps only its sort, pages and board tab, per challenge:
// a different challenge starts again in challenge order on the first pages, the same one
// reloaded after a ride keeps them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: view

    property var ch: null
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property var c: ch && ch.challenge ? ch.challenge : ({})
    readonly property bool hasChallenge: !!c && c.name !== undefined
    readonly property bool live: hasChallenge && c.status === "live"
    readonly property bool upcoming: hasChallenge && c.status === "upcoming"
    readonly property var rides: ch && ch.rides ? ch.rides : []

    property string sortKey: "sortOrder"
    property bool sortDesc: false
    readonly property var sortKeys: [
        { key: "sortOrder", text: qsTr("Challenge order") },
        { key: "rideName", text: qsTr("Ride name") },
        { key: "distanceKm", text: qsTr("Distance") },
        { key: "elevationM", text: qsTr("Elevation gain") },
        { key: "difficulty", text: qsTr("Difficulty") },
        { key: "popularity", text: qsTr("Popularity") },
        { key: "rating", text: qsTr("Rating") }
    ]
    readonly property var sortedRides: sortRides(rides, sortKey, sortDesc)

    property int boardTab: 0
    readonly property var board: ch ? ((boardTab === 0 ? ch.fastest : ch.distance) || ({})) : ({})
    readonly property var boardEntries: board && board.entries ? board.entries : []

    readonly property bool narrow: page.columnWidth < 900
    readonly property bool boardOneLine: page.columnWidth >= 640
    readonly property real pillWidth: Math.ceil(pillMetrics.width) + 20
    readonly property real diffColWidth: pillWidth + 4

    readonly property int pageSize: 10
    property int ridesPage: 0
    property int boardPage: 0
    readonly property int ridesPageShown: clampPage(ridesPage, rides.length)
    readonly property int boardPageShown: clampPage(boardPage, boardEntries.length)
    property int shownChallengeId: 0

    readonly property var nextRide: firstRideToDo(rides)
    readonly property var myDistanceRow: ownRowOf(ch ? ch.distance : undefined)

    readonly property bool dark: pal.window.hslLightness < 0.5
    readonly property color mutedText: ink(0.68)
    readonly property color faintText: ink(0.48)
    readonly property color hairline: ink(0.10)
    readonly property color card: pal.base
    readonly property color card2: pal.alternateBase
    readonly property color gold: dark ? "#f5c542" : "#b8860b"
    readonly property color logoGround: "#f0f4f8"
    readonly property color green: "#2fb344"
    readonly property color doneRow: dark ? Qt.rgba(0.184, 0.702, 0.267, 0.22) : "#d1e7dd"
    readonly property color doneRowHover: dark ? Qt.rgba(0.184, 0.702, 0.267, 0.32) : "#c0dfcf"
    readonly property color blue: "#206bc4"
    readonly property color grey: "#adb5bd"
    readonly property color link: dark ? "#6aa8f0" : "#206bc4"
    readonly property real pt: appFont.font.pointSize
    // How far the page is scrolled down. The scroll view's flickable is held untyped: the
    // linter knows it only as an item.
    readonly property var scrollArea: scroll.contentItem
    readonly property real scrolled: scrollArea ? scrollArea.contentY : 0

    // The view's text colour at that alpha.
    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }
    // A value of a record as text: a missing one reads empty.
    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    // A value of a record as a number to compare: a missing or unreadable one reads 0.
    function numberOf(value) {
        const n = Number(value)
        return isFinite(n) ? n : 0
    }

    function sortBy(key) {
        if (key === sortKey) {
            sortDesc = !sortDesc
        } else {
            sortKey = key
            sortDesc = false
        }
        ridesPage = 0
    }
    function clampPage(p, total) {
        const last = Math.ceil(total / pageSize) - 1
        return Math.max(0, Math.min(p, last))
    }

    // A copy of the rides in the order asked for; ties fall back to challenge order whatever
    // the direction, and then to the backend's order (the engine's sort is not stable).
    function sortRides(list, key, desc) {
        const rows = []
        for (let i = 0; i < list.length; ++i)
            rows.push({ ride: list[i], place: i })
        rows.sort((a, b) => {
            const vx = a.ride[key]
            const vy = b.ride[key]
            let result
            if (typeof vx === "string" || typeof vy === "string")
                result = textOf(vx).localeCompare(textOf(vy))
            else
                result = numberOf(vx) - numberOf(vy)
            if (desc)
                result = -result
            if (result !== 0)
                return result
            const order = numberOf(a.ride.sortOrder) - numberOf(b.ride.sortOrder)
            return order !== 0 ? order : a.place - b.place
        })
        return rows.map(row => row.ride)
    }
    // The first ride in challenge order the rider has not done and can ride from the catalogue.
    function firstRideToDo(list) {
        let best = null
        for (let i = 0; i < list.length; ++i) {
            const ride = list[i]
            if (!ride || ride.completed === true || ride.inCatalogue !== true)
                continue
            if (best === null || numberOf(ride.sortOrder) < numberOf(best.sortOrder))
                best = ride
        }
        return best
    }
    // The rider's row of a board: flagged among its top entries, else the one sent apart.
    function ownRowOf(boardRecord) {
        if (!boardRecord)
            return null
        const entries = boardRecord.entries || []
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i] && entries[i].isYou === true)
                return entries[i]
        }
        return boardRecord.you ? boardRecord.you : null
    }
    function close() {
        if (ch)
            ch.closeChallenge()
    }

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
    color: pal.window

    // Read from the record itself: the bindings made of it may still tell the previous one.
    onCChanged: {
        const id = c && c.challengeID > 0 ? c.challengeID : 0
        if (id === shownChallengeId)
            return
        shownChallengeId = id
        ridesPage = 0
        boardPage = 0
        sortKey = "sortOrder"
        sortDesc = false
        scrollArea.contentY = 0
    }
    onBoardTabChanged: boardPage = 0

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
    // The application's own font, whose point size every text of the view starts from.
    FontMetrics {
        id: appFont
    }
    // Every difficulty pill is as wide as the widest text one can have.
    TextMetrics {
        id: pillMetrics
        font.bold: true
        text: "8888 (Very Hard)"
    }

    Shortcut {
        sequence: "Esc"
        enabled: view.visible
        onActivated: view.close()
    }

    // A figure of the hero: its value over its name.
    component Stat: ColumnLayout {
        id: stat

        property string value: ""
        property string label: ""

        spacing: 2

        Label {
            objectName: "statValue"
            text: stat.value
            textFormat: Text.PlainText
            color: pal.windowText
            font.weight: Font.Light
            font.pointSize: view.pt + 9
        }
        Label {
            objectName: "statLabel"
            text: stat.label
            textFormat: Text.PlainText
            color: view.mutedText
            font.pointSize: view.pt - 1
        }
    }

    // A card with a title row (and what its user puts beside the title), a hairline and a
    // body column that takes the card's content in the order declared.
    component TableCard: Rectangle {
        id: tableCard

        property string title: ""
        default property alias content: tableBody.data
        property alias headerExtras: extrasRow.data

        Layout.fillWidth: true
        implicitHeight: tableColumn.implicitHeight
        radius: 18
        color: view.card

        ColumnLayout {
            id: tableColumn
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 18
                Layout.preferredHeight: 64
                spacing: 12

                Label {
                    objectName: "tableTitle"
                    text: tableCard.title
                    textFormat: Text.PlainText
                    color: pal.windowText
                    font.weight: Font.DemiBold
                    font.pointSize: view.pt + 5
                }
                RowLayout {
                    id: extrasRow
                    Layout.fillWidth: true
                    spacing: 12
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: view.hairline
            }
            ColumnLayout {
                id: tableBody
                Layout.fillWidth: true
                Layout.bottomMargin: 10
                spacing: 0
            }
        }
    }

    // A quiet column heading.
    component TableHeaderLabel: Label {
        textFormat: Text.PlainText
        color: view.faintText
        font.pointSize: view.pt - 1
        elide: Text.ElideRight
    }

    // A heading of the wide rides table that sorts by its column: a first click ascending,
    // every further one the other way.
    component SortHeader: Item {
        id: sortHeader

        property string text: ""
        property string key: ""
        readonly property bool active: view.sortKey === key

        objectName: "sortHeader"
        implicitWidth: headerLabel.implicitWidth
        implicitHeight: headerLabel.implicitHeight
        activeFocusOnTab: true
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
        Keys.onReturnPressed: view.sortBy(key)
        Keys.onEnterPressed: view.sortBy(key)
        Keys.onSpacePressed: view.sortBy(key)

        TableHeaderLabel {
            id: headerLabel
            width: parent.width
            text: sortHeader.text + (sortHeader.active ? (view.sortDesc ? " ▼" : " ▲") : "")
            color: sortHeader.active || headerMouse.containsMouse ? pal.windowText : view.mutedText
            font.underline: sortHeader.activeFocus
        }
        MouseArea {
            id: headerMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: view.sortBy(sortHeader.key)
        }
    }

    // The footer of a table: which rows show of how many, then the way to the other pages.
    // It changes no page itself: its user answers pageRequested.
    component Pager: RowLayout {
        id: pager

        property int total: 0
        property int page: 0
        property int pageSize: view.pageSize
        property string ofText: ""
        readonly property int pages: Math.max(1, Math.ceil(total / pageSize))

        signal pageRequested(int page)

        // The page buttons, 0-based, -1 for a gap: the first and the last page always, the
        // page shown with its neighbours between them, the first or last four near an end.
        function numbers() {
            const n = pages
            const p = page
            const list = []
            if (n <= 7) {
                for (let i = 0; i < n; ++i)
                    list.push(i)
                return list
            }
            const lo = Math.max(1, Math.min(p - 1, n - 4))
            const hi = Math.min(n - 2, Math.max(p + 1, 3))
            list.push(0)
            if (lo > 1)
                list.push(-1)
            for (let i = lo; i <= hi; ++i)
                list.push(i)
            if (hi < n - 2)
                list.push(-1)
            list.push(n - 1)
            return list
        }

        objectName: "pager"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 18
        Layout.topMargin: 12
        spacing: 4
        visible: total > 0

        Label {
            objectName: "pagerRange"
            Layout.fillWidth: true
            text: qsTr("%1–%2 of %3").arg(pager.page * pager.pageSize + 1)
                                     .arg(Math.min(pager.total, (pager.page + 1) * pager.pageSize))
                                     .arg(pager.ofText.length > 0 ? pager.ofText : pager.total)
            textFormat: Text.PlainText
            color: view.mutedText
            elide: Text.ElideRight
        }
        PagerButton {
            objectName: "pagerPrevious"
            text: "‹"
            Accessible.name: qsTr("Previous")
            enabled: pager.page > 0
            onClicked: pager.pageRequested(pager.page - 1)
        }
        Repeater {
            model: pager.pages > 1 ? pager.numbers() : []
            delegate: PagerButton {
                required property int modelData

                objectName: "pagerNumber"
                text: modelData < 0 ? "…" : String(modelData + 1)
                enabled: modelData >= 0
                current: modelData === pager.page
                onClicked: pager.pageRequested(modelData)
            }
        }
        PagerButton {
            objectName: "pagerNext"
            text: "›"
            Accessible.name: qsTr("Next")
            enabled: pager.page < pager.pages - 1
            onClicked: pager.pageRequested(pager.page + 1)
        }
    }

    // One button of a pager; the page shown and the gaps take no clicks.
    component PagerButton: Rectangle {
        id: pagerButton

        property string text: ""
        property bool current: false
        readonly property bool takesClicks: enabled && !current

        signal clicked()

        implicitWidth: Math.max(34, pagerLabel.implicitWidth + 18)
        implicitHeight: 34
        radius: 10
        color: current ? pal.highlight : pagerMouse.containsMouse && enabled ? view.hairline : "transparent"
        // A gap is no page to go to, but it is no dimmed button either.
        opacity: enabled || text === "…" ? 1 : 0.4
        border.width: activeFocus ? 1 : 0
        border.color: pal.highlight
        activeFocusOnTab: takesClicks
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: if (takesClicks) clicked()
        Keys.onEnterPressed: if (takesClicks) clicked()
        Keys.onSpacePressed: if (takesClicks) clicked()

        Label {
            id: pagerLabel
            anchors.centerIn: parent
            text: pagerButton.text
            textFormat: Text.PlainText
            color: pagerButton.current ? pal.highlightedText : pal.windowText
            font.weight: pagerButton.current ? Font.DemiBold : Font.Normal
        }
        MouseArea {
            id: pagerMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            enabled: pagerButton.takesClicks
            onClicked: pagerButton.clicked()
        }
    }

    // One half of the leaderboard's Fastest and Distance switch.
    component HeaderTab: Rectangle {
        id: headerTab

        property string text: ""
        property int index: 0
        readonly property bool checked: view.boardTab === index

        objectName: "headerTab"
        implicitWidth: tabLabel.implicitWidth + 32
        implicitHeight: 32
        radius: 9
        color: checked ? view.card : tabMouse.containsMouse ? view.hairline : "transparent"
        border.width: activeFocus ? 1 : 0
        border.color: pal.highlight
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Keys.onReturnPressed: view.boardTab = index
        Keys.onEnterPressed: view.boardTab = index
        Keys.onSpacePressed: view.boardTab = index

        Label {
            id: tabLabel
            anchors.centerIn: parent
            text: headerTab.text
            textFormat: Text.PlainText
            color: headerTab.checked ? pal.windowText : view.mutedText
            font.weight: headerTab.checked ? Font.DemiBold : Font.Medium
        }
        MouseArea {
            id: tabMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: view.boardTab = headerTab.index
        }
    }

    // A row of the rides table, or its heading row: nine columns in the wide form, two lines
    // with the pill and the button in the narrow one. A row formats nothing: it shows the
    // ride's own texts.
    component RideRow: Rectangle {
        id: rideRow

        property var ride: null
        property bool header: false
        readonly property var r: ride ? ride : ({})
        readonly property bool done: !header && r.completed === true
        readonly property bool canOpen: !header && r.inCatalogue === true

        function open() {
            if (canOpen && view.ch)
                view.ch.openRide(r.rideID)
        }

        objectName: header ? "rideHeaderRow" : "rideRow"
        Layout.fillWidth: true
        implicitHeight: header ? 38 : view.narrow ? 56 : 66
        color: done ? (rowHover.hovered ? view.doneRowHover : view.doneRow)
                    : !header && rowHover.hovered ? view.hairline : "transparent"

        HoverHandler {
            id: rowHover
            enabled: !rideRow.header
        }

        Rectangle {
            objectName: "doneEdge"
            visible: rideRow.done
            width: 3
            height: parent.height
            color: view.green
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: view.hairline
        }

        // The ride's difficulty as a pill of the one width every pill has.
        Component {
            id: diffCell

            Item {
                implicitWidth: view.pillWidth
                implicitHeight: pill.implicitHeight

                Label {
                    id: pill
                    objectName: "difficultyPill"
                    width: view.pillWidth
                    visible: text.length > 0
                    text: view.textOf(rideRow.r.difficultyText)
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 3
                    bottomPadding: 3
                    color: "white"
                    font.bold: true
                    elide: Text.ElideRight
                    background: Rectangle {
                        radius: height / 2
                        color: rideRow.r.difficultyColor ? rideRow.r.difficultyColor : "transparent"
                    }
                }
            }
        }
        // The way to the ride's start page: solid green once done, outlined otherwise; only
        // for a ride of the catalogue.
        Component {
            id: actCell

            Item {
                implicitWidth: 116
                implicitHeight: rideButton.implicitHeight

                Button {
                    id: rideButton
                    objectName: "rideButton"

                    readonly property bool done: rideRow.r.completed === true
                    readonly property color tone: done ? view.green : view.link

                    anchors.right: parent.right
                    width: 116
                    enabled: rideRow.r.inCatalogue === true
                    text: done ? qsTr("✓ Ride again") : qsTr("Ride it")
                    font.bold: true
                    onClicked: rideRow.open()

                    contentItem: Label {
                        text: rideButton.text
                        textFormat: Text.PlainText
                        font: rideButton.font
                        color: rideButton.done ? "white" : rideButton.tone
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        objectName: "rideButtonBackground"
                        implicitHeight: 34
                        radius: 10
                        opacity: rideButton.enabled ? 1 : 0.4
                        border.width: rideButton.visualFocus ? 2 : rideButton.done ? 0 : 1
                        border.color: rideButton.visualFocus ? pal.highlight : rideButton.tone
                        color: {
                            const tone = rideButton.tone
                            if (rideButton.done) {
                                if (!rideButton.enabled)
                                    return tone
                                return rideButton.pressed ? Qt.darker(tone, 1.25) : rideButton.hovered ? Qt.darker(tone, 1.1) : tone
                            }
                            if (!rideButton.enabled)
                                return "transparent"
                            return rideButton.pressed ? Qt.rgba(tone.r, tone.g, tone.b, 0.25)
                                 : rideButton.hovered ? Qt.rgba(tone.r, tone.g, tone.b, 0.12) : "transparent"
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "wideForm"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 18
            spacing: 14
            visible: !view.narrow

            Item {
                Layout.preferredWidth: 58
                implicitHeight: rideRow.header ? orderHeading.implicitHeight : orderCell.implicitHeight

                SortHeader {
                    id: orderHeading
                    width: parent.width
                    visible: rideRow.header
                    text: qsTr("Order")
                    key: "sortOrder"
                }
                Row {
                    id: orderCell
                    visible: !rideRow.header
                    spacing: 8

                    Rectangle {
                        objectName: "orderRing"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 11
                        color: rideRow.done ? Qt.rgba(0.184, 0.702, 0.267, 0.22) : "transparent"
                        border.width: rideRow.done ? 0 : 1.5
                        border.color: view.ink(0.18)

                        Label {
                            objectName: "orderTick"
                            anchors.centerIn: parent
                            visible: rideRow.done
                            text: "✓"
                            font.bold: true
                            font.pointSize: view.pt - 1
                            color: view.dark ? "#7ee2a8" : "#1a7a2e"
                        }
                    }
                    Label {
                        objectName: "orderNumber"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.textOf(rideRow.r.sortOrder)
                        textFormat: Text.PlainText
                        color: view.mutedText
                    }
                }
            }
            Item {
                Layout.preferredWidth: 92
                implicitHeight: rideRow.header ? 1 : 50

                Rectangle {
                    objectName: "photoTile"
                    anchors.fill: parent
                    visible: !rideRow.header
                    radius: 9
                    color: view.card2

                    HomeImage {
                        objectName: "ridePhoto"
                        anchors.fill: parent
                        url: view.textOf(rideRow.r.imageUrl)
                        cornerRadius: 9
                        color: "transparent"
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: rideRow.header ? nameHeading.implicitHeight : nameLink.implicitHeight

                SortHeader {
                    id: nameHeading
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Ride name")
                    key: "rideName"
                }
                Label {
                    id: nameLink
                    objectName: "rideName"
                    width: parent.width
                    visible: !rideRow.header
                    text: view.textOf(rideRow.r.rideName)
                    textFormat: Text.PlainText
                    color: rideRow.r.inCatalogue === true ? view.link : pal.windowText
                    font.weight: Font.DemiBold
                    font.underline: nameMouse.containsMouse
                    elide: Text.ElideRight

                    MouseArea {
                        id: nameMouse
                        objectName: "rideNameArea"
                        anchors.fill: parent
                        enabled: rideRow.canOpen
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rideRow.open()
                    }
                }
            }
            Item {
                Layout.preferredWidth: 90
                implicitHeight: distanceText.implicitHeight

                SortHeader {
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Distance")
                    key: "distanceKm"
                }
                Label {
                    id: distanceText
                    objectName: "rideDistance"
                    width: parent.width
                    visible: !rideRow.header
                    text: view.textOf(rideRow.r.distanceText)
                    textFormat: Text.PlainText
                    color: pal.windowText
                    elide: Text.ElideRight
                }
            }
            Item {
                Layout.preferredWidth: 110
                implicitHeight: elevationText.implicitHeight

                SortHeader {
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Elevation gain")
                    key: "elevationM"
                }
                Label {
                    id: elevationText
                    objectName: "rideElevation"
                    width: parent.width
                    visible: !rideRow.header
                    text: view.textOf(rideRow.r.elevationText)
                    textFormat: Text.PlainText
                    color: pal.windowText
                    elide: Text.ElideRight
                }
            }
            Item {
                Layout.preferredWidth: view.diffColWidth
                implicitHeight: rideRow.header ? diffHeading.implicitHeight : wideDiff.implicitHeight

                SortHeader {
                    id: diffHeading
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Difficulty")
                    key: "difficulty"
                }
                Loader {
                    id: wideDiff
                    anchors.verticalCenter: parent.verticalCenter
                    active: !rideRow.header && !view.narrow
                    sourceComponent: diffCell
                }
            }
            Item {
                Layout.preferredWidth: 84
                implicitHeight: popularityText.implicitHeight

                SortHeader {
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Popularity")
                    key: "popularity"
                }
                Label {
                    id: popularityText
                    objectName: "ridePopularity"
                    width: parent.width
                    visible: !rideRow.header
                    text: view.textOf(rideRow.r.popularity)
                    textFormat: Text.PlainText
                    color: pal.windowText
                    elide: Text.ElideRight
                }
            }
            Item {
                Layout.preferredWidth: 60
                implicitHeight: ratingText.implicitHeight

                SortHeader {
                    width: Math.min(parent.width, implicitWidth)
                    visible: rideRow.header
                    text: qsTr("Rating")
                    key: "rating"
                }
                Label {
                    id: ratingText
                    objectName: "rideRating"
                    width: parent.width
                    visible: !rideRow.header
                    text: view.textOf(rideRow.r.ratingText)
                    textFormat: Text.PlainText
                    color: pal.windowText
                    elide: Text.ElideRight
                }
            }
            Item {
                Layout.preferredWidth: 124
                implicitHeight: wideAct.implicitHeight

                Loader {
                    id: wideAct
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    active: !rideRow.header && !view.narrow
                    sourceComponent: actCell
                }
            }
        }

        RowLayout {
            objectName: "narrowForm"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 10
            spacing: 10
            visible: view.narrow && !rideRow.header

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "narrowName"
                    Layout.fillWidth: true
                    text: view.textOf(rideRow.r.sortOrder) + ".  " + view.textOf(rideRow.r.rideName)
                    textFormat: Text.PlainText
                    color: rideRow.r.inCatalogue === true ? view.link : pal.windowText
                    elide: Text.ElideRight

                    MouseArea {
                        objectName: "narrowNameArea"
                        anchors.fill: parent
                        enabled: rideRow.canOpen
                        onClicked: rideRow.open()
                    }
                }
                Label {
                    objectName: "narrowFacts"
                    Layout.fillWidth: true
                    text: {
                        const facts = [view.textOf(rideRow.r.distanceText), view.textOf(rideRow.r.elevationText)]
                        const rating = view.textOf(rideRow.r.ratingText)
                        if (rating.length > 0)
                            facts.push("★ " + rating)
                        return facts.join("  ·  ")
                    }
                    textFormat: Text.PlainText
                    color: view.mutedText
                    font.pointSize: view.pt - 1
                    elide: Text.ElideRight
                }
            }
            Loader {
                Layout.preferredWidth: view.pillWidth
                active: view.narrow && !rideRow.header
                sourceComponent: diffCell
            }
            Loader {
                Layout.preferredWidth: 116
                active: view.narrow && !rideRow.header
                sourceComponent: actCell
            }
        }
    }

    // A flexible figure column of the wide leaderboard.
    component BoardCell: Label {
        property bool header: false
        property string heading: ""
        property string value: ""

        Layout.fillWidth: true
        text: header ? heading : value
        textFormat: Text.PlainText
        color: header ? view.faintText : pal.windowText
        font.pointSize: header ? view.pt - 2 : view.pt
        font.bold: false
        font.capitalization: Font.MixedCase
        elide: Text.ElideRight
    }

    // A cell of the one-line leaderboard; strong figures are bold in the riders' rows.
    component OneLineCell: Label {
        property bool header: false
        property string heading: ""
        property string value: ""
        property bool strong: false

        text: header ? heading : value
        textFormat: Text.PlainText
        color: header ? view.faintText : pal.windowText
        font.pointSize: header ? view.pt - 2 : view.pt
        font.bold: !header && strong
        font.capitalization: Font.MixedCase
        elide: Text.ElideRight
    }

    // A rider of a board, or the board's heading row: wide, one line, or two lines without
    // headings, by the view's width. The rider's own row is highlighted wherever it shows.
    component BoardRow: Rectangle {
        id: boardRow

        property var entry: null
        property bool header: false
        readonly property var e: entry ? entry : ({})
        readonly property bool you: !header && e.isYou === true
        readonly property var medals: ["🥇", "🥈", "🥉"]
        // The medals in the colour emoji face by name: left to the fallback, a monochrome
        // symbol face that comes first draws them grey.
        readonly property string rankFamily: medal ? "Noto Color Emoji" : view.application.font.family
        readonly property bool medal: !header && e.rank >= 1 && e.rank <= 3
        readonly property string rankText: header ? qsTr("Rank") : medal ? medals[e.rank - 1] : view.textOf(e.rank)
        readonly property real rankSize: header ? view.pt - 2 : medal ? view.pt + 3 : view.pt
        readonly property string nameText: you ? qsTr("%1 (you)").arg(view.textOf(e.name)) : view.textOf(e.name)
        readonly property bool hasPercent: e.percent !== undefined && e.percent !== null
        readonly property string percentText: hasPercent ? view.textOf(e.percent) + "%" : ""
        readonly property string ridesText: view.numberOf(e.rides) === 1 ? qsTr("1 ride")
                                                                        : qsTr("%1 rides").arg(view.numberOf(e.rides))

        objectName: header ? "boardHeaderRow" : "boardRow"
        Layout.fillWidth: true
        implicitHeight: header ? 38 : view.narrow && !view.boardOneLine ? 54 : 44
        color: you ? Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.22)
                   : !header && boardHover.hovered ? view.hairline : "transparent"

        HoverHandler {
            id: boardHover
            enabled: !boardRow.header
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: view.hairline
        }

        RowLayout {
            id: wideBoard
            objectName: "wideForm"

            // The flexible columns share what the rank, margins and spacing leave by 5:2:2:2:2:3,
            // whatever their texts, so the columns of every row stand in the same places.
            readonly property real share: Math.max(0, width - 52 - 6 * spacing) / 16

            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            spacing: 10
            visible: !view.narrow

            Label {
                objectName: "rank"
                Layout.preferredWidth: 52
                text: boardRow.rankText
                textFormat: Text.PlainText
                color: boardRow.header ? view.faintText : pal.windowText
                font.family: boardRow.rankFamily
                font.pointSize: boardRow.rankSize
                font.bold: boardRow.you
                font.capitalization: Font.MixedCase
                elide: Text.ElideRight
            }
            Label {
                objectName: "athlete"
                Layout.fillWidth: true
                Layout.preferredWidth: 5 * wideBoard.share
                text: boardRow.header ? qsTr("Athlete") : boardRow.nameText
                textFormat: Text.PlainText
                color: boardRow.header ? view.faintText : pal.windowText
                font.pointSize: boardRow.header ? view.pt - 2 : view.pt
                font.bold: true
                elide: Text.ElideRight
            }
            BoardCell {
                objectName: "rides"
                Layout.preferredWidth: 2 * wideBoard.share
                header: boardRow.header
                heading: qsTr("Rides")
                value: view.textOf(boardRow.e.rides)
            }
            BoardCell {
                objectName: "rideTime"
                Layout.preferredWidth: 2 * wideBoard.share
                header: boardRow.header
                heading: qsTr("Ride time")
                value: view.textOf(boardRow.e.timeText)
            }
            BoardCell {
                objectName: "distance"
                Layout.preferredWidth: 2 * wideBoard.share
                header: boardRow.header
                heading: qsTr("Distance")
                value: view.textOf(boardRow.e.distanceText)
            }
            BoardCell {
                objectName: "elevation"
                Layout.preferredWidth: 2 * wideBoard.share
                header: boardRow.header
                heading: qsTr("Ele gain")
                value: view.textOf(boardRow.e.elevationText)
            }
            Item {
                objectName: "complete"
                Layout.fillWidth: true
                Layout.preferredWidth: 3 * wideBoard.share
                implicitHeight: boardRow.header ? completeHeading.implicitHeight : cmpRow.implicitHeight

                TableHeaderLabel {
                    id: completeHeading
                    objectName: "completeHeading"
                    width: parent.width
                    visible: boardRow.header
                    text: qsTr("Complete")
                }
                RowLayout {
                    id: cmpRow
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !boardRow.header
                    spacing: 10

                    ProgressStrip {
                        objectName: "completeBar"
                        Layout.fillWidth: true
                        implicitHeight: 6
                        progress: view.numberOf(boardRow.e.percent) / 100
                        fillColor: view.numberOf(boardRow.e.percent) >= 100 ? view.green : pal.highlight
                    }
                    Label {
                        objectName: "completePercent"
                        Layout.preferredWidth: 44
                        horizontalAlignment: Text.AlignRight
                        text: boardRow.percentText
                        textFormat: Text.PlainText
                        color: pal.windowText
                        font.pointSize: view.pt - 0.5
                    }
                }
            }
        }

        RowLayout {
            objectName: "oneLineForm"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10
            visible: view.narrow && view.boardOneLine

            Label {
                objectName: "rank"
                Layout.preferredWidth: 40
                text: boardRow.rankText
                textFormat: Text.PlainText
                color: boardRow.header ? view.faintText : pal.windowText
                font.family: boardRow.rankFamily
                font.pointSize: boardRow.rankSize
                font.bold: boardRow.you
                font.capitalization: Font.MixedCase
                elide: Text.ElideRight
            }
            OneLineCell {
                objectName: "athlete"
                Layout.fillWidth: true
                header: boardRow.header
                heading: qsTr("Athlete")
                value: boardRow.nameText
                strong: true
            }
            OneLineCell {
                objectName: "rides"
                Layout.preferredWidth: 52
                header: boardRow.header
                heading: qsTr("Rides")
                value: view.textOf(boardRow.e.rides)
            }
            OneLineCell {
                objectName: "distance"
                Layout.preferredWidth: 92
                header: boardRow.header
                heading: qsTr("Distance")
                value: view.textOf(boardRow.e.distanceText)
            }
            OneLineCell {
                objectName: "elevation"
                Layout.preferredWidth: 80
                header: boardRow.header
                heading: qsTr("Ele gain")
                value: view.textOf(boardRow.e.elevationText)
            }
            OneLineCell {
                objectName: "rideTime"
                Layout.preferredWidth: 92
                header: boardRow.header
                heading: qsTr("Ride time")
                value: view.textOf(boardRow.e.timeText)
                strong: true
            }
            OneLineCell {
                objectName: "done"
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignRight
                header: boardRow.header
                heading: qsTr("Done")
                value: boardRow.percentText
            }
        }

        RowLayout {
            objectName: "twoLineForm"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10
            visible: view.narrow && !view.boardOneLine && !boardRow.header

            Label {
                objectName: "rank"
                Layout.preferredWidth: 36
                text: boardRow.rankText
                textFormat: Text.PlainText
                color: pal.windowText
                font.family: boardRow.rankFamily
                font.pointSize: boardRow.rankSize
                font.bold: boardRow.you
                font.capitalization: Font.MixedCase
                elide: Text.ElideRight
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "athlete"
                    Layout.fillWidth: true
                    text: boardRow.nameText
                    textFormat: Text.PlainText
                    color: pal.windowText
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "facts"
                    Layout.fillWidth: true
                    text: [boardRow.ridesText, view.textOf(boardRow.e.distanceText),
                           view.textOf(boardRow.e.elevationText)].join("  ·  ")
                    textFormat: Text.PlainText
                    color: view.mutedText
                    font.pointSize: view.pt - 1
                    elide: Text.ElideRight
                }
            }
            ColumnLayout {
                spacing: 2

                Label {
                    objectName: "rideTime"
                    Layout.alignment: Qt.AlignRight
                    text: view.textOf(boardRow.e.timeText)
                    textFormat: Text.PlainText
                    color: pal.windowText
                    font.bold: true
                }
                Label {
                    objectName: "done"
                    Layout.alignment: Qt.AlignRight
                    text: boardRow.percentText
                    textFormat: Text.PlainText
                    color: view.mutedText
                    font.pointSize: view.pt - 1
                }
            }
        }
    }

    Pane {
        id: header
        objectName: "challengeHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        padding: 0
        z: 1
        font.family: "Inter"

        background: Rectangle {
            color: pal.window

            Rectangle {
                objectName: "headerHairline"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: view.hairline
                visible: view.scrolled > 4
            }
        }

        RowLayout {
            width: page.columnWidth
            anchors.centerIn: parent
            spacing: 18

            Label {
                id: backLink
                objectName: "backLink"
                text: "‹  " + qsTr("All challenges")
                textFormat: Text.PlainText
                color: pal.highlight
                font.weight: Font.Medium
                font.pointSize: view.pt + 0.5
                font.underline: backMouse.containsMouse || activeFocus
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("All challenges")
                Keys.onReturnPressed: view.close()
                Keys.onEnterPressed: view.close()
                Keys.onSpacePressed: view.close()

                MouseArea {
                    id: backMouse
                    objectName: "backMouse"
                    anchors.fill: parent
                    anchors.margins: -8
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.close()
                }
            }
            Label {
                objectName: "headerTitle"
                Layout.fillWidth: true
                text: view.hasChallenge ? view.textOf(view.c.name) : ""
                textFormat: Text.PlainText
                color: pal.windowText
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                visible: view.scrolled > hero.y + hero.height - 20
            }
        }
    }

    ScrollView {
        id: scroll
        objectName: "challengeScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: availableWidth
        font.family: "Inter"

        Item {
            id: page
            objectName: "challengePage"

            readonly property real columnWidth: Math.min(width - 64, 1400)

            width: scroll.availableWidth
            implicitHeight: hero.y + hero.height + body.implicitHeight + 64

            Rectangle {
                id: hero
                objectName: "hero"

                readonly property bool sideBySide: width >= 1000
                readonly property bool showYours: view.hasChallenge && !view.upcoming && view.c.totalRides > 0
                readonly property int done: view.numberOf(view.c.doneRides)
                readonly property int total: view.numberOf(view.c.totalRides)
                readonly property int ridesLeft: Math.max(0, total - Math.max(0, done))

                x: (page.width - width) / 2
                y: 8
                width: page.columnWidth
                height: view.hasChallenge ? heroGrid.implicitHeight : 0
                visible: view.hasChallenge
                radius: 22
                color: view.card

                GridLayout {
                    id: heroGrid
                    width: parent.width
                    columns: hero.sideBySide ? 2 : 1
                    columnSpacing: 0
                    rowSpacing: 0

                    RowLayout {
                        objectName: "challengeSide"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 28
                        Layout.bottomMargin: 28
                        Layout.leftMargin: 30
                        Layout.rightMargin: 30
                        spacing: 26

                        Rectangle {
                            objectName: "logoTile"
                            readonly property int side: page.columnWidth < 700 ? 96 : 148
                            Layout.preferredWidth: side
                            Layout.preferredHeight: side
                            Layout.alignment: Qt.AlignTop
                            radius: 18
                            color: view.logoGround

                            HomeImage {
                                objectName: "heroLogo"
                                anchors.fill: parent
                                anchors.margins: 14
                                url: view.textOf(view.c.imageUrl)
                                fullSize: true
                                fillMode: Image.PreserveAspectFit
                                color: "transparent"
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 10

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 10

                                Label {
                                    objectName: "heroName"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: implicitWidth
                                    text: view.textOf(view.c.name)
                                    textFormat: Text.PlainText
                                    color: pal.windowText
                                    font.bold: true
                                    font.pointSize: view.pt + 12
                                    wrapMode: Text.Wrap
                                }
                                RideFlagButton {
                                    objectName: "websiteButton"
                                    Layout.alignment: Qt.AlignTop
                                    Layout.topMargin: 6
                                    kind: "website"
                                    size: 24
                                    visible: view.hasChallenge && view.textOf(view.c.websiteUrl).length > 0
                                    onClicked: view.ch.openUrl(view.c.websiteUrl)
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                            Flow {
                                Layout.fillWidth: true
                                spacing: 10

                                Label {
                                    objectName: "heroStatus"
                                    leftPadding: 10
                                    rightPadding: 10
                                    topPadding: 3
                                    bottomPadding: 3
                                    text: view.live ? qsTr("● LIVE NOW") : view.upcoming ? qsTr("Upcoming") : qsTr("Past")
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.pointSize: view.pt - 2
                                    font.weight: view.live ? Font.Bold : Font.DemiBold
                                    font.letterSpacing: view.live ? 0.4 : 0
                                    background: Rectangle {
                                        radius: height / 2
                                        color: view.live ? view.green : view.upcoming ? view.blue : Qt.rgba(0, 0, 0, 0.45)
                                    }
                                }
                                Label {
                                    objectName: "heroBadge"
                                    visible: view.c.hasBadge === true
                                    leftPadding: 10
                                    rightPadding: 10
                                    topPadding: 3
                                    bottomPadding: 3
                                    text: qsTr("Badge earned")
                                    color: view.gold
                                    font.weight: Font.DemiBold
                                    font.pointSize: view.pt - 1.5
                                    background: Rectangle {
                                        radius: height / 2
                                        color: Qt.rgba(0.96, 0.77, 0.26, view.dark ? 0.16 : 0.2)
                                    }
                                }
                                Label {
                                    objectName: "heroDates"
                                    topPadding: 3
                                    text: {
                                        const range = view.textOf(view.c.dateRangeText)
                                        if (!view.live || !(view.c.daysLeft >= 0))
                                            return range
                                        const days = view.c.daysLeft === 1 ? qsTr("1 day left")
                                                                           : qsTr("%1 days left").arg(view.c.daysLeft)
                                        return range + "  ·  " + days
                                    }
                                    textFormat: Text.PlainText
                                    color: view.mutedText
                                }
                            }
                            Label {
                                objectName: "heroDescription"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: view.textOf(view.c.description)
                                textFormat: Text.PlainText
                                color: view.mutedText
                                font.pointSize: view.pt + 0.5
                                wrapMode: Text.Wrap
                                lineHeight: 1.15
                                lineHeightMode: Text.ProportionalHeight
                            }
                            Flow {
                                objectName: "heroFigures"
                                Layout.fillWidth: true
                                Layout.topMargin: 8
                                spacing: 38

                                Stat {
                                    objectName: "ridesFigure"
                                    value: String(view.rides.length)
                                    label: qsTr("Rides")
                                }
                                Stat {
                                    objectName: "distanceFigure"
                                    value: view.textOf(view.c.totalDistanceText)
                                    label: qsTr("Total distance")
                                }
                                Stat {
                                    objectName: "elevationFigure"
                                    value: view.textOf(view.c.totalElevationText)
                                    label: qsTr("Total elevation")
                                }
                                Stat {
                                    objectName: "difficultyFigure"
                                    value: view.textOf(view.c.totalDifficultyText).length > 0
                                           ? view.textOf(view.c.totalDifficultyText) : String(view.numberOf(view.c.totalDifficulty))
                                    label: qsTr("Difficulty")
                                }
                                Stat {
                                    objectName: "elapsedFigure"
                                    visible: view.live
                                    value: Math.round(view.numberOf(view.c.elapsed) * 100) + "%"
                                    label: qsTr("Of the period gone")
                                }
                                Stat {
                                    objectName: "startFigure"
                                    visible: view.upcoming
                                    value: view.textOf(view.c.startText)
                                    label: qsTr("Start date")
                                }
                            }
                        }
                    }

                    RoundedRect {
                        id: progressPanel
                        objectName: "progressPanel"
                        visible: hero.showYours
                        Layout.fillHeight: true
                        Layout.fillWidth: !hero.sideBySide
                        Layout.preferredWidth: hero.sideBySide ? 460 : -1
                        implicitHeight: progCol.implicitHeight + 56
                        color: view.card2
                        topLeftRadius: 0
                        topRightRadius: hero.sideBySide ? hero.radius : 0
                        bottomRightRadius: hero.radius
                        bottomLeftRadius: hero.sideBySide ? 0 : hero.radius

                        ColumnLayout {
                            id: progCol
                            anchors.fill: parent
                            anchors.topMargin: 28
                            anchors.bottomMargin: 28
                            anchors.leftMargin: 30
                            anchors.rightMargin: 30
                            spacing: 8

                            Label {
                                text: qsTr("Your progress")
                                color: view.mutedText
                                font.weight: Font.DemiBold
                            }
                            RowLayout {
                                spacing: 8

                                Label {
                                    objectName: "doneCount"
                                    Layout.alignment: Qt.AlignBaseline
                                    // A count the service left out is no count of rides done.
                                    text: view.c.doneRides >= 0 ? String(view.c.doneRides) : "–"
                                    textFormat: Text.PlainText
                                    color: pal.windowText
                                    font.weight: Font.Light
                                    font.pointSize: view.pt + 24
                                }
                                Label {
                                    objectName: "ofRides"
                                    Layout.alignment: Qt.AlignBaseline
                                    text: hero.total === 1 ? qsTr("of 1 ride") : qsTr("of %1 rides").arg(hero.total)
                                    textFormat: Text.PlainText
                                    color: view.mutedText
                                    font.weight: Font.Medium
                                    font.pointSize: view.pt + 2
                                }
                            }
                            ProgressStrip {
                                objectName: "heroBar"
                                Layout.fillWidth: true
                                implicitHeight: 10
                                progress: view.numberOf(view.c.progress)
                                fillColor: view.live || view.c.hasBadge === true ? view.green : view.grey
                            }
                            Label {
                                objectName: "progressLine"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                color: view.mutedText
                                text: {
                                    let first
                                    if (view.c.hasBadge === true)
                                        first = qsTr("All done")
                                    else if (view.live)
                                        first = view.c.daysLeft >= 0 ? qsTr("%1 to go in %2 days").arg(hero.ridesLeft).arg(view.c.daysLeft)
                                                                     : qsTr("%1 to go").arg(hero.ridesLeft)
                                    else
                                        first = qsTr("Challenge ended")
                                    const parts = [first]
                                    const riders = view.ch && view.ch.distance ? view.numberOf(view.ch.distance.riders) : 0
                                    if (view.myDistanceRow && riders > 0)
                                        parts.push(qsTr("Rank %1 of %2 by distance").arg(view.textOf(view.myDistanceRow.rank)).arg(riders))
                                    return parts.join("  ·  ")
                                }
                                textFormat: Text.PlainText
                            }
                            Item {
                                Layout.fillHeight: true
                                Layout.minimumHeight: 6
                            }
                            Rectangle {
                                objectName: "nextHairline"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 1
                                visible: nextRow.visible
                                color: view.hairline
                            }
                            RowLayout {
                                id: nextRow
                                objectName: "nextRow"
                                Layout.fillWidth: true
                                Layout.topMargin: 10
                                spacing: 14
                                visible: view.live && view.nextRide !== null

                                Rectangle {
                                    Layout.preferredWidth: 88
                                    Layout.preferredHeight: 52
                                    radius: 10
                                    color: view.card

                                    HomeImage {
                                        objectName: "nextPhoto"
                                        anchors.fill: parent
                                        url: view.nextRide ? view.textOf(view.nextRide.imageUrl) : ""
                                        cornerRadius: 10
                                        color: "transparent"
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Label {
                                        text: qsTr("Next up")
                                        color: view.faintText
                                        font.pointSize: view.pt - 1
                                    }
                                    Label {
                                        objectName: "nextName"
                                        Layout.fillWidth: true
                                        text: view.nextRide ? view.textOf(view.nextRide.rideName) : ""
                                        textFormat: Text.PlainText
                                        color: pal.windowText
                                        font.weight: Font.DemiBold
                                        elide: Text.ElideRight
                                    }
                                }
                                PrimaryButton {
                                    objectName: "rideNext"
                                    Layout.preferredHeight: 42
                                    text: qsTr("Ride it")
                                    onClicked: {
                                        if (view.nextRide && view.ch)
                                            view.ch.openRide(view.nextRide.rideID)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                id: body
                objectName: "challengeBody"
                x: (page.width - width) / 2
                y: hero.y + hero.height + 22
                width: page.columnWidth
                spacing: 22

                BusyIndicator {
                    objectName: "detailBusy"
                    Layout.alignment: Qt.AlignHCenter
                    running: view.ch ? view.ch.detailLoading === true : false
                    visible: running
                }
                Label {
                    objectName: "detailFailure"
                    Layout.fillWidth: true
                    visible: view.ch ? view.ch.detailFailed === true : false
                    text: qsTr("This challenge couldn't be loaded.")
                    color: view.mutedText
                    wrapMode: Text.Wrap
                }

                TableCard {
                    id: ridesCard
                    objectName: "ridesCard"
                    title: qsTr("Challenge Rides")
                    visible: view.rides.length > 0
                    headerExtras: [
                        Item {
                            Layout.fillWidth: true
                        },
                        Label {
                            visible: view.narrow
                            text: qsTr("Sort by")
                            color: view.mutedText
                        },
                        PrefComboBox {
                            objectName: "sortChoice"
                            visible: view.narrow
                            model: view.sortKeys
                            textRole: "text"
                            valueRole: "key"
                            currentIndex: Math.max(0, view.sortKeys.findIndex(entry => entry.key === view.sortKey))
                            onActivated: index => {
                                view.sortKey = view.sortKeys[index].key
                                view.sortDesc = false
                                view.ridesPage = 0
                            }
                        },
                        SettingsButton {
                            objectName: "sortDirection"
                            visible: view.narrow
                            implicitWidth: 40
                            text: view.sortDesc ? "▼" : "▲"
                            Accessible.name: view.sortDesc ? qsTr("Descending") : qsTr("Ascending")
                            onClicked: {
                                view.sortDesc = !view.sortDesc
                                view.ridesPage = 0
                            }
                        }
                    ]

                    RideRow {
                        header: true
                        visible: !view.narrow
                    }
                    Repeater {
                        objectName: "challengeRides"
                        model: view.sortedRides.slice(view.ridesPageShown * view.pageSize,
                                                      (view.ridesPageShown + 1) * view.pageSize)
                        delegate: RideRow {
                            required property var modelData
                            ride: modelData
                        }
                    }
                    Pager {
                        objectName: "ridesPager"
                        total: view.rides.length
                        page: view.ridesPageShown
                        onPageRequested: requested => view.ridesPage = requested
                    }
                }

                TableCard {
                    id: boardCard
                    objectName: "boardCard"

                    readonly property int riders: view.numberOf(view.board.riders)
                    readonly property bool hasYou: !!view.board.you

                    title: qsTr("Challenge Leaderboard")
                    visible: view.hasChallenge
                    headerExtras: [
                        Rectangle {
                            objectName: "tabTray"
                            implicitWidth: tabsRow.implicitWidth + 8
                            implicitHeight: tabsRow.implicitHeight + 8
                            radius: 12
                            color: view.card2

                            Row {
                                id: tabsRow
                                anchors.centerIn: parent
                                spacing: 2

                                HeaderTab {
                                    objectName: "fastestTab"
                                    text: qsTr("Fastest")
                                    index: 0
                                }
                                HeaderTab {
                                    objectName: "distanceTab"
                                    text: qsTr("Distance")
                                    index: 1
                                }
                            }
                        },
                        Item {
                            Layout.fillWidth: true
                        },
                        Label {
                            objectName: "ridersCount"
                            visible: boardCard.riders > 0 && !view.narrow
                            text: boardCard.riders === 1 ? qsTr("1 rider") : qsTr("%1 riders").arg(boardCard.riders)
                            textFormat: Text.PlainText
                            color: view.mutedText
                        },
                        SettingsButton {
                            id: myPosition
                            objectName: "myPosition"

                            readonly property int myIndex: view.boardEntries.findIndex(entry => entry && entry.isYou === true)

                            text: qsTr("My position")
                            flat: true
                            visible: myIndex >= 0
                            onClicked: view.boardPage = Math.floor(myIndex / view.pageSize)
                        }
                    ]

                    Label {
                        objectName: "boardEmpty"
                        Layout.fillWidth: true
                        Layout.margins: 18
                        visible: view.boardEntries.length === 0
                        text: qsTr("No leaderboard data yet -- be the first.")
                        color: view.mutedText
                        wrapMode: Text.Wrap
                    }
                    BoardRow {
                        header: true
                        visible: view.boardEntries.length > 0 && (!view.narrow || view.boardOneLine)
                    }
                    Repeater {
                        objectName: "challengeBoard"
                        model: view.boardEntries.slice(view.boardPageShown * view.pageSize,
                                                       (view.boardPageShown + 1) * view.pageSize)
                        delegate: BoardRow {
                            required property var modelData
                            entry: modelData
                        }
                    }
                    Label {
                        objectName: "pinnedGap"
                        Layout.leftMargin: 18
                        Layout.topMargin: 4
                        visible: boardCard.hasYou
                        text: "…"
                        color: view.mutedText
                    }
                    BoardRow {
                        objectName: "pinnedRow"
                        visible: boardCard.hasYou
                        entry: boardCard.hasYou ? view.board.you : null
                    }
                    Pager {
                        objectName: "boardPager"
                        total: view.boardEntries.length
                        page: view.boardPageShown
                        ofText: boardCard.riders > view.boardEntries.length
                                ? qsTr("top %1 · %2 riders").arg(view.boardEntries.length).arg(boardCard.riders) : ""
                        onPageRequested: requested => view.boardPage = requested
                    }
                }
            }
        }
    }
}
