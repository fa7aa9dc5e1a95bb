// One ride of a catalogue tab as a card: the route's photo, its name with the favourite and
// scheduled toggles, its country with the flag, a line of figures with the difficulty pill,
// the riders on it now, and its profile on the right. A click selects the row in the tab's
// backend.
//
// The list recycles cards and the model's role values can lag behind the row a card shows
// now (after a filter shifted the rows, or when a card is re-used), so every visual reads the
// row's state from the backend by the card's index, again at each model revision. The flags
// are read by row as well: toggling one changes the route's shared data in place, and a
// re-read route compares equal to the old one, so nothing bound to it would notice.
//
// The card's texts name their translation context (this document's): qsTr works it out of
// the document's address at every call, which a recycled card would pay for every ride.
//
// Every text of the card, and the metrics that size it, skip the font's optional shaping
// (kerning, ligatures), which Latin names and figures do not need: a recycled card lays out
// its four texts afresh, and shaping them was most of what that cost. Scripts that need
// shaping still get it.
import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import velorinox 1.0
import "DialRounding.js" as DialRounding

Rectangle {
    id: card

    required property var rlv
    required property int nrOfLiveRiders
    required property int index
    property var backend

    readonly property bool hasBackend: backend !== undefined && backend !== null
    readonly property var ride: {
        if (!hasBackend)
            return rlv
        void backend.modelRevision
        return backend.rlvAt(index)
    }
    readonly property bool hasRide: ride !== undefined && ride !== null
    // What the card's items ask of the ride again and again, read from it once a ride: a field
    // of the ride costs the engine far more to read than a property of the card.
    readonly property bool webRide: hasRide && ride.isWebRide
    readonly property string country: webRide ? ride.country : ""
    readonly property int liveRiders: {
        if (!hasBackend || index < 0)
            return 0
        void backend.modelRevision
        return Math.max(0, backend.liveRidersAt(index))
    }
    readonly property bool favorite: {
        if (!hasBackend || index < 0)
            return false
        void backend.modelRevision
        return backend.isFavoriteAt(index)
    }
    readonly property bool scheduled: {
        if (!hasBackend || index < 0)
            return false
        void backend.modelRevision
        return backend.isScheduledAt(index)
    }

    readonly property color surface: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.045)
    readonly property color surfaceHover: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.065)
    readonly property bool darkTheme: palette.window.hslLightness < 0.5
    readonly property color selectedTint: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b,
                                                  darkTheme ? 0.16 : 0.12)
    property bool isSelected: hasBackend && backend.currentRow === index
    property bool isHovered: hover.hovered && !isSelected
    property color primaryColor: palette.text
    property color secondaryColor: Qt.rgba(primaryColor.r, primaryColor.g, primaryColor.b, 0.62)
    readonly property int pillWidth: DialRounding.truncated(pillMetrics.advanceWidth + 20)
    readonly property int pillHeight: DialRounding.truncated(pillMetrics.height + 6)
    // Room of the right margin the title row and a raised pill may take; no card keeps any.
    readonly property int badgeRoom: 0

    // Qt 6.4 has a Text that is made with an empty text follow every move of its list, as a
    // long text does, until it lays out a text that is not empty: every card would be walked
    // at each step of a flick. The texts that can be empty when the card is made start as a
    // blank, until the card is complete.
    property bool complete: false

    signal tapped()

    function blankUntilComplete(text) {
        return text.length > 0 || complete ? text : " "
    }

    width: ListView.view ? ListView.view.width - 14 : 0
    implicitHeight: titleMetrics.height + bodyMetrics.height + bodyMetrics.height + 2 + 4 + 12 + 12
    radius: 14
    antialiasing: true
    color: isSelected ? selectedTint : isHovered ? surfaceHover : surface

    Component.onCompleted: complete = true

    onRideChanged: {
        if (ride === undefined || ride === null)
            console.warn("[catalog] ghost-card: ride UNDEFINED index=" + index)
    }

    // The application's default font, whose point size every text of the card starts from.
    FontMetrics {
        id: appFont
    }

    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.AllDevices
    }

    MouseArea {
        objectName: "cardArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: {
            if (card.hasBackend)
                card.backend.selectRow(card.index)
            // The list's selection keys act on the new row straight away.
            if (card.ListView.view)
                card.ListView.view.forceActiveFocus()
            card.tapped()
        }
    }

    TextMetrics {
        id: titleMetrics
        font.family: "Inter"
        font.preferShaping: false
        font.pointSize: appFont.font.pointSize + 3
        font.weight: Font.DemiBold
        text: "Mg"
    }
    TextMetrics {
        id: bodyMetrics
        font.family: "Inter"
        font.preferShaping: false
        font.pointSize: appFont.font.pointSize
        text: "Mg"
    }
    // The widest difficulty text: every card's pill has this one size.
    TextMetrics {
        id: pillMetrics
        font.family: "Inter"
        font.preferShaping: false
        font.pointSize: appFont.font.pointSize - 1
        font.bold: true
        text: "Very Hard 9999"
    }

    Item {
        id: completeRect
        objectName: "completeRect"

        readonly property int thumbHeight: Math.trunc(height * 0.90)
        readonly property int thumbWidth: Math.trunc(thumbHeight * 16 / 9)
        readonly property bool hasThumb: card.webRide && String(card.ride.imageUrl).length > 0

        anchors.fill: parent
        anchors.margins: 12

        RideProfileItem {
            id: profile
            objectName: "profile"
            showMarkers: false
            themeColor: card.palette.base
            transparentBackground: true
            width: completeRect.width < 560 ? completeRect.width * 0.28 : completeRect.width * 0.40
            height: completeRect.height * 0.90
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            antialiasing: true

            // Only a route is handed over: without a backend the role value may be missing.
            Binding on rlv {
                when: card.hasRide
                value: card.ride
                restoreMode: Binding.RestoreNone
            }
        }

        Image {
            id: thumbnail
            objectName: "thumbnail"

            // The key is the whole address, encoded as one URI component. A box with no size
            // yet asks nothing: a request without a size would fetch the full-size photo.
            function address() {
                if (!completeRect.hasThumb || completeRect.thumbWidth <= 0 || completeRect.thumbHeight <= 0)
                    return ""
                return "image://rides/" + encodeURIComponent(String(card.ride.imageUrl))
            }

            width: completeRect.thumbWidth
            height: completeRect.thumbHeight
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: completeRect.hasThumb
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            sourceSize.width: completeRect.thumbWidth
            sourceSize.height: completeRect.thumbHeight
            source: address()

            // The rounded corners cost an offscreen layer: only while the photo shows.
            layer.enabled: visible
            layer.effect: OpacityMask {
                maskSource: thumbMask
            }

            // The mask's own layer, too, only while the photo shows.
            Item {
                id: thumbMask
                anchors.fill: parent
                visible: false
                layer.enabled: thumbnail.visible

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "black"
                }
            }

            Rectangle {
                objectName: "fourKTag"
                x: 6
                y: 6
                width: fourKText.implicitWidth + 12
                height: fourKText.implicitHeight + 4
                radius: 6
                visible: card.hasBackend && card.backend.fourKEnabled && card.hasRide && card.ride.has4kVideo
                color: Qt.rgba(0.03, 0.04, 0.06, 0.62)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.14)

                Text {
                    id: fourKText
                    anchors.centerIn: parent
                    text: "4K"
                    color: "white"
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize - 2
                    font.bold: true
                }
            }

            // A photo the provider had to fetch is asked for again when it lands; the
            // binding comes back, so a recycled card follows its next route.
            Connections {
                target: card.hasBackend ? card.backend : null
                ignoreUnknownSignals: true

                function onImageReady(url) {
                    if (!card.hasRide || String(url) !== String(card.ride.imageUrl))
                        return
                    thumbnail.source = ""
                    thumbnail.source = Qt.binding(() => thumbnail.address())
                }
            }
        }

        Item {
            id: metricsColumn
            objectName: "metricsColumn"

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: completeRect.hasThumb ? thumbnail.right : parent.left
            anchors.leftMargin: completeRect.hasThumb ? 12 : 0
            anchors.right: profile.left
            anchors.rightMargin: 16

            Item {
                id: titleRow
                objectName: "titleRow"

                readonly property bool showFlags: card.webRide

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: -card.badgeRoom
                height: titleMetrics.height

                Text {
                    id: nameLabel
                    objectName: "nameLabel"

                    // Where the name would end, and where a pill raised to the country row
                    // begins (the rows share their left edge): the pill stands a little into
                    // this row, so a long name ends 8 px before it too, not under it.
                    readonly property real endBeforeToggles: titleRow.showFlags ? flagButtons.x - 8 : titleRow.width
                    readonly property real raisedPillLeft: metricsRow.pillUp ? pillRect.x : Infinity

                    anchors.left: parent.left
                    anchors.right: titleRow.showFlags ? flagButtons.left : parent.right
                    anchors.rightMargin: (titleRow.showFlags ? 8 : 0)
                                         + Math.max(0, endBeforeToggles - (raisedPillLeft - 8))
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.hasRide ? card.ride.name : ""
                    textFormat: Text.PlainText
                    color: card.primaryColor
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize + 3
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    verticalAlignment: Text.AlignVCenter
                }

                Row {
                    id: flagButtons
                    objectName: "flagButtons"

                    readonly property int buttonSize: Math.floor(titleMetrics.height * 0.8 + 0.5)

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: titleRow.showFlags
                    spacing: 2

                    RideFlagButton {
                        objectName: "favoriteToggle"
                        kind: "favorite"
                        size: flagButtons.buttonSize
                        offColor: card.primaryColor
                        on: card.favorite
                        onClicked: {
                            if (card.hasBackend)
                                card.backend.toggleFavoriteAt(card.index)
                        }
                    }
                    RideFlagButton {
                        objectName: "scheduledToggle"
                        kind: "scheduled"
                        size: flagButtons.buttonSize
                        offColor: card.primaryColor
                        on: card.scheduled
                        onClicked: {
                            if (card.hasBackend)
                                card.backend.toggleScheduledAt(card.index)
                        }
                    }
                }
            }

            Item {
                id: subtitleRow
                objectName: "subtitleRow"

                anchors.top: titleRow.bottom
                anchors.topMargin: 2
                anchors.left: parent.left
                anchors.right: parent.right
                height: bodyMetrics.height

                Image {
                    id: flagImage
                    objectName: "flagImage"

                    readonly property bool shown: card.country.length > 0

                    function address() {
                        return shown ? "image://flags/" + card.country : ""
                    }

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height - 4
                    visible: shown
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    cache: true
                    source: address()

                    Connections {
                        target: card.hasBackend ? card.backend : null
                        ignoreUnknownSignals: true

                        function onFlagReady(country) {
                            if (!card.hasRide || country !== card.country)
                                return
                            flagImage.source = ""
                            flagImage.source = Qt.binding(() => flagImage.address())
                        }
                    }
                }

                Text {
                    id: subtitleLabel
                    objectName: "subtitleLabel"
                    anchors.left: flagImage.shown ? flagImage.right : parent.left
                    anchors.leftMargin: flagImage.shown ? 6 : 0
                    anchors.right: parent.right
                    anchors.rightMargin: metricsRow.pillUp ? card.pillWidth + 12 - card.badgeRoom : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.blankUntilComplete(card.webRide ? CountryNames.of(card.country) : "")
                    textFormat: Text.PlainText
                    color: card.secondaryColor
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Item {
                id: metricsRow
                objectName: "metricsRow"

                // The line's natural width decides, never its laid-out one, so moving the
                // pill cannot feed back into the decision. It is measured apart from the shown
                // line: reading the line's own implicit width made the text lay itself out in
                // the middle of this binding, which then heard its own change (a binding loop).
                readonly property real naturalLineWidth: Math.ceil(lineMetrics.advanceWidth)
                readonly property bool pillUp: pillRect.visible && naturalLineWidth > width - card.pillWidth - 12

                anchors.top: subtitleRow.bottom
                anchors.topMargin: 4
                anchors.left: parent.left
                anchors.right: parent.right
                height: bodyMetrics.height

                // The shown line as styled text lays it out: the star's colour tag takes no
                // room, and a run of blanks is one.
                StyledTextMetrics {
                    id: lineMetrics
                    font: metricsText.font
                    text: metricsText.text
                }

                Text {
                    id: metricsText
                    objectName: "metricsText"

                    // Only figures of the backend and the gold star go into this styled line.
                    function line() {
                        if (!card.hasRide || !card.hasBackend)
                            return ""
                        const separator = "  \u00b7  "
                        const ride = card.ride
                        let text = card.backend.distanceTextFor(ride) + separator
                                   + card.backend.elevationTextFor(ride) + separator
                                   + card.backend.etaTextFor(ride)
                        if (!card.webRide)
                            return text
                        const rating = ride.rating
                        if (rating > 0)
                            text += separator + "<font color=\"#f5c542\">\u2605</font> "
                                    + (Math.round(rating * 10) / 10).toFixed(1)
                        const popularity = ride.popularity
                        if (popularity > 0)
                            //: How often all riders together have ridden the route, on the card's statistics line.
                            text += separator + qsTranslate("CatalogCard", "%n ride(s)", "", popularity)
                        return text
                    }

                    anchors.left: parent.left
                    anchors.right: pillRect.visible && !metricsRow.pillUp ? pillRect.left : parent.right
                    anchors.rightMargin: pillRect.visible && !metricsRow.pillUp ? 12 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    color: card.secondaryColor
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.StyledText
                    text: line()
                }

                Rectangle {
                    id: pillRect
                    objectName: "pillRect"
                    visible: card.webRide && card.hasBackend
                    width: card.pillWidth
                    height: card.pillHeight
                    radius: height / 2
                    anchors.right: parent.right
                    anchors.rightMargin: metricsRow.pillUp ? -card.badgeRoom : 0
                    y: metricsRow.pillUp ? (subtitleRow.y - metricsRow.y) + (subtitleRow.height - height) / 2
                                         : (metricsRow.height - height) / 2
                    color: card.hasRide && card.hasBackend ? card.backend.difficultyColor(card.ride) : "transparent"

                    Text {
                        objectName: "pillLabel"
                        anchors.centerIn: parent
                        text: card.hasRide && card.hasBackend ? card.backend.difficultyPillText(card.ride) : ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: "Inter"
                        font.preferShaping: false
                        font.pointSize: appFont.font.pointSize - 1
                        font.bold: true
                    }
                }
            }
        }

        Rectangle {
            id: liveRidersTag
            objectName: "liveRidersTag"
            anchors.top: parent.top
            anchors.right: parent.right
            visible: card.webRide && card.liveRiders > 0
            width: liveRow.implicitWidth + 16
            height: liveRidersText.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(card.palette.window.r, card.palette.window.g, card.palette.window.b, 0.85)

            Row {
                id: liveRow
                anchors.centerIn: parent
                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: "#2fb344"
                }
                Text {
                    id: liveRidersText
                    objectName: "liveRidersText"
                    color: card.secondaryColor
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize - 1
                    text: card.blankUntilComplete(card.liveRiders > 0 ? qsTranslate("CatalogCard", "%1 riding now").arg(card.liveRiders) : "")
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
