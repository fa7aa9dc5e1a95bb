// The ride screen: the route video with the head-up display floating over it or docked in a
// strip below it. Both placements are one set of bindings on three inputs of the controller
// (controls below the video, overlay now, bar horizontal); the view states only show and hide
// the bar and the profile, so no anchor is ever left unset. The host puts the ride's objects on
// the page's context before it loads and gives the page its size.
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Qt.labs.settings
import velorinox 1.0

// A focus scope: a host that gives the page the keys (the shell on load and on each return to
// the window) hands them on to the frame's key handler, instead of taking them from it.
FocusScope {
    id: root

    property real cutoutLeft: 0
    property real cutoutTop: 0
    property ActivityMetrics activityMetrics: metrics
    property RaceCompetitors competitors: raceCompetitors
    property Ride ride: rideWrapper
    // Child bindings run before the context lookup below has resolved; they read this one
    // meanwhile, which nothing listens to.
    property RideGuiControl _fallbackGuiControl: RideGuiControl {}
    readonly property RideGuiControl guiControl: rideGuiControl ?? root._fallbackGuiControl
    property User user: userWrapper
    property WorkoutPlayer workoutPlayer: workoutPlayerProperty
    // The touch ride button and the menu's own closing; a test may claim a touch screen.
    property bool isTouchPlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"

    readonly property string _separator: "  \u00b7  "

    function toggleLapDisplay() {
        bottomRow.showLap = !bottomRow.showLap
        if (bottomRow.showLap)
            root.guiControl.queueTotalsShown = false
        root.guiControl.showTopMessage(bottomRow.showLap ? qsTr("Showing lap figures") : qsTr("Showing ride figures"),
                                       3000)
    }

    function toggleQueueTotals() {
        if (!root.activityMetrics || !root.activityMetrics.queueActive) {
            root.guiControl.showTopMessage(qsTr("Queue totals are shown when you ride a queue"), 3000)
            return
        }
        root.guiControl.queueTotalsShown = !root.guiControl.queueTotalsShown
        if (root.guiControl.queueTotalsShown)
            bottomRow.showLap = false
        queueBadge.flash(4000, root.guiControl.queueTotalsShown ? qsTr("Queue totals") : qsTr("Segment totals"))
    }

    function mapSizeName(id) {
        if (id === "large")
            return qsTr("Large")
        if (id === "medium")
            return qsTr("Medium")
        return qsTr("Small")
    }

    function cycleMapSize() {
        root.guiControl.cycleMapSize()
        root.guiControl.showTopMessage(qsTr("Map size: %1").arg(root.mapSizeName(root.guiControl.mapSizeVal)), 2000)
    }

    objectName: "rideGuiMain"
    visible: true

    Settings {
        id: _workoutSettings

        property bool showIntervalList: true

        category: "workouts"
    }

    ScreenshotSaver {
        id: screenshotSaver

        rideGuiControl: root.guiControl
    }

    QtObject {
        id: _guiState

        // A frame not sized yet (a view sizes its page just after making it) scales as a
        // 140 px wide one, so that no text asks for a font of 0 px meanwhile.
        readonly property real guiScale: Math.max(0.05, bottomRow.scaleFactor)
    }

    LoggingCategory {
        id: layoutLog

        name: "velorinox.layout"
        defaultLogLevel: LoggingCategory.Debug
    }

    Rectangle {
        id: contentRect

        readonly property string _initialState: root.guiControl.mainViewModeVal

        function nextState() {
            const next = {
                "all": root.guiControl.metricsHorizontally ? "allProfileOnTop" : "profileAndVideo",
                "allProfileOnTop": "profileAndVideo",
                "profileAndVideo": "dialsAndVideo",
                "dialsAndVideo": "onlyVideo",
                "onlyVideo": "all"
            }
            if (next[contentRect.state] !== undefined)
                contentRect.state = next[contentRect.state]
            root.guiControl.setMainViewModeAsString(contentRect.state)
        }

        function toggleOverlay() {
            if (!root.guiControl.metricsHorizontally)
                return
            const docking = { "all": true, "allProfileOnTop": true, "profileAndVideo": true, "dialsAndVideo": true }
            if (docking[contentRect.state] !== true)
                return
            root.guiControl.setShowTransparentProfile(!root.guiControl.showTransparentProfile)
        }

        function takeScreenshot() {
            logoItem.state = "on"
            const grabbing = contentRect.grabToImage(function (result) {
                // The ride may have ended (and the page gone) while the frame was grabbed.
                if (!logoItem || !screenshotSaver)
                    return
                logoItem.state = "off"
                screenshotSaver.saveScreenshot(result, root.ride)
            })
            if (!grabbing)
                logoItem.state = "off"
        }

        function dumpLayoutSoon(tag) {
            layoutDumpTimer.tag = tag
            layoutDumpTimer.restart()
        }

        function _number(v) {
            return v === undefined || v === null || typeof v !== "number" || isNaN(v) ? "-" : v.toFixed(1)
        }

        function _box(label, item) {
            if (!item)
                return " | " + label + " -"
            const origin = item.mapToItem(contentRect, 0, 0)
            return " | " + label + " vis=" + (item.visible ? 1 : 0) + " x=" + contentRect._number(origin.x) + " y="
                    + contentRect._number(origin.y) + " w=" + contentRect._number(item.width) + " h="
                    + contentRect._number(item.height)
        }

        function dumpLayout(tag) {
            const control = root.guiControl
            let line = "LAYOUT placement=" + (control.rideControlsBelowVideo ? "below" : "over") + " tag=" + tag
                + " view=" + contentRect.state + " map=" + control.mapModeVal + " overlay="
                + (control.showTransparentProfile ? 1 : 0) + " aspect="
                + (control.aspectRatioMode === Qt.KeepAspectRatio ? "keep" : "fill") + " horiz="
                + (control.metricsHorizontally ? 1 : 0) + " workout=" + (root.workoutPlayer ? 1 : 0) + " preset="
                + control.metricsPresetVal + " vaspect=" + column.videoAspect.toFixed(3) + " mapsize="
                + control.mapSizeVal + " | frame w=" + contentRect._number(contentRect.width) + " h="
                + contentRect._number(contentRect.height)
            line += contentRect._box("video", videoRect) + contentRect._box("bar", bottomRow)
                + contentRect._box("prof", profile) + contentRect._box("map", map)
                + contentRect._box("rank", ranking) + contentRect._box("cue", workoutCueSheetLoader)
                + contentRect._box("topMsg", topMessageItem) + contentRect._box("logo", logoItem)
                + contentRect._box("badge", queueBadge)
            console.debug(layoutLog, line)
        }

        function _handleKey(event) {
            const control = root.guiControl
            if (control.queueBoundaryActive) {
                if (event.isAutoRepeat) {
                    event.accepted = true
                    return
                }
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    control.boundaryContinueNow()
                    event.accepted = true
                    return
                }
                if (event.key === Qt.Key_Escape) {
                    control.boundaryEndQueue()
                    event.accepted = true
                    return
                }
                if (event.key === Qt.Key_S && control.queueBoundaryCanSkip) {
                    control.boundarySkipNext()
                    event.accepted = true
                    return
                }
            }
            const player = root.workoutPlayer
            switch (event.key) {
            case Qt.Key_P:
                profile.nextState()
                break
            case Qt.Key_M:
                map.nextState()
                break
            case Qt.Key_Z:
                if (!event.isAutoRepeat)
                    root.cycleMapSize()
                break
            case Qt.Key_R:
                ranking.requestVisible = !ranking.requestVisible
                workoutCueSheetLoader.requestVisible = !workoutCueSheetLoader.requestVisible
                break
            case Qt.Key_V:
                contentRect.nextState()
                break
            case Qt.Key_O:
                contentRect.toggleOverlay()
                break
            case Qt.Key_F:
                control.onToggleFullscreen()
                refocusTimer.start()
                break
            case Qt.Key_L:
                root.toggleLapDisplay()
                break
            case Qt.Key_T:
                if (!event.isAutoRepeat)
                    root.toggleQueueTotals()
                break
            case Qt.Key_D:
                debugItem.visible = !debugItem.visible
                break
            case Qt.Key_S:
                contentRect.takeScreenshot()
                break
            case Qt.Key_Escape:
                control.escapePressed()
                break
            case Qt.Key_Space:
                control.onSpacePressed()
                break
            case Qt.Key_Period:
                control.increaseFixedPower()
                break
            case Qt.Key_Comma:
                control.decreaseFixedPower()
                break
            case Qt.Key_Tab:
                if (player)
                    player.skipToNextInterval()
                break
            case Qt.Key_I:
                if (player)
                    player.paused = !player.paused
                break
            case Qt.Key_H:
                helpMessageRect.toggleHelpMessage()
                break
            case Qt.Key_Up:
                if (player)
                    player.increaseFtpMultiplier()
                else
                    control.onKeyPressed(event.key)
                break
            case Qt.Key_Down:
                if (player)
                    player.decreaseFtpMultiplier()
                else
                    control.onKeyPressed(event.key)
                break
            case Qt.Key_A:
            case Qt.Key_C:
            case Qt.Key_E:
            case Qt.Key_Q:
            case Qt.Key_Minus:
            case Qt.Key_Plus:
            case Qt.Key_Equal:
                control.onKeyPressed(event.key)
                break
            default:
                break
            }
            refocusTimer.start()
        }

        objectName: "contentRect"
        anchors.fill: parent
        color: "black"
        focus: true
        state: contentRect._initialState

        Keys.onPressed: event => contentRect._handleKey(event)
        onWidthChanged: {
            contentRect.forceActiveFocus()
            contentRect.dumpLayoutSoon("resize")
        }
        onHeightChanged: contentRect.dumpLayoutSoon("resize")
        Component.onCompleted: contentRect.dumpLayoutSoon("load")

        Timer {
            id: layoutDumpTimer

            property string tag: ""

            interval: 150
            repeat: false
            onTriggered: contentRect.dumpLayout(layoutDumpTimer.tag)
        }

        Timer {
            id: refocusTimer

            objectName: "refocusTimer"
            interval: 250
            repeat: false
            onTriggered: {
                if (root.guiControl.isModalDialogOpen())
                    return
                const window = contentRect.Window.window
                if (window)
                    window.requestActivate()
                contentRect.forceActiveFocus()
            }
        }

        Connections {
            function onRefocusRequested() {
                refocusTimer.start()
            }
            function onMainViewModeAsStringChanged() {
                contentRect.dumpLayoutSoon("V")
            }
            function onMapModeAsStringChanged() {
                contentRect.dumpLayoutSoon("M")
            }
            function onMapSizeChanged() {
                contentRect.dumpLayoutSoon("mapsize")
            }
            function onShowTransparentProfileChanged() {
                contentRect.dumpLayoutSoon("O")
            }

            target: root.guiControl
        }

        // The attached window object follows the frame's window; its own "active" needs no
        // lookup of the window object itself.
        Connections {
            function onVisibilityChanged() {
                refocusTimer.start()
            }
            function onActiveChanged() {
                if (contentRect.Window.active)
                    refocusTimer.start()
            }

            target: contentRect.Window.window
            ignoreUnknownSignals: true
        }

        Item {
            id: column

            readonly property bool profileOnTop: root.guiControl.mainViewModeVal === "allProfileOnTop"
                                                 && root.guiControl.metricsHorizontally
            readonly property real dockedProfileHeight: bottomRow.sevenCellHeight * 1.666
            readonly property real dockedBarMaxHeight: Math.max(bottomRow.sevenCellHeight, column.height
                                                                - column.dockedProfileHeight
                                                                - column.width / column.videoAspect)
            readonly property real _filmAspect: 1288 / 624
            readonly property real videoAspect: {
                const output = videoOutputLoader.item
                const source = output ? output.sourceRect : undefined
                if (!source || !(source.width > 0) || !(source.height > 0))
                    return column._filmAspect
                const actual = source.width / source.height
                return Math.abs(actual / column._filmAspect - 1) > 0.02 ? actual : column._filmAspect
            }

            objectName: "column"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: contentRect.width

            onVideoAspectChanged: contentRect.dumpLayoutSoon("aspect")

            Rectangle {
                id: videoRect

                readonly property real letterboxMargin: root.guiControl.aspectRatioMode === Qt.KeepAspectRatio
                                                        ? Math.max(0, (videoRect.height - videoRect.width
                                                                       / column.videoAspect) / 2)
                                                        : 0

                objectName: "videoRect"
                width: column.width
                height: root.guiControl.showTransparentProfile
                        ? column.height
                        : column.height - (profile.visible ? profile.height : 0)
                          - (bottomRow.visible ? bottomRow.height : 0)
                color: "black"

                Loader {
                    id: videoOutputLoader

                    objectName: "videoOutputLoader"
                    anchors.fill: parent
                    asynchronous: true
                    sourceComponent: VideoOutput {
                        objectName: "videoOutput"
                    }

                    // Without an incubating window the output loads while the page is made,
                    // before its log category is complete.
                    onLoaded: {
                        console.debug("video output loaded")
                        if (videoPlayer)
                            videoPlayer.setVideoOutput(videoOutputLoader.item)
                        videoOutputLoader.item.fillMode = root.guiControl.aspectRatioMode === Qt.KeepAspectRatio
                                ? VideoOutput.PreserveAspectFit
                                : VideoOutput.PreserveAspectCrop
                    }
                }

                Ranking {
                    id: ranking

                    property bool requestVisible: true

                    objectName: "ranking"
                    visible: ranking.requestVisible && !root.workoutPlayer
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.top: root.guiControl.mapModeVal === "off" ? parent.top : map.bottom
                    anchors.topMargin: root.guiControl.mapModeVal === "off" ? videoRect.letterboxMargin + 15 : 15
                    competitors: root.competitors
                    guiScale: _guiState.guiScale
                    guiControl: root.guiControl
                    maxHeight: {
                        // Read so that the mapping below is worked out again when they move.
                        void [ranking.y, profile.y, profile.height, profile.visible, bottomRow.y, bottomRow.height,
                              videoRect.height]
                        const below = profile.visible && profile.height > 0 ? profile : bottomRow
                        const limitY = below.mapToItem(videoRect, 0, 0).y
                        return Math.max(0, limitY - ranking.y - 10)
                    }
                }

                Loader {
                    id: workoutCueSheetLoader

                    property bool requestVisible: _workoutSettings.showIntervalList

                    objectName: "workoutCueSheetLoader"
                    active: root.workoutPlayer !== null
                    asynchronous: true
                    visible: workoutCueSheetLoader.requestVisible && root.workoutPlayer !== null
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.top: root.guiControl.mapModeVal === "off" ? parent.top : map.bottom
                    anchors.topMargin: root.guiControl.mapModeVal === "off" ? videoRect.letterboxMargin + 15 : 15
                    sourceComponent: WorkoutCueSheet {
                        guiControl: root.guiControl
                    }

                    onLoaded: {
                        workoutCueSheetLoader.item.workoutPlayer = root.workoutPlayer
                        _workoutCueSheetScaleBinding.target = workoutCueSheetLoader.item
                    }

                    Binding {
                        id: _workoutCueSheetScaleBinding

                        property: "guiScale"
                        value: _guiState.guiScale
                    }
                }

                WattBikeIndicatorItem {
                    id: _wattBikeIndicatorItem

                    objectName: "wattBikeIndicatorItem"
                    visible: root.guiControl.showWattbikeIndicatorItem
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: videoRect.height / 10
                    ride: root.ride
                    riderDistance: root.activityMetrics ? root.activityMetrics.distanceOnTrack : 0
                    guiScale: _guiState.guiScale
                }

                Loader {
                    id: workoutMessageLoader

                    objectName: "workoutMessageLoader"
                    active: root.workoutPlayer !== null
                    asynchronous: true
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: videoRect.width / 1.666
                    height: videoRect.height / 1.666
                    sourceComponent: WorkoutMessageItem {
                        anchors.fill: parent
                    }

                    onLoaded: {
                        workoutMessageLoader.item.workoutPlayer = root.workoutPlayer
                        workoutMessageGuiScaleBinding.target = workoutMessageLoader.item
                    }

                    Binding {
                        id: workoutMessageGuiScaleBinding

                        property: "guiScale"
                        value: _guiState.guiScale
                    }
                }

                DebugItem {
                    id: debugItem

                    objectName: "debugItem"
                    visible: false
                    z: 10
                    width: videoRect.width
                    debugItemObject: root.guiControl.debugItemObject
                }

                Image {
                    id: logoItem

                    objectName: "logoItem"
                    z: 10
                    source: "qrc:/res/velorin-logo.png"
                    asynchronous: true
                    width: videoRect.width / 20
                    height: logoItem.width
                    anchors.left: parent.left
                    anchors.leftMargin: mobileRideButton.visible ? mobileRideButton.x + mobileRideButton.width + 15 : 15
                    anchors.top: parent.top
                    anchors.topMargin: videoRect.letterboxMargin + 15
                    state: "off"
                    states: [
                        State {
                            name: "off"
                            PropertyChanges {
                                target: logoItem
                                visible: false
                            }
                        },
                        State {
                            name: "on"
                            PropertyChanges {
                                target: logoItem
                                visible: root.ride !== null && root.ride.isWebRide
                                         && root.guiControl.metricsHorizontally
                            }
                        }
                    ]
                }

                Loader {
                    id: map

                    property bool isLoaded: false
                    readonly property LiveMap liveMap: map.item as LiveMap
                    readonly property real sizeDivisor: root.guiControl.mapSizeVal === "large"
                                                        ? 6
                                                        : root.guiControl.mapSizeVal === "medium" ? 8 : 10

                    function nextState() {
                        if (map.isLoaded && map.liveMap)
                            map.liveMap.nextState()
                    }

                    objectName: "map"
                    active: root.ride !== null && root.ride.trackAvailable
                    asynchronous: true
                    visible: map.isLoaded && root.ride !== null && root.ride.trackAvailable
                    height: videoRect.width / map.sizeDivisor
                    width: map.height * 1.3
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.top: parent.top
                    anchors.topMargin: videoRect.letterboxMargin + 15
                    sourceComponent: LiveMap {}

                    onLoaded: {
                        map.isLoaded = true
                        mapActivityMetricsBinding.target = map.item
                        mapCompetitorsBinding.target = map.item
                        mapRideBinding.target = map.item
                        mapShowPathBinding.target = map.item
                    }
                }

                Binding {
                    id: mapActivityMetricsBinding

                    property: "activityMetrics"
                    value: root.activityMetrics
                }
                Binding {
                    id: mapCompetitorsBinding

                    property: "competitors"
                    value: root.competitors
                }
                Binding {
                    id: mapRideBinding

                    property: "ride"
                    value: root.ride
                }
                Binding {
                    id: mapShowPathBinding

                    property: "showPathOnMap"
                    value: root.guiControl.showPathOnMap
                }

                Rectangle {
                    id: helpMessageRect

                    readonly property bool _mapOn: map.liveMap !== null && map.liveMap.state !== "off"
                    readonly property bool _rankingShown: ranking.visible && root.competitors !== null
                                                          && root.competitors.rankingAvailable
                    readonly property bool _cueSheetShown: workoutCueSheetLoader.visible && root.workoutPlayer !== null
                    readonly property real _targetEdge: {
                        if (helpMessageRect._mapOn) {
                            if (helpMessageRect._rankingShown && ranking.width > map.width)
                                return ranking.x
                            if (helpMessageRect._cueSheetShown && workoutCueSheetLoader.width > map.width)
                                return workoutCueSheetLoader.x
                            return map.x
                        }
                        if (helpMessageRect._rankingShown)
                            return ranking.x
                        if (helpMessageRect._cueSheetShown)
                            return workoutCueSheetLoader.x
                        return videoRect.width
                    }

                    // How far down the panel may reach: 15 px short of the dial bar or the
                    // profile where either lies over the picture, else of the picture's bottom.
                    readonly property real _room: {
                        // Read so that the room is worked out again when they move.
                        void [profile.y, profile.height, profile.visible, bottomRow.y, bottomRow.height,
                              bottomRow.renderedHeight, bottomRow.visible, videoRect.height,
                              videoRect.letterboxMargin]
                        let limit = videoRect.height - videoRect.letterboxMargin
                        if (profile.visible && profile.height > 0)
                            limit = Math.min(limit, profile.mapToItem(videoRect, 0, 0).y)
                        if (bottomRow.visible && bottomRow.height > 0)
                            limit = Math.min(limit, bottomRow.mapToItem(videoRect, 0, bottomRow.height
                                                                                   - bottomRow.renderedHeight).y)
                        return Math.max(0, limit - helpMessageRect.y - 15)
                    }

                    function showHelpMessage() {
                        helpMessageRect.opacity = 1
                        helpMessageRect.visible = true
                        hideAnimation.restart()
                    }

                    // H: shown, or put away at once while it shows (fading too).
                    function toggleHelpMessage() {
                        if (!helpMessageRect.visible) {
                            helpMessageRect.showHelpMessage()
                            return
                        }
                        hideAnimation.stop()
                        helpMessageRect.visible = false
                        helpMessageRect.opacity = 1
                    }

                    objectName: "helpMessageRect"
                    visible: false
                    width: helpMessageText.width + 20
                    height: helpMessageText.height + 20
                    x: helpMessageRect._targetEdge - 15 - helpMessageRect.width
                    y: videoRect.letterboxMargin + 15
                    // A panel taller than its room shrinks into it, its top right corner in place.
                    scale: helpMessageRect.height > helpMessageRect._room && helpMessageRect._room > 0
                           ? helpMessageRect._room / helpMessageRect.height : 1
                    transformOrigin: Item.TopRight
                    radius: 15
                    color: root.guiControl.metricsBackgroundColorVal

                    Text {
                        id: helpMessageText

                        objectName: "helpMessageText"
                        anchors.centerIn: parent
                        textFormat: Text.RichText
                        text: helpMessage.text
                        color: "#f5f5f5"
                        font.family: "Roboto"
                        font.styleName: "Medium"
                        font.pixelSize: Math.max(1, Math.trunc(36 * _guiState.guiScale))

                        HelpMessage {
                            id: helpMessage

                            workoutActive: root.workoutPlayer !== null
                        }
                    }

                    SequentialAnimation {
                        id: hideAnimation

                        PauseAnimation {
                            duration: 5000
                        }
                        NumberAnimation {
                            target: helpMessageRect
                            property: "opacity"
                            to: 0
                            duration: 500
                        }
                        PropertyAction {
                            target: helpMessageRect
                            property: "visible"
                            value: false
                        }
                    }
                }

                MessageItem {
                    id: topMessageItem

                    objectName: "topMessageItem"
                    z: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    messageText: root.guiControl.topMessageText
                    maxWidth: 0.6 * videoRect.width
                    guiScale: _guiState.guiScale
                    guiControl: root.guiControl
                    fontSize: 36
                }

                Rectangle {
                    id: messageRectangle

                    // While the shortcut panel shows over the same columns, the message steps down
                    // below it rather than lying under it (on a small window they meet).
                    readonly property bool _besidePanel: helpMessageRect.visible
                        && (parent.width + width) / 2 > helpMessageRect.x + helpMessageRect.width * (1 - helpMessageRect.scale)
                    readonly property real _panelBottom: helpMessageRect.y + helpMessageRect.height * helpMessageRect.scale + 10

                    objectName: "messageRectangle"
                    z: 2
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: messageRectangle._besidePanel
                        ? Math.max(0, messageRectangle._panelBottom - (parent.height - messageRectangle.height) / 2) : 0
                    width: (messageText.width + 20) * 1.1
                    height: (messageColumn.height + 20) * 1.5
                    radius: 15
                    color: root.guiControl.metricsBackgroundColorVal
                    opacity: root.guiControl.messageOpacity
                    visible: messageRectangle.opacity > 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 1000
                        }
                    }

                    Column {
                        id: messageColumn

                        anchors.centerIn: parent

                        Text {
                            id: messageText

                            objectName: "messageText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.AutoText
                            text: root.guiControl.messageText
                            color: "#f5f5f5"
                            font.family: "Roboto"
                            font.styleName: "Medium"
                            font.pixelSize: Math.max(1, Math.trunc(48 * _guiState.guiScale))
                        }
                        ProgressBar {
                            id: messageProgressBar

                            objectName: "messageProgressBar"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: root.guiControl.showVideoBufferPercentage
                            width: messageText.width / 1.5
                            from: 0
                            to: 1
                            value: root.guiControl.initialBufferingPercentage / 100
                        }
                        Text {
                            objectName: "bufferingPercentage"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: root.guiControl.showVideoBufferPercentage
                            text: root.guiControl.initialBufferingPercentage + "%"
                            textFormat: Text.PlainText
                            color: "#f5f5f5"
                            font.family: "Roboto"
                            font.styleName: "Medium"
                            font.pixelSize: Math.max(1, Math.trunc(36 * _guiState.guiScale))
                        }
                    }
                }

                Rectangle {
                    id: queueBadge

                    property bool flashOn: false
                    property string note: ""

                    function flash(ms, newNote) {
                        if (root.guiControl.queueBadgeText === "")
                            return
                        queueBadge.note = newNote ? newNote : ""
                        queueBadge.flashOn = true
                        queueBadgeTimer.interval = ms
                        queueBadgeTimer.restart()
                    }

                    objectName: "queueBadge"
                    z: 100
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 15
                    width: queueBadgeLabel.implicitWidth + 28
                    height: queueBadgeLabel.implicitHeight + 12
                    radius: queueBadge.height / 2
                    color: Qt.rgba(0, 0, 0, 0.55)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.25)
                    opacity: queueBadge.flashOn && root.guiControl.queueBadgeText !== ""
                             && root.guiControl.topMessageText === "" ? 1 : 0
                    visible: queueBadge.opacity > 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 600
                        }
                    }

                    onOpacityChanged: {
                        if (queueBadge.opacity === 0)
                            queueBadge.note = ""
                    }
                    Component.onCompleted: queueBadge.flash(8000)

                    Text {
                        id: queueBadgeLabel

                        objectName: "queueBadgeLabel"
                        anchors.centerIn: parent
                        text: root.guiControl.queueBadgeText
                              + (queueBadge.note !== ""
                                 ? root._separator + queueBadge.note
                                 : root.guiControl.queueTotalsShown ? root._separator + qsTr("Queue totals") : "")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: Math.max(13, Math.trunc(22 * _guiState.guiScale))
                    }

                    Timer {
                        id: queueBadgeTimer

                        repeat: false
                        onTriggered: queueBadge.flashOn = false
                    }

                    Connections {
                        function onQueueBadgeTextChanged() {
                            queueBadge.flash(8000)
                        }
                        function onQueueBoundaryChanged() {
                            if (root.guiControl.queueBoundaryActive)
                                queueBadge.flash(4000)
                        }

                        target: root.guiControl
                    }
                }

                Rectangle {
                    id: queueBoundaryOverlay

                    objectName: "queueBoundaryOverlay"
                    z: 300
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.6)
                    visible: root.guiControl.queueBoundaryActive

                    MouseArea {
                        anchors.fill: parent
                    }

                    Rectangle {
                        objectName: "queueBoundaryCard"
                        anchors.centerIn: parent
                        width: Math.min(0.6 * videoRect.width, 560)
                        height: boundaryCol.implicitHeight + 48
                        radius: 14
                        color: Qt.rgba(0.12, 0.12, 0.13, 0.97)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.18)

                        Column {
                            id: boundaryCol

                            anchors.centerIn: parent
                            width: parent.width - 48
                            spacing: 12

                            Text {
                                objectName: "boundaryTitle"
                                width: boundaryCol.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: root.guiControl.queueBoundaryTitle
                                color: "white"
                                font.pointSize: 20
                                font.bold: true
                            }
                            Text {
                                objectName: "boundarySummary"
                                width: boundaryCol.width
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.PlainText
                                text: root.guiControl.queueBoundarySummary
                                color: Qt.rgba(1, 1, 1, 0.85)
                                font.pointSize: 14
                            }
                            Text {
                                objectName: "boundaryNext"
                                width: boundaryCol.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                visible: root.guiControl.queueBoundaryNextText !== ""
                                text: root.guiControl.queueBoundaryNextText
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.pointSize: 14
                            }
                            Text {
                                objectName: "boundaryCountdown"
                                width: boundaryCol.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Continuing in %1s\u2026").arg(root.guiControl.queueBoundaryCountdown)
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.6)
                                font.pointSize: 13
                            }
                            Text {
                                objectName: "boundaryKeyHint"
                                width: boundaryCol.width
                                horizontalAlignment: Text.AlignHCenter
                                text: root.guiControl.queueBoundaryCanSkip
                                      ? qsTr("Enter: continue  \u00b7  Esc: end queue  \u00b7  S: skip next")
                                      : qsTr("Enter: continue  \u00b7  Esc: end queue")
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.5)
                                font.pointSize: 11
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 10

                                Rectangle {
                                    objectName: "endQueueButton"
                                    width: endLabel.implicitWidth + 28
                                    height: 40
                                    radius: 8
                                    color: Qt.rgba(1, 1, 1, endMa.pressed ? 0.22 : 0.12)
                                    border.width: 1
                                    border.color: Qt.rgba(1, 1, 1, 0.25)

                                    Text {
                                        id: endLabel

                                        anchors.centerIn: parent
                                        text: qsTr("End queue")
                                        color: "white"
                                        font.pointSize: 13
                                    }
                                    MouseArea {
                                        id: endMa

                                        objectName: "endMa"
                                        anchors.fill: parent
                                        onClicked: root.guiControl.boundaryEndQueue()
                                    }
                                }
                                Rectangle {
                                    objectName: "skipNextButton"
                                    visible: root.guiControl.queueBoundaryCanSkip
                                    width: skipLabel.implicitWidth + 28
                                    height: 40
                                    radius: 8
                                    color: Qt.rgba(1, 1, 1, skipMa.pressed ? 0.22 : 0.12)
                                    border.width: 1
                                    border.color: Qt.rgba(1, 1, 1, 0.25)

                                    Text {
                                        id: skipLabel

                                        anchors.centerIn: parent
                                        text: qsTr("Skip next")
                                        color: "white"
                                        font.pointSize: 13
                                    }
                                    MouseArea {
                                        id: skipMa

                                        objectName: "skipMa"
                                        anchors.fill: parent
                                        onClicked: root.guiControl.boundarySkipNext()
                                    }
                                }
                                Rectangle {
                                    objectName: "continueButton"
                                    width: contLabel.implicitWidth + 28
                                    height: 40
                                    radius: 8
                                    color: contMa.pressed ? Qt.rgba(0.14, 0.55, 0.30, 1) : Qt.rgba(0.12, 0.52, 0.29, 1)

                                    Text {
                                        id: contLabel

                                        anchors.centerIn: parent
                                        text: qsTr("Continue now")
                                        color: "white"
                                        font.pointSize: 13
                                        font.bold: true
                                    }
                                    MouseArea {
                                        id: contMa

                                        objectName: "contMa"
                                        anchors.fill: parent
                                        onClicked: root.guiControl.boundaryContinueNow()
                                    }
                                }
                            }
                        }
                    }
                }
            }

            RideDialBar {
                id: bottomRow

                objectName: "bottomRow"
                width: column.width
                fillWidth: !root.guiControl.showTransparentProfile
                maxHeight: column.dockedBarMaxHeight
                activityMetrics: root.activityMetrics
                guiControl: root.guiControl
                workoutPlayer: root.workoutPlayer
                // The orientation is fixed for the ride: the one anchor chosen once.
                anchors.bottom: root.guiControl.metricsHorizontally
                                ? (profile.visible && !column.profileOnTop ? profile.top : column.bottom)
                                : undefined
                // Over the picture, a bar at its bottom stands 15 px inside it: there its lower
                // row's digits, which hang a little below the cells, stay clear of the edge.
                anchors.bottomMargin: root.guiControl.showTransparentProfile
                                      && (!profile.visible || column.profileOnTop)
                                      ? videoRect.letterboxMargin + 15 : 0
                anchors.top: root.guiControl.metricsHorizontally ? undefined : videoRect.top
                anchors.topMargin: videoRect.letterboxMargin
            }

            ProfileRow {
                id: profile

                objectName: "profile"
                width: column.width
                height: !root.guiControl.showTransparentProfile
                        ? column.dockedProfileHeight
                        : root.guiControl.metricsHorizontally
                          ? bottomRow.height / 0.75 * 1.666
                          : bottomRow.height / Math.max(1, bottomRow.activeCount) / 0.75 * 1.666
                anchors.bottom: column.bottom
                anchors.bottomMargin: (root.guiControl.showTransparentProfile ? videoRect.letterboxMargin : 0)
                                      + (column.profileOnTop
                                         ? bottomRow.renderedHeight + (root.guiControl.showTransparentProfile ? 15 : 0)
                                         : 0)
                ride: root.ride
                activityMetrics: root.activityMetrics
                competitors: root.competitors
                workoutPlayer: root.workoutPlayer
                guiScale: _guiState.guiScale
                overVideo: root.guiControl.showTransparentProfile
            }
        }

        MouseArea {
            id: mouseArea

            property real _lastX: -1

            objectName: "mouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.ArrowCursor

            onPressed: mouse => {
                mouse.accepted = !(mouse.button === Qt.LeftButton && root.guiControl.queueBoundaryActive)
            }
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    rideContextMenu.popup(mouse.x, mouse.y)
                else
                    mobileRideButton.reveal()
            }
            // Wheel turns go on to the map beneath.
            onWheel: wheel => {
                wheel.accepted = false
            }
            // The area announces both coordinates on every move; only a horizontal one counts.
            onMouseXChanged: {
                if (mouseArea.mouseX === mouseArea._lastX)
                    return
                mouseArea._lastX = mouseArea.mouseX
                mouseArea.cursorShape = Qt.ArrowCursor
                mouseMoveTimer.restart()
            }
            Component.onCompleted: {
                mouseArea.forceActiveFocus()
                mouseMoveTimer.start()
            }

            Timer {
                id: mouseMoveTimer

                interval: 1000
                repeat: false
                onTriggered: mouseArea.cursorShape = Qt.BlankCursor
            }
        }

        TapHandler {
            acceptedDevices: PointerDevice.TouchScreen
            longPressThreshold: 0.7
            onLongPressed: rideContextMenu.popup(point.position.x, point.position.y)
        }

        Rectangle {
            id: mobileRideButton

            property bool chromeShown: true
            property bool rideStarted: false

            function reveal() {
                if (!mobileRideButton.rideStarted)
                    return
                mobileRideButton.chromeShown = true
                buttonRetireTimer.restart()
            }

            objectName: "mobileRideButton"
            z: 9000
            anchors.left: parent.left
            anchors.leftMargin: 16 + root.cutoutLeft
            anchors.top: parent.top
            anchors.topMargin: 16 + root.cutoutTop
            height: 56
            width: mobileRideButton.rideStarted ? 56 : 132
            radius: 28
            border.width: 2
            border.color: "#f0ffffff"
            color: !mobileRideButton.rideStarted ? "#cc2e7d32" : rideButtonTap.pressed ? "#cc4a4f50" : "#99353839"
            opacity: mobileRideButton.chromeShown ? 1 : 0
            visible: root.isTouchPlatform && mobileRideButton.opacity > 0.01

            Behavior on width {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: 400
                    easing.type: Easing.InOutQuad
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: !mobileRideButton.rideStarted

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u25b6"
                    color: "white"
                    font.bold: true
                    font.pointSize: 19
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Start")
                    color: "white"
                    font.bold: true
                    font.pointSize: 15
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: 5
                visible: mobileRideButton.rideStarted

                Repeater {
                    model: 3

                    Rectangle {
                        width: 6
                        height: 6
                        radius: 3
                        color: "white"
                    }
                }
            }

            MouseArea {
                id: rideButtonTap

                objectName: "rideButtonTap"
                anchors.fill: parent
                onClicked: {
                    if (!mobileRideButton.rideStarted) {
                        root.guiControl.onSpacePressed()
                        mobileRideButton.rideStarted = true
                    } else {
                        rideContextMenu.popup(mobileRideButton, 0, mobileRideButton.height + 4)
                    }
                    buttonRetireTimer.restart()
                }
            }

            Timer {
                id: buttonRetireTimer

                interval: 10000
                repeat: false
                onTriggered: mobileRideButton.chromeShown = false
            }
        }

        Timer {
            id: menuAutoHideTimer

            objectName: "menuAutoHideTimer"
            interval: 5000
            repeat: false
            onTriggered: rideContextMenu.close()
        }

        Connections {
            function onContentYChanged() {
                menuAutoHideTimer.restart()
            }
            function onCurrentIndexChanged() {
                menuAutoHideTimer.restart()
            }
            function onMovingChanged() {
                // The menu's list in this style; other styles' content items are no list.
                const list = rideContextMenu.contentItem as ListView
                if (list && list.moving)
                    menuAutoHideTimer.stop()
                else
                    menuAutoHideTimer.restart()
            }

            target: rideContextMenu.contentItem
            enabled: rideContextMenu.opened && root.isTouchPlatform
            ignoreUnknownSignals: true
        }

        Menu {
            id: rideContextMenu

            objectName: "rideContextMenu"
            font.family: "Roboto"
            font.styleName: "Medium"
            font.pixelSize: Math.trunc(Math.max(16, 28 * _guiState.guiScale))
            height: Math.min(rideContextMenu.implicitHeight, 0.9 * root.height)
            background: Rectangle {
                implicitWidth: 460
                radius: 14
                color: "#99353839"
                border.color: "#25FFFFFF"
                border.width: 1
            }

            onOpened: {
                if (root.isTouchPlatform)
                    menuAutoHideTimer.restart()
            }
            onClosed: menuAutoHideTimer.stop()

            DarkMenuItem {
                objectName: "menuScreenshot"
                text: qsTr("Take Screenshot  [S]")
                onTriggered: Qt.callLater(contentRect.takeScreenshot)
            }
            MenuSeparator {}
            DarkMenuItem {
                objectName: "menuMarkLap"
                text: qsTr("Mark Lap  [Space]")
                onTriggered: root.guiControl.onSpacePressed()
            }
            DarkMenuItem {
                objectName: "menuStopRide"
                text: qsTr("Stop Ride  [Esc]")
                onTriggered: root.guiControl.escapePressed()
            }
            MenuSeparator {}
            DarkMenuItem {
                objectName: "menuNextView"
                text: qsTr("Next View Layout  [V]")
                onTriggered: contentRect.nextState()
            }
            DarkMenuItem {
                objectName: "menuOverlay"
                text: qsTr("Toggle Overlay  [O]")
                onTriggered: contentRect.toggleOverlay()
            }
            DarkMenuItem {
                objectName: "menuMap"
                text: qsTr("Toggle Map  [M]")
                onTriggered: map.nextState()
            }
            DarkMenuItem {
                objectName: "menuMapSize"
                text: qsTr("Map Size: %1  [Z]").arg(root.mapSizeName(root.guiControl.mapSizeVal))
                onTriggered: root.cycleMapSize()
            }
            DarkMenuItem {
                objectName: "menuRankings"
                text: qsTr("Toggle Rankings  [R]")
                onTriggered: {
                    ranking.requestVisible = !ranking.requestVisible
                    workoutCueSheetLoader.requestVisible = !workoutCueSheetLoader.requestVisible
                }
            }
            DarkMenuItem {
                objectName: "menuProfile"
                text: qsTr("Cycle Profile Panel  [P]")
                onTriggered: profile.nextState()
            }
            DarkMenuItem {
                objectName: "menuFullscreen"
                text: qsTr("Toggle Fullscreen  [F]")
                visible: !root.isTouchPlatform
                height: visible ? implicitHeight : 0
                onTriggered: {
                    root.guiControl.onToggleFullscreen()
                    refocusTimer.start()
                }
            }
            DarkMenuItem {
                objectName: "menuLapBar"
                text: qsTr("Toggle Lap Bar  [L]")
                onTriggered: root.toggleLapDisplay()
            }
            DarkMenuItem {
                objectName: "menuQueueTotals"
                text: qsTr("Toggle Queue Totals  [T]")
                visible: root.activityMetrics !== null && root.activityMetrics.queueActive
                height: visible ? implicitHeight : 0
                onTriggered: root.toggleQueueTotals()
            }
            DarkMenuItem {
                objectName: "menuHelp"
                text: qsTr("Show Shortcut Keys  [H]")
                onTriggered: helpMessageRect.showHelpMessage()
            }
            MenuSeparator {}
            DarkMenuItem {
                objectName: "menuFixedPowerUp"
                text: qsTr("Increase Fixed Power  [.]")
                onTriggered: root.guiControl.increaseFixedPower()
            }
            DarkMenuItem {
                objectName: "menuFixedPowerDown"
                text: qsTr("Decrease Fixed Power  [,]")
                onTriggered: root.guiControl.decreaseFixedPower()
            }
            MenuSeparator {
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
            }
            DarkMenuItem {
                objectName: "menuErg"
                text: qsTr("Toggle ERG Mode  [E]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_E)
            }
            DarkMenuItem {
                objectName: "menuErgUp"
                text: qsTr("ERG: Increase Power  [\u2191]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_Up)
            }
            DarkMenuItem {
                objectName: "menuErgDown"
                text: qsTr("ERG: Decrease Power  [\u2193]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_Down)
            }
            DarkMenuItem {
                objectName: "menuCoach"
                text: qsTr("Toggle Coach  [C]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_C)
            }
            DarkMenuItem {
                objectName: "menuCoachUp"
                text: qsTr("Coach: Increase Power  [Q]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_Q)
            }
            DarkMenuItem {
                objectName: "menuCoachDown"
                text: qsTr("Coach: Decrease Power  [A]")
                visible: root.workoutPlayer === null
                height: visible ? implicitHeight : 0
                onTriggered: root.guiControl.onKeyPressed(Qt.Key_A)
            }
            MenuSeparator {
                visible: root.workoutPlayer !== null
                height: visible ? implicitHeight : 0
            }
            DarkMenuItem {
                objectName: "menuWorkoutUp"
                text: qsTr("Workout: Increase FTP  [\u2191]")
                visible: root.workoutPlayer !== null
                height: visible ? implicitHeight : 0
                onTriggered: {
                    if (root.workoutPlayer)
                        root.workoutPlayer.increaseFtpMultiplier()
                }
            }
            DarkMenuItem {
                objectName: "menuWorkoutDown"
                text: qsTr("Workout: Decrease FTP  [\u2193]")
                visible: root.workoutPlayer !== null
                height: visible ? implicitHeight : 0
                onTriggered: {
                    if (root.workoutPlayer)
                        root.workoutPlayer.decreaseFtpMultiplier()
                }
            }
            DarkMenuItem {
                objectName: "menuWorkoutSkip"
                text: qsTr("Workout: Skip Interval  [Tab]")
                visible: root.workoutPlayer !== null
                height: visible ? implicitHeight : 0
                onTriggered: {
                    if (root.workoutPlayer)
                        root.workoutPlayer.skipToNextInterval()
                }
            }
            DarkMenuItem {
                objectName: "menuWorkoutPause"
                text: qsTr("Workout: Pause / Resume  [I]")
                visible: root.workoutPlayer !== null
                height: visible ? implicitHeight : 0
                onTriggered: {
                    if (root.workoutPlayer)
                        root.workoutPlayer.paused = !root.workoutPlayer.paused
                }
            }
        }

        states: [
            State {
                name: "all"
                PropertyChanges {
                    target: bottomRow
                    visible: true
                }
                PropertyChanges {
                    target: profile
                    visible: true
                }
            },
            State {
                name: "allProfileOnTop"
                PropertyChanges {
                    target: bottomRow
                    visible: true
                }
                PropertyChanges {
                    target: profile
                    visible: true
                }
            },
            State {
                name: "profileAndVideo"
                PropertyChanges {
                    target: bottomRow
                    visible: false
                }
                PropertyChanges {
                    target: profile
                    visible: true
                }
            },
            State {
                name: "dialsAndVideo"
                PropertyChanges {
                    target: bottomRow
                    visible: true
                }
                PropertyChanges {
                    target: profile
                    visible: false
                }
            },
            State {
                name: "onlyVideo"
                PropertyChanges {
                    target: bottomRow
                    visible: false
                }
                PropertyChanges {
                    target: profile
                    visible: false
                }
            }
        ]
    }

    Component.onCompleted: {
        // On the host's controller itself, never the placeholder.
        if (rideGuiControl)
            rideGuiControl.guiSetupCompleted()
        refocusTimer.start()
    }
}
