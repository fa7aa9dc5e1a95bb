// The ride details pane of the rides page: the selected ride's photo, name and country with
// its flag buttons, its figures, courses and description, its elevation profile with a tip
// under the pointer, its pre-download row and Select ride. Every text, flag and list comes
// from the details backend b (null when the page has none); the one value the pane writes
// back is the chosen course.
import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import velorinox 1.0

Pane {
    id: root

    // The details backend the page hands in; null without one.
    property var b: null
    readonly property bool hasBackend: b !== undefined && b !== null
    // Read once, so that a test can take the phone and tablet branch.
    property string platformName: Qt.platform.os
    readonly property bool mobilePlatform: platformName === "android" || platformName === "ios"
    // Driven by the window's height, not the platform: a phone in landscape is about 375 high.
    // A pane in no window yet has height 0 and is not compact.
    readonly property int windowWidth: Math.round(Window.width)
    readonly property int windowHeight: Math.round(Window.height)
    // The application's font, which the pane's sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property bool compact: windowHeight > 0
                                    && (windowHeight < 520 || (mobilePlatform && windowWidth < 1400))

    // Tinted window text over the page colour rather than fixed colours, so they suit light
    // and dark themes alike and follow a change of theme at once.
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property color faintText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.45)
    readonly property color surface: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)
    readonly property color surface2: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.08)
    readonly property color surface3: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.13)
    readonly property color hairline: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.09)
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)

    signal backRequested()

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

    padding: 0
    font.family: "Inter"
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

    background: Item {}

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

    // The accent-filled main button and the compact Back to list beside it share this.
    component MainButton: Button {
        id: mainButton

        property color textColor
        property color fillColor
        property color focusColor

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 54
        hoverEnabled: true
        // The ride start screen's main button has this size, so the two screens match.
        font.pointSize: 15
        font.weight: Font.DemiBold

        contentItem: Label {
            text: mainButton.text
            textFormat: Text.PlainText
            font: mainButton.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: mainButton.textColor
        }

        background: Rectangle {
            radius: 12
            color: mainButton.fillColor
            border.width: mainButton.visualFocus ? 2 : 0
            border.color: mainButton.focusColor
        }
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Flickable {
        id: detailFlick
        objectName: "detailFlick"

        // A desktop window too short for the cards scrolls too, rather than letting them
        // overlap and push controls out of sight.
        readonly property bool needsScroll: root.compact || contentCol.implicitHeight > height

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: pinnedDownloadControls.top
        anchors.bottomMargin: 12
        clip: true
        interactive: needsScroll
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: contentCol.height

        ScrollBar.vertical: ScrollBar {
            id: detailScrollBar
            objectName: "detailScrollBar"
            policy: detailFlick.needsScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentCol
            objectName: "contentCol"

            // While it scrolls the bar has a lane of its own instead of lying over the cards.
            width: detailFlick.width - (detailFlick.needsScroll ? detailScrollBar.width : 0)
            height: detailFlick.needsScroll ? implicitHeight : detailFlick.height
            spacing: 12

            RowLayout {
                id: topRow
                objectName: "topRow"

                // Fitted to the region's width, not the row's: the row narrows by the scroll
                // bar's lane, and whether the region scrolls depends on this height.
                // The aspect reads 0 until its own binding has run: no division by it then.
                readonly property int heroFitHeight: heroPanel.heroAspect > 0
                                                     ? Math.floor(detailFlick.width / heroPanel.heroAspect + 0.5) : 0

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: root.compact ? 160 : Math.min(560, heroFitHeight)
                Layout.minimumHeight: root.compact ? 100 : 150
                Layout.maximumHeight: root.compact ? 220 : Math.min(560, heroFitHeight)
                spacing: 12

                Rectangle {
                    id: heroPanel
                    objectName: "heroPanel"

                    // The ride pictures' own aspect (frames of the ride video) while none has
                    // loaded, so the row keeps its size when the picture arrives.
                    readonly property real heroAspect: heroImage.status === Image.Ready && heroImage.sourceSize.width > 0
                                                       && heroImage.sourceSize.height > 0
                                                       ? heroImage.sourceSize.width / heroImage.sourceSize.height
                                                       : 960 / 464
                    readonly property int compactWidth: isFinite(height * heroAspect) ? Math.floor(height * heroAspect + 0.5) : 0

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: root.compact ? compactWidth : -1
                    Layout.maximumWidth: root.compact ? compactWidth : Infinity
                    radius: 16
                    color: root.surface

                    Image {
                        id: heroImage
                        objectName: "heroImage"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        mipmap: true
                        smooth: true
                        source: root.hasBackend ? root.b.heroImageSource : ""

                        // The rounded corners cost an offscreen layer: only while the photo shows.
                        layer.enabled: status === Image.Ready
                        layer.effect: OpacityMask {
                            maskSource: heroMask
                        }

                        Item {
                            id: heroMask
                            anchors.fill: parent
                            visible: false
                            layer.enabled: heroImage.status === Image.Ready

                            Rectangle {
                                anchors.fill: parent
                                radius: 16
                                color: "black"
                            }
                        }
                    }
                }
                // The phone layout's profile, beside the photo.
                Loader {
                    id: compactProfileSlot
                    objectName: "compactProfileSlot"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: root.compact
                    visible: active
                    sourceComponent: profileComponent
                }
            }

            Rectangle {
                id: detailsCard
                objectName: "detailsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The floors keep the figures and the description from being squeezed under
                // the photo; on a phone the card takes its content's height, the pane scrolls.
                Layout.preferredHeight: root.compact ? Math.max(260, cardCol.implicitHeight + 32) : cardCol.narrow ? 460 : 330
                Layout.minimumHeight: root.compact ? 200 : cardCol.narrow ? 360 : 260
                radius: 16
                color: root.surface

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
                                color: pal.windowText
                                font.pointSize: root.application.font.pointSize + 7
                                font.weight: Font.DemiBold
                                wrapMode: Text.WordWrap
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
                                    text: placeRow.country
                                    textFormat: Text.PlainText
                                    color: root.mutedText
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
                            offColor: pal.windowText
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
                            offColor: pal.windowText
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
                            offColor: pal.windowText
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
                        color: root.hairline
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
                            label: qsTr("Distance")
                            value: root.hasBackend ? root.b.distanceText : ""
                        }
                        CaptionStat {
                            objectName: "elevationStat"
                            captionObjectName: "statCaption"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Elevation")
                            value: root.hasBackend ? root.b.elevationGainText : ""
                        }
                        CaptionStat {
                            objectName: "rideTimeStat"
                            captionObjectName: "statCaption"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Ride time")
                            tip: qsTr("Estimated ride time")
                            value: root.hasBackend ? root.b.estimatedRideTimeText : ""
                        }
                        ColumnLayout {
                            objectName: "difficultyCell"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            visible: root.hasBackend && root.b.difficultyVisible
                            spacing: 6

                            Label {
                                text: qsTr("Difficulty")
                                color: root.mutedText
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
                        color: root.hairline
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
                                                   ? Math.max(140, Math.min(0.6 * cardCol.width, heroPanel.width - 16))
                                                   : 1
                            spacing: 6

                            Label {
                                text: qsTr("Course")
                                color: root.mutedText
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
                                    color: current ? root.accentSoft : courseHover.hovered ? root.surface2 : "transparent"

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
                                        color: courseDelegate.current ? pal.highlight : "transparent"
                                        border.width: courseDelegate.current ? 0 : 1.5
                                        border.color: root.faintText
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
                                        color: courseDelegate.isResumable && !courseDelegate.current ? pal.highlight : pal.windowText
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
                                    text: "+  " + qsTr("Create new course")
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
                                    text: qsTr("Remove course")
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
                                text: qsTr("About this ride")
                                color: root.mutedText
                                font.pointSize: root.application.font.pointSize - 0.5
                            }
                            ScrollView {
                                id: descriptionArea
                                objectName: "descriptionArea"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                visible: root.hasBackend && root.b.hasDescription
                                clip: true
                                // Wrapped to the area, so it scrolls only up and down.
                                contentWidth: availableWidth

                                TextArea {
                                    objectName: "descriptionText"
                                    readOnly: true
                                    activeFocusOnTab: false
                                    textFormat: TextEdit.RichText
                                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                                    text: root.hasBackend ? root.b.descriptionHtml : ""
                                    color: Qt.rgba(pal.text.r, pal.text.g, pal.text.b, 0.82)
                                    leftPadding: 0
                                    rightPadding: 6
                                    topPadding: 0
                                    background: Item {}
                                }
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
                                    if (!root.scrollByWheel(descriptionArea.contentItem, wheel) && detailFlick.interactive)
                                        root.scrollByWheel(detailFlick, wheel)
                                }
                            }
                            LinkButton {
                                objectName: "previewLink"
                                visible: root.hasBackend && root.b.videoPreviewEnabled
                                text: "\u2197  " + qsTr("Show preview in browser")
                                onClicked: root.b.openVideoPreview()
                            }
                        }
                    }
                }
            }

            Loader {
                id: desktopProfileSlot
                objectName: "desktopProfileSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: root.compact ? 0 : 180
                Layout.minimumHeight: root.compact ? 0 : 100
                active: !root.compact
                visible: active
                sourceComponent: profileComponent
            }
            Loader {
                id: compactDownloadSlot
                objectName: "compactDownloadSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
                active: root.compact
                visible: active && root.hasBackend && root.b.downloadRowVisible
                sourceComponent: downloadControlsComponent
            }
        }
    }

    Component {
        id: downloadControlsComponent

        Rectangle {
            id: downloadCard
            objectName: "downloadCard"

            // Watched from the card, as a disabled button hears no pointer and must still
            // tell why it is disabled.
            function pointerOver(button) {
                return cardHover.hovered && button.visible
                       && button.contains(button.mapFromItem(downloadCard, cardHover.point.position))
            }

            implicitHeight: dlRow.implicitHeight + 12
            radius: 12
            color: root.surface

            HoverHandler {
                id: cardHover
            }

            RowLayout {
                id: dlRow
                objectName: "dlRow"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 6
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                spacing: 8

                // Both texts fill up to their own width (and their share beside the bar), so
                // that on a tight row they shrink and elide: a text kept at its own width would
                // push the buttons out of the card.
                Label {
                    objectName: "downloadStateLabel"
                    Layout.fillWidth: true
                    // A short state stays whole; the bar gives way first.
                    Layout.minimumWidth: Math.min(implicitWidth, dlRow.width * 0.2)
                    Layout.maximumWidth: progressBar.visible ? Math.min(implicitWidth, dlRow.width * 0.5)
                                                             : Infinity
                    // Before any download the hint says what Download is for; the button ends
                    // the sentence.
                    text: !root.hasBackend ? ""
                          : root.b.downloadStateText !== "" ? root.b.downloadStateText
                          : root.b.downloadButtonVisible ? qsTr("Download to ride without streaming") : ""
                    textFormat: Text.PlainText
                    color: root.mutedText
                    elide: Text.ElideRight
                }
                // A slim track with an accent fill, drawn here rather than by the style's
                // progress bar: under Qt 6.4 that one builds its own track and fill beside these,
                // and a later palette change reaches them after their bar has gone.
                Item {
                    id: progressBar
                    objectName: "progressBar"

                    readonly property real from: 0
                    readonly property real to: root.hasBackend ? root.b.progressMaximum : 100
                    readonly property real value: root.hasBackend ? root.b.progressValue : 0
                    // Kept within the track whatever the backend reports.
                    readonly property real visualPosition: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
                    readonly property alias contentItem: barContent

                    Layout.fillWidth: true
                    Layout.preferredWidth: 160
                    Layout.alignment: Qt.AlignVCenter
                    implicitHeight: 6
                    visible: root.hasBackend && root.b.progressBarVisible

                    Rectangle {
                        anchors.fill: parent
                        radius: 3
                        color: root.surface3
                    }
                    Item {
                        id: barContent
                        anchors.fill: parent

                        Rectangle {
                            objectName: "progressFill"
                            width: progressBar.visualPosition * parent.width
                            height: parent.height
                            radius: 3
                            color: pal.highlight
                        }
                    }
                }
                Label {
                    objectName: "progressText"
                    Layout.fillWidth: true
                    Layout.minimumWidth: Math.min(implicitWidth, dlRow.width * 0.25)
                    Layout.maximumWidth: Math.min(implicitWidth, dlRow.width * 0.35)
                    visible: progressBar.visible && text !== ""
                    text: root.hasBackend ? root.b.progressText : ""
                    textFormat: Text.PlainText
                    color: root.mutedText
                    elide: Text.ElideRight
                }
                Item {
                    objectName: "downloadSpacer"
                    Layout.fillWidth: true
                    visible: !progressBar.visible
                }
                SoftTileButton {
                    objectName: "pauseResumeButton"
                    implicitHeight: 32
                    leftPadding: 12
                    rightPadding: 12
                    radius: 9
                    Layout.minimumWidth: implicitWidth
                    visible: root.hasBackend && root.b.pauseResumeVisible
                    enabled: root.hasBackend && root.b.pauseResumeEnabled
                    text: root.hasBackend ? root.b.pauseResumeText : ""
                    onClicked: root.b.onPauseResumeClicked()
                }
                SoftTileButton {
                    id: deleteButton
                    objectName: "deleteDownloadButton"
                    implicitHeight: 32
                    leftPadding: 12
                    rightPadding: 12
                    radius: 9
                    Layout.minimumWidth: implicitWidth
                    visible: root.hasBackend && root.b.deleteDownloadVisible
                    enabled: root.hasBackend && root.b.deleteDownloadEnabled
                    text: "\u00D7  " + qsTr("Delete")
                    ToolTip.text: root.hasBackend ? root.b.deleteDownloadTooltip : ""
                    ToolTip.visible: downloadCard.pointerOver(deleteButton) && ToolTip.text !== ""
                    onClicked: root.b.onDeleteDownloadClicked()
                }
                SoftTileButton {
                    id: downloadButton
                    objectName: "downloadButton"
                    implicitHeight: 32
                    leftPadding: 12
                    rightPadding: 12
                    radius: 9
                    Layout.minimumWidth: implicitWidth
                    visible: root.hasBackend && root.b.downloadButtonVisible
                    enabled: root.hasBackend && root.b.downloadButtonEnabled
                    text: "\u2193  " + qsTr("Download")
                    ToolTip.text: root.hasBackend ? root.b.downloadButtonTooltip : ""
                    ToolTip.visible: downloadCard.pointerOver(downloadButton) && ToolTip.text !== ""
                    onClicked: root.b.onDownloadButtonClicked()
                }
            }
        }
    }

    Component {
        id: profileComponent

        Rectangle {
            id: profileBox
            objectName: "profileBox"

            // Where the tip goes for the pointer at (cx, cy) in the card: right of it, flipped
            // to its left at the card's right edge, pushed up at the bottom, never outside.
            function tipPlace(cx, cy, tipWidth, tipHeight) {
                const px = cx + 14 + tipWidth <= width ? cx + 14 : cx - 14 - tipWidth
                const py = cy + 18
                return Qt.point(Math.max(0, Math.min(px, width - tipWidth)),
                                Math.max(0, Math.min(py, height - tipHeight)))
            }
            function placeTip(x, y) {
                const text = rideProfile.tooltipForX(x)
                if (text === "") {
                    profileTip.visible = false
                    return
                }
                profileTip.text = text
                const at = tipPlace(x + rideProfile.x, y + rideProfile.y, profileTip.width, profileTip.height)
                profileTip.x = at.x
                profileTip.y = at.y
                profileTip.visible = true
            }

            radius: 16
            color: root.surface

            RideProfileItem {
                id: rideProfile
                objectName: "rideProfile"
                anchors.fill: parent
                anchors.margins: 10
                showMarkers: true
                transparentBackground: true
                themeColor: profileBox.palette.base
                highlightStartDistance: root.hasBackend ? root.b.currentCourseStartDistance : -1
                highlightEndDistance: root.hasBackend ? root.b.currentCourseEndDistance : -1
                highlightColor: profileBox.palette.highlight
            }
            // A missing backend's ride is never read.
            Binding {
                target: rideProfile
                property: "rlv"
                when: root.hasBackend
                value: root.hasBackend ? root.b.rlv : undefined
            }
            // An item of the card, not a popup: a popup at the window's edge is pushed along
            // by it and jumps as the pointer moves.
            Rectangle {
                id: profileTip
                objectName: "profileTip"

                property alias text: profileTipLabel.text

                z: 10
                visible: false
                width: profileTipLabel.implicitWidth + 16
                height: profileTipLabel.implicitHeight + 10
                radius: 8
                color: profileBox.palette.window
                border.width: 1
                border.color: root.surface3

                Label {
                    id: profileTipLabel
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: profileBox.palette.windowText
                }
            }
            // The profile's own geometry, so that x is in the item's coordinates; it only
            // watches, and presses reach what lies below.
            MouseArea {
                id: profileHoverArea
                objectName: "profileHoverArea"
                x: rideProfile.x
                y: rideProfile.y
                width: rideProfile.width
                height: rideProfile.height
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: profileBox.placeTip(mouseX, mouseY)
                onPositionChanged: mouse => profileBox.placeTip(mouse.x, mouse.y)
                onExited: profileTip.visible = false
            }
        }
    }

    Loader {
        id: pinnedDownloadControls
        objectName: "pinnedDownloadControls"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomRow.top
        anchors.bottomMargin: visible ? 12 : 0
        height: visible && item ? (item as Item).implicitHeight : 0
        active: !root.compact
        visible: active && root.hasBackend && root.b.downloadRowVisible
        sourceComponent: downloadControlsComponent
    }

    RowLayout {
        id: bottomRow
        objectName: "bottomRow"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: root.compact ? 18 : 12

        MainButton {
            id: backToListButton
            objectName: "backToListButton"
            visible: root.compact
            text: "\u25C0  " + qsTr("Back to list")
            textColor: pal.highlight
            fillColor: down || hovered ? root.surface3 : root.surface2
            focusColor: pal.highlight
            onClicked: root.backRequested()
        }
        MainButton {
            id: selectRide
            objectName: "selectRideButton"
            enabled: root.hasBackend && root.b.selectRideEnabled
            text: "\u25B6  " + qsTr("Select ride")
            textColor: enabled ? pal.highlightedText : root.faintText
            // Pressed is tested before hovered.
            fillColor: !enabled ? root.surface2
                     : down ? Qt.darker(pal.highlight, 1.15)
                     : hovered ? Qt.lighter(pal.highlight, 1.08)
                     : pal.highlight
            focusColor: pal.highlightedText
            onClicked: root.b.selectRide()
        }
    }
}
