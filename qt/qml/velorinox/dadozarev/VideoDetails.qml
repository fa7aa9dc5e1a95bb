// The ride details pane of the rides page: the selected ride's photo, name and country with
// its flag buttons, its figures, courses and description, its elevation profile with a tip
// under the pointer, its pre-download row and Select ride. Every text, flag and list comes
// from the details backend b (null when the page has none); the one value the pane writes
// back is the chosen course.
import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects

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
    readonly property color accentSoft: Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.16)

    // The ride on show. Another one opens at the top of the pane and of its description,
    // its picture and name in view, however far the rider had scrolled the last one; the
    // same ride shown again (a tab switched back, a catalogue update) stays where it is.
    // The page has told the pane to show no ride (its list holds none, or none yet): a
    // sentence stands in place of the cards, and Select ride is off.
    readonly property bool noRide: hasBackend && !b.rlv.valid
    readonly property string shownRide: hasBackend && b.rlv.valid
                                        ? (b.rlv.isWebRide ? "web " : "local ") + b.rlv.id + " " + b.rlv.name : ""

    signal backRequested()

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

    onShownRideChanged: {
        detailFlick.contentY = 0
        detailsCard.showFromTop()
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
        visible: !root.noRide
        clip: true
        interactive: needsScroll
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: contentCol.height

        ScrollBar.vertical: CalmScrollBar {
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
                        // Not mipmapped: with mipmaps, Qt 6.4's scene graph now and then found
                        // this picture's texture already made without them (on the way from Home
                        // to the rides), warned and drew it without them after all.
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

            VideoDetailsCard {
                id: detailsCard
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The floors keep the figures and the description from being squeezed under
                // the photo; on a phone the card takes its content's height, the pane scrolls.
                // Stacked, it grows for a long course list, which would otherwise squeeze the
                // description away and push the preview link onto the profile.
                Layout.preferredHeight: root.compact ? Math.max(260, detailsCard.columnHeight + 32)
                                                     : detailsCard.narrow ? Math.max(460, detailsCard.stackedHeight + 32) : 330
                Layout.minimumHeight: root.compact ? 200 : detailsCard.narrow ? 360 : 260
                b: root.b
                compact: root.compact
                heroWidth: heroPanel.width
                outerFlick: detailFlick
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

    // The lower edge of the scrolling region fades while more of the ride lies below it.
    EdgeFade {
        objectName: "detailFadeBottom"
        anchors.left: detailFlick.left
        anchors.bottom: detailFlick.bottom
        width: contentCol.width
        height: 28
        visible: detailFlick.visible && detailFlick.needsScroll
                 && detailFlick.contentY + detailFlick.height < detailFlick.contentHeight - 0.5
        ground: pal.window
    }

    ColumnLayout {
        objectName: "noRideState"
        anchors.centerIn: detailFlick
        width: Math.min(detailFlick.width - 40, 420)
        spacing: 8
        visible: root.noRide

        Label {
            objectName: "noRideTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("No ride selected")
            color: pal.windowText
            font.pointSize: root.application.font.pointSize + 2
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "noRideBody"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Choose a ride in the list to see its picture, figures and courses here.")
            color: root.mutedText
        }
    }

    Component {
        id: downloadControlsComponent

        VideoDetailsDownloadCard {
            b: root.b
        }
    }

    Component {
        id: profileComponent

        VideoDetailsProfileCard {
            b: root.b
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
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.compact
            accent: false
            text: "\u25C0  " + qsTr("Back to list")
            onClicked: root.backRequested()
        }
        MainButton {
            id: selectRide
            objectName: "selectRideButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: root.hasBackend && root.b.selectRideEnabled
            text: "\u25B6  " + qsTr("Select ride")
            onClicked: root.b.selectRide()
        }
    }
}
