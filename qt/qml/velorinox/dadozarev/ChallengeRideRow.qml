// A row of the challenge's rides table, or its heading row: nine columns in the wide form, two
// lines with the pill and the button in the narrow one. A row formats nothing: it shows the
// ride's own texts.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "ChallengeRecords.js" as Records

Rectangle {
    id: rideRow

    property var ride: null
    property bool header: false
    readonly property var r: ride ? ride : ({})
    readonly property bool done: !header && r.completed === true
    readonly property bool canOpen: !header && r.inCatalogue === true
    // The challenges backend, which opens a ride.
    property var ch: null
    // The view's width class, and the one width of every difficulty pill and of its column.
    property bool narrow: false
    property real pillWidth: 0
    property real diffColWidth: 0
    // The table's sort, which the heading row shows and asks for.
    property string sortKey: ""
    property bool sortDesc: false

    signal sortRequested(string key)

    function open() {
        if (canOpen && rideRow.ch)
            rideRow.ch.openRide(r.rideID)
    }

    objectName: header ? "rideHeaderRow" : "rideRow"
    Layout.fillWidth: true
    implicitHeight: header ? 38 : rideRow.narrow ? 56 : 66
    color: done ? (rowHover.hovered ? look.doneRowHover : look.doneRow)
                : !header && rowHover.hovered ? look.hairline : "transparent"

    ChallengeLook {
        id: look
    }
    HoverHandler {
        id: rowHover
        enabled: !rideRow.header
    }

    Rectangle {
        objectName: "doneEdge"
        visible: rideRow.done
        width: 3
        height: parent.height
        color: look.green
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: look.hairline
    }

    // The ride's difficulty as a pill of the one width every pill has.
    Component {
        id: diffCell

        Item {
            implicitWidth: rideRow.pillWidth
            implicitHeight: pill.implicitHeight

            Label {
                id: pill
                objectName: "difficultyPill"
                width: rideRow.pillWidth
                visible: text.length > 0
                text: Records.textOf(rideRow.r.difficultyText)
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
    // for a ride of the catalogue. A ride the rider's catalogue does not hold (not released
    // to it yet) cannot be opened: under the pointer its dimmed button tells why.
    Component {
        id: actCell

        Item {
            implicitWidth: 116
            implicitHeight: rideButton.implicitHeight

            // A disabled button takes no hover: its cell watches for the pointer.
            HoverHandler {
                id: actHover
            }
            HoverDelay {
                id: actDelay
                hovered: actHover.hovered && !rideButton.enabled
            }

            Button {
                id: rideButton
                objectName: "rideButton"

                readonly property bool done: rideRow.r.completed === true
                readonly property color tone: done ? look.green : look.link

                anchors.right: parent.right
                width: 116
                enabled: rideRow.r.inCatalogue === true
                text: done ? qsTranslate("ChallengeView", "✓ Ride again") : qsTranslate("ChallengeView", "Ride it")
                font.bold: true
                ToolTip.visible: actDelay.shown
                ToolTip.text: qsTranslate("ChallengeView", "This ride is not in your catalogue yet.")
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
                    border.color: rideButton.visualFocus ? look.pal.highlight : rideButton.tone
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
        visible: !rideRow.narrow

        Item {
            Layout.preferredWidth: 58
            implicitHeight: rideRow.header ? orderHeading.implicitHeight : orderCell.implicitHeight

            ChallengeSortHeader {
                id: orderHeading
                width: parent.width
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Order")
                key: "sortOrder"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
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
                    border.color: look.ink(0.18)

                    Label {
                        objectName: "orderTick"
                        anchors.centerIn: parent
                        visible: rideRow.done
                        text: "✓"
                        font.bold: true
                        font.pointSize: look.pt - 1
                        color: look.dark ? "#7ee2a8" : "#1a7a2e"
                    }
                }
                Label {
                    objectName: "orderNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Records.textOf(rideRow.r.sortOrder)
                    textFormat: Text.PlainText
                    color: look.mutedText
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
                color: look.card2

                HomeImage {
                    objectName: "ridePhoto"
                    anchors.fill: parent
                    url: Records.textOf(rideRow.r.imageUrl)
                    cornerRadius: 9
                    color: "transparent"
                }
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: rideRow.header ? nameHeading.implicitHeight : nameLink.implicitHeight

            ChallengeSortHeader {
                id: nameHeading
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Ride name")
                key: "rideName"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Label {
                id: nameLink
                objectName: "rideName"
                width: parent.width
                visible: !rideRow.header
                text: Records.textOf(rideRow.r.rideName)
                textFormat: Text.PlainText
                color: rideRow.r.inCatalogue === true ? look.link : look.pal.windowText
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

            ChallengeSortHeader {
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Distance")
                key: "distanceKm"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Label {
                id: distanceText
                objectName: "rideDistance"
                width: parent.width
                visible: !rideRow.header
                text: Records.textOf(rideRow.r.distanceText)
                textFormat: Text.PlainText
                color: look.pal.windowText
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.preferredWidth: 110
            implicitHeight: elevationText.implicitHeight

            ChallengeSortHeader {
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Elevation gain")
                key: "elevationM"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Label {
                id: elevationText
                objectName: "rideElevation"
                width: parent.width
                visible: !rideRow.header
                text: Records.textOf(rideRow.r.elevationText)
                textFormat: Text.PlainText
                color: look.pal.windowText
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.preferredWidth: rideRow.diffColWidth
            implicitHeight: rideRow.header ? diffHeading.implicitHeight : wideDiff.implicitHeight

            ChallengeSortHeader {
                id: diffHeading
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Difficulty")
                key: "difficulty"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Loader {
                id: wideDiff
                anchors.verticalCenter: parent.verticalCenter
                active: !rideRow.header && !rideRow.narrow
                sourceComponent: diffCell
            }
        }
        Item {
            Layout.preferredWidth: 84
            implicitHeight: popularityText.implicitHeight

            ChallengeSortHeader {
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Popularity")
                key: "popularity"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Label {
                id: popularityText
                objectName: "ridePopularity"
                width: parent.width
                visible: !rideRow.header
                text: Records.textOf(rideRow.r.popularity)
                textFormat: Text.PlainText
                color: look.pal.windowText
                elide: Text.ElideRight
            }
        }
        Item {
            // As wide as its title with the sort arrow needs, in every row alike, so the column
            // lines up under a title longer than the figures (Italian, Dutch).
            Layout.preferredWidth: Math.max(60, Math.ceil(ratingTitle.implicitWidth))
            implicitHeight: ratingText.implicitHeight

            ChallengeTableHeaderLabel {
                id: ratingTitle
                visible: false
                text: qsTranslate("ChallengeView", "Rating") + " ▼"
            }
            ChallengeSortHeader {
                width: Math.min(parent.width, implicitWidth)
                visible: rideRow.header
                text: qsTranslate("ChallengeView", "Rating")
                key: "rating"
                sortKey: rideRow.sortKey
                sortDesc: rideRow.sortDesc
                onSortRequested: key => rideRow.sortRequested(key)
            }
            Label {
                id: ratingText
                objectName: "rideRating"
                width: parent.width
                visible: !rideRow.header
                text: Records.textOf(rideRow.r.ratingText)
                textFormat: Text.PlainText
                color: look.pal.windowText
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
                active: !rideRow.header && !rideRow.narrow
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
        visible: rideRow.narrow && !rideRow.header

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "narrowName"
                Layout.fillWidth: true
                text: Records.textOf(rideRow.r.sortOrder) + ".  " + Records.textOf(rideRow.r.rideName)
                textFormat: Text.PlainText
                color: rideRow.r.inCatalogue === true ? look.link : look.pal.windowText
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
                    const facts = [Records.textOf(rideRow.r.distanceText), Records.textOf(rideRow.r.elevationText)]
                    const rating = Records.textOf(rideRow.r.ratingText)
                    if (rating.length > 0)
                        facts.push("★ " + rating)
                    return facts.join("  ·  ")
                }
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: look.pt - 1
                elide: Text.ElideRight
            }
        }
        Loader {
            Layout.preferredWidth: rideRow.pillWidth
            active: rideRow.narrow && !rideRow.header
            sourceComponent: diffCell
        }
        Loader {
            Layout.preferredWidth: 116
            active: rideRow.narrow && !rideRow.header
            sourceComponent: actCell
        }
    }
}
