// The ride's shortcut keys on a panel at the top right of the picture, left of the map, the
// ranking or the workout's cue sheet, whichever reaches furthest in; H shows it for a few
// seconds.
import QtQuick
import velorinox 1.0

Rectangle {
    id: helpMessageRect

    property RideGuiControl guiControl: RideGuiControl {}
    property real guiScale: 1
    property bool workoutActive: false
    // The picture the panel lies on, its black bands and what lies over its lower part.
    property Item video: null
    property real letterboxMargin: 0
    property ProfileRow profile: null
    property RideDialBar dialBar: null
    // What shares the top right corner with the panel.
    property Item mapItem: null
    property LiveMap liveMap: null
    property Item rankingItem: null
    property bool rankingAvailable: false
    property Item cueSheetItem: null

    readonly property bool _mapOn: helpMessageRect.liveMap !== null && helpMessageRect.liveMap.state !== "off"
    readonly property bool _rankingShown: helpMessageRect.rankingItem !== null && helpMessageRect.rankingItem.visible
                                          && helpMessageRect.rankingAvailable
    readonly property bool _cueSheetShown: helpMessageRect.cueSheetItem !== null && helpMessageRect.cueSheetItem.visible
                                           && helpMessageRect.workoutActive
    readonly property real _targetEdge: {
        if (helpMessageRect._mapOn) {
            if (helpMessageRect._rankingShown && helpMessageRect.rankingItem.width > helpMessageRect.mapItem.width)
                return helpMessageRect.rankingItem.x
            if (helpMessageRect._cueSheetShown && helpMessageRect.cueSheetItem.width > helpMessageRect.mapItem.width)
                return helpMessageRect.cueSheetItem.x
            return helpMessageRect.mapItem.x
        }
        if (helpMessageRect._rankingShown)
            return helpMessageRect.rankingItem.x
        if (helpMessageRect._cueSheetShown)
            return helpMessageRect.cueSheetItem.x
        return helpMessageRect.video ? helpMessageRect.video.width : 0
    }

    // The lowest the panel, or a message beside it, may reach in the video area: the top of the
    // dial bar or the profile where either lies over the picture, else the picture's bottom.
    readonly property real freeBottom: {
        const profile = helpMessageRect.profile
        const bottomRow = helpMessageRect.dialBar
        const videoRect = helpMessageRect.video
        if (!profile || !bottomRow || !videoRect)
            return 0
        // Read so that the limit is worked out again when they move.
        void [profile.y, profile.height, profile.visible, bottomRow.y, bottomRow.height,
              bottomRow.renderedHeight, bottomRow.visible, videoRect.height,
              helpMessageRect.letterboxMargin]
        let limit = videoRect.height - helpMessageRect.letterboxMargin
        if (profile.visible && profile.height > 0)
            limit = Math.min(limit, profile.mapToItem(videoRect, 0, 0).y)
        if (bottomRow.visible && bottomRow.height > 0)
            limit = Math.min(limit, bottomRow.mapToItem(videoRect, 0, bottomRow.height
                                                                   - bottomRow.renderedHeight).y)
        return limit
    }
    // How far down the panel may reach: 15 px short of that.
    readonly property real _room: Math.max(0, helpMessageRect.freeBottom - helpMessageRect.y - 15)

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
    y: helpMessageRect.letterboxMargin + 15
    // A panel taller than its room shrinks into it, its top right corner in place.
    scale: helpMessageRect.height > helpMessageRect._room && helpMessageRect._room > 0
           ? helpMessageRect._room / helpMessageRect.height : 1
    transformOrigin: Item.TopRight
    // Its left and bottom edges as drawn, shrunk towards that corner.
    readonly property real drawnLeft: helpMessageRect.x + helpMessageRect.width * (1 - helpMessageRect.scale)
    readonly property real drawnBottom: helpMessageRect.y + helpMessageRect.height * helpMessageRect.scale
    radius: 15
    color: helpMessageRect.guiControl.metricsBackgroundColorVal

    Text {
        id: helpMessageText

        objectName: "helpMessageText"
        anchors.centerIn: parent
        textFormat: Text.RichText
        text: helpMessage.text
        color: "#f5f5f5"
        font.family: "Roboto"
        font.styleName: "Medium"
        font.pixelSize: Math.max(1, Math.trunc(36 * helpMessageRect.guiScale))

        HelpMessage {
            id: helpMessage

            workoutActive: helpMessageRect.workoutActive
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
