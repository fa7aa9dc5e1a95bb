import QtQuick
import QtTest
import QtPositioning
import velorinox 1.0
import velorinox.test 1.0
import velorinox.test.overlays 1.0

PageTestCase {
    id: test
    name: "LiveMap"
    visible: true
    width: 600
    height: 500

    Item {
        id: holder
        width: 600
        height: 500
    }

    Component {
        id: metricsMaker
        ActivityMetrics {}
    }

    readonly property var home: QtPositioning.coordinate(46.5, 7.5)
    property var made: []

    function initPage() {
        TileHost.refuse(0)
        TileHost.serve(true)
        TileHost.clear()
    }
    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
        // The maps go before the next test changes the loader under them.
        wait(0)
        OverlayRig.setSetting("display/mapMode", undefined)
        OverlayRig.setSetting("display/rideMapSize", undefined)
    }

    // A card of 416 x 320 with the ride's metrics, in the stored map mode.
    function liveMap(mode, properties) {
        OverlayRig.setSetting("display/mapMode", mode)
        const initial = { "width": 416, "height": 320 }
        for (const key in properties)
            initial[key] = properties[key]
        const item = PageHarness.createPage(PageHarness.document("LiveMap.qml"), holder, initial)
        verify(item)
        made.push(item)
        if (!("activityMetrics" in initial)) {
            item.activityMetrics = metricsMaker.createObject(item)
            RideScene.setGeoPosition(item.activityMetrics, home.latitude, home.longitude, 0)
        }
        return item
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function ride(item, steps, from) {
        for (let i = 0; i < steps; ++i)
            RideScene.setGeoPosition(item.activityMetrics, from.latitude + i * 0.00001, from.longitude, i % 360)
    }
    // Competitors at {latitude, longitude, colour}; one without a latitude has no position.
    function placeCompetitors(race, competitors) {
        for (let i = 0; i < competitors.length; ++i) {
            const c = competitors[i]
            RideScene.placeCompetitorAt(race, i + 1, c.colour || "steelblue",
                                        c.latitude === undefined ? NaN : c.latitude,
                                        c.longitude === undefined ? NaN : c.longitude)
        }
    }
    // The competitors' pins in the order of their rows.
    function competitorPins(item) {
        const pins = []
        const map = part(item, "map")
        for (let i = 0; i < map.children.length; ++i) {
            if (map.children[i].objectName === "competitorMarker")
                pins.push(map.children[i])
        }
        return pins.sort((a, b) => a.index - b.index)
    }
    // Where a pin's tip stands on the map.
    function tipOf(pin) {
        return Qt.point(pin.x + pin.anchorPoint.x, pin.y + pin.anchorPoint.y)
    }
    function settled(map) {
        tryVerify(() => !isPolishScheduled(map), 2000)
    }

    function test_offAtStart() {
        const item = liveMap("off", { "competitors": RideScene.competitors(holder) })
        placeCompetitors(item.competitors, [{ "latitude": 46.5005, "longitude": 7.5 }])
        const map = part(item, "map")
        compare(item.state, "off")
        compare(map.width, 0)
        compare(map.height, 0)
        verify(!part(item, "compass").visible)
        ride(item, 200, home)
        const pins = competitorPins(item)
        compare(pins.length, 1)
        // Never placed, so never projected.
        verify(!pins[0].visible)
        verify(!pins[0].inRange)
        verify(pins[0].x <= -100000)
        wait(50)
        compare(TileHost.requestCount(), 0)
    }

    function test_onFetchesTilesWithTheKey() {
        const item = liveMap("off")
        ride(item, 10, home)
        const rider = item.activityMetrics.geoPosition.coordinate
        item.nextState()
        compare(item.state, "street")
        compare(item.guiControl.mapModeVal, "street")
        const map = part(item, "map")
        compare(map.width, 416)
        compare(map.height, 320)
        // At once on the rider, not at a stale place.
        fuzzyCompare(map.center.latitude, rider.latitude, 1e-9)
        fuzzyCompare(map.center.longitude, rider.longitude, 1e-9)
        verify(part(item, "compass").visible)
        tryVerify(() => TileHost.requestCount() > 0, 5000)
        for (const key of TileHost.keys())
            compare(key, "SecretTileKey42")
        for (const path of TileHost.paths())
            verify(path.startsWith("/maps/outdoor-v2/256/"), path)
        compare(map.tilt, 60)
        compare(map.zoomLevel, 16)
    }

    // Off, the camera holds its last place while the rider rides on, and fetches nothing.
    // The ride screen builds its map in a holder that stays hidden until the map has loaded,
    // with the map off as the rider left it: M then shows the map, its compass and its tiles.
    function test_builtHiddenShowsOnTheFirstKey() {
        OverlayRig.setSetting("display/mapMode", "off")
        const guiControl = controlMaker.createObject(holder)
        made.push(guiControl)
        const place = hiddenPlace.createObject(holder)
        made.push(place)
        place.setSource(PageHarness.document("LiveMap.qml"), { "guiControl": guiControl })
        tryVerify(() => place.status === Loader.Ready, 5000)
        const item = place.item
        item.activityMetrics = metricsMaker.createObject(item)
        RideScene.setGeoPosition(item.activityMetrics, home.latitude, home.longitude, 0)
        place.visible = true
        item.nextState()
        compare(item.state, "street")
        verify(part(item, "mapWrapper").visible, "the map is drawn")
        verify(part(item, "compass").visible, "the compass is drawn")
        tryVerify(() => TileHost.requestCount() > 0, 5000)
    }
    Component {
        id: hiddenPlace

        Loader {
            width: 416
            height: 320
            visible: false
        }
    }
    Component {
        id: controlMaker

        RideGuiControl {}
    }

    function test_offFreezesTheCamera() {
        const item = liveMap("street")
        const map = part(item, "map")
        const held = map.center
        item.nextState()
        compare(item.state, "off")
        compare(item.guiControl.mapModeVal, "off")
        wait(50)
        TileHost.clear()
        ride(item, 100, QtPositioning.coordinate(46.6, 7.6))
        compare(map.center.latitude, held.latitude)
        compare(map.center.longitude, held.longitude)
        wait(50)
        compare(TileHost.requestCount(), 0)
        // On again: straight to the rider.
        item.nextState()
        fuzzyCompare(map.center.latitude, item.activityMetrics.geoPosition.coordinate.latitude, 1e-9)
    }

    function test_noMappingKeepsItOff() {
        TileHost.serve(false)
        ignoreWarning("Map: no MapTiler 'custom' tile type available (supportedMapTypes=0, plugin supportsMapping=false) -- tiles may not render")
        const item = liveMap("off")
        item.nextState()
        compare(item.state, "off")
        compare(item.guiControl.mapModeVal, "off")
        compare(part(item, "map").width, 0)
    }

    // The service refuses the key: off for this ride, the stored choice kept, the warning once
    // and without the key; the toggle brings the map back.
    function test_refusedKey() {
        TileHost.refuse(1)
        ignoreWarning(/^Unauthorized \(401\) on ".*" -- requesting a token refresh$/)
        ignoreWarning("TileMap: The map-tile service refused the map (HTTP 401)")
        ignoreWarning("Map: in-ride tile layer error (1): The map-tile service refused the map (HTTP 401) -- disabling map for this session")
        const item = liveMap("street")
        tryVerify(() => item.state === "off", 5000)
        compare(item.guiControl.mapModeVal, "street")
        compare(part(item, "map").width, 0)
        verify(!part(item, "compass").visible)
        item.nextState()
        compare(item.state, "street")
        compare(part(item, "map").width, 416)
    }

    function test_zoomBySize() {
        const item = liveMap("street")
        const map = part(item, "map")
        compare(item.defaultZoomLevel, 16)
        compare(item._cullRadiusMeters, 850)
        item.guiControl.cycleMapSize()
        compare(item.guiControl.mapSizeVal, "medium")
        compare(map.zoomLevel, 16)
        mouseWheel(map, 200, 150, 0, 120)
        compare(map.zoomLevel, 16.5)
        item.guiControl.cycleMapSize()
        compare(item.guiControl.mapSizeVal, "large")
        // A new size starts from its own default, whatever the wheel did.
        compare(map.zoomLevel, 15)
        compare(item._cullRadiusMeters, 1700)
    }

    function test_wheel() {
        const item = liveMap("street")
        const map = part(item, "map")
        mouseWheel(map, 200, 150, 0, 120)
        compare(map.zoomLevel, 16.5)
        mouseWheel(map, 200, 150, 0, -120)
        mouseWheel(map, 200, 150, 0, -120)
        compare(map.zoomLevel, 15.5)
        // A high-resolution wheel moves it by fractions.
        mouseWheel(map, 200, 150, 0, 30)
        compare(map.zoomLevel, 15.625)
        for (let i = 0; i < 10; ++i)
            mouseWheel(map, 200, 150, 0, 120)
        compare(map.zoomLevel, 18)
        for (let i = 0; i < 40; ++i)
            mouseWheel(map, 200, 150, 0, -120)
        compare(map.zoomLevel, 3)
    }

    function test_cullRadius_data() {
        return [
            { tag: "zoom 16", zoom: 16, radius: 850 },
            { tag: "zoom 17", zoom: 17, radius: 425 },
            { tag: "zoom 15.5", zoom: 15.5, radius: 850 * Math.SQRT2 },
            { tag: "zoom 15", zoom: 15, radius: 1700 }
        ]
    }
    function test_cullRadius(data) {
        const item = liveMap("street", { "competitors": RideScene.competitors(holder) })
        part(item, "map").zoomLevel = data.zoom
        fuzzyCompare(item._cullRadiusMeters, data.radius, 1e-6)
        const inside = home.atDistanceAndAzimuth(data.radius - 0.01, 0)
        const outside = home.atDistanceAndAzimuth(data.radius + 1, 0)
        placeCompetitors(item.competitors, [{ "latitude": inside.latitude, "longitude": inside.longitude },
                                                     { "latitude": outside.latitude, "longitude": outside.longitude },
                                                     {}])
        const pins = competitorPins(item)
        compare(pins.length, 3)
        const map = part(item, "map")
        settled(map)
        verify(pins[0].visible)
        const seen = map.fromCoordinate(inside, false)
        fuzzyCompare(tipOf(pins[0]).x, seen.x, 1e-6)
        fuzzyCompare(tipOf(pins[0]).y, seen.y, 1e-6)
        // Beyond the radius the pin is hidden and put out of sight, without a projection.
        verify(!pins[1].visible)
        verify(!pins[1].inRange)
        verify(pins[1].x <= -100000)
        // Without a position, no pin.
        verify(!pins[2].visible)
    }

    // Without the rider's position no competitor shows, however near.
    function test_noRiderPositionNoPins() {
        const item = liveMap("street", { "competitors": RideScene.competitors(holder), "activityMetrics": null })
        const near = home.atDistanceAndAzimuth(20, 90)
        placeCompetitors(item.competitors, [{ "latitude": near.latitude, "longitude": near.longitude }])
        settled(part(item, "map"))
        verify(!competitorPins(item)[0].visible)
        item.activityMetrics = metricsMaker.createObject(item)
        RideScene.setGeoPosition(item.activityMetrics, home.latitude, home.longitude, 0)
        settled(part(item, "map"))
        verify(competitorPins(item)[0].visible)
    }

    // A competitor who stands still keeps its pin on its own ground while the rider rides on,
    // turns and zooms: the map places the pins at every change of its camera.
    function test_standingCompetitorFollowsTheCamera() {
        const item = liveMap("street", { "competitors": RideScene.competitors(holder) })
        const map = part(item, "map")
        const standing = home.atDistanceAndAzimuth(150, 45)
        placeCompetitors(item.competitors, [{ "latitude": standing.latitude, "longitude": standing.longitude }])
        const pin = competitorPins(item)[0]
        const check = () => {
            settled(map)
            verify(pin.visible)
            const seen = map.fromCoordinate(standing, false)
            fuzzyCompare(tipOf(pin).x, seen.x, 1e-6)
            fuzzyCompare(tipOf(pin).y, seen.y, 1e-6)
        }
        check()
        const on = home.atDistanceAndAzimuth(40, 0)
        RideScene.setGeoPosition(item.activityMetrics, on.latitude, on.longitude, 70)
        check()
        mouseWheel(map, 200, 150, 0, 120)
        check()
    }

    // A pin lower on the card draws over the rider's; one higher up draws under it.
    function test_pinOrder() {
        const item = liveMap("street", { "competitors": RideScene.competitors(holder) })
        const behind = home.atDistanceAndAzimuth(60, 180)
        const ahead = home.atDistanceAndAzimuth(60, 0)
        placeCompetitors(item.competitors, [{ "latitude": behind.latitude, "longitude": behind.longitude, "colour": "#e6194b" },
                                                     { "latitude": ahead.latitude, "longitude": ahead.longitude, "colour": "#3cb44b" }])
        const rider = part(item, "thisRiderGeoMarker")
        const pins = competitorPins(item)
        settled(part(item, "map"))
        compare(rider.pinPointX, 208)
        compare(rider.pinPointY, 160)
        compare(rider.height, 30 * 320 / 275)
        verify(Qt.colorEqual(rider.fillColor, "black"))
        verify(pins[0].visible && pins[1].visible)
        verify(pins[0].z > rider.z)
        verify(pins[1].z < rider.z)
        compare(pins[0].z, tipOf(pins[0]).y)
        const pin = part(pins[0], "competitorPin")
        verify(Qt.colorEqual(pin.fillColor, "#e6194b"))
        compare(pin.height, rider.height)
        compare(pin.width, rider.width)
        // The pin's tip is the marker's anchor point.
        compare(pins[0].anchorPoint.x, pin.pinPointX)
        compare(pins[0].anchorPoint.y, pin.pinPointY)
    }

    function test_compass_data() {
        return [
            { tag: "north", bearing: 0, rotation: 0 },
            { tag: "30 degrees", bearing: 30, rotation: 330 },
            { tag: "west", bearing: 270, rotation: 90 }
        ]
    }
    function test_compass(data) {
        const item = liveMap("street")
        RideScene.setGeoPosition(item.activityMetrics, home.latitude, home.longitude, data.bearing)
        const compass = part(item, "compass")
        compare(compass.rotation, data.rotation)
        compare(part(item, "map").bearing, data.bearing)
        fuzzyCompare(compass.width, 416 / 6, 1e-9)
        compare(compass.height, compass.width)
        compare(compass.opacity, 0.65)
    }

    // The course: loaded when asked for, logged with its length, nothing under two points.
    function test_routeLine() {
        const points = []
        for (let i = 0; i < 50; ++i)
            points.push([46.5 + i * 0.0001, 7.5 + (i % 10) * 0.0001])
        const item = liveMap("street", { "ride": RideScene.rideOnTrack(holder, points) })
        const line = part(item, "routeLine")
        compare(line.path.length, 0)
        RideScene.captureLog()
        item.showPathOnMap = true
        compare(line.path.length, 50)
        verify(line.visible)
        compare(line.opacity, 0.35)
        compare(RideScene.capturedLines("Map: show course on map = true (50 route points)").length, 1)
        compare(line.lineWidth, 10 * 320 / 275)
        part(item, "map").zoomLevel = 14
        fuzzyCompare(line.lineWidth, 10 * 320 / 275 / 2, 1e-9)
        part(item, "map").zoomLevel = 8
        compare(line.lineWidth, 3)
        item.ride = RideScene.rideOnTrack(holder, [[46.5, 7.5]])
        compare(line.path.length, 0)
    }
}
