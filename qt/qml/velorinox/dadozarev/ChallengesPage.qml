// The Challenges section: the service's current, upcoming and past challenges, each group
// under a tinted band with its count, as a grid of equal cards in the service's order. The
// list is asked for while the section is on screen (active), as far as the backend's reload
// rule wants it; a failure shows only while nothing was loaded. A card opens its challenge in
// place: the list is hidden (kept, with its scroll position) under the challenge view.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes

Rectangle {
    id: root
    objectName: "challengesPage"

    property var ch: typeof challengesBackend !== "undefined" ? challengesBackend : null
    readonly property bool detailOpen: ch ? ch.detailOpen === true : false
    property bool active: false
    // The colours and the text size of the page, those of the challenge view.
    readonly property bool dark: look.dark
    readonly property real pt: look.pt

    readonly property color mutedText: look.mutedText
    readonly property color faintText: look.faintText
    readonly property color card: look.card
    readonly property color cardHover: look.cardHover
    readonly property color green: look.green
    readonly property color blue: look.blue
    readonly property color grey: look.grey
    readonly property color gold: look.gold
    // Nobody signed in: no challenge is asked for, and the page says why.
    readonly property bool signedOut: ch ? ch.signedIn === false : false

    // A link from the page to a settings pane: the account pane, to sign in.
    signal settingsRequested(string key)

    function listOf(name) {
        return ch && ch[name] ? ch[name] : []
    }
    function tellActive() {
        if (ch && life.completed)
            ch.setActive(active)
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

    onActiveChanged: tellActive()
    Component.onCompleted: {
        life.completed = true
        tellActive()
    }

    // An active given at creation is told once, on completion.
    QtObject {
        id: life
        property bool completed: false
    }
    ChallengeLook {
        id: look
    }

    // A group's head: its name in capitals and its count on a band tinted with its accent,
    // which shows as an edge on the left.
    component SectionBand: Rectangle {
        id: band

        property string title: ""
        property int count: 0
        property string note: ""
        property color accent: root.green
        property color ink: root.green

        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: 50
        radius: 14
        color: accent

        RoundedRect {
            objectName: "bandWash"
            x: 5
            width: band.width - 5
            height: band.height
            topRightRadius: band.radius
            bottomRightRadius: band.radius
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: band.width - 5
                y2: 0
                GradientStop {
                    position: 0
                    color: Qt.tint(look.pal.window, Qt.rgba(band.accent.r, band.accent.g, band.accent.b, root.dark ? 0.24 : 0.2))
                }
                GradientStop {
                    position: 1
                    color: Qt.tint(look.pal.window, Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.05))
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 14

                Label {
                    objectName: "bandTitle"
                    text: band.title
                    textFormat: Text.PlainText
                    color: band.ink
                    font.bold: true
                    font.letterSpacing: 1
                    font.capitalization: Font.AllUppercase
                    font.pointSize: root.pt + 2
                }
                Label {
                    objectName: "bandCount"
                    text: String(band.count)
                    textFormat: Text.PlainText
                    leftPadding: 9
                    rightPadding: 9
                    topPadding: 2
                    bottomPadding: 2
                    font.bold: true
                    font.pointSize: root.pt - 2
                    color: Qt.colorEqual(band.accent, root.grey) ? "#1b2030" : "white"
                    background: Rectangle {
                        radius: height / 2
                        color: band.accent
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "bandNote"
                    visible: band.note.length > 0
                    // Whole pixels: a layout that rounds the note's width down cuts its last letter.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.fillWidth: true
                    text: band.note
                    textFormat: Text.PlainText
                    color: root.mutedText
                    elide: Text.ElideRight
                }
            }
        }
    }

    // One group: its band and its grid of cards, both hidden while its list is empty. A new
    // list from the backend makes all the group's cards anew.
    component Group: ColumnLayout {
        id: group

        property var list: []
        property alias title: groupBand.title
        property alias note: groupBand.note
        property alias accent: groupBand.accent
        property alias ink: groupBand.ink

        Layout.fillWidth: true
        visible: root.ch !== null && list.length > 0
        spacing: 18

        SectionBand {
            id: groupBand
            objectName: "band"
            count: group.list.length
        }
        GridLayout {
            objectName: "grid"
            Layout.fillWidth: true
            columns: grid.columns
            columnSpacing: grid.spacing
            rowSpacing: grid.spacing

            Repeater {
                objectName: "challengeCards"
                model: group.list
                delegate: ChallengeCard {
                    required property var modelData

                    Layout.preferredWidth: grid.cardWidth
                    Layout.fillHeight: true
                    challenge: modelData
                    ch: root.ch
                }
            }
        }
    }

    ScrollView {
        id: scroll
        objectName: "challengesScroll"
        anchors.fill: parent
        visible: !root.detailOpen
        clip: true
        contentWidth: availableWidth
        font.family: "Inter"

        Item {
            objectName: "challengesContent"
            width: scroll.availableWidth
            implicitHeight: content.implicitHeight + 64

            ColumnLayout {
                id: content
                objectName: "challengesColumn"
                width: Math.min(parent.width - 64, 1400)
                x: (parent.width - width) / 2
                y: 28
                spacing: 18

                RowLayout {
                    Layout.fillWidth: true

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Label {
                            objectName: "pageTitle"
                            Layout.fillWidth: true
                            text: qsTr("Challenges")
                            color: look.pal.windowText
                            font.bold: true
                            font.pointSize: root.pt + 14
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "pageSubtitle"
                            Layout.fillWidth: true
                            text: qsTr("Multi-stage cycling challenges from iconic race routes")
                            color: root.mutedText
                            font.pointSize: root.pt + 0.5
                            wrapMode: Text.Wrap
                        }
                    }
                    BusyIndicator {
                        objectName: "listBusy"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        running: root.ch ? root.ch.loading === true : false
                        visible: running
                    }
                }

                RowLayout {
                    objectName: "signedOutRow"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: root.signedOut

                    Label {
                        objectName: "signedOutText"
                        Layout.fillWidth: true
                        text: qsTr("Sign in to see the challenges and where you stand in them.")
                        color: root.mutedText
                        wrapMode: Text.Wrap
                    }
                    SettingsButton {
                        objectName: "signInButton"
                        text: qsTr("Sign in")
                        onClicked: root.settingsRequested("account")
                    }
                }

                RowLayout {
                    objectName: "failureRow"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: root.ch ? root.ch.failed === true : false

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Challenges couldn't be loaded.")
                        color: root.mutedText
                        wrapMode: Text.Wrap
                    }
                    SettingsButton {
                        objectName: "tryAgain"
                        text: qsTr("Try again")
                        onClicked: root.ch.refresh()
                    }
                }

                // The columns and the card width the three grids share.
                QtObject {
                    id: grid
                    readonly property int columns: content.width >= 1000 ? 4 : content.width >= 700 ? 3 : 2
                    readonly property int spacing: 18
                    readonly property real cardWidth: (content.width - (columns - 1) * spacing) / columns
                }

                Group {
                    objectName: "liveGroup"
                    list: root.listOf("live")
                    title: qsTr("Current challenges")
                    accent: root.green
                    ink: root.dark ? "#5fd47a" : "#1a7a2e"
                }
                Group {
                    objectName: "upcomingGroup"
                    list: root.listOf("upcoming")
                    title: qsTr("Upcoming challenges")
                    accent: root.blue
                    ink: root.dark ? "#6aa8f0" : "#1a4f9e"
                }
                Group {
                    objectName: "pastGroup"
                    list: root.listOf("past")
                    title: qsTr("Past challenges")
                    accent: root.grey
                    ink: root.dark ? "#c3c9cf" : "#6c757d"
                    note: qsTr("Ended in the last year")
                }

                Label {
                    objectName: "emptyText"
                    Layout.fillWidth: true
                    visible: root.ch !== null && root.ch.loaded === true && root.listOf("live").length === 0
                             && root.listOf("upcoming").length === 0 && root.listOf("past").length === 0
                    text: qsTr("No challenges right now -- check back soon.")
                    color: root.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    ChallengeView {
        objectName: "challengeView"
        anchors.fill: parent
        visible: root.detailOpen
        ch: root.ch
    }
}
