// The route's video and what floats over it: the ranking or the workout's cue sheet under
// the map at the top right, the watt bike indicator, the workout's messages, the debug
// figures, the logo a screenshot carries, the shortcut panel, the controller's messages, the
// queue's badge and, between two rides of a queue, its card. Its black bands, where the
// picture keeps its shape, are the letterbox margin the parts over it keep clear of.
import QtQuick
import QtMultimedia
import velorinox 1.0

Rectangle {
    id: videoRect

    property RideGuiControl guiControl: RideGuiControl {}
    property WorkoutPlayer workoutPlayer: null
    property RaceCompetitors competitors: null
    property Ride ride: null
    property ActivityMetrics activityMetrics: null
    property real guiScale: 1
    property real videoAspect: 1288 / 624
    // What lies over the picture's lower part.
    property ProfileRow profile: null
    property RideDialBar dialBar: null
    // The workout's cue sheet shows unless the rider put it away last time.
    property bool intervalListShown: true
    // The logo keeps clear of the touch button.
    property real logoInset: 15
    readonly property real letterboxMargin: videoRect.guiControl.aspectRatioMode === Qt.KeepAspectRatio
                                            ? Math.max(0, (videoRect.height - videoRect.width
                                                           / videoRect.videoAspect) / 2)
                                            : 0
    // What the rest of the screen reads or drives.
    property alias videoOutputLoader: videoOutputLoader
    property alias ranking: ranking
    property alias cueSheet: workoutCueSheetLoader
    property alias map: map
    property alias logo: logoItem
    property alias topMessage: topMessageItem
    property alias helpMessage: helpMessageRect
    property alias queueBadge: queueBadge

    // R: the ranking and the cue sheet go together, whichever the ride shows. A ranking needs
    // another rider beside the rider: on a ride alone there is nothing to put away, so every
    // press is told when the table comes, and the wish stays at seeing it, so that it comes
    // once a competitor joins. A flip there would leave every other press without a word.
    function toggleRankings() {
        if (!videoRect.workoutPlayer && !(videoRect.competitors && videoRect.competitors.rankingAvailable)) {
            ranking.requestVisible = true
            videoRect.guiControl.showTopMessage(qsTr("The ranking is shown when you ride against competitors"), 3000)
            return
        }
        ranking.requestVisible = !ranking.requestVisible
        workoutCueSheetLoader.requestVisible = !workoutCueSheetLoader.requestVisible
    }

    function nextMapState() {
        map.nextState()
    }

    function toggleDebug() {
        debugItem.visible = !debugItem.visible
    }

    objectName: "videoRect"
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
            videoOutputLoader.item.fillMode = videoRect.guiControl.aspectRatioMode === Qt.KeepAspectRatio
                    ? VideoOutput.PreserveAspectFit
                    : VideoOutput.PreserveAspectCrop
        }
    }

    Ranking {
        id: ranking

        property bool requestVisible: true

        objectName: "ranking"
        visible: ranking.requestVisible && !videoRect.workoutPlayer
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: videoRect.guiControl.mapModeVal === "off" ? parent.top : map.bottom
        anchors.topMargin: videoRect.guiControl.mapModeVal === "off" ? videoRect.letterboxMargin + 15 : 15
        competitors: videoRect.competitors
        guiScale: videoRect.guiScale
        guiControl: videoRect.guiControl
        maxHeight: {
            const profile = videoRect.profile
            const bottomRow = videoRect.dialBar
            if (!profile || !bottomRow)
                return 0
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

        property bool requestVisible: videoRect.intervalListShown

        objectName: "workoutCueSheetLoader"
        active: videoRect.workoutPlayer !== null
        asynchronous: true
        visible: workoutCueSheetLoader.requestVisible && videoRect.workoutPlayer !== null
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: videoRect.guiControl.mapModeVal === "off" ? parent.top : map.bottom
        anchors.topMargin: videoRect.guiControl.mapModeVal === "off" ? videoRect.letterboxMargin + 15 : 15
        sourceComponent: WorkoutCueSheet {
            guiControl: videoRect.guiControl
        }

        onLoaded: {
            workoutCueSheetLoader.item.workoutPlayer = videoRect.workoutPlayer
            _workoutCueSheetScaleBinding.target = workoutCueSheetLoader.item
        }

        Binding {
            id: _workoutCueSheetScaleBinding

            property: "guiScale"
            value: videoRect.guiScale
        }
    }

    WattBikeIndicatorItem {
        id: _wattBikeIndicatorItem

        objectName: "wattBikeIndicatorItem"
        visible: videoRect.guiControl.showWattbikeIndicatorItem
        anchors.horizontalCenter: parent.horizontalCenter
        y: videoRect.height / 10
        ride: videoRect.ride
        riderDistance: videoRect.activityMetrics ? videoRect.activityMetrics.distanceOnTrack : 0
        guiScale: videoRect.guiScale
    }

    Loader {
        id: workoutMessageLoader

        objectName: "workoutMessageLoader"
        active: videoRect.workoutPlayer !== null
        asynchronous: true
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: videoRect.width / 1.666
        height: videoRect.height / 1.666
        sourceComponent: WorkoutMessageItem {
            anchors.fill: parent
        }

        onLoaded: {
            workoutMessageLoader.item.workoutPlayer = videoRect.workoutPlayer
            workoutMessageGuiScaleBinding.target = workoutMessageLoader.item
        }

        Binding {
            id: workoutMessageGuiScaleBinding

            property: "guiScale"
            value: videoRect.guiScale
        }
    }

    DebugItem {
        id: debugItem

        objectName: "debugItem"
        visible: false
        z: 10
        width: videoRect.width
        debugItemObject: videoRect.guiControl.debugItemObject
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
        anchors.leftMargin: videoRect.logoInset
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
                    visible: videoRect.ride !== null && videoRect.ride.isWebRide
                             && videoRect.guiControl.metricsHorizontally
                }
            }
        ]
    }

    Loader {
        id: map

        property bool isLoaded: false
        readonly property LiveMap liveMap: map.item as LiveMap
        readonly property real sizeDivisor: videoRect.guiControl.mapSizeVal === "large"
                                            ? 6
                                            : videoRect.guiControl.mapSizeVal === "medium" ? 8 : 10

        function nextState() {
            if (map.isLoaded && map.liveMap)
                map.liveMap.nextState()
        }

        objectName: "map"
        active: videoRect.ride !== null && videoRect.ride.trackAvailable
        asynchronous: true
        visible: map.isLoaded && videoRect.ride !== null && videoRect.ride.trackAvailable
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
        value: videoRect.activityMetrics
    }
    Binding {
        id: mapCompetitorsBinding

        property: "competitors"
        value: videoRect.competitors
    }
    Binding {
        id: mapRideBinding

        property: "ride"
        value: videoRect.ride
    }
    Binding {
        id: mapShowPathBinding

        property: "showPathOnMap"
        value: videoRect.guiControl.showPathOnMap
    }

    RideHelpMessage {
        id: helpMessageRect

        guiControl: videoRect.guiControl
        guiScale: videoRect.guiScale
        workoutActive: videoRect.workoutPlayer !== null
        video: videoRect
        letterboxMargin: videoRect.letterboxMargin
        profile: videoRect.profile
        dialBar: videoRect.dialBar
        mapItem: map
        liveMap: map.liveMap
        rankingItem: ranking
        rankingAvailable: videoRect.competitors !== null && videoRect.competitors.rankingAvailable
        cueSheetItem: workoutCueSheetLoader
    }

    MessageItem {
        id: topMessageItem

        // While the shortcut panel shows where the banner stands, the banner moves into the
        // room left of the panel, or below the panel where the picture leaves no room beside it
        // (on a small window they meet). Below the panel it stays 15 px clear of the dials and
        // the profile: where the panel leaves too little room under it, the banner rises over
        // the panel's lower rows rather than over the rider's figures.
        readonly property bool _meetsPanel: helpMessageRect.visible
                                            && (videoRect.width + topMessageItem.width) / 2 > helpMessageRect.drawnLeft - 15
                                            && 10 + topMessageItem.height > helpMessageRect.y
        readonly property bool _roomBesidePanel: helpMessageRect.drawnLeft - 30 - topMessageItem.width >= 15

        objectName: "topMessageItem"
        z: 2
        x: !topMessageItem._meetsPanel || !topMessageItem._roomBesidePanel
           ? (videoRect.width - topMessageItem.width) / 2
           : (helpMessageRect.drawnLeft - 15 - topMessageItem.width) / 2
        y: topMessageItem._meetsPanel && !topMessageItem._roomBesidePanel
           ? Math.max(10, Math.min(helpMessageRect.drawnBottom + 10,
                                   helpMessageRect.freeBottom - 15 - topMessageItem.height))
           : 10
        messageText: videoRect.guiControl.topMessageText
        maxWidth: 0.6 * videoRect.width
        guiScale: videoRect.guiScale
        guiControl: videoRect.guiControl
        fontSize: 36
    }

    RideCentreMessage {
        guiControl: videoRect.guiControl
        guiScale: videoRect.guiScale
        helpPanel: helpMessageRect
    }

    RideQueueBadge {
        id: queueBadge

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 15
        guiControl: videoRect.guiControl
        guiScale: videoRect.guiScale
    }

    RideSegmentEndCard {
        guiControl: videoRect.guiControl
    }
}
