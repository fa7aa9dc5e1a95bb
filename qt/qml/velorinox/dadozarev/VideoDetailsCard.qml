// The ride details pane's card: the ride's name and country with its flag buttons, its figures,
// the course list with Create and Remove, and the description with the preview link.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    // The details backend; null without one.
    property var b: null
    readonly property bool hasBackend: b !== undefined && b !== null
    // The phone and tablet layout of the pane.
    property bool compact: false
    // The photo's width, where the phone layout's course list ends.
    property real heroWidth: 0
    // The pane's scrolling region, which the wheel moves once the description is at its end.
    property Flickable outerFlick: null
    // Figures 2 by 2 and the courses above the description.
    readonly property bool narrow: cardCol.narrow
    readonly property real columnHeight: cardCol.implicitHeight
    // What the stacked (narrow) card needs: the courses keep their own height above the
    // description, so the card holds them and the description's first three lines (all of a
    // shorter one), however many courses there are; the rest of the text scrolls in place.
    readonly property real stackedHeight: {
        if (!descriptionArea.visible || descriptionText.lineCount <= 3)
            return cardCol.implicitHeight
        const lineHeight = descriptionText.contentHeight / descriptionText.lineCount
        return cardCol.implicitHeight - (descriptionText.lineCount - 3) * lineHeight
    }
    // The application's font, which the card's sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    // Tinted window text over the page colour, as the pane's own.
    readonly property color accentSoft: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.16)

    // Another ride's description starts at its top.
    function showFromTop() {
        (descriptionArea.contentItem as Flickable).contentY = 0
    }
    // Moves a scrolling region by a turn of the wheel (a notch is three lines of 20 px, a
    // touchpad gives its pixels), within its content; false when it could not move that way.
    function scrollByWheel(flick, event) {
        const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 60
        const top = flick.originY
        const bottom = flick.originY + Math.max(0, flick.contentHeight - flick.height)
        const next = Math.max(top, Math.min(bottom, flick.contentY - delta))
        if (Math.abs(next - flick.contentY) < 0.5)
            return false
        flick.contentY = next
        return true
    }

    objectName: "detailsCard"
    radius: 16
    color: look.surface

    // An action drawn as accent text, underlined under the pointer.
    component LinkButton: AbstractButton {
        id: linkButton

        implicitWidth: contentItem.implicitWidth + 4
        implicitHeight: contentItem.implicitHeight + 8
        hoverEnabled: true

        SystemPalette {
            id: lbPal
            colorGroup: SystemPalette.Active
        }

        background: Item {}
        contentItem: Label {
            text: linkButton.text
            textFormat: Text.PlainText
            color: lbPal.highlight
            font.weight: Font.Medium
            font.underline: linkButton.hovered
            verticalAlignment: Text.AlignVCenter
        }
    }

    PageLook {
        id: look
    }

    ColumnLayout {
        id: cardCol
        objectName: "cardCol"

        // Figures 2 by 2 and the courses above the description, so that neither is
        // cut short on a narrow card.
        readonly property bool narrow: !root.compact && width < 480

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            objectName: "titleRow"
            Layout.fillWidth: true
            spacing: 4

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2

                Label {
                    id: rideName
                    objectName: "rideName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: root.hasBackend ? root.b.rlv.name : ""
                    textFormat: Text.PlainText
                    color: look.pal.windowText
                    font.pointSize: root.application.font.pointSize + 7
                    font.weight: Font.DemiBold
                    // A file's name may hold a word wider than the card: it breaks inside it.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                // A row of positions rather than a layout: the flag appears
                // when its picture lands, and a layout missed that change.
                Row {
                    id: placeRow
                    objectName: "placeRow"

                    // Local rides never show a country.
                    readonly property string country: root.hasBackend && root.b.rlv.isWebRide && root.b.rlv.country
                                                      ? root.b.rlv.country : ""

                    Layout.fillWidth: true
                    visible: country !== ""
                    spacing: 8

                    Image {
                        id: placeFlag
                        objectName: "placeFlag"

                        anchors.verticalCenter: parent.verticalCenter
                        // The flag's own aspect at a height of 13.
                        width: visible && sourceSize.height > 0
                               ? Math.floor(13 * sourceSize.width / sourceSize.height + 0.5) : 0
                        height: 13
                        source: placeRow.country !== "" ? "image://flags/" + placeRow.country : ""
                        asynchronous: true
                        cache: true
                        fillMode: Image.PreserveAspectFit
                        // Hidden until the picture has loaded.
                        visible: status === Image.Ready
                    }
                    Label {
                        objectName: "countryLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth,
                                        placeRow.width - (placeFlag.visible ? placeFlag.width + placeRow.spacing : 0))
                        text: CountryNames.of(placeRow.country)
                        textFormat: Text.PlainText
                        color: look.mutedText
                        elide: Text.ElideRight
                    }
                }
            }
            // A click only asks; the backend announces the new flag.
            RideFlagButton {
                objectName: "favoriteButton"
                Layout.alignment: Qt.AlignTop
                kind: "favorite"
                size: 22
                offColor: look.pal.windowText
                visible: root.hasBackend && root.b.flagsVisible
                on: root.hasBackend && root.b.isFavorite
                onClicked: {
                    if (root.hasBackend)
                        root.b.toggleFavorite()
                }
            }
            RideFlagButton {
                objectName: "scheduledButton"
                Layout.alignment: Qt.AlignTop
                kind: "scheduled"
                size: 22
                offColor: look.pal.windowText
                visible: root.hasBackend && root.b.flagsVisible
                on: root.hasBackend && root.b.isScheduled
                onClicked: {
                    if (root.hasBackend)
                        root.b.toggleScheduled()
                }
            }
            RideFlagButton {
                objectName: "websiteButton"
                Layout.alignment: Qt.AlignTop
                kind: "website"
                size: 22
                offColor: look.pal.windowText
                visible: root.hasBackend && root.b.flagsVisible
                onClicked: {
                    if (root.hasBackend)
                        root.b.openOnWebsite()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: look.hairline
        }

        GridLayout {
            id: figuresGrid
            objectName: "figuresGrid"
            Layout.fillWidth: true
            columns: cardCol.narrow ? 2 : 4
            columnSpacing: 12
            rowSpacing: 10

            CaptionStat {
                objectName: "distanceStat"
                captionObjectName: "statCaption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("VideoDetails", "Distance")
                value: root.hasBackend ? root.b.distanceText : ""
            }
            CaptionStat {
                objectName: "elevationStat"
                captionObjectName: "statCaption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("VideoDetails", "Elevation")
                value: root.hasBackend ? root.b.elevationGainText : ""
            }
            CaptionStat {
                objectName: "rideTimeStat"
                captionObjectName: "statCaption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("VideoDetails", "Ride time")
                tip: qsTranslate("VideoDetails", "Estimated ride time")
                value: root.hasBackend ? root.b.estimatedRideTimeText : ""
            }
            ColumnLayout {
                objectName: "difficultyCell"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: root.hasBackend && root.b.difficultyVisible
                spacing: 6

                Label {
                    text: qsTranslate("VideoDetails", "Difficulty")
                    color: look.mutedText
                    font.pointSize: root.application.font.pointSize - 0.5
                }
                Label {
                    id: difficultyPill
                    objectName: "difficultyPill"
                    Layout.alignment: Qt.AlignLeft
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 2
                    bottomPadding: 2
                    text: root.hasBackend ? root.b.difficultyText : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pointSize: root.application.font.pointSize - 0.5

                    background: Rectangle {
                        radius: height / 2
                        color: root.hasBackend && root.b.difficultyColor !== "" ? root.b.difficultyColor : "transparent"
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: look.hairline
        }

        GridLayout {
            id: courseGrid
            objectName: "courseGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: cardCol.narrow ? 1 : 2
            columnSpacing: 20
            rowSpacing: 12

            ColumnLayout {
                id: courseColumn
                objectName: "courseColumn"
                Layout.fillHeight: !cardCol.narrow
                Layout.fillWidth: !root.compact
                Layout.minimumWidth: 0
                // On a phone the column ends under the photo's right edge, measured
                // from the card column (a fixed width) and not from the grid, whose
                // width would depend on this column's.
                Layout.preferredWidth: root.compact
                                       ? Math.max(140, Math.min(0.6 * cardCol.width, root.heroWidth - 16))
                                       : 1
                spacing: 6

                Label {
                    text: qsTranslate("VideoDetails", "Course")
                    color: look.mutedText
                    font.pointSize: root.application.font.pointSize - 0.5
                }
                ListView {
                    id: coursesList
                    objectName: "coursesList"

                    // Set while the rider picks a row: only the rider's own pick is
                    // written back. A refilled list or the backend's own change
                    // never is, and the echo of a write finds the values equal.
                    property bool riderPicking: false

                    function pick(row) {
                        if (row < 0 || row >= count)
                            return
                        riderPicking = true
                        currentIndex = row
                        riderPicking = false
                        positionViewAtIndex(row, ListView.Contain)
                    }
                    // An index outside the list is the backend's first course, which
                    // is what Select ride rides: the list shows that one then.
                    function followBackend() {
                        if (!root.hasBackend || count === 0)
                            return
                        const wanted = root.b.currentCourseIndex
                        const shown = wanted >= 0 && wanted < count ? wanted : 0
                        if (currentIndex !== shown)
                            currentIndex = shown
                    }

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 64
                    // Five rows of the least height with their gaps.
                    Layout.preferredHeight: Math.min(contentHeight, 168)
                    model: root.hasBackend ? root.b.coursesModel : null
                    clip: true
                    spacing: 2
                    activeFocusOnTab: true
                    keyNavigationEnabled: false
                    highlightFollowsCurrentItem: false
                    boundsBehavior: Flickable.StopAtBounds

                    Keys.onUpPressed: pick(currentIndex - 1)
                    Keys.onDownPressed: pick(currentIndex + 1)

                    Component.onCompleted: followBackend()
                    onCountChanged: followBackend()
                    onCurrentIndexChanged: {
                        if (!root.hasBackend)
                            return
                        if (riderPicking) {
                            if (root.b.currentCourseIndex !== currentIndex)
                                root.b.currentCourseIndex = currentIndex
                        } else {
                            followBackend()
                        }
                    }

                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                        minimumSize: 0.15
                    }

                    delegate: Rectangle {
                        id: courseDelegate

                        required property int index
                        required property string name
                        required property bool isResumable
                        readonly property bool current: ListView.isCurrentItem

                        width: ListView.view.width
                        height: Math.max(32, courseLabel.implicitHeight + 12)
                        radius: 9
                        color: current ? root.accentSoft : courseHover.hovered ? look.surface2 : "transparent"

                        HoverHandler {
                            id: courseHover
                        }
                        Rectangle {
                            id: courseDot
                            objectName: "courseDot"
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: courseDelegate.current ? look.pal.highlight : "transparent"
                            border.width: courseDelegate.current ? 0 : 1.5
                            border.color: look.faintText
                        }
                        Label {
                            id: courseLabel
                            objectName: "courseLabel"
                            anchors.left: courseDot.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: courseDelegate.name
                            textFormat: Text.PlainText
                            color: courseDelegate.isResumable && !courseDelegate.current ? look.pal.highlight : look.pal.windowText
                            font.weight: courseDelegate.isResumable || courseDelegate.current ? Font.DemiBold : Font.Normal
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                coursesList.pick(courseDelegate.index)
                                // The arrow keys drive the list after a click.
                                coursesList.forceActiveFocus()
                            }
                        }
                    }

                    Connections {
                        target: root.hasBackend ? root.b : null
                        ignoreUnknownSignals: true

                        function onCurrentCourseIndexChanged() {
                            coursesList.followBackend()
                        }
                    }
                }
                Flow {
                    id: courseButtons
                    Layout.fillWidth: true
                    spacing: 6

                    SoftTileButton {
                        objectName: "createCourseButton"
                        implicitHeight: 32
                        leftPadding: 12
                        rightPadding: 12
                        radius: 9
                        width: Math.min(implicitWidth, courseButtons.width)
                        text: "+  " + qsTranslate("VideoDetails", "Create new course")
                        enabled: root.hasBackend && root.b.createNewCourseEnabled
                        onClicked: root.b.createNewCourse()
                    }
                    SoftTileButton {
                        objectName: "removeCourseButton"
                        implicitHeight: 32
                        leftPadding: 12
                        rightPadding: 12
                        radius: 9
                        width: Math.min(implicitWidth, courseButtons.width)
                        text: qsTranslate("VideoDetails", "Remove course")
                        enabled: root.hasBackend && root.b.removeCourseEnabled
                        onClicked: root.b.removeCurrentCourse()
                    }
                }
            }

            ColumnLayout {
                id: descriptionColumn
                objectName: "descriptionColumn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: root.compact ? -1 : 1
                Layout.minimumWidth: 0
                // The link alone would cap the column at its own width.
                Layout.maximumWidth: Infinity
                visible: root.hasBackend && (root.b.hasDescription || root.b.videoPreviewEnabled)
                spacing: 6

                Label {
                    objectName: "aboutLabel"
                    visible: root.hasBackend && root.b.hasDescription
                    text: qsTranslate("VideoDetails", "About this ride")
                    color: look.mutedText
                    font.pointSize: root.application.font.pointSize - 0.5
                }
                ScrollView {
                    id: descriptionArea
                    objectName: "descriptionArea"

                    // More text than the area holds: its scroll bar stands beside the text
                    // and the edge where the text goes on fades, so the rider sees that it
                    // scrolls and that the last line shown is not the end.
                    readonly property bool overflows: contentHeight > availableHeight + 0.5
                    readonly property real scrolledBy: (contentItem as Flickable).contentY
                    readonly property bool moreBelow: overflows && scrolledBy + availableHeight < contentHeight - 0.5
                    readonly property bool moreAbove: overflows && scrolledBy > 0.5
                    // The card's own colour over the page, which the fades end in.
                    readonly property color cardColor: Qt.tint(look.pal.window, look.surface)

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.hasBackend && root.b.hasDescription
                    clip: true
                    // The bar's lane is kept whether it shows or not: a text that narrowed
                    // for the bar would wrap anew and could make it go again.
                    rightPadding: ScrollBar.vertical.implicitWidth
                    // Wrapped to the area, so it scrolls only up and down.
                    contentWidth: availableWidth
                    ScrollBar.vertical: CalmScrollBar {
                        objectName: "descriptionScrollBar"
                        parent: descriptionArea
                        x: descriptionArea.width - width
                        y: descriptionArea.topPadding
                        height: descriptionArea.availableHeight
                        policy: descriptionArea.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    TextArea {
                        id: descriptionText
                        objectName: "descriptionText"
                        readOnly: true
                        activeFocusOnTab: false
                        textFormat: TextEdit.RichText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        text: root.hasBackend ? root.b.descriptionHtml : ""
                        color: Qt.rgba(look.pal.text.r, look.pal.text.g, look.pal.text.b, 0.82)
                        leftPadding: 0
                        rightPadding: 6
                        topPadding: 0
                        background: Item {}
                    }
                }
                EdgeFade {
                    objectName: "descriptionFadeTop"
                    parent: descriptionArea
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: descriptionArea.rightPadding
                    anchors.top: parent.top
                    height: 14
                    visible: descriptionArea.moreAbove
                    ground: descriptionArea.cardColor
                    atTop: true
                }
                EdgeFade {
                    objectName: "descriptionFadeBottom"
                    parent: descriptionArea
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: descriptionArea.rightPadding
                    anchors.bottom: parent.bottom
                    height: 28
                    visible: descriptionArea.moreBelow
                    ground: descriptionArea.cardColor
                }
                // The wheel over the description scrolls it while it can go that
                // way, then the pane around it: the description's own scrolling would
                // keep the wheel at its end. Above the text, it takes no clicks.
                MouseArea {
                    objectName: "descriptionWheel"
                    parent: descriptionArea
                    anchors.fill: parent
                    z: 1
                    acceptedButtons: Qt.NoButton
                    onWheel: wheel => {
                        if (!root.scrollByWheel(descriptionArea.contentItem, wheel) && root.outerFlick && root.outerFlick.interactive)
                            root.scrollByWheel(root.outerFlick, wheel)
                    }
                }
                LinkButton {
                    objectName: "previewLink"
                    visible: root.hasBackend && root.b.videoPreviewEnabled
                    text: "\u2197  " + qsTranslate("VideoDetails", "Show preview in browser")
                    onClicked: root.b.openVideoPreview()
                }
            }
        }
    }
}
