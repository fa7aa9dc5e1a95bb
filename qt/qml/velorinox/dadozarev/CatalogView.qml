// The rides of one catalogue tab as a scrolling list of ride cards. The selection belongs to
// the tab's backend: a card click and the selection keys go through its selectRow, and the
// list's own current index only mirrors the backend's row. Enter or Return commits the
// selected ride (rideActivated); a click on a card reports rideTapped.
import QtQuick
import QtQuick.Controls.Fusion

Rectangle {
    id: root

    // The tab's catalogue backend; the host sets it.
    property var m: typeof backend !== "undefined" ? backend : null
    readonly property bool hasBackend: m !== undefined && m !== null

    signal rideActivated()
    signal rideTapped()

    // After a change of the filters or the sort the backend selects the first ride: the list
    // shows it at the top, rather than keeping a place in rows that now hold other rides. The
    // view takes in its new rows first, in the same call.
    function showFirstRow() {
        list.positionViewAtBeginning()
    }

    color: "transparent"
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

    ListView {
        id: list
        objectName: "catalogList"

        // The list's current index is assigned, never bound: after a filter the view moves it
        // by itself to follow its old item, and the backend may keep a row number it already
        // had, which it does not announce.
        function syncCurrentIndex() {
            if (root.hasBackend)
                currentIndex = root.m.currentRow
        }

        function moveSelection(target) {
            if (!root.hasBackend)
                return
            const n = root.m.ridesFound
            if (n <= 0)
                return
            const r = Math.max(0, Math.min(target, n - 1))
            if (r !== root.m.currentRow)
                root.m.selectRow(r)
            positionViewAtIndex(r, ListView.Contain)
        }

        anchors.fill: parent
        anchors.margins: 4
        model: root.hasBackend ? root.m.model : null
        spacing: 8
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 1500
        keyNavigationEnabled: false
        focus: true
        activeFocusOnTab: true

        delegate: CatalogCard {
            backend: root.m
            onTapped: root.rideTapped()
        }

        ScrollBar.vertical: CalmScrollBar {
            objectName: "catalogScrollBar"
            policy: ScrollBar.AlwaysOn
        }

        Keys.onPressed: event => {
            if (!root.hasBackend || root.m.ridesFound <= 0)
                return
            const cur = root.m.currentRow >= 0 ? root.m.currentRow : 0
            const last = root.m.ridesFound - 1
            const rowH = list.contentHeight > 0 ? list.contentHeight / root.m.ridesFound : 120
            const page = Math.max(1, Math.floor(list.height / Math.max(1, rowH)) - 1)
            switch (event.key) {
            case Qt.Key_Up:
                moveSelection(cur - 1)
                break
            case Qt.Key_Down:
                moveSelection(cur + 1)
                break
            case Qt.Key_PageUp:
                moveSelection(cur - page)
                break
            case Qt.Key_PageDown:
                moveSelection(cur + page)
                break
            case Qt.Key_Home:
                moveSelection(0)
                break
            case Qt.Key_End:
                moveSelection(last)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                root.rideActivated()
                break
            default:
                return
            }
            event.accepted = true
        }

        Component.onCompleted: syncCurrentIndex()

        Connections {
            target: root.m
            ignoreUnknownSignals: true

            function onCurrentRowChanged() {
                list.syncCurrentIndex()
            }
            // The host shows the page in the same pass: the row is centred once it is laid out.
            function onRowRevealRequested(row) {
                Qt.callLater(() => list.positionViewAtIndex(row, ListView.Center))
            }
            // A reset (the bar's button or the empty state's) and a preset of the home page.
            function onFiltersReset() {
                root.showFirstRow()
            }
            function onPresetApplied() {
                root.showFirstRow()
            }
        }
        Connections {
            target: list.model
            ignoreUnknownSignals: true

            function onModelReset() {
                list.syncCurrentIndex()
            }
            function onRowsInserted() {
                list.syncCurrentIndex()
            }
            function onRowsRemoved() {
                list.syncCurrentIndex()
            }
            function onLayoutChanged() {
                list.syncCurrentIndex()
            }
        }
    }

    // Shows that the list holds the keys; the cards show which ride is selected.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: list
        visible: list.activeFocus
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(root.palette.highlight.r, root.palette.highlight.g, root.palette.highlight.b, 0.5)
        radius: 16
        z: 2
    }
}
