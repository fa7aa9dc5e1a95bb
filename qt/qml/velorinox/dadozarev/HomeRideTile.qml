// A catalogue ride of the home page on its photo, with its name, place and facts; a tap
// anywhere, or a key that presses a button, asks for its start page.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "HomeValues.js" as HomeValues

ColumnLayout {
    id: tile

    // A cell's share of its grid: a short row keeps the columns of a full one.
    property real cellWidth: Infinity

    required property var modelData
    // The ride's distance, climbing, time and rating, as styled text.
    property string facts: ""
    // The home backend, for the flags it fetches.
    property var home: null
    readonly property bool hovered: tileHover.hovered
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize

    signal rideRequested(var rideId)

    objectName: "rideTile"
    Layout.maximumWidth: cellWidth
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumWidth: 0
    Layout.alignment: Qt.AlignTop
    spacing: 4
    // Reached with Tab like a button, and opened with the keys that press one.
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.rideRequested(modelData.rideID)
    Keys.onReturnPressed: tile.rideRequested(modelData.rideID)
    Keys.onEnterPressed: tile.rideRequested(modelData.rideID)

    PageLook {
        id: look
    }

    HoverHandler {
        id: tileHover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: tile.rideRequested(tile.modelData.rideID)
    }

    HomeImage {
        objectName: "tilePhoto"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 10 / 16
        cornerRadius: 14
        url: HomeValues.textOf(tile.modelData, "imageUrl")
        fullSize: true
        opacity: tile.hovered ? 0.88 : 1.0

        HomeDifficultyPill {
            objectName: "tilePill"
            x: 10
            y: 10
            pillText: HomeValues.textOf(tile.modelData, "difficultyText")
            pillColor: HomeValues.textOf(tile.modelData, "difficultyColor")
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: tile.activeFocus ? 2 : 0
            border.color: look.pal.highlight
        }
    }
    Label {
        objectName: "tileName"
        Layout.fillWidth: true
        Layout.topMargin: 6
        text: HomeValues.textOf(tile.modelData, "rideName")
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        font.pointSize: tile.base + 1
        color: look.pal.windowText
        elide: Text.ElideRight
    }
    RowLayout {
        objectName: "tilePlace"
        Layout.fillWidth: true
        spacing: 6
        visible: HomeValues.textOf(tile.modelData, "country").length > 0

        HomeFlag {
            objectName: "tileFlag"
            flagHeight: 12
            home: tile.home
            country: HomeValues.textOf(tile.modelData, "flagCountry")
        }
        Label {
            Layout.fillWidth: true
            text: HomeValues.textOf(tile.modelData, "country")
            textFormat: Text.PlainText
            color: look.mutedText
            font.pointSize: tile.base - 1
            elide: Text.ElideRight
        }
    }
    Label {
        objectName: "tileFacts"
        Layout.fillWidth: true
        Layout.topMargin: 2
        textFormat: Text.StyledText
        text: tile.facts
        color: look.mutedText
        font.pointSize: tile.base - 1
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
