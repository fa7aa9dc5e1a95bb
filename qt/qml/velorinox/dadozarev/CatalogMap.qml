// The map view of one catalogue tab: a pin per ride of the tab's filtered list on the ride's
// start, in the colour of its difficulty, over the map-tile service's street tiles. A pin
// click selects its ride like a card tap; the page decides what the tap means.
//
// The map itself is made on the first show only, so a rider who never opens it costs no
// memory and fetches no tile, and it only ever fetches the tiles in view. The pins follow the
// backend's rows revision (a filter, a sort, a reload), never a change of a ride's data, and
// a hidden map catches up when it shows again. Every rebuild frames the pins once; the
// rider's own panning and zooming in between is left alone.
import QtQuick
import QtQuick.Controls
import QtPositioning
import velorinox 1.0

Item {
    id: root

    // The tab's catalogue backend; the tab sets it.
    property var m: null
    // On screen: the tab's map is shown and the page with it.
    property bool active: false
    property var pins: []
    property int _builtRevision: -1
    property bool _everShown: false
    // A fit that found the map without a usable size waits for its next size change.
    property bool _fitPending: false
    // The pin under the pointer, whose name shows after a moment, in the window's one tooltip.
    property var _hoverPin: null
    // The map view once the loader has made it, else null.
    readonly property var _view: mapLoader.item
    readonly property string tileStyle: "streets-v2"
    readonly property int pinWidth: 22
    readonly property int pinHeight: 34
    readonly property string attribution: "\u00A9 MapTiler \u00A9 OpenStreetMap contributors"
    // The catalogue's own tile cache, apart from the in-ride map's.
    readonly property int cacheBytes: 200 * 1024 * 1024
    readonly property real fitMargin: 24

    signal rideTapped()

    // The window's one tooltip, made on the first pin's hover: made with the page, it broke the
    // making of other pages' controls in the same engine (Qt 6.4).
    function sharedTip() {
        return ToolTip.toolTip
    }

    function rebuild() {
        pins = m ? m.mapPins() : []
        _builtRevision = m ? m.rowsRevision : -1
        Qt.callLater(root.fitToPins)
    }

    // Web Mercator, the tiles' projection: 0 at the north edge, 1 at the south edge.
    function mercatorY(lat) {
        const s = Math.sin(Math.max(-85, Math.min(85, lat)) * Math.PI / 180)
        return 0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)
    }

    function latitudeFromMercatorY(y) {
        const n = Math.PI * (1 - 2 * y)
        return Math.atan(0.5 * (Math.exp(n) - Math.exp(-n))) * 180 / Math.PI
    }

    // Frames twice the pins' extent around its middle, at least a tenth of a degree across,
    // computed in the tiles' own projection: the map's zoom limits do the rest.
    function fitToPins() {
        const view = root._view
        if (!view || pins.length === 0)
            return
        let minLat = 90
        let maxLat = -90
        let minLon = 180
        let maxLon = -180
        for (const pin of pins) {
            minLat = Math.min(minLat, pin.lat)
            maxLat = Math.max(maxLat, pin.lat)
            minLon = Math.min(minLon, pin.lon)
            maxLon = Math.max(maxLon, pin.lon)
        }
        const map = view.map
        const w = map.width - 2 * fitMargin
        const h = map.height - 2 * fitMargin
        if (w <= 0 || h <= 0) {
            _fitPending = true
            return
        }
        _fitPending = false
        const x1 = (minLon + 180) / 360
        const x2 = (maxLon + 180) / 360
        const y1 = mercatorY(maxLat)
        const y2 = mercatorY(minLat)
        const minSpan = 0.1 / 360
        const spanX = Math.max(2 * (x2 - x1), minSpan)
        const spanY = Math.max(2 * (y2 - y1), minSpan)
        const zoom = Math.log2(Math.min(w / (spanX * 256), h / (spanY * 256)))
        map.bearing = 0
        map.tilt = 0
        map.zoomLevel = Math.max(map.minimumZoomLevel, Math.min(map.maximumZoomLevel, zoom))
        map.center = QtPositioning.coordinate(latitudeFromMercatorY((y1 + y2) / 2), (x1 + x2) / 2 * 360 - 180)
    }

    // One whole level in or out; a level within 0.01 of a whole one counts as that one.
    function zoomBy(step) {
        const view = root._view
        if (!view)
            return
        const map = view.map
        const z = step > 0 ? Math.floor(map.zoomLevel + 0.01) + 1 : Math.ceil(map.zoomLevel - 0.01) - 1
        map.zoomLevel = Math.max(map.minimumZoomLevel, Math.min(map.maximumZoomLevel, z))
    }

    function pinTapped(row) {
        if (!m)
            return
        // The backend announces the ride before the tap, which the page takes it from.
        m.selectRow(row)
        rideTapped()
    }

    function pinHovered(pin, hovered) {
        if (hovered)
            _hoverPin = pin
        else if (_hoverPin === pin)
            _hoverPin = null
    }


    on_HoverPinChanged: {
        // Another pin starts its own wait.
        pinTip.shown = false
    }

    onActiveChanged: {
        if (!active)
            return
        _everShown = true
        if (m && _builtRevision !== m.rowsRevision)
            rebuild()
    }

    Connections {
        target: root.m
        ignoreUnknownSignals: true

        function onRowsRevisionChanged() {
            if (root.active)
                root.rebuild()
        }
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ApiKeys {
        id: keys
    }

    FontMetrics {
        id: appFont
    }

    // One wait and the window's one tooltip for all pins, not one of each per pin.
    HoverDelay {
        id: pinTip

        property var tipPin: null

        interval: 300
        hovered: root._hoverPin !== null

        onShownChanged: {
            const tip = root.sharedTip()
            if (tipPin && tip.parent === tipPin)
                tip.visible = false
            tipPin = shown ? root._hoverPin : null
            if (!tipPin)
                return
            tip.parent = tipPin
            tip.delay = 0
            tip.timeout = -1
            // The ride's name comes from outside: the window's tooltip shows it as text
            // (CalmToolTips), so it is handed over as it stands.
            tip.text = tipPin.name
            tip.visible = true
        }
    }

    Loader {
        id: mapLoader
        objectName: "mapLoader"
        anchors.fill: parent
        active: root._everShown
        sourceComponent: mapViewComponent

        onLoaded: root.rebuild()
    }

    Component {
        id: mapViewComponent

        Item {
            id: view
            objectName: "mapView"

            readonly property TileMap map: tileMap

            TileMap {
                id: tileMap
                objectName: "map"
                anchors.fill: parent
                tileSource: "/maps/" + root.tileStyle + "/256/%z/%x/%y.png?key=" + keys.maptilerApiKey
                cacheFolder: root.m ? root.m.mapCacheDirectory + "/" + root.tileStyle : ""
                cacheSize: root.cacheBytes
                minimumZoomLevel: 2
                maximumZoomLevel: 12
                // The Alps, until the first fit.
                zoomLevel: 4
                center: QtPositioning.coordinate(46.5, 10.0)
                panEnabled: true
                wheelZoomEnabled: true

                Component.onCompleted: {
                    if (!supportsMapping)
                        console.warn("CatalogMap: no MapTiler 'custom' tile type -- tiles may not render")
                }
                // A fit asked for before the map had a size runs once it has one.
                onWidthChanged: {
                    if (root._fitPending)
                        root.fitToPins()
                }
                onHeightChanged: {
                    if (root._fitPending)
                        root.fitToPins()
                }

                // One layer for all pins: a pan moves it, not each of them.
                TileMapLayer {
                    objectName: "pinLayer"

                    Repeater {
                        model: root.pins

                        TileMapMarker {
                            id: pinItem

                            required property var modelData
                            readonly property string name: modelData.name
                            readonly property bool selected: root.m !== null && root.m.currentRow === modelData.row
                            readonly property real scaleUp: selected ? 1.4 : pinHover.hovered ? 1.15 : 1.0

                            objectName: "pin"
                            coordinate: QtPositioning.coordinate(modelData.lat, modelData.lon)
                            // The tip stands on the ride's start.
                            anchorPoint: Qt.point(pinBox.width / 2, pinBox.height)
                            width: pinBox.width
                            height: pinBox.height
                            z: selected ? 2 : pinHover.hovered ? 1 : 0

                            Image {
                                id: pinBox
                                objectName: "pinBox"
                                width: Math.round(root.pinWidth * pinItem.scaleUp)
                                height: Math.round(root.pinHeight * pinItem.scaleUp)
                                // Twice the shown size, for crisp edges; one picture per colour,
                                // state and size, shared by every pin through the image cache.
                                sourceSize.width: 2 * width
                                sourceSize.height: 2 * height
                                smooth: true
                                source: "image://mappin/" + pinItem.modelData.colorHex + (pinItem.selected ? "/sel" : "")

                                HoverHandler {
                                    id: pinHover
                                    cursorShape: Qt.PointingHandCursor
                                    onHoveredChanged: root.pinHovered(pinItem, hovered)
                                }
                                TapHandler {
                                    onTapped: root.pinTapped(pinItem.modelData.row)
                                }
                            }
                        }
                    }
                }
            }

            // Two fingers on a touch screen zoom about their midpoint and pan; the mouse wheel
            // and trackpads keep the map's own handling.
            PinchHandler {
                id: touchPinch
                objectName: "touchPinch"

                property var startCentroid
                property real _lastScale: 1

                target: null
                acceptedDevices: PointerDevice.TouchScreen
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                minimumRotation: 0
                maximumRotation: 0
                minimumScale: 0.0001
                maximumScale: 10000

                // The pinch's scale counts from its start, but the handler still shows the last
                // pinch's as it starts this one: the first step is taken from 1.
                onActiveChanged: {
                    if (!active)
                        return
                    _lastScale = 1
                    startCentroid = tileMap.toCoordinate(centroid.position, false)
                }
                // Each update carries the scale since the pinch began: the step is the change
                // since the last one. An update without a change of scale pans.
                onUpdated: {
                    if (!active || _lastScale <= 0)
                        return
                    const delta = activeScale / _lastScale
                    _lastScale = activeScale
                    tileMap.zoomLevel = Math.max(tileMap.minimumZoomLevel,
                                                 Math.min(tileMap.maximumZoomLevel, tileMap.zoomLevel + Math.log2(delta)))
                    tileMap.alignCoordinateToPoint(startCentroid, centroid.position)
                }
            }

            // The service's terms ask for the attribution in sight.
            Label {
                objectName: "attribution"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                leftPadding: 6
                rightPadding: 6
                topPadding: 2
                bottomPadding: 2
                font.pointSize: appFont.font.pointSize - 2
                color: pal.windowText
                text: root.attribution
                textFormat: Text.PlainText
                background: Rectangle {
                    color: pal.window
                    opacity: 0.75
                }
            }
        }
    }

    component ZoomButton: Rectangle {
        id: zb

        property string glyph: ""
        property bool canZoom: true

        signal pressed()

        implicitWidth: 40
        implicitHeight: 40
        color: zbMouse.containsMouse && canZoom ? Qt.lighter(zbPal.button, 1.15) : zbPal.button
        opacity: canZoom ? 0.95 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: glyph === "+" ? qsTr("Zoom in") : qsTr("Zoom out")

        SystemPalette {
            id: zbPal
            colorGroup: SystemPalette.Active
        }
        Label {
            anchors.centerIn: parent
            text: zb.glyph
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            color: zbPal.buttonText
        }
        MouseArea {
            id: zbMouse
            anchors.fill: parent
            hoverEnabled: true
            enabled: zb.canZoom
            cursorShape: Qt.PointingHandCursor
            onClicked: zb.pressed()
        }
    }

    Rectangle {
        objectName: "zoomFrame"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: zoomColumn.width + 2
        height: zoomColumn.height + 2
        visible: mapLoader.status === Loader.Ready
        color: pal.mid
        clip: true

        Column {
            id: zoomColumn
            x: 1
            y: 1
            spacing: 1

            ZoomButton {
                objectName: "zoomIn"
                glyph: "+"
                canZoom: root._view !== null && root._view.map.zoomLevel < root._view.map.maximumZoomLevel - 0.01
                onPressed: root.zoomBy(1)
            }
            ZoomButton {
                objectName: "zoomOut"
                glyph: "\u2212"
                canZoom: root._view !== null && root._view.map.zoomLevel > root._view.map.minimumZoomLevel + 0.01
                onPressed: root.zoomBy(-1)
            }
        }
    }

    // The message's backdrop is a sibling of its text rather than the label's background: with
    // a label's background here, the shell's other pages lost controls' parts (Qt 6.4).
    Item {
        objectName: "noLocationMessage"

        readonly property alias text: messageText.text

        anchors.centerIn: parent
        width: messageText.implicitWidth + 20
        height: messageText.implicitHeight + 20
        visible: root._everShown && root.pins.length === 0 && mapLoader.status === Loader.Ready

        Rectangle {
            anchors.fill: parent
            color: pal.window
            opacity: 0.85
            radius: 6
        }
        Label {
            id: messageText
            anchors.centerIn: parent
            color: pal.windowText
            text: qsTr("No rides with a map location match your filters.")
        }
    }
}
