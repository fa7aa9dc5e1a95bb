// The in-ride mini-map: the ground around the rider on the map-tile service's outdoor tiles,
// tilted 60 degrees, centred on the rider and turned to the rider's heading, with the rider's
// pin, the competitors near enough to matter, the course when asked for, and a compass. While
// off it costs nothing: no tiles, no projections, no repaints.
import QtQuick
import QtPositioning
import Qt5Compat.GraphicalEffects
import velorinox 1.0

Item {
    id: root

    property RideGuiControl guiControl: rideGuiControl
    property ActivityMetrics activityMetrics: null
    property RaceCompetitors competitors: null
    property Ride ride: null
    property bool showPathOnMap: false

    // Whole levels only: a fractional zoom stretches the tiles and looks soft. The large card
    // starts one level out, so it crosses tile edges about as often as the small one.
    readonly property real defaultZoomLevel: root.guiControl && root.guiControl.mapSizeVal === "large" ? 15 : 16
    readonly property real _cullReferenceZoom: 16
    // The tile address asks for 256 px tiles, which match the map's own tile grid: the map
    // is drawn at its own size and zoom.
    readonly property real _visualZoom: map.zoomLevel
    readonly property real _cullRadiusMeters: 850 * Math.pow(2, root._cullReferenceZoom - root._visualZoom)
    // Read once per position update for the whole field.
    readonly property var _riderCoordinate: root.activityMetrics ? root.activityMetrics.geoPosition.coordinate : undefined
    readonly property real _riderBearing: root.activityMetrics ? root.activityMetrics.geoPosition.bearing : 0
    // Without a position of the rider no competitor shows. The map's centre is the rider's
    // place while it shows, and the pins' range is taken from it; this changes only with the
    // zoom and when the rider's position comes or goes, never with a move.
    readonly property bool _riderKnown: root._riderCoordinate !== undefined && root._riderCoordinate.isValid
    readonly property real _pinRange: root._riderKnown ? root._cullRadiusMeters : -1
    readonly property bool _mapShown: root.state !== "off" && (!root.guiControl || root.guiControl.mapModeVal !== "off")
    readonly property string attribution: "© MapTiler © OpenStreetMap contributors"

    // Switches the map on when it can show tiles, and off otherwise; the controller stores it.
    function nextState() {
        root.state = root.state === "off" && map.supportsMapping ? "street" : "off"
        if (root.guiControl)
            root.guiControl.setMapModeAsString(root.state)
    }

    objectName: "liveMap"
    state: root.guiControl ? root.guiControl.mapModeVal : "off"

    Component.onCompleted: console.debug("Map: onCompleted called")

    onDefaultZoomLevelChanged: map.zoomLevel = root.defaultZoomLevel

    ApiKeys {
        id: _apiKeys
    }

    Item {
        id: mapWrapper
        objectName: "mapWrapper"
        anchors.fill: parent
        // Bound, not set by the states: a state gives back on leaving what it found on entering,
        // and the ride screen builds the map in a holder still hidden, where it reads as hidden.
        visible: root.state !== "off"
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: mapMask
        }

        TileMap {
            id: map
            objectName: "map"

            // A map without a viewport fetches nothing wherever its camera points.
            width: root._mapShown ? mapWrapper.width : 0
            height: root._mapShown ? mapWrapper.height : 0
            tileSource: "/maps/outdoor-v2/256/%z/%x/%y.png?key=" + _apiKeys.maptilerApiKey
            cacheFolder: "live-map-outdoor-v2"
            tilt: 60
            // No easing: a position arrives every 20 ms with its bearing already smoothed,
            // and an animation restarted that often would never converge.
            center: root._riderCoordinate !== undefined ? root._riderCoordinate : QtPositioning.coordinate()
            bearing: root._riderBearing
            zoomLevel: root.defaultZoomLevel
            minimumZoomLevel: 3
            maximumZoomLevel: 18
            panEnabled: false
            wheelZoomEnabled: false

            Component.onCompleted: {
                if (!map.supportsMapping)
                    console.warn("Map: no MapTiler 'custom' tile type available (supportedMapTypes="
                                 + (map.tileSource.length > 0 && map.supportsMapping ? 1 : 0)
                                 + ", plugin supportsMapping=" + map.supportsMapping + ") -- tiles may not render")
            }

            GeoMarker {
                id: thisRiderGeoMarker
                objectName: "thisRiderGeoMarker"
                fillColor: root.guiControl && root.guiControl.hudTheme ? root.guiControl.hudTheme.riderMarkerColor : "black"
                pinPointX: map.width / 2
                pinPointY: map.height / 2
                height: 30 * map.height / 275
                width: thisRiderGeoMarker.height / 1.67
                outlineDark: false
                outlineBold: false
                z: thisRiderGeoMarker.pinPointY
            }

            // The repeater hands each row's place, colour and opacity to its pin itself, and the
            // map places only the pins within the cull radius of the rider, with one distance
            // test each and one projection for those in range: a competitor that moves runs no
            // binding, and while the map is hidden none is placed at all.
            Repeater {
                id: competitorPins
                model: root.competitors ? root.competitors.competitorPositionModel : null

                TileMapMarker {
                    id: competitorMarker

                    required coordinate
                    required opacity
                    required property color color
                    required property int index

                    objectName: "competitorMarker"
                    width: competitorPin.width
                    height: competitorPin.height
                    anchorPoint: Qt.point(competitorPin.width / 2, competitorPin.height)
                    range: root._pinRange
                    visible: competitorMarker.inRange
                    // Lower on the card is nearer the camera: it draws over what stands higher.
                    depthOrdered: true

                    GeoMarker {
                        id: competitorPin
                        objectName: "competitorPin"
                        fillColor: competitorMarker.color
                        pinPointX: competitorPin.width / 2
                        pinPointY: competitorPin.height
                        height: 30 * map.height / 275
                        width: competitorPin.height / 1.67
                        outlineDark: false
                        outlineBold: false
                    }
                }
            }

            // The wheel is the map's only input: half a level per notch, within the map's range.
            WheelHandler {
                id: wheel
                target: null
                onWheel: (event) => {
                    const steps = event.angleDelta.y / 120
                    map.zoomLevel = Math.max(map.minimumZoomLevel,
                                             Math.min(map.maximumZoomLevel, map.zoomLevel + steps * 0.5))
                }
            }
        }

        // The fail-safe: off for this ride, the rider's stored choice untouched. The key is never
        // part of the text.
        Connections {
            target: map
            function onErrorChanged() {
                if (map.error === TileMap.NoError)
                    return
                console.warn("Map: in-ride tile layer error (" + map.error + "): " + map.errorString
                             + " -- disabling map for this session")
                root.state = "off"
            }
        }

        // Translucent once for the whole line: where the route doubles back it is no darker.
        TileMapPolyline {
            id: routeLine
            objectName: "routeLine"

            property var _coords: []

            function _reload() {
                routeLine._coords = root.ride && root.showPathOnMap ? root.ride.getCoordinates() : []
                routeLine.path = routeLine._coords.length >= 2 ? routeLine._coords : []
            }

            parent: map
            // Over the tiles and over every pin, whose depth is its place on the card.
            z: 1000000
            visible: root.showPathOnMap
            opacity: 0.35
            color: "#FF0000"
            // Thinner by the square root of 2 per level out from 16, never under 3 px.
            lineWidth: Math.max(3, 10 * map.height / 275 * Math.pow(2, (root._visualZoom - 16) / 2))

            Component.onCompleted: routeLine._reload()

            Connections {
                target: root
                function onRideChanged() {
                    routeLine._reload()
                }
                function onShowPathOnMapChanged() {
                    routeLine._reload()
                    console.info("Map: show course on map = " + root.showPathOnMap + " ("
                                 + routeLine._coords.length + " route points)")
                }
            }
        }

        Rectangle {
            id: mapMask
            anchors.fill: parent
            radius: 15
            smooth: true
            visible: false
            layer.enabled: true
        }
    }

    Item {
        id: compass_container
        width: mapWrapper.width
        height: mapWrapper.height

        // A ring with ticks at the quarter points and an arrowhead at its top pointing north.
        Item {
            id: compass
            objectName: "compass"
            visible: root.state !== "off"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 7.5
            width: mapWrapper.width / 6
            height: compass.width
            opacity: 0.65
            smooth: true
            rotation: (360 - root._riderBearing) % 360

            CompassRose {
                anchors.fill: parent
            }
        }
    }

    states: [
        // The camera holds where it was: a map that moves fetches tiles, shown or not.
        State {
            name: "off"
            PropertyChanges {
                target: map
                explicit: true
                center: map.center
                bearing: map.bearing
            }
        },
        State {
            name: "street"
        }
    ]
}
