// The "Queue complete" window at the end of a ride queue: the totals over every saved segment
// and, per catalogue ride of the queue, stars and a favourite heart. The stars stay in the
// backend until the window closes; the heart goes to the catalogue at once. Every row is
// drawn from the backend's list, so what shows is always what the backend holds.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: root

    property var m: typeof qsum !== "undefined" ? qsum : null
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property var rideRows: m && m.rides ? m.rides : []
    readonly property bool ratingShown: !!m && rideRows.length > 0
    readonly property bool powerShown: !!m && m.hasPower === true
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real basePointSize: application.font.pointSize

    // One total: a soft tile with a quiet caption over a large light value.
    component StatTile: Rectangle {
        id: tile

        property string k: ""
        property string v: ""

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tileCol.implicitHeight + 24
        radius: 12
        color: Qt.rgba(tilePal.windowText.r, tilePal.windowText.g, tilePal.windowText.b, 0.05)

        QtObject {
            id: tileDefaults
            readonly property var application: Qt.application
        }
        SystemPalette {
            id: tilePal
            colorGroup: SystemPalette.Active
        }

        ColumnLayout {
            id: tileCol

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                objectName: "tileCaption"
                Layout.fillWidth: true
                text: tile.k
                textFormat: Text.PlainText
                color: Qt.rgba(tilePal.windowText.r, tilePal.windowText.g, tilePal.windowText.b, 0.65)
                font.pointSize: tileDefaults.application.font.pointSize - 0.5
                elide: Text.ElideRight
            }
            Label {
                objectName: "tileValue"
                Layout.fillWidth: true
                text: tile.v
                textFormat: Text.PlainText
                color: tilePal.windowText
                font.pointSize: tileDefaults.application.font.pointSize + 6
                font.weight: Font.Light
                elide: Text.ElideRight
            }
        }
    }

    width: 480
    height: 340
    color: pal.window
    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.base: pal.base
    palette.text: pal.text
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // A focus scope of its own: it must hold the focus for Done to get it.
    Pane {
        anchors.fill: parent
        focus: true
        padding: 0
        font.family: "Inter"
        background: Item {
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Queue complete")
                font.pointSize: root.basePointSize + 7
                font.weight: Font.DemiBold
                color: pal.windowText
                elide: Text.ElideRight
            }
            Label {
                objectName: "subtitle"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: root.mutedText
                // Says saved only of the segments whose files were written.
                text: {
                    if (!root.m)
                        return ""
                    const unsaved = root.m.unsavedSegments
                    //: The queue summary's subtitle; %n is the number of saved segments of the queue.
                    const allSaved = qsTr("%n ride(s) completed — each saved separately.", "", root.m.segments)
                    if (unsaved <= 0)
                        return allSaved
                    //: The queue summary's subtitle when some segments were not saved; %n is the number that were.
                    const saved = qsTr("%n ride(s) saved separately.", "", root.m.segments - unsaved)
                    //: The queue summary's subtitle; %n is the number of segments of the queue whose save failed.
                    const failed = qsTr("%n ride(s) could not be saved.", "", unsaved)
                    return unsaved >= root.m.segments ? failed : saved + " " + failed
                }
                textFormat: Text.PlainText
            }
            GridLayout {
                objectName: "tiles"
                Layout.fillWidth: true
                Layout.topMargin: 4
                columns: 3
                rowSpacing: 8
                columnSpacing: 8

                StatTile {
                    objectName: "ridesTile"
                    k: qsTr("Rides")
                    v: root.m ? String(root.m.segments) : ""
                }
                StatTile {
                    objectName: "distanceTile"
                    k: qsTr("Distance")
                    v: root.m ? root.m.distanceText : ""
                }
                StatTile {
                    objectName: "elevationTile"
                    k: qsTr("Elevation ↑")
                    v: root.m ? root.m.elevationText : ""
                }
                StatTile {
                    objectName: "timeTile"
                    k: qsTr("Time")
                    v: root.m ? root.m.durationText : ""
                }
                StatTile {
                    objectName: "powerTile"
                    visible: root.powerShown
                    k: qsTr("Avg power")
                    v: root.m ? root.m.avgPowerText : ""
                }
                StatTile {
                    objectName: "caloriesTile"
                    visible: root.powerShown
                    k: qsTr("Calories")
                    v: root.m ? root.m.caloriesText : ""
                }
            }
            ColumnLayout {
                objectName: "ratingSection"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 6
                spacing: 4
                visible: root.ratingShown

                Label {
                    objectName: "rateHeading"
                    text: qsTr("Rate your rides")
                    font.weight: Font.DemiBold
                    color: pal.windowText
                }
                ListView {
                    id: rateList

                    objectName: "rateList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 40 * Math.min(count, 6)
                    clip: true
                    interactive: contentHeight > height
                    model: root.rideRows
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }

                    delegate: RowLayout {
                        id: rateRow

                        required property int index
                        required property var modelData

                        objectName: "rateRow"
                        width: ListView.view ? ListView.view.width : 0
                        height: 40
                        spacing: 10

                        Label {
                            objectName: "rideName"
                            Layout.fillWidth: true
                            text: rateRow.modelData.name
                            textFormat: Text.PlainText
                            color: pal.windowText
                            elide: Text.ElideRight
                        }
                        Row {
                            objectName: "stars"
                            spacing: 0

                            Repeater {
                                model: 5

                                delegate: Item {
                                    id: star

                                    required property int index
                                    readonly property bool filled: rateRow.modelData.rating > index

                                    objectName: "star" + index
                                    width: 26
                                    height: 30

                                    Text {
                                        objectName: "starGlyph"
                                        anchors.centerIn: parent
                                        text: star.filled ? "★" : "☆"
                                        textFormat: Text.PlainText
                                        font.pointSize: 16
                                        color: star.filled ? "#f5c542"
                                                           : Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.45)
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            if (root.m)
                                                root.m.setRating(rateRow.index, star.index + 1)
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            id: heart

                            readonly property bool favorite: rateRow.modelData.favorite === true

                            objectName: "heart"
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30

                            Text {
                                objectName: "heartGlyph"
                                anchors.centerIn: parent
                                text: heart.favorite ? "♥" : "♡"
                                textFormat: Text.PlainText
                                font.pointSize: 15
                                color: heart.favorite ? "#FFC107" : root.mutedText
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (root.m)
                                        root.m.toggleFavorite(rateRow.index)
                                }
                            }
                            HoverHandler {
                                id: favHover
                            }
                            HoverDelay {
                                id: favTip
                                hovered: favHover.hovered
                            }
                            ToolTip.visible: favTip.shown
                            ToolTip.delay: 0
                            ToolTip.text: heart.favorite ? qsTr("Remove from favourites") : qsTr("Add to favourites")
                        }
                    }
                }
            }
            Item {
                objectName: "filler"
                visible: !root.ratingShown
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.fillWidth: true

                Item {
                    Layout.fillWidth: true
                }
                SettingsButton {
                    objectName: "doneButton"
                    text: qsTr("Done")
                    accent: true
                    focus: true
                    onClicked: {
                        if (root.m)
                            root.m.requestClose()
                    }
                }
            }
        }
    }

    CalmToolTips {
    }
}
