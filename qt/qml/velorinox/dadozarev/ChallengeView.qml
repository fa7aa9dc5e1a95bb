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
import "ChallengeRecords.js" as Records

Rectangle {
    id: view

    property var ch: null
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

    // The colours and the text size of the view and its parts.
    readonly property color mutedText: look.mutedText
    readonly property color hairline: look.hairline
    readonly property color card2: look.card2
    readonly property color green: look.green
    readonly property color doneRow: look.doneRow
    readonly property color doneRowHover: look.doneRowHover
    readonly property color link: look.link
    readonly property real pt: look.pt
    // How far the page is scrolled down. The scroll view's flickable is held untyped: the
    // linter knows it only as an item.
    readonly property var scrollArea: scroll.contentItem
    readonly property real scrolled: scrollArea ? scrollArea.contentY : 0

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
                result = Records.textOf(vx).localeCompare(Records.textOf(vy))
            else
                result = Records.numberOf(vx) - Records.numberOf(vy)
            if (desc)
                result = -result
            if (result !== 0)
                return result
            const order = Records.numberOf(a.ride.sortOrder) - Records.numberOf(b.ride.sortOrder)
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
            if (best === null || Records.numberOf(ride.sortOrder) < Records.numberOf(best.sortOrder))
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

    palette.window: look.pal.window
    palette.windowText: look.pal.windowText
    palette.base: look.pal.base
    palette.alternateBase: look.pal.alternateBase
    palette.text: look.pal.text
    palette.button: look.pal.button
    palette.buttonText: look.pal.buttonText
    palette.highlight: look.pal.highlight
    palette.highlightedText: look.pal.highlightedText
    palette.mid: look.pal.mid
    color: look.pal.window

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

    ChallengeLook {
        id: look
    }
    // Every difficulty pill is as wide as the widest text one can have.
    TextMetrics {
        id: pillMetrics
        font.bold: true
        text: "8888 (Very Hard)"
    }

    PageEscapeShortcut {
        page: view
        onActivated: view.close()
    }

    ChallengeViewHeader {
        id: header
        objectName: "challengeHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        columnWidth: page.columnWidth
        title: view.hasChallenge ? Records.textOf(view.c.name) : ""
        titleShown: view.scrolled > hero.y + hero.height - 20
        scrolled: view.scrolled > 4
        onCloseRequested: view.close()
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

            ChallengeHeroCard {
                id: hero
                objectName: "hero"
                x: (page.width - width) / 2
                y: 8
                width: page.columnWidth
                height: view.hasChallenge ? implicitHeight : 0
                visible: view.hasChallenge
                ch: view.ch
                challenge: view.c
                hasChallenge: view.hasChallenge
                live: view.live
                upcoming: view.upcoming
                rideCount: view.rides.length
                nextRide: view.nextRide
                myDistanceRow: view.myDistanceRow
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

                ChallengeTableCard {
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
                            id: sortChoice
                            objectName: "sortChoice"
                            visible: view.narrow
                            // Wide enough for the longest order once picked, in every language.
                            Layout.preferredWidth: {
                                let widest = 0
                                for (const entry of view.sortKeys)
                                    widest = Math.max(widest, sortChoiceMetrics.advanceWidth(entry.text))
                                return Math.max(implicitWidth, Math.ceil(widest) + leftPadding + rightPadding)
                            }
                            model: view.sortKeys
                            textRole: "text"
                            valueRole: "key"
                            currentIndex: Math.max(0, view.sortKeys.findIndex(entry => entry.key === view.sortKey))

                            FontMetrics {
                                id: sortChoiceMetrics
                                font: sortChoice.font
                            }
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
                            // The arrow alone: the kit's wide padding would leave it no room.
                            leftPadding: 8
                            rightPadding: 8
                            text: view.sortDesc ? "▼" : "▲"
                            Accessible.name: view.sortDesc ? qsTr("Descending") : qsTr("Ascending")
                            onClicked: {
                                view.sortDesc = !view.sortDesc
                                view.ridesPage = 0
                            }
                        }
                    ]

                    ChallengeRideRow {
                        header: true
                        visible: !view.narrow
                        ch: view.ch
                        narrow: view.narrow
                        pillWidth: view.pillWidth
                        diffColWidth: view.diffColWidth
                        sortKey: view.sortKey
                        sortDesc: view.sortDesc
                        onSortRequested: key => view.sortBy(key)
                    }
                    Repeater {
                        objectName: "challengeRides"
                        model: view.sortedRides.slice(view.ridesPageShown * view.pageSize,
                                                      (view.ridesPageShown + 1) * view.pageSize)
                        delegate: ChallengeRideRow {
                            required property var modelData
                            ride: modelData
                            ch: view.ch
                            narrow: view.narrow
                            pillWidth: view.pillWidth
                            diffColWidth: view.diffColWidth
                        }
                    }
                    ChallengePager {
                        objectName: "ridesPager"
                        pageSize: view.pageSize
                        total: view.rides.length
                        page: view.ridesPageShown
                        onPageRequested: requested => view.ridesPage = requested
                    }
                }

                ChallengeTableCard {
                    id: boardCard
                    objectName: "boardCard"

                    readonly property int riders: Records.numberOf(view.board.riders)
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

                                ChallengeHeaderTab {
                                    objectName: "fastestTab"
                                    text: qsTr("Fastest")
                                    index: 0
                                    currentIndex: view.boardTab
                                    onPicked: index => view.boardTab = index
                                }
                                ChallengeHeaderTab {
                                    objectName: "distanceTab"
                                    text: qsTr("Distance")
                                    index: 1
                                    currentIndex: view.boardTab
                                    onPicked: index => view.boardTab = index
                                }
                            }
                        },
                        Item {
                            Layout.fillWidth: true
                        },
                        Label {
                            objectName: "ridersCount"
                            visible: boardCard.riders > 0 && !view.narrow
                            text: qsTr("%n rider(s)", "", boardCard.riders)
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
                    ChallengeBoardRow {
                        header: true
                        visible: view.boardEntries.length > 0 && (!view.narrow || view.boardOneLine)
                        narrow: view.narrow
                        boardOneLine: view.boardOneLine
                    }
                    Repeater {
                        objectName: "challengeBoard"
                        model: view.boardEntries.slice(view.boardPageShown * view.pageSize,
                                                       (view.boardPageShown + 1) * view.pageSize)
                        delegate: ChallengeBoardRow {
                            required property var modelData
                            entry: modelData
                            narrow: view.narrow
                            boardOneLine: view.boardOneLine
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
                    ChallengeBoardRow {
                        objectName: "pinnedRow"
                        visible: boardCard.hasYou
                        entry: boardCard.hasYou ? view.board.you : null
                        narrow: view.narrow
                        boardOneLine: view.boardOneLine
                    }
                    ChallengePager {
                        objectName: "boardPager"
                        pageSize: view.pageSize
                        total: view.boardEntries.length
                        page: view.boardPageShown
                        ofText: boardCard.riders > view.boardEntries.length
                                ? qsTr("top %1 · %n rider(s)", "", boardCard.riders).arg(view.boardEntries.length) : ""
                        onPageRequested: requested => view.boardPage = requested
                    }
                }
            }
        }
    }
}
