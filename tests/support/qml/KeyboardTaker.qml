// Something beside the page under test that takes the keyboard, for the page's Escape: a card
// drawn over the page that hears Escape itself, as a message card does ("card"); the program's
// notice of a link no browser opened, which takes the keyboard as it comes ("notice"); or an
// item drawn under the page, as the shell's rail is ("under"). Made as a later child of the
// page's parent, it takes the keyboard with take(); heard counts the Escapes it kept for itself
// (for the notice: the times it closed).
import QtQuick
import velorinox 1.0
import velorinox.test 1.0

Item {
    id: taker

    property string kind: "card"
    property int heard: 0
    readonly property Item notice: noticeLoader.item

    function take() {
        if (kind !== "notice") {
            card.forceActiveFocus()
            return
        }
        PageHarness.setBrowserStarts(false)
        LinkOpener.open("https://example.org/over-the-page")
        PageHarness.setBrowserStarts(true)
    }

    anchors.fill: parent
    z: kind === "under" ? -1 : 0

    Rectangle {
        id: card
        objectName: "keyboardTakerCard"
        width: 240
        height: 120
        visible: taker.kind !== "notice"
        color: "#808080"
        Keys.onEscapePressed: ++taker.heard
    }
    Loader {
        id: noticeLoader
        anchors.fill: parent
        active: taker.kind === "notice"
        source: PageHarness.document("UnopenedLinkNotice.qml")
    }
    Connections {
        target: taker.notice
        function onVisibleChanged() {
            if (!taker.notice.visible)
                ++taker.heard
        }
    }
    Component.onDestruction: LinkOpener.dismissUnopened()
}
