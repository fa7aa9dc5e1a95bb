// One news post read in place of the home page: a pinned header with the way back, the title
// and the post's page on the website, above a reading column with the picture, the type and
// date, the title, the lead, the body and the way back again (with the post's ride, when it
// names one). Every piece follows the home backend's article; leaving is always closeArticle.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0
import "StyledText.js" as StyledText

Rectangle {
    id: view

    property var home: null
    readonly property var a: home && home.article ? home.article : ({})
    readonly property bool hasArticle: a !== undefined && a !== null && a.title !== undefined
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property string backText: "\u25C0  " + qsTr("Back to Home")
    // Held untyped: the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    function text(key) {
        const value = hasArticle ? a[key] : undefined
        return value === undefined || value === null ? "" : String(value)
    }
    function close() {
        if (home)
            home.closeArticle()
    }

    objectName: "articleView"
    color: pal.window

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // Only while the article is what the rider sees: another page in front keeps its Esc.
    PageEscapeShortcut {
        page: view
        onActivated: view.close()
    }

    // The body in one fixed style for both formats; links go through the program's opener.
    component ArticleBody: Text {
        id: bodyText

        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: pal.windowText
        linkColor: pal.highlight
        font.pointSize: view.application.font.pointSize + 1
        lineHeight: 1.25
        lineHeightMode: Text.ProportionalHeight
        onLinkActivated: (link) => LinkOpener.open(link)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: bodyText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    Rectangle {
        id: header
        objectName: "articleHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        z: 1
        color: pal.alternateBase

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: pal.mid
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 14

            SettingsButton {
                objectName: "headerBack"
                text: view.backText
                onClicked: view.close()
            }
            Label {
                objectName: "headerTitle"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Whole pixels: the layout rounds a fraction down, and would cut the last letter.
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: view.text("title")
                textFormat: Text.PlainText
                font.bold: true
                color: pal.windowText
                elide: Text.ElideRight
            }
            RideFlagButton {
                objectName: "articleWebsite"
                kind: "website"
                size: 24
                offColor: pal.windowText
                visible: view.hasArticle && view.text("url").length > 0
                onClicked: {
                    if (view.home)
                        view.home.openUrl(view.text("url"))
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    ScrollView {
        id: scroll
        objectName: "articleScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: availableWidth

        Item {
            width: scroll.availableWidth
            implicitHeight: column.implicitHeight + 48

            ColumnLayout {
                id: column
                objectName: "articleColumn"
                width: Math.min(parent.width - 48, 860)
                x: (parent.width - width) / 2
                y: 24
                spacing: 14

                BusyIndicator {
                    objectName: "articleBusy"
                    Layout.alignment: Qt.AlignHCenter
                    running: view.home ? view.home.articleLoading === true : false
                    visible: running
                }
                Label {
                    objectName: "articleFailed"
                    text: qsTr("This article couldn't be loaded.")
                    color: view.mutedText
                    visible: view.home ? view.home.articleFailed === true : false
                }
                HomeImage {
                    objectName: "articleImage"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(width * 9 / 16, 420)
                    url: view.text("imageUrl")
                    fullSize: true
                    radius: 8
                    visible: view.hasArticle && url.length > 0
                }
                RowLayout {
                    objectName: "articleMeta"
                    spacing: 10
                    visible: view.hasArticle

                    Label {
                        objectName: "articleLabel"
                        text: view.text("label").toUpperCase()
                        textFormat: Text.PlainText
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 3
                        bottomPadding: 3
                        color: "white"
                        font.bold: true
                        font.pointSize: view.application.font.pointSize - 2
                        font.letterSpacing: 0.6
                        background: Rectangle {
                            radius: 4
                            color: view.text("labelColor").length > 0 ? view.text("labelColor") : "transparent"
                        }
                    }
                    Label {
                        objectName: "articleDate"
                        text: view.text("dateText")
                        textFormat: Text.PlainText
                        color: view.mutedText
                    }
                }
                Label {
                    objectName: "articleTitle"
                    Layout.fillWidth: true
                    text: view.text("title")
                    textFormat: Text.PlainText
                    font.pointSize: view.application.font.pointSize + 10
                    font.bold: true
                    color: pal.windowText
                    wrapMode: Text.WordWrap
                    visible: view.hasArticle
                }
                Label {
                    objectName: "articleLead"
                    Layout.fillWidth: true
                    text: view.text("summary")
                    textFormat: Text.PlainText
                    font.pointSize: view.application.font.pointSize + 2
                    color: view.mutedText
                    wrapMode: Text.WordWrap
                    visible: view.hasArticle && view.a.isMarkdown === true && text.length > 0
                }
                // Two bodies of fixed formats: a text item switched between rich text and
                // Markdown does not parse its text again, and would show raw heading marks.
                ArticleBody {
                    objectName: "markdownBody"
                    textFormat: Text.MarkdownText
                    text: view.hasArticle && view.a.isMarkdown === true ? StyledText.markdown(view.text("body"), StyledText.longestArticle) : ""
                    visible: text.length > 0
                }
                ArticleBody {
                    objectName: "htmlBody"
                    textFormat: Text.RichText
                    // The older store's HTML, kept to what lays out without fetching anything.
                    text: view.hasArticle && view.a.isMarkdown !== true ? OutsideHtml.document(view.text("body")) : ""
                    visible: text.length > 0
                }
                RowLayout {
                    objectName: "articleFooter"
                    Layout.topMargin: 10
                    spacing: 10
                    visible: view.hasArticle

                    SettingsButton {
                        objectName: "footerBack"
                        text: view.backText
                        onClicked: view.close()
                    }
                    PrimaryButton {
                        objectName: "articleRide"
                        readonly property int rideId: view.hasArticle ? Number(view.a.rideID) || 0 : 0
                        visible: rideId > 0
                        text: view.text("rideName").length > 0 ? qsTr("Ride %1").arg(view.text("rideName"))
                                                               : qsTr("Ride it")
                        onClicked: {
                            if (view.home)
                                view.home.openRide(rideId)
                        }
                    }
                }
            }
        }
    }
}
