// The rides page: the tabs of the web rides and of the rider's own video files, each with its
// filter form above its card list, its map or an empty state, and beside them the selected
// ride or, in Build a Queue mode, the ride queue. On a short window the list and the
// right-hand column take turns on the full width.
//
// The page keeps no catalogue data. Each tab's backend reports every selection with
// rowSelected, inside selectRow; the page takes only the current tab's reports, so that a
// background re-sync of the other tab never replaces the ride on show. A selection is not an
// action: only a tap (a card or a pin) or Enter adds to the queue or opens the details.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings

Rectangle {
    id: root

    property var web: typeof webBackend !== "undefined" ? webBackend : null
    property var local: typeof localBackend !== "undefined" ? localBackend : null
    property var details: typeof detailsBackend !== "undefined" ? detailsBackend : null
    property var queue: typeof queueBuilderBackend !== "undefined" ? queueBuilderBackend : null
    property bool buildQueueMode: false
    // The queue pane is built the first time the rider builds a queue, and kept; so is the
    // local tab the first time it shows. Neither turns false again.
    property bool queueBuilderWanted: false
    property bool localTabWanted: false
    onBuildQueueModeChanged: {
        if (buildQueueMode)
            queueBuilderWanted = true
    }
    // One List or Map choice for both tabs, kept across runs.
    property bool mapMode: false
    // The ride of the last selection taken from the current tab: what a tap adds to the queue.
    property var pendingRlv: null
    // Whether the platform's compact rule applies; a mobile build sets it.
    property bool mobilePlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property bool compact: Window.height > 0
                                    && (Window.height < 520 || (mobilePlatform && Window.width < 1400))
    property bool showingDetails: false
    readonly property bool queueFilled: queue !== null && queue.count > 0
    // What the page builds in the background, off its first frame, is there.
    readonly property bool backgroundBuilt: webTab.mapBuilt
    // Whether what the page builds in the background (each tab's map) may start; its host
    // holds it until the window has drawn its first frame.
    property bool backgroundBuilds: true

    readonly property color mutedText: ink(0.65)
    readonly property color surface: ink(0.045)
    readonly property color surface2: ink(0.08)
    readonly property color surface3: ink(0.13)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)
    readonly property color faintText: ink(0.45)
    readonly property color hairline: ink(0.09)

    // A link from the page to a settings pane: the account pane, to sign in.
    signal settingsRequested(string key)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    function addPendingToQueue() {
        if (queue && pendingRlv !== null)
            queue.addRide(pendingRlv, 0)
    }

    function showWebTab() {
        tabBar.currentIndex = 0
    }

    // Asks the current tab to report its highlighted ride again, so the pane matches it.
    function reselectActive() {
        const backend = tabBar.currentIndex === 0 ? web : local
        if (backend)
            backend.selectRow(backend.currentRow >= 0 ? backend.currentRow : 0)
    }

    function acceptSelection(rlv) {
        pendingRlv = rlv
        if (!buildQueueMode && details)
            details.setRlv(rlv)
    }

    // The current tab lists no ride any more (a search with no match): the pane shows none,
    // rather than a ride the list no longer holds with Select ride still on. The route of a
    // row outside the list is an empty one.
    function acceptNoSelection(backend) {
        if (!buildQueueMode && details)
            details.setRlv(backend.rlvAt(-1))
    }

    function rideTapped() {
        if (buildQueueMode)
            addPendingToQueue()
        else if (compact)
            showingDetails = true
    }

    function rideActivated() {
        if (buildQueueMode)
            addPendingToQueue()
        else if (details && details.selectRideEnabled)
            details.selectRide()
    }

    objectName: "catalogPage"
    color: pal.window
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
            showingDetails = false
    }
    Component.onCompleted: {
        // A page made in the queue mode or on the local tab did not hear it change.
        if (buildQueueMode)
            queueBuilderWanted = true
        if (tabBar.currentIndex === 1)
            localTabWanted = true
        reselectActive()
    }

    Settings {
        category: "catalog"
        property alias mapMode: root.mapMode
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }
    FontMetrics {
        id: appFont
    }

    Connections {
        target: root.web
        ignoreUnknownSignals: true

        function onRowSelected(rlv, courseNr) {
            if (tabBar.currentIndex === 0)
                root.acceptSelection(rlv)
        }
        function onCurrentRowChanged() {
            if (tabBar.currentIndex === 0 && root.web.currentRow < 0)
                root.acceptNoSelection(root.web)
        }
        function onPresetApplied(completedOption, sortField) {
            tabBar.currentIndex = 0
            root.showingDetails = false
        }
    }

    Connections {
        target: root.local
        ignoreUnknownSignals: true

        function onRowSelected(rlv, courseNr) {
            if (tabBar.currentIndex === 1)
                root.acceptSelection(rlv)
        }
        function onCurrentRowChanged() {
            if (tabBar.currentIndex === 1 && root.local.currentRow < 0)
                root.acceptNoSelection(root.local)
        }
    }

    // One half of the List | Map switch.
    component ViewChoice: Rectangle {
        id: choice

        property string label
        property bool chosen: false

        signal picked()

        implicitWidth: choiceText.implicitWidth + 28
        implicitHeight: choiceText.implicitHeight + 10
        radius: 8
        color: chosen ? choicePal.ink(0.13) : choiceMouse.containsMouse ? choicePal.ink(0.08) : "transparent"
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: chosen

        SystemPalette {
            id: choicePal

            function ink(alpha) {
                return Qt.rgba(windowText.r, windowText.g, windowText.b, alpha)
            }

            colorGroup: SystemPalette.Active
        }
        Label {
            id: choiceText
            anchors.centerIn: parent
            text: choice.label
            textFormat: Text.PlainText
            font.weight: choice.chosen ? Font.DemiBold : Font.Normal
            color: choice.chosen ? choicePal.windowText : choicePal.ink(0.65)
        }
        MouseArea {
            id: choiceMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.picked()
        }
    }

    // One tab's content: the filter form, then the card list, the map or an empty state.
    component CatalogTab: ColumnLayout {
        id: tab

        property var m: null
        property bool mapMode: false
        property bool mapActive: false
        property bool backgroundBuilds: true
        readonly property bool hasBackend: m !== undefined && m !== null
        readonly property bool listed: hasBackend && m.ridesFound > 0
        readonly property bool mapBuilt: mapSlot.status === Loader.Ready

        signal browseWebRides()
        signal signInRequested()
        signal rideActivated()
        signal rideTapped()

        spacing: 12

        SystemPalette {
            id: tabContentPal
            colorGroup: SystemPalette.Active
        }
        FontMetrics {
            id: tabFont
        }

        CatalogFilterBar {
            objectName: "filterBar"
            m: tab.m
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: implicitHeight
            onFiltersApplied: tabList.showFirstRow()
        }

        Item {
            id: content
            objectName: "tabContent"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CatalogView {
                id: tabList
                objectName: "catalogView"
                anchors.fill: parent
                m: tab.m
                visible: !tab.mapMode && tab.listed
                onRideActivated: tab.rideActivated()
                onRideTapped: tab.rideTapped()
            }

            // The list shows first, so the map is built in the background; at once when the
            // map is asked for before that.
            Loader {
                id: mapSlot
                objectName: "catalogMapSlot"
                anchors.fill: parent
                asynchronous: !tab.mapMode
                active: tab.backgroundBuilds || !asynchronous
                sourceComponent: Component {
                    CatalogMap {
                        objectName: "catalogMap"
                        m: tab.m
                        visible: tab.mapMode && tab.listed
                        active: tab.mapActive && visible
                        onRideTapped: tab.rideTapped()
                    }
                }
            }

            ColumnLayout {
                id: emptyState
                objectName: "emptyState"

                readonly property bool web: tab.hasBackend ? tab.m.webRides : false
                readonly property int total: tab.hasBackend ? tab.m.sourceCount : 0
                readonly property bool importTimedOut: tab.hasBackend ? tab.m.importTimedOut : false
                // With nobody signed in no import runs: the tab says why, not that it loads.
                readonly property bool signInNeeded: web && total === 0 && tab.m.signInNeeded === true
                readonly property string title: !web && total === 0 ? qsTr("No local video files yet")
                                              : signInNeeded ? qsTr("Sign in to see the rides")
                                              : web && total === 0 && importTimedOut ? qsTr("Couldn't load rides")
                                              : web && total === 0 ? qsTr("Loading rides\u2026")
                                              : qsTr("No rides match your filters")
                readonly property string body: {
                    if (signInNeeded)
                        return qsTr("The ride catalog comes with your Velorinox account. Sign in, and it loads.")
                    if (web && total === 0 && importTimedOut)
                        return qsTr("Some ride data couldn't be downloaded. Check your internet connection and restart Velorinox to try again.")
                    if (web && total === 0)
                        return qsTr("The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.")
                    if (web)
                        return qsTr("Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).", "", total)
                    if (total === 0)
                        return qsTr("This tab shows your own video files (such as RLV or MP4) from the folders in Settings \u2192 Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on \"Downloaded only\" to see them.")
                    return qsTr("You have %n local video(s), but none match your current filters. Try widening the search criteria.", "", total)
                }
                readonly property string action: signInNeeded ? qsTr("Sign in")
                                               : web && total === 0 ? ""
                                               : !web && total === 0 ? qsTr("Browse Web Rides")
                                               : qsTr("Reset filters")

                anchors.centerIn: parent
                width: Math.min(content.width - 40, 480)
                spacing: 12
                visible: tab.hasBackend && tab.m.ridesFound === 0

                Label {
                    objectName: "emptyTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.bold: true
                    font.pointSize: tabFont.font.pointSize + 6
                    color: tabContentPal.text
                    text: emptyState.title
                    textFormat: Text.PlainText
                }
                Label {
                    objectName: "emptyBody"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Qt.rgba(tabContentPal.windowText.r, tabContentPal.windowText.g, tabContentPal.windowText.b, 0.65)
                    text: emptyState.body
                    textFormat: Text.PlainText
                }
                SettingsButton {
                    objectName: "emptyAction"
                    Layout.alignment: Qt.AlignHCenter
                    accent: true
                    visible: text.length > 0
                    text: emptyState.action
                    onClicked: {
                        if (emptyState.signInNeeded)
                            tab.signInRequested()
                        else if (!emptyState.web && emptyState.total === 0)
                            tab.browseWebRides()
                        else if (tab.hasBackend)
                            tab.m.resetFilters()
                    }
                }
            }
        }
    }

    RowLayout {
        id: pageRow
        objectName: "pageRow"
        anchors.fill: parent
        anchors.leftMargin: root.compact ? 8 : 20
        anchors.rightMargin: root.compact ? 8 : 20
        anchors.topMargin: root.compact ? 6 : 14
        anchors.bottomMargin: root.compact ? 6 : 16
        spacing: root.compact ? 8 : 20

        Pane {
            id: listSide
            objectName: "listSide"
            padding: 0
            background: Item {}
            font.family: "Inter"
            clip: true
            visible: !root.compact || !root.showingDetails
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.compact ? pageRow.width : pageRow.width * 3 / 5
            Layout.minimumWidth: root.compact ? 0 : 300

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                SettingsButton {
                    objectName: "reviewQueueButton"
                    visible: root.compact && root.buildQueueMode
                    enabled: root.queueFilled
                    accent: root.queueFilled
                    text: root.queueFilled ? qsTr("Review queue (%1)  \u25B8").arg(String(root.queue.count))
                                           : qsTr("Queue is empty \u2014 tap rides to add")
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    onClicked: root.showingDetails = true
                }

                GridLayout {
                    id: tabRow
                    objectName: "tabRow"

                    readonly property bool twoRows: listSide.width < tabBar.implicitWidth + viewSwitch.Layout.preferredWidth
                                                    + queueTile.Layout.preferredWidth + 3 * columnSpacing + 48

                    Layout.fillWidth: true
                    columnSpacing: 8
                    rowSpacing: 10
                    columns: twoRows ? 3 : 4

                    Row {
                        id: tabBar
                        objectName: "tabBar"

                        property int currentIndex: 0

                        onCurrentIndexChanged: {
                            if (currentIndex === 1)
                                root.localTabWanted = true
                            root.reselectActive()
                        }

                        leftPadding: 5
                        spacing: 24
                        Layout.row: tabRow.twoRows ? 1 : 0
                        Layout.column: 0
                        Layout.columnSpan: tabRow.twoRows ? 3 : 1
                        Layout.alignment: Qt.AlignBottom | Qt.AlignLeft

                        PageTab {
                            objectName: "webTabTitle"
                            text: qsTr("Velorinox Web Rides")
                            current: tabBar.currentIndex === 0
                            onClicked: tabBar.currentIndex = 0
                        }
                        PageTab {
                            objectName: "localTabTitle"
                            text: qsTr("Locally installed rides")
                            current: tabBar.currentIndex === 1
                            onClicked: tabBar.currentIndex = 1
                        }
                    }

                    Label {
                        objectName: "queueHint"
                        Layout.row: 0
                        Layout.column: tabRow.twoRows ? 0 : 1
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        color: root.mutedText
                        font.pointSize: appFont.font.pointSize - 1
                        opacity: root.buildQueueMode ? 1 : 0
                        text: qsTr("Click rides to add them; they'll play back-to-back.")
                    }

                    Rectangle {
                        id: viewSwitch
                        objectName: "viewSwitch"
                        Layout.row: 0
                        Layout.column: tabRow.twoRows ? 1 : 2
                        Layout.alignment: Qt.AlignVCenter
                        Layout.bottomMargin: tabRow.twoRows ? 0 : 6
                        Layout.preferredWidth: viewRow.implicitWidth + 6
                        Layout.preferredHeight: buildQueueSwitch.implicitHeight + 10
                        radius: 10
                        color: root.surface

                        Row {
                            id: viewRow
                            anchors.centerIn: parent
                            spacing: 2

                            ViewChoice {
                                objectName: "listChoice"
                                label: qsTr("List")
                                chosen: !root.mapMode
                                height: viewSwitch.height - 6
                                onPicked: root.mapMode = false
                            }
                            ViewChoice {
                                objectName: "mapChoice"
                                label: qsTr("Map")
                                chosen: root.mapMode
                                height: viewSwitch.height - 6
                                onPicked: root.mapMode = true
                            }
                        }
                    }

                    Rectangle {
                        id: queueTile
                        objectName: "queueTile"
                        Layout.row: 0
                        Layout.column: tabRow.twoRows ? 2 : 3
                        Layout.alignment: Qt.AlignVCenter
                        Layout.bottomMargin: tabRow.twoRows ? 0 : 6
                        Layout.preferredWidth: buildQueueSwitch.implicitWidth + 20
                        Layout.preferredHeight: buildQueueSwitch.implicitHeight + 10
                        radius: 10
                        color: root.buildQueueMode ? root.accentSoft : root.surface
                        border.width: root.buildQueueMode ? 1 : 0
                        border.color: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.6)

                        SettingsSwitch {
                            id: buildQueueSwitch
                            objectName: "buildQueueSwitch"
                            anchors.centerIn: parent
                            text: qsTr("Build a Queue")
                            font.weight: Font.DemiBold
                            checked: root.buildQueueMode
                            onToggled: root.buildQueueMode = checked
                        }
                    }
                }

                Rectangle {
                    objectName: "tabLine"
                    Layout.fillWidth: true
                    Layout.bottomMargin: root.compact ? 6 : 12
                    implicitHeight: 1
                    color: root.hairline
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        objectName: "tabStack"
                        anchors.fill: parent
                        currentIndex: tabBar.currentIndex

                        CatalogTab {
                            id: webTab
                            objectName: "webTab"
                            m: root.web
                            mapMode: root.mapMode
                            backgroundBuilds: root.backgroundBuilds
                            mapActive: root.visible && tabBar.currentIndex === 0
                                       && (!root.compact || !root.showingDetails)
                            onRideActivated: root.rideActivated()
                            onRideTapped: root.rideTapped()
                            onSignInRequested: root.settingsRequested("account")
                        }
                        // The local tab is built the first time it shows and kept from then
                        // on: a start that shows the web rides does not pay for it.
                        Loader {
                            objectName: "localTabSlot"
                            active: root.localTabWanted
                            sourceComponent: CatalogTab {
                                objectName: "localTab"
                                m: root.local
                                mapMode: root.mapMode
                                backgroundBuilds: root.backgroundBuilds
                                mapActive: root.visible && tabBar.currentIndex === 1
                                           && (!root.compact || !root.showingDetails)
                                onBrowseWebRides: tabBar.currentIndex = 0
                                onRideActivated: root.rideActivated()
                                onRideTapped: root.rideTapped()
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "detailsSide"
            spacing: 4
            visible: !root.compact || root.showingDetails
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.compact ? pageRow.width : pageRow.width * 2 / 5
            Layout.minimumWidth: root.compact ? 0 : 360

            SettingsButton {
                objectName: "addMoreRidesButton"
                visible: root.compact && root.buildQueueMode
                text: "\u25C0  " + qsTr("Add more rides")
                Layout.fillWidth: true
                onClicked: root.showingDetails = false
            }
            VideoDetails {
                objectName: "videoDetails"
                b: root.details
                visible: !root.buildQueueMode
                Layout.fillWidth: true
                Layout.fillHeight: true
                onBackRequested: root.showingDetails = false
            }
            // The queue pane, built the first time the rider builds a queue and kept from then
            // on: a start that shows the catalogue does not pay for it.
            Loader {
                objectName: "queueBuilderSlot"
                active: root.queueBuilderWanted
                visible: root.buildQueueMode
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: QueueBuilder {
                    objectName: "queueBuilder"
                }
            }
        }
    }
}
