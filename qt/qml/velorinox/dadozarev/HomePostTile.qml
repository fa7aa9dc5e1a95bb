// A news post of the home page: its photo and label, date, title and two lines of text, and
// the way on: a ride announcement rides, every other post reads in place.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "HomeValues.js" as HomeValues

Rectangle {
    id: post

    // A cell's share of its grid: a short row keeps the columns of a full one.
    property real cellWidth: Infinity

    required property var modelData
    readonly property bool isRide: modelData.isRide === true
    // The home backend, for the flags it fetches.
    property var home: null

    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real base: application.font.pointSize

    signal rideRequested(var rideId)
    // Every post but a ride announcement reads in place.
    signal articleRequested(string slug)

    objectName: "postTile"
    Layout.maximumWidth: cellWidth
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumWidth: 0
    Layout.alignment: Qt.AlignTop
    implicitHeight: postColumn.implicitHeight
    radius: 16
    color: look.surface

    PageLook {
        id: look
    }
    TextMetrics {
        id: subtitleMetrics
        font: subtitle.font
        text: "Ag"
    }

    ColumnLayout {
        id: postColumn
        width: parent.width
        spacing: 0

        HomeImage {
            objectName: "postPhoto"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            cornerRadius: 16
            topCornersOnly: true
            url: HomeValues.textOf(post.modelData, "imageUrl")
            fullSize: true

            Label {
                objectName: "postLabel"
                x: 12
                y: 12
                text: HomeValues.textOf(post.modelData, "label").toUpperCase()
                textFormat: Text.PlainText
                color: "white"
                font.weight: Font.DemiBold
                font.pointSize: post.base - 2
                font.letterSpacing: 0.6
                leftPadding: 9
                rightPadding: 9
                topPadding: 3
                bottomPadding: 3
                background: Rectangle {
                    radius: height / 2
                    color: HomeValues.textOf(post.modelData, "labelColor") || "#206bc4"
                }
            }
            HomeDifficultyPill {
                objectName: "postPill"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12
                pillText: post.isRide ? HomeValues.textOf(post.modelData, "difficultyText") : ""
                pillColor: HomeValues.textOf(post.modelData, "difficultyColor")
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 4

            Label {
                objectName: "postDate"
                Layout.fillWidth: true
                text: HomeValues.textOf(post.modelData, "dateText")
                textFormat: Text.PlainText
                color: look.faintText
                font.pointSize: post.base - 1
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                HomeFlag {
                    objectName: "postFlag"
                    flagHeight: 14
                    home: post.home
                    country: post.isRide ? HomeValues.textOf(post.modelData, "flagCountry") : ""
                }
                Label {
                    objectName: "postTitle"
                    Layout.fillWidth: true
                    text: HomeValues.textOf(post.modelData, "title")
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    font.pointSize: post.base + 1
                    color: look.pal.windowText
                    elide: Text.ElideRight
                }
            }
            Label {
                id: subtitle
                objectName: "postSubtitle"
                Layout.fillWidth: true
                // Always two lines, so that the cards of a row end level.
                // Whole pixels: a height a fraction short of two lines would show only one.
                Layout.preferredHeight: 2 * Math.ceil(subtitleMetrics.height)
                text: HomeValues.textOf(post.modelData, "subtitle")
                textFormat: Text.PlainText
                color: look.mutedText
                font.pointSize: post.base - 1
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                verticalAlignment: Text.AlignTop
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6

                Item {
                    Layout.fillWidth: true
                }
                PrimaryButton {
                    objectName: "postRide"
                    visible: post.isRide
                    text: qsTranslate("HomePage", "Ride it")
                    onClicked: post.rideRequested(post.modelData.rideID)
                }
                SoftButton {
                    objectName: "postRead"
                    implicitHeight: 34
                    labelOnly: true
                    visible: !post.isRide
                    // Without its article's name there is nothing to open.
                    enabled: HomeValues.textOf(post.modelData, "slug") !== ""
                    text: qsTranslate("HomePage", "Read more")
                    onClicked: post.articleRequested(HomeValues.textOf(post.modelData, "slug"))
                }
            }
        }
    }
}
