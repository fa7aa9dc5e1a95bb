// The frame of the dialogs that the settings host opens as a card over the shell or, when the
// shell cannot take them, as the root of a window of their own: a rounded card with a hairline
// edge in the shell's overlay, a plain page that fills its window. It gives the dialog the
// active system colours (mirrored into its palette, so a disabled control shows its state by
// its own dimming), the colour tokens, the "Inter" font, its model `m` (the backend, or a
// stand-in when the host gave none), a scrolling body column and a footer that stays put
// below it. The dialog brings its own content, size, texts, Esc call and footer buttons.
//
// A dialog with a layout of its own (the first-run wizard) puts it into paneContent and leaves
// the body and the footer empty.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: card

    // The backend the host put on the dialog's context; null (or not given) when there is none.
    property QtObject backend: null
    // What stands in for a missing backend: its members with an idle dialog's values.
    property QtObject fallback: null
    // Held untyped: every binding of the dialog reads the backend's own members through it.
    readonly property var m: backend ? backend : fallback

    // Rounded and framed only while it is a card: in the overlay and narrower than it. A page
    // that fills the overlay, within a pixel, or its own window is drawn square.
    readonly property bool asCard: parent !== null && parent.objectName === "overlayContent"
                                   && width < parent.width - 1

    readonly property SystemPalette pal: activePalette
    readonly property color surface: ink(0.045)
    readonly property color mutedText: ink(0.65)
    readonly property color hairline: ink(0.09)
    // The application's font, which the dialogs' sizes follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application

    // The body's place: its scroll area's margins from the pane, the column's inset inside the
    // scroll area (so its scroll bar can stand at the card's edge), the gap above the footer.
    property int bodyTopMargin: 22
    property int bodySideMargin: 22
    property int bodyInset: 0
    property int bodyGap: 16
    property int footerMargin: 22
    property alias bodySpacing: body.spacing
    readonly property real bodyImplicitHeight: body.implicitHeight
    readonly property real footerImplicitHeight: footer.implicitHeight

    // The dialog's rows, top to bottom.
    default property alias bodyContent: body.data
    // The footer's buttons, left to right; they sit at the right end.
    property alias footerContent: footer.data
    // Content that takes the whole pane instead of the body and the footer.
    property alias paneContent: pane.contentData

    function ink(alpha) {
        return Qt.rgba(activePalette.windowText.r, activePalette.windowText.g, activePalette.windowText.b, alpha)
    }

    // The host gives the card the focus; in a window of its own the page takes it, so Esc
    // reaches the dialog there too.
    focus: true
    color: activePalette.window
    radius: asCard ? 22 : 0
    border.width: asCard ? 1 : 0
    border.color: hairline

    // This Qt's system palette has no bright text, link or visited link: the link colour comes
    // from the theme, the other two stay what the application's palette gives.
    palette.window: activePalette.window
    palette.windowText: activePalette.windowText
    palette.base: activePalette.base
    palette.alternateBase: activePalette.alternateBase
    palette.text: activePalette.text
    palette.button: activePalette.button
    palette.buttonText: activePalette.buttonText
    palette.light: activePalette.light
    palette.midlight: activePalette.midlight
    palette.mid: activePalette.mid
    palette.dark: activePalette.dark
    palette.shadow: activePalette.shadow
    palette.highlight: activePalette.highlight
    palette.highlightedText: activePalette.highlightedText
    palette.link: ThemeColors.link

    SystemPalette {
        id: activePalette
        colorGroup: SystemPalette.Active
    }

    // A window of its own has an engine of its own, whose tooltips only get the calm look from
    // a styler there; over the shell the shell's styler has done it. Hosts make the page before
    // they place it: none is made for a page that has no place yet.
    Loader {
        active: card.parent !== null && card.parent.objectName !== "overlayContent"
        sourceComponent: CalmToolTips {}
    }

    Pane {
        id: pane
        objectName: "cardPane"
        anchors.fill: parent
        // Inside the hairline, so nothing paints over it.
        anchors.margins: card.border.width
        padding: 0
        font.family: "Inter"
        background: Item {}

        ScrollView {
            id: scroller
            objectName: "cardScroller"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
            anchors.leftMargin: card.bodySideMargin
            anchors.rightMargin: card.bodySideMargin
            anchors.topMargin: card.bodyTopMargin
            anchors.bottomMargin: card.bodyGap
            clip: true
            // The body wraps at the visible width and never scrolls sideways.
            contentWidth: availableWidth
            contentHeight: body.implicitHeight
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                id: body
                objectName: "cardBody"
                x: card.bodyInset
                width: scroller.availableWidth - 2 * card.bodyInset
                spacing: 14
            }
        }

        RowLayout {
            id: footer
            objectName: "cardFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: card.footerMargin
            anchors.rightMargin: card.footerMargin
            anchors.bottomMargin: card.footerMargin
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
