import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtPositioning
import QtTest
import velorinox.test 1.0
import "cataloguesupport.js" as Support

// The catalogue's map over a recording tab of the real route list and proxy (catalogue) and
// the map-tile service on 127.0.0.1 (tiles): made on its first show only, its pins following
// the rows revision, the framing, the zoom buttons, the pins' looks and taps, and its tiles.
PageTestCase {
    id: test
    name: "CatalogMap"
    visible: true
    width: 900
    height: 700

    Item {
        id: holder
        width: 900
        height: 700
    }

    SignalSpy {
        id: taps
        signalName: "rideTapped"
    }

    property var pages: []
    property var catalogue: null
    property var tiles: null

    function make(properties) {
        const page = PageHarness.createPage(PageHarness.document("CatalogMap.qml"), holder, properties)
        verify(page)
        pages.push(page)
        return page
    }

    function mapOf(routes, extra) {
        const backend = catalogue.tab(holder, true, routes)
        backend.applySortField(1)
        const properties = { m: backend, width: 800, height: 600 }
        for (const key in extra)
            properties[key] = extra[key]
        const map = make(properties)
        // The sort's rows revision lands with the next turn of the event loop.
        wait(0)
        backend.clearCalls()
        taps.target = map
        return { backend: backend, map: map }
    }

    function initPage() {
        const probe = make({})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        tiles = PageHarness.contextValue(probe, "tiles")
        tiles.serve(true)
        tiles.clear()
    }

    function cleanupPage() {
        for (const page of pages)
            page.destroy()
        pages = []
        taps.clear()
        wait(0)
        tiles.clear()
    }

    function view(rig) {
        return findChild(rig.map, "mapLoader").item
    }

    function pinsOf(item) {
        const found = []
        const walk = node => {
            if (node.objectName === "pin")
                found.push(node)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }

    function pinOf(rig, row) {
        return pinsOf(rig.map).find(pin => pin.modelData.row === row)
    }

    function mapPinCalls(backend) {
        return backend.calls().filter(call => call === "mapPins()").length
    }

    // The fit that a rebuild queued has run, and the maps have placed their pins for it.
    function settle() {
        wait(0)
        for (const page of pages) {
            const loader = findChild(page, "mapLoader")
            if (loader && loader.item)
                waitForItemPolished(loader.item.map)
        }
    }

    // ---- lazy creation and rebuilds

    function test_neverShownMakesNothing() {
        const rig = mapOf(Support.placed(6))
        rig.backend.applyNameFilter("Route 1")
        tryCompare(rig.backend, "rowsRevision", rig.backend.rowsRevision + 1)
        compare(view(rig), null)
        compare(rig.map.pins, [])
        compare(rig.map._builtRevision, -1)
        compare(mapPinCalls(rig.backend), 0)
        compare(tiles.requestCount(), 0)
        verify(!findChild(rig.map, "zoomFrame").visible)
        verify(!findChild(rig.map, "noLocationMessage").visible)
    }

    function test_firstShowReadsOnceAndFitsOnce() {
        const rig = mapOf(Support.placed(2))
        rig.map.active = true
        const map = view(rig).map
        verify(map)
        const centres = createTemporaryObject(spyComponent, test, { target: map, signalName: "centerChanged" })
        compare(mapPinCalls(rig.backend), 1)
        compare(rig.map.pins.length, 2)
        compare(rig.map._builtRevision, rig.backend.rowsRevision)
        // The start view until the fit, over the Alps.
        compare(map.zoomLevel, 4)
        settle()
        compare(centres.count, 1)
        compare(mapPinCalls(rig.backend), 1)
        verify(findChild(rig.map, "zoomFrame").visible)
        // Hidden and shown again without a change: no rebuild, the rider's view kept.
        map.zoomLevel = 5
        rig.map.active = false
        rig.map.active = true
        settle()
        compare(mapPinCalls(rig.backend), 1)
        compare(map.zoomLevel, 5)
    }

    function test_hiddenRevisionsGiveOneRebuild() {
        const rig = mapOf(Support.placed(8))
        rig.map.active = true
        settle()
        rig.map.active = false
        rig.backend.applyNameFilter("Route 1")
        tryCompare(rig.backend, "rowsRevision", 2)
        rig.backend.applyNameFilter("Route 2")
        tryCompare(rig.backend, "rowsRevision", 3)
        compare(mapPinCalls(rig.backend), 1)
        const centres = createTemporaryObject(spyComponent, test, { target: view(rig).map, signalName: "centerChanged" })
        rig.map.active = true
        settle()
        compare(mapPinCalls(rig.backend), 2)
        compare(centres.count, 1)
        compare(rig.map.pins.length, 1)
        fuzzyCompare(view(rig).map.center.latitude, rig.map.pins[0].lat, 1e-9)
        // Shown: a revision rebuilds and re-frames at once.
        rig.backend.applyNameFilter("Route")
        tryCompare(rig.backend, "rowsRevision", 4)
        compare(mapPinCalls(rig.backend), 3)
        compare(rig.map.pins.length, 8)
        settle()
        compare(centres.count, 2)
        // Riders on a route now change a ride's data only: nothing is rebuilt.
        catalogue.setLiveRiders(rig.backend, 2, 3)
        settle()
        compare(mapPinCalls(rig.backend), 3)
        compare(centres.count, 2)
    }

    function test_noLocationMessage() {
        const rig = mapOf(Support.routes(3))
        rig.map.active = true
        compare(rig.map.pins, [])
        const message = findChild(rig.map, "noLocationMessage")
        verify(message.visible)
        compare(message.text, "No rides with a map location match your filters.")
    }

    // ---- framing

    function test_fit_data() {
        return [
            { tag: "two pins", pins: [[46.0, 7.0], [46.5, 8.0]], zoom: 9.0464, lat: 46.2506, lon: 7.5 },
            { tag: "one pin", pins: [[46.0, 7.0]], zoom: 12, lat: 46.0, lon: 7.0 },
            { tag: "past 85 degrees", pins: [[85, 7.0], [89, 7.0]], zoom: 12, lat: 85, lon: 7.0 },
            { tag: "across the antimeridian", pins: [[10, -170], [10, 170]], zoom: 2, lat: 10, lon: 0 },
            { tag: "49 pixels", pins: [[46.0, 7.0], [46.5, 8.0]], size: 49, zoom: 2, lat: 46.2506, lon: 7.5 },
        ]
    }

    function test_fit(data) {
        const rig = mapOf([], data.size ? { width: data.size, height: data.size } : {})
        rig.map.active = true
        const map = view(rig).map
        map.bearing = 30
        map.tilt = 20
        rig.map.pins = data.pins.map((pin, row) => ({ row: row, lat: pin[0], lon: pin[1], colorHex: "2fb344", name: "R" }))
        rig.map.fitToPins()
        verify(!rig.map._fitPending)
        fuzzyCompare(map.zoomLevel, data.zoom, 0.0001)
        fuzzyCompare(map.center.latitude, data.lat, 0.0001)
        fuzzyCompare(map.center.longitude, data.lon, 0.0001)
        compare(map.bearing, 0)
        compare(map.tilt, 0)
    }

    function test_conversions() {
        const rig = mapOf([])
        fuzzyCompare(rig.map.mercatorY(0), 0.5, 1e-12)
        fuzzyCompare(rig.map.mercatorY(85), 0.001638, 1e-6)
        fuzzyCompare(rig.map.mercatorY(-90), 0.998362, 1e-6)
        fuzzyCompare(rig.map.latitudeFromMercatorY(0), 85.0511, 1e-4)
        fuzzyCompare(rig.map.latitudeFromMercatorY(rig.map.mercatorY(46.5)), 46.5, 1e-9)
    }

    // A map without room waits for its size; it frames once, and a later resize leaves the
    // rider's view alone. No pins: nothing moves and a pending fit stays pending.
    function test_tinyMapFitsOnceWhenItGrows() {
        const rig = mapOf(Support.placed(2), { width: 48, height: 600 })
        rig.map.active = true
        settle()
        const map = view(rig).map
        verify(rig.map._fitPending)
        compare(map.zoomLevel, 4)
        const pins = rig.map.pins
        rig.map.pins = []
        rig.map.fitToPins()
        verify(rig.map._fitPending)
        rig.map.pins = pins
        rig.map.width = 800
        verify(!rig.map._fitPending)
        verify(map.zoomLevel > 4)
        map.zoomLevel = 3
        rig.map.width = 700
        rig.map.height = 500
        compare(map.zoomLevel, 3)
    }

    // ---- zoom

    function test_zoomBy_data() {
        return [
            { tag: "+ from 4", from: 4.0, step: 1, to: 5 },
            { tag: "- from 4", from: 4.0, step: -1, to: 3 },
            { tag: "+ from 4.3", from: 4.3, step: 1, to: 5 },
            { tag: "- from 4.3", from: 4.3, step: -1, to: 4 },
            { tag: "+ from 4.995", from: 4.995, step: 1, to: 6 },
            { tag: "- from 4.009", from: 4.009, step: -1, to: 3 },
            { tag: "- from 4.011", from: 4.011, step: -1, to: 4 },
            { tag: "- from 2", from: 2, step: -1, to: 2 },
            { tag: "+ from 12", from: 12, step: 1, to: 12 },
        ]
    }

    function test_zoomBy(data) {
        const rig = mapOf([])
        rig.map.zoomBy(1)
        rig.map.active = true
        const map = view(rig).map
        map.zoomLevel = data.from
        rig.map.zoomBy(data.step)
        compare(map.zoomLevel, data.to)
    }

    function test_zoomButtons() {
        const rig = mapOf([])
        rig.map.active = true
        const map = view(rig).map
        const zoomIn = findChild(rig.map, "zoomIn")
        const zoomOut = findChild(rig.map, "zoomOut")
        compare(zoomIn.Accessible.name, "Zoom in")
        compare(zoomOut.Accessible.name, "Zoom out")
        compare(zoomOut.glyph, "\u2212")
        compare(findChild(rig.map, "zoomFrame").width, 42)
        compare(findChild(rig.map, "zoomFrame").height, 83)
        mouseClick(zoomIn)
        compare(map.zoomLevel, 5)
        mouseClick(zoomOut)
        mouseClick(zoomOut)
        compare(map.zoomLevel, 3)
        map.zoomLevel = 11.99
        verify(!zoomIn.canZoom)
        compare(zoomIn.opacity, 0.5)
        mouseClick(zoomIn)
        compare(map.zoomLevel, 11.99)
        map.zoomLevel = 11.98
        verify(zoomIn.canZoom)
        compare(zoomIn.opacity, 0.95)
        map.zoomLevel = 2.01
        verify(!zoomOut.canZoom)
        mouseClick(zoomOut)
        compare(map.zoomLevel, 2.01)
    }

    // ---- touch pinch

    // Two fingers `apart` pixels apart across `middle` (a point of the map): they first move
    // together, far enough for the pinch to start, then spread by `factor`, turning by
    // `turn` degrees while their midpoint moves by `shift`. The zoom follows the spread from
    // the start of the pinch, and the ground under the fingers' midpoint stays under it.
    function pinchOnce(rig, middle, apart, factor, turn, shift) {
        const map = view(rig).map
        const handler = findChild(view(rig), "touchPinch")
        const fingers = (at, distance, degrees) => {
            const radians = degrees * Math.PI / 180
            const dx = distance / 2 * Math.cos(radians)
            const dy = distance / 2 * Math.sin(radians)
            // Touch points land on whole pixels.
            return [Qt.point(Math.round(at.x - dx), Math.round(at.y - dy)),
                    Qt.point(Math.round(at.x + dx), Math.round(at.y + dy))]
        }
        const touches = touchEvent(map)
        const send = (kind, points) => {
            touches[kind](0, map, points[0].x, points[0].y)
            touches[kind](1, map, points[1].x, points[1].y)
            touches.commit()
        }
        const zoomAtPress = map.zoomLevel
        send("press", fingers(middle, apart, 0))
        let at = middle
        for (let step = 1; step <= 4; ++step) {
            at = Qt.point(middle.x, middle.y + 6 * step)
            send("move", fingers(at, apart, 0))
        }
        // Checked once the fingers are up: a failed check would leave them down for the next test.
        const started = at
        const startedActive = handler.active
        // A pinch that starts takes no zoom step of its own, whatever the one before it left.
        const zoomAtStart = map.zoomLevel
        const underFingers = map.toCoordinate(started, false)
        const steps = 12
        let points = []
        for (let step = 1; step <= steps; ++step) {
            const share = step / steps
            at = Qt.point(started.x + shift.x * share, started.y + shift.y * share)
            points = fingers(at, apart * (1 + (factor - 1) * share), turn * share)
            send("move", points)
        }
        const now = map.fromCoordinate(underFingers, false)
        send("release", points)
        verify(startedActive, "the pinch has started")
        compare(zoomAtStart, zoomAtPress)
        verify(!handler.active)
        const spread = Math.hypot(points[1].x - points[0].x, points[1].y - points[0].y) / apart
        fuzzyCompare(map.zoomLevel, zoomAtPress + Math.log2(spread), 1e-9)
        compare(map.bearing, 0)
        const middleNow = Qt.point((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2)
        verify(Math.hypot(now.x - middleNow.x, now.y - middleNow.y) < 1e-3,
               "the ground stays under the fingers: " + now + " for " + middleNow)
    }

    function test_touchPinch_data() {
        return [
            { tag: "spread", factors: [2], turn: 0, shift: Qt.point(0, 0) },
            { tag: "pinch in", factors: [0.5], turn: 0, shift: Qt.point(0, 0) },
            { tag: "spread while moving", factors: [1.5], turn: 0, shift: Qt.point(60, -40) },
            { tag: "a turn without a spread", factors: [1], turn: 90, shift: Qt.point(0, 0) },
            { tag: "spread and turn", factors: [1.8], turn: -45, shift: Qt.point(-30, 10) },
            { tag: "a second spread starts afresh", factors: [2, 2], turn: 0, shift: Qt.point(0, 0) },
            { tag: "a pinch in after a spread", factors: [2, 0.5], turn: 0, shift: Qt.point(0, 0) },
        ]
    }

    // A touchpad's pinch is the trackpad's, which zooms through the wheel: the pinch handler
    // takes touch screens only.
    function test_touchpadPinchIsNotTheHandlers() {
        const rig = mapOf(Support.placed(3))
        rig.map.active = true
        settle()
        const map = view(rig).map
        const handler = findChild(view(rig), "touchPinch")
        const touchpad = PageHarness.contextValue(rig.map, "touchpad")
        map.zoomLevel = 6
        const centre = map.center
        let activated = false
        const watch = () => { activated = activated || handler.active }
        handler.activeChanged.connect(watch)
        touchpad.pinch(map, Qt.point(400, 280), 1.0)
        handler.activeChanged.disconnect(watch)
        verify(!activated)
        compare(map.zoomLevel, 6)
        compare(map.center, centre)
    }

    function test_touchPinch(data) {
        const rig = mapOf(Support.placed(3))
        rig.map.active = true
        settle()
        view(rig).map.zoomLevel = 6
        for (const factor of data.factors)
            pinchOnce(rig, Qt.point(400, 280), 120, factor, data.turn, data.shift)
    }

    // ---- pins

    function test_pinLooks() {
        const rig = mapOf(Support.placed(3, {}))
        rig.backend.selectRow(1)
        rig.map.active = true
        settle()
        const selected = pinOf(rig, 1)
        const plain = pinOf(rig, 0)
        const selectedBox = findChild(selected, "pinBox")
        const plainBox = findChild(plain, "pinBox")
        compare([selectedBox.width, selectedBox.height], [31, 48])
        compare([selectedBox.sourceSize.width, selectedBox.sourceSize.height], [62, 96])
        compare(String(selectedBox.source), "image://mappin/" + rig.map.pins[1].colorHex + "/sel")
        compare(selected.z, 2)
        compare([plainBox.width, plainBox.height], [22, 34])
        compare([plainBox.sourceSize.width, plainBox.sourceSize.height], [44, 68])
        compare(String(plainBox.source), "image://mappin/" + rig.map.pins[0].colorHex)
        compare(plain.z, 0)
        // The tip stands on the ride's start.
        compare(plain.anchorPoint, Qt.point(11, 34))
        // Hovered: lifted and larger; the name after 300 ms. Hover reaches an active window.
        const window = holder.Window.window
        window.requestActivate()
        tryVerify(() => window.active)
        mouseMove(plainBox, plainBox.width / 2, plainBox.height / 2)
        tryCompare(plainBox, "width", 25)
        compare(plainBox.height, 39)
        compare(plain.z, 1)
        const tip = rig.map.sharedTip()
        PageHarness.advance(250)
        verify(!tip.visible)
        PageHarness.advance(60)
        tryVerify(() => tip.visible)
        verify(tip.text.indexOf(rig.map.pins[0].name) >= 0)
        // The selected pin keeps its size and picture under the pointer.
        const selectedNow = findChild(pinOf(rig, 1), "pinBox")
        mouseMove(selectedNow, selectedNow.width / 2, selectedNow.height / 2)
        compare([selectedNow.width, selectedNow.height], [31, 48])
        verify(String(selectedNow.source).endsWith("/sel"))
    }

    // A ride's name comes from outside: the shell's tooltip shows it as written, never as
    // formatting (an escaped name wrapped in <html> showed its tags there).
    function test_pinTipShowsTheNameAsWritten() {
        const styler = PageHarness.createPage(PageHarness.document("CalmToolTips.qml"), holder)
        const rig = mapOf([Support.route(1, { name: "<b>Bold</b> & co", lat: 46, lon: 7 })])
        rig.map.active = true
        settle()
        const window = holder.Window.window
        window.requestActivate()
        tryVerify(() => window.active)
        const box = findChild(pinOf(rig, 0), "pinBox")
        mouseMove(box, box.width / 2, box.height / 2)
        const tip = rig.map.sharedTip()
        PageHarness.advance(310)
        tryVerify(() => tip.visible)
        compare(tip.text, "<b>Bold</b> & co")
        compare(tip.contentItem.textFormat, Text.PlainText)
        styler.destroy()
    }

    function test_pinTapSelectsBeforeTheTap() {
        const rig = mapOf(Support.placed(3))
        rig.map.active = true
        settle()
        rig.backend.clearCalls()
        let callsAtTap = null
        rig.map.rideTapped.connect(() => callsAtTap = rig.backend.calls())
        const pin = pinOf(rig, 2)
        mouseClick(findChild(pin, "pinBox"))
        compare(callsAtTap, ["selectRow(2)"])
        compare(taps.count, 1)
        compare(rig.backend.currentRow, 2)
        // The tapped pin is the selected one now.
        tryCompare(findChild(pinOf(rig, 2), "pinBox"), "width", 31)
    }

    function test_pinTapWithoutBackend() {
        const rig = mapOf([])
        rig.map.m = null
        rig.map.pinTapped(0)
        compare(taps.count, 0)
    }

    // ---- tiles

    function test_tilesOfTheStyleWithTheKey() {
        const rig = mapOf(Support.placed(2))
        compare(rig.map.tileStyle, "streets-v2")
        rig.map.active = true
        const map = view(rig).map
        compare(map.cacheFolder, rig.backend.mapCacheDirectory + "/streets-v2")
        compare(map.cacheSize, 209715200)
        compare(map.minimumZoomLevel, 2)
        compare(map.maximumZoomLevel, 12)
        verify(map.panEnabled)
        verify(map.wheelZoomEnabled)
        compare(findChild(rig.map, "attribution").text, "\u00A9 MapTiler \u00A9 OpenStreetMap contributors")
        tryVerify(() => tiles.requestCount() > 0 && !map.loading)
        for (const path of tiles.paths())
            verify(/^\/maps\/streets-v2\/256\/\d+\/\d+\/\d+\.png$/.test(path), path)
        for (const key of tiles.keys())
            compare(key, "SecretTileKey42")
        // A new map over an empty memory finds the same tiles in its folder.
        tiles.serve(true)
        tiles.clear()
        const again = mapOf(Support.placed(2))
        again.map.active = true
        settle()
        tryVerify(() => !view(again).map.loading)
        compare(view(again).map.error, 0)
        compare(tiles.requestCount(), 0)
    }

    // Without a tile source the map can use, it says so once and shows its pins all the same.
    function test_noTileSourceWarns() {
        tiles.serve(false)
        ignoreWarning(/CatalogMap: no MapTiler 'custom' tile type -- tiles may not render$/)
        const rig = mapOf(Support.placed(2))
        rig.map.active = true
        settle()
        compare(rig.map.pins.length, 2)
        compare(tiles.requestCount(), 0)
        tiles.serve(true)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
