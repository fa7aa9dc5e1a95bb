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
        videoRect.queueBadge.flash(4000, root.guiControl.queueTotalsShown ? qsTr("Queue totals") : qsTr("Segment totals"))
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
            videoRect.logo.state = "on"
            const grabbing = contentRect.grabToImage(function (result) {
                // The ride may have ended (and the page gone) while the frame was grabbed.
                if (!videoRect || !screenshotSaver)
                    return
                videoRect.logo.state = "off"
                screenshotSaver.saveScreenshot(result, root.ride)
            })
            if (!grabbing)
                videoRect.logo.state = "off"
        }

        function dumpLayoutSoon(tag) {
            layoutDump.dumpLayoutSoon(tag)
        }

        function _handleKey(event) {
            keyHandler.handle(event)
        }

        objectName: "contentRect"
        anchors.fill: parent
        color: "black"
        focus: true
        state: contentRect._initialState

        Keys.onPressed: event => contentRect._handleKey(event)
        onWidthChanged: {
            contentRect.forceActiveFocus()
            layoutDump.dumpLayoutSoon("resize")
        }
        onHeightChanged: layoutDump.dumpLayoutSoon("resize")
        Component.onCompleted: layoutDump.dumpLayoutSoon("load")

        RideLayoutDump {
            id: layoutDump

            objectName: "layoutDump"
            guiControl: root.guiControl
            workoutPlayer: root.workoutPlayer
            frame: contentRect
            videoAspect: column.videoAspect
            video: videoRect
            bar: bottomRow
            profile: profile
            map: videoRect.map
            ranking: videoRect.ranking
            cueSheet: videoRect.cueSheet
            topMessage: videoRect.topMessage
            logo: videoRect.logo
            badge: videoRect.queueBadge
        }

        RideKeyHandler {
            id: keyHandler

            guiControl: root.guiControl
            workoutPlayer: root.workoutPlayer
            video: videoRect
            profile: profile

            onScreenshotRequested: contentRect.takeScreenshot()
            onNextViewRequested: contentRect.nextState()
            onOverlayToggleRequested: contentRect.toggleOverlay()
            onMapSizeCycleRequested: root.cycleMapSize()
            onLapDisplayToggleRequested: root.toggleLapDisplay()
            onQueueTotalsToggleRequested: root.toggleQueueTotals()
            onRefocusRequested: refocusTimer.start()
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
                layoutDump.dumpLayoutSoon("V")
            }
            function onMapModeAsStringChanged() {
                layoutDump.dumpLayoutSoon("M")
            }
            function onMapSizeChanged() {
                layoutDump.dumpLayoutSoon("mapsize")
            }
            function onShowTransparentProfileChanged() {
                layoutDump.dumpLayoutSoon("O")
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
            // A bar that stands on the foot of the picture or of the frame keeps this far above
            // it, over the picture and docked alike: its lower row's figures hang a little below
            // its cells, and on the foot they would sit on the screen's last row of pixels.
            readonly property real barFootMargin: !profile.visible || column.profileOnTop ? 15 : 0
            readonly property real dockedBarMaxHeight: Math.max(bottomRow.sevenCellBarHeight, column.height
                                                                - column.dockedProfileHeight
                                                                - column.width / column.videoAspect
                                                                - column.barFootMargin)
            readonly property real _filmAspect: 1288 / 624
            readonly property real videoAspect: {
                const output = videoRect.videoOutputLoader.item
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

            onVideoAspectChanged: layoutDump.dumpLayoutSoon("aspect")

            RideVideo {
                id: videoRect

                width: column.width
                height: root.guiControl.showTransparentProfile
                        ? column.height
                        : column.height - (profile.visible ? profile.height : 0)
                          - (bottomRow.visible ? bottomRow.height + column.barFootMargin : 0)
                guiControl: root.guiControl
                workoutPlayer: root.workoutPlayer
                competitors: root.competitors
                ride: root.ride
                activityMetrics: root.activityMetrics
                guiScale: _guiState.guiScale
                videoAspect: column.videoAspect
                profile: profile
                dialBar: bottomRow
                intervalListShown: _workoutSettings.showIntervalList
                logoInset: mobileRideButton.visible ? mobileRideButton.x + mobileRideButton.width + 15 : 15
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
                // Over the picture, a bar at its bottom stands inside it, and docked one at the
                // frame's bottom above that; on the profile it stands right on it.
                anchors.bottomMargin: column.barFootMargin > 0
                                      ? (root.guiControl.showTransparentProfile ? videoRect.letterboxMargin : 0)
                                        + column.barFootMargin
                                      : 0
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
                          // one cell's share of a column, not its slot with the figures' room
                          : bottomRow.cellHeight / 0.75 * 1.666
                anchors.bottom: column.bottom
                anchors.bottomMargin: (root.guiControl.showTransparentProfile ? videoRect.letterboxMargin : 0)
                                      + (column.profileOnTop ? bottomRow.renderedHeight + column.barFootMargin : 0)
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

        RideTouchButton {
            id: mobileRideButton

            anchors.left: parent.left
            anchors.leftMargin: 16 + root.cutoutLeft
            anchors.top: parent.top
            anchors.topMargin: 16 + root.cutoutTop
            guiControl: root.guiControl
            isTouchPlatform: root.isTouchPlatform

            onMenuRequested: rideContextMenu.popup(mobileRideButton, 0, mobileRideButton.height + 4)
        }

        RideContextMenu {
            id: rideContextMenu

            guiControl: root.guiControl
            guiScale: _guiState.guiScale
            activityMetrics: root.activityMetrics
            workoutPlayer: root.workoutPlayer
            isTouchPlatform: root.isTouchPlatform
            maxHeight: 0.9 * root.height
            mapSizeText: root.mapSizeName(root.guiControl.mapSizeVal)
            video: videoRect
            profile: profile

            onScreenshotRequested: contentRect.takeScreenshot()
            onNextViewRequested: contentRect.nextState()
            onOverlayToggleRequested: contentRect.toggleOverlay()
            onMapSizeCycleRequested: root.cycleMapSize()
            onLapDisplayToggleRequested: root.toggleLapDisplay()
            onQueueTotalsToggleRequested: root.toggleQueueTotals()
            onRefocusRequested: refocusTimer.start()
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
