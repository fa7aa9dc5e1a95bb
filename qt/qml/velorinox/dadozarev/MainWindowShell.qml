// The application's one main window. It owns where the rider is (the page on screen, the
// section a ride start was opened from, the road-picking errand of a waiting workout, a
// settings pane waiting for a ride to end) and how the window shows (title, maximised,
// windowed or full screen). The main window drives it through a few root properties around a
// ride; the pages' backends reach it as context properties, each one optional.
//
// From the top: the offline banner; the navigation rail beside the road-picking banner and
// the page stack, whose page 2 is the ride scene; above everything, the layer that in-window
// dialogs are mounted on, and over that the notice of a link no browser could open.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import "StyledText.js" as StyledText

ApplicationWindow {
    id: shell

    // The page stack's pages; the in-ride page, 2, has no name. 0, 1 and 2 are fixed: the
    // main window writes and reads them.
    readonly property int pageRides: 0
    readonly property int pageRideStart: 1
    readonly property int pageHome: 3
    readonly property int pageChallenges: 4
    readonly property int pageTraining: 5
    readonly property int pageSettings: 6

    // Long tips wrap and grow taller instead of running across the screen.
    readonly property int toolTipMaxWidth: 440

    // The values the main window writes start as plain values, never as bindings: a write from
    // C++ leaves a binding in place, and the engine evaluates it again whenever a context
    // property is added (every ride adds its own), which would undo the write.
    property bool offline: false
    // The page shown when no ride is on screen; the start screen is read once, on completion,
    // unless the page was given when the shell was made.
    property int normalPage: -1
    // The section the ride start page was opened from: Back and the ride's end return there.
    property int originPage: 0
    // Rides is open to choose the road for a waiting workout, which Training or Home asked for.
    property bool trainingPick: false
    property int trainingPickOrigin: pageTraining
    property bool rideActive: false
    property string rideSceneSource: ""
    property bool startWindowed: typeof shellStartWindowed !== "undefined" ? !!shellStartWindowed : false
    property bool userFullScreen: false
    // The settings page once its slot has built it; null before.
    property SettingsPage settingsPage: null
    property bool rideFullScreen: true
    // Between two rides of a queue: the finished one is gone, the next not yet mounted.
    property bool queueAdvancing: false
    readonly property bool textInputHasActiveFocus: isTextEntry(activeFocusItem)
    // The parts the first frame does not show, built in the background, are all there.
    readonly property bool backgroundBuilt: pageStack.backgroundBuilt && rail.menusBuilt
    // The window has drawn its first frame: the background builds wait for it, as each of
    // their slices of the GUI thread would delay the frame that shows the rider the page.
    property bool firstFrameDrawn: false
    // A settings pane asked for during a ride, opened once the ride has ended.
    property string pendingSettingsPane: ""

    // The backends, each null when the program has not set it: the shell works without any.
    readonly property var catalogDetails: typeof detailsBackend !== "undefined" ? detailsBackend : null
    readonly property var rideStart: typeof backend !== "undefined" ? backend : null
    readonly property var home: typeof homeBackend !== "undefined" ? homeBackend : null
    readonly property var challenges: typeof challengesBackend !== "undefined" ? challengesBackend : null
    readonly property var training: typeof trainingBackend !== "undefined" ? trainingBackend : null
    readonly property var statusModel: typeof shellStatus !== "undefined" ? shellStatus : null
    readonly property var accountModel: typeof account !== "undefined" ? account : null
    readonly property var generalModel: typeof general !== "undefined" ? general : null
    readonly property var settingsHostModel: typeof settingsHost !== "undefined" ? settingsHost : null
    readonly property var ridesBackend: typeof webBackend !== "undefined" ? webBackend : null

    // The fixed colours of the shell's own parts, the same in every theme.
    readonly property color offlineBannerColor: "#F5A623"
    readonly property color offlineTextColor: "#1A1A1A"
    readonly property color scrimColor: "#A6000000"

    // The window never closes itself: the main window decides.
    signal closeRequested()

    // Text-entry controls have both; lists and buttons have neither.
    function isTextEntry(item) {
        return item !== null && item !== undefined && item.cursorPosition !== undefined && item.selectedText !== undefined
    }

    // The ride scene, once it is mounted or the window is active again.
    function focusScene(scene) {
        scene.forceActiveFocus()
    }

    function pageForStartScreen(screen) {
        switch (screen) {
        case "home":
            return pageHome
        case "challenges":
            return pageChallenges
        case "training":
            return pageTraining
        default:
            return pageRides
        }
    }

    // Opens the settings page at the pane; during a ride the pane waits for the ride's end,
    // and between two rides of a queue for the queue's end, which the next ride would hide.
    function openSettings(key) {
        if (rideActive || queueAdvancing) {
            pendingSettingsPane = key === undefined || key === null || String(key) === "" ? "general" : String(key)
            return
        }
        if (trainingPick)
            cancelTrainingPick(false)
        pageStack.buildSettings()
        if (settingsPage)
            settingsPage.openPane(key === undefined || key === null ? "" : String(key))
        normalPage = pageSettings
    }

    // The ride start page, finished now if its background build has not yet: the main window
    // calls it before it hands a ride to the page's backend.
    function buildRideStart() {
        return pageStack.buildRideStart()
    }

    function showChallenges(challengeId) {
        normalPage = pageChallenges
        if (challengeId > 0 && challenges)
            challenges.openChallenge(challengeId)
    }

    // Leaves road-picking without a road: the waiting workout is dropped.
    function cancelTrainingPick(backToOrigin) {
        trainingPick = false
        if (training)
            training.cancelPendingRide()
        if (backToOrigin)
            normalPage = trainingPickOrigin
    }

    // The rail's choice of a page.
    function selectPage(page) {
        // Rides keeps the errand: that is where the road is picked.
        if (trainingPick && page !== pageRides)
            cancelTrainingPick(false)
        if (page === pageTraining && normalPage === pageTraining && training && training.planOpen)
            training.closePlan()
        // Home from anywhere shows Home itself, not the article left open there.
        if (page === pageHome && home && home.articleOpen)
            home.closeArticle()
        if (page === pageChallenges && normalPage === pageChallenges && challenges && challenges.detailOpen)
            challenges.closeChallenge()
        // Account belongs to the avatar; the gear opens General, and keeps any other pane.
        if (page === pageSettings && settingsPage && settingsPage.currentKey === "account")
            settingsPage.openPane("general")
        normalPage = page
    }

    // The rule by which the rides page lays out its list and details one at a time.
    function compactCatalogFor(height) {
        return height > 0 && height < 520
    }

    function openPendingSettings() {
        if (rideActive || queueAdvancing || pendingSettingsPane === "")
            return
        const key = pendingSettingsPane
        pendingSettingsPane = ""
        // On the next turn: the main window writes the page the ride returns to in the same
        // pass that ends the ride, and Settings must come after it.
        Qt.callLater(shell.openSettings, key)
    }

    title: {
        let text = "Velorinox " + Qt.application.version
        if (accountModel && accountModel.isLoggedIn) {
            const name = String(accountModel.userName || "").trim()
            // Before the ride's name, so a taskbar that cuts the title short still shows it.
            if (name.length > 0)
                text += " \u00B7 " + name
        }
        const rideName = rideStart && rideStart.rideName ? String(rideStart.rideName) : ""
        if ((normalPage === pageRideStart || rideActive) && rideName.length > 0)
            text += " - " + rideName
        return text
    }
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 700
    visible: true
    // A queue keeps its ride's window mode across the gap between two rides; a ride is never
    // maximised.
    visibility: rideActive || queueAdvancing ? (rideFullScreen ? Window.FullScreen : Window.Windowed)
                                             : userFullScreen ? Window.FullScreen
                                                              : startWindowed ? Window.Windowed : Window.Maximized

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

    background: Rectangle {
        color: pal.window
    }

    onClosing: (close) => {
        close.accepted = false
        shell.closeRequested()
    }

    onActiveChanged: {
        if (!rideActive)
            return
        console.info("[window] ride window " + (active ? "ACTIVATED" : "DEACTIVATED") + " focusItem=" + activeFocusItem)
        // A safety net on the way back to the window; the scene keeps its own refocus timer.
        if (active && pageStack.rideLoader.item)
            focusScene(pageStack.rideLoader.item)
    }

    Component.onCompleted: {
        if (normalPage < 0)
            normalPage = pageForStartScreen(typeof shellStartScreen !== "undefined" ? shellStartScreen : undefined)
    }

    onRideActiveChanged: openPendingSettings()
    Connections {
        target: shell
        enabled: !shell.firstFrameDrawn
        function onFrameSwapped() {
            shell.firstFrameDrawn = true
        }
    }
    // Tells how long the start's background builds took, in the log that times the start.
    onBackgroundBuiltChanged: {
        if (backgroundBuilt)
            console.info("[shell] background parts built")
    }
    // A queue that ends between two rides ends with no ride on screen.
    onQueueAdvancingChanged: openPendingSettings()

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Shortcut {
        objectName: "fullScreenShortcut"
        sequence: "F"
        // Typing an "f" into a field is never taken; during a ride the scene has its own toggle.
        enabled: !shell.rideActive && !shell.textInputHasActiveFocus
        onActivated: shell.userFullScreen = !shell.userFullScreen
    }

    Connections {
        target: shell.catalogDetails
        ignoreUnknownSignals: true

        // Select ride: the main window has loaded the ride start page (and the waiting workout).
        function onPlayRequested() {
            shell.originPage = shell.trainingPick ? shell.trainingPickOrigin : shell.pageRides
            shell.trainingPick = false
            shell.normalPage = shell.pageRideStart
        }
    }
    Connections {
        target: shell.training
        ignoreUnknownSignals: true

        // "Ride it": Rides opens to pick the road, the asking section stays lit.
        function onRideWorkoutRequested() {
            shell.trainingPickOrigin = shell.normalPage === shell.pageHome ? shell.pageHome : shell.pageTraining
            shell.trainingPick = true
            shell.normalPage = shell.pageRides
        }
    }
    Connections {
        target: shell.home
        ignoreUnknownSignals: true

        function onOpenRideRequested() {
            shell.originPage = shell.pageHome
            shell.normalPage = shell.pageRideStart
        }
        // "Ride again" on a ride left unfinished: the catalogue shows it with its resume.
        function onOpenRideInRidesRequested() {
            if (shell.trainingPick)
                shell.cancelTrainingPick(false)
            pageStack.catalogPage.showWebTab()
            // A short window shows the ride, not the list.
            if (pageStack.catalogPage.compact)
                pageStack.catalogPage.showingDetails = true
            shell.normalPage = shell.pageRides
        }
    }
    Connections {
        target: shell.challenges
        ignoreUnknownSignals: true

        function onOpenRideRequested() {
            shell.originPage = shell.pageChallenges
            shell.normalPage = shell.pageRideStart
        }
    }
    Connections {
        target: shell.rideStart
        ignoreUnknownSignals: true

        function onBackRequested() {
            shell.normalPage = shell.originPage
        }
    }

    ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"

        // The display cut-out, measured on the window's content item, which the framework
        // keeps clear of it; on the desktop it sits at 0,0 and fills the window.
        readonly property real cutoutLeft: parent ? parent.x : 0
        readonly property real cutoutTop: parent ? parent.y : 0
        readonly property real cutoutRight: parent ? shell.width - parent.x - parent.width : 0
        readonly property real cutoutBottom: parent ? shell.height - parent.y - parent.height : 0
        // The content item's safe-area margins: this Qt reports none, so the desktop's are 0.
        readonly property real safeTop: 0
        readonly property real safeBottom: 0
        readonly property real safeLeft: 0
        readonly property real safeRight: 0

        anchors.fill: parent
        // The ride scene pushes back out over the cut-out; the pages stay clear of it.
        anchors.topMargin: shell.rideActive ? -cutoutTop : safeTop
        anchors.bottomMargin: shell.rideActive ? -cutoutBottom : safeBottom
        anchors.leftMargin: shell.rideActive ? -cutoutLeft : safeLeft
        anchors.rightMargin: shell.rideActive ? -cutoutRight : safeRight
        spacing: 0

        Rectangle {
            id: offlineBanner
            objectName: "offlineBanner"
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? bannerLabel.implicitHeight + 16 : 0
            visible: shell.offline && !shell.rideActive
            color: shell.offlineBannerColor

            Label {
                id: bannerLabel
                objectName: "bannerLabel"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: shell.offlineTextColor
                font.bold: true
                text: qsTr("\u26A0  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.")
            }
        }

        // The rail and the pages side by side. Anchored rather than laid out: the rail's width
        // follows its height (compact when short), and a layout drops a width change that
        // comes while it places the rail, as it does the rail hiding while the window goes
        // full screen.
        Item {
            objectName: "railRow"
            Layout.fillWidth: true
            Layout.fillHeight: true

            NavRail {
                id: rail
                objectName: "navRail"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                // Exactly its own width; hidden, none: the ride scene gets the whole window.
                width: visible ? implicitWidth : 0
                visible: !shell.rideActive
                backgroundBuilds: shell.firstFrameDrawn
                items: [{ page: shell.pageHome, label: qsTr("Home"), kind: "home",
                          badge: shell.statusModel ? shell.statusModel.retryUploadsVisible === true : false },
                        { page: shell.pageRides, label: qsTr("Rides"), kind: "rides" },
                        { page: shell.pageChallenges, label: qsTr("Challenges"), kind: "challenges" },
                        { page: shell.pageTraining, label: qsTr("Training"), kind: "training" }]
                // Menus and actions carry negative pages: they never select one.
                bottomItems: {
                    const entries = [{ page: -3, label: qsTr("Theme"), kind: "theme", menu: "theme" }]
                    if (shell.settingsHostModel && shell.settingsHostModel.canCheckForUpdates)
                        entries.push({ page: -4, label: qsTr("Updates"), kind: "updates", action: "updates" })
                    entries.push({ page: -2, label: qsTr("Feedback"), kind: "feedback", menu: "feedback" },
                                 { page: shell.pageSettings, label: qsTr("Settings"), kind: "settings" })
                    return entries
                }
                themes: shell.generalModel ? shell.generalModel.availableThemes : []
                currentThemeId: shell.generalModel ? shell.generalModel.currentThemeId : ""
                sensorLights: shell.statusModel ? [shell.statusModel.powerSensor, shell.statusModel.hrSensor,
                                                   shell.statusModel.cadenceSensor, shell.statusModel.speedSensor,
                                                   shell.statusModel.trainerSensor]
                                                : []
                userSignedIn: shell.accountModel ? shell.accountModel.isLoggedIn === true : false
                userName: shell.accountModel ? String(shell.accountModel.userName || "") : ""
                userPicture: shell.accountModel ? String(shell.accountModel.userPictureDataUrl || "") : ""
                settingsPageIndex: shell.pageSettings
                accountShown: shell.normalPage === shell.pageSettings && shell.settingsPage !== null
                              && shell.settingsPage.currentKey === "account"
                // The ride start page keeps its section lit, and so does road-picking.
                currentPage: shell.normalPage === shell.pageRideStart ? shell.originPage
                                                                      : shell.trainingPick ? shell.trainingPickOrigin
                                                                                           : shell.normalPage

                onThemeSelected: (themeId) => {
                    if (shell.generalModel)
                        shell.generalModel.currentThemeId = themeId
                }
                onActionTriggered: (action) => {
                    if (action === "updates" && shell.settingsHostModel)
                        shell.settingsHostModel.checkForUpdates()
                }
                onFeedbackRequested: (which) => {
                    if (shell.statusModel)
                        shell.statusModel.openFeedbackLink(which === "issue" ? "issue" : "feedback")
                }
                onSensorsRequested: shell.openSettings("sensors")
                onAccountRequested: shell.openSettings("account")
                onPageSelected: (page) => shell.selectPage(page)
            }

            ColumnLayout {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: rail.right
                anchors.right: parent.right
                spacing: 0

                Rectangle {
                    id: pickBanner
                    objectName: "pickBanner"
                    Layout.fillWidth: true
                    Layout.preferredHeight: visible ? pickRow.implicitHeight + 16 : 0
                    visible: shell.trainingPick && shell.normalPage === shell.pageRides && !shell.rideActive
                    // The accent of the selected ride and of Select ride, which the banner points at.
                    color: pal.highlight

                    RowLayout {
                        id: pickRow
                        objectName: "pickRow"
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 12
                        spacing: 12

                        Label {
                            objectName: "pickLabel"
                            Layout.fillWidth: true
                            color: pal.highlightedText
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            text: qsTr("Choose a Ride for <b>%1</b>, then Select Ride.")
                                      .arg(StyledText.escaped(shell.training && shell.training.pendingTitle
                                                                 ? shell.training.pendingTitle : ""))
                        }
                        SettingsButton {
                            objectName: "pickCancel"
                            text: qsTr("Cancel")
                            onClicked: shell.cancelTrainingPick(true)
                        }
                    }
                }

                ShellPageStack {
                    id: pageStack
                    objectName: "pageStack"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: shell.rideActive ? 2 : shell.normalPage
                    rideActive: shell.rideActive
                    backgroundBuilds: shell.firstFrameDrawn
                    rideSceneSource: shell.rideSceneSource
                    originPage: shell.originPage
                    pageHome: shell.pageHome
                    pageChallenges: shell.pageChallenges
                    pageTraining: shell.pageTraining
                    pageSettings: shell.pageSettings

                    onSettingsPageChanged: shell.settingsPage = pageStack.settingsPage
                    onSceneLoaded: (scene) => {
                        // The first attempt; the scene's own refocus timer makes it stick.
                        shell.requestActivate()
                        shell.focusScene(scene)
                    }
                    onPageRequested: (page) => shell.normalPage = page
                    onRidesRequested: (preset) => {
                        shell.normalPage = shell.pageRides
                        if (!shell.ridesBackend)
                            return
                        if (preset === "scheduled")
                            shell.ridesBackend.showScheduledRides()
                        else if (preset === "topRated")
                            shell.ridesBackend.showTopRatedNotCompleted()
                    }
                    onChallengesRequested: (challengeId) => shell.showChallenges(challengeId)
                    onSettingsRequested: (key) => shell.openSettings(key)
                }
            }

            // What has just happened (a ride saved and uploaded), for a few seconds across the
            // top of the pages, over them: it comes and goes on its own time, so it takes no
            // room of theirs, and the rail and the pages stay where the rider's pointer is.
            // Where the pointer is over the rail and the pages, whatever it hovers there.
            HoverHandler {
                id: pagesPointer
            }
            ShellNotice {
                id: shellNotice
                objectName: "shellNotice"
                anchors.top: parent.top
                anchors.left: rail.right
                anchors.right: parent.right
                height: implicitHeight
                pointedAt: pagesPointer.hovered && visible
                           && shellNotice.contains(shellNotice.mapFromItem(shellNotice.parent, pagesPointer.point.position))
                text: !shell.rideActive && shell.statusModel && shell.statusModel.notice ? shell.statusModel.notice : ""
                onDismissed: {
                    if (shell.statusModel)
                        shell.statusModel.dismissNotice()
                }
            }
        }
    }

    // The cut-out offsets reach the scene while it is loaded; they stay live (a rotation
    // changes them) and restore nothing: the next scene starts from its own defaults.
    Binding {
        target: pageStack.rideLoader.item
        property: "cutoutLeft"
        value: contentColumn.cutoutLeft
        when: pageStack.rideLoader.item !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: pageStack.rideLoader.item
        property: "cutoutTop"
        value: contentColumn.cutoutTop
        when: pageStack.rideLoader.item !== null
        restoreMode: Binding.RestoreNone
    }

    ShellGeometryDiagnostics {
        objectName: "geomDiag"
        riding: shell.rideActive
        windowWidth: shell.width
        windowHeight: shell.height
        windowContent: shell.contentItem
        column: contentColumn
        pageStack: pageStack
        rideLoader: pageStack.rideLoader
        safeTop: contentColumn.safeTop
        safeBottom: contentColumn.safeBottom
        safeLeft: contentColumn.safeLeft
        safeRight: contentColumn.safeRight
    }

    // One line per resize, once it has settled: a drag gives one line, not hundreds.
    Item {
        id: windowGeomLog
        objectName: "windowGeomLog"

        readonly property size windowSize: Qt.size(shell.width, shell.height)

        visible: false

        onWindowSizeChanged: windowGeomLogTimer.restart()
        Component.onCompleted: windowGeomLogTimer.restart()

        Timer {
            id: windowGeomLogTimer
            objectName: "windowGeomLogTimer"
            interval: 400
            onTriggered: console.info("[window] shell " + shell.width + "x" + shell.height + " visibility="
                                      + shell.visibility + " compactCatalog=" + shell.compactCatalogFor(shell.height))
        }
    }

    // In-window dialogs are mounted here by the main window's card host; the shell puts
    // nothing there itself.
    Item {
        id: overlayLayer
        objectName: "overlayLayer"
        anchors.fill: parent
        z: 1000

        // Under a mounted dialog nothing beneath takes the pointer, hover included.
        Rectangle {
            id: overlayScrim
            objectName: "overlayScrim"
            anchors.fill: parent
            visible: overlayContent.children.length > 0
            color: shell.scrimColor

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                preventStealing: true
                onPressed: (mouse) => mouse.accepted = true
                onClicked: (mouse) => mouse.accepted = true
                onWheel: (wheel) => wheel.accepted = true
            }
        }
        Item {
            id: overlayContent
            objectName: "overlayContent"
            anchors.fill: parent
        }
    }

    // A link no browser could be opened at: its address, above the pages and their dialogs.
    // Over a ride it leaves the keyboard to the ride.
    UnopenedLinkNotice {
        takesKeyboard: !shell.rideActive
    }

    // Caps the engine's shared tooltip: a short tip keeps its natural width.
    Item {
        objectName: "toolTipWidth"
        visible: false

        Component.onCompleted: {
            const tip = ToolTip.toolTip
            if (!tip)
                return
            tip.implicitWidth = Qt.binding(() => Math.min(shell.toolTipMaxWidth,
                                                          Math.max(tip.implicitBackgroundWidth + tip.leftInset + tip.rightInset,
                                                                   tip.implicitContentWidth + tip.leftPadding + tip.rightPadding)))
        }
    }

    CalmToolTips {
    }
}
