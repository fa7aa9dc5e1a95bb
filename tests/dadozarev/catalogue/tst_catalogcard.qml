import QtQuick
import QtTest
import velorinox.test 1.0
import "cataloguesupport.js" as Support

// Ride cards over the real route list and sort-filter proxy (catalogue), with the "rides"
// and "flags" providers recording what the cards ask (pictures).
PageTestCase {
    id: test
    name: "CatalogCard"
    visible: true
    width: 1000
    height: 700

    Item {
        id: holder
        width: 1000
        height: 700
    }

    SignalSpy {
        id: taps
        signalName: "rideTapped"
    }

    property var pages: []
    property var catalogue: null
    property var pictures: null
    property int serial: 0
    property bool riderChanged: false

    function make(document, properties) {
        const page = PageHarness.createPage(PageHarness.document(document), holder, properties)
        verify(page)
        pages.push(page)
        return page
    }

    // A tab of the routes and its list, laid out.
    function listOf(routes, web, coldFlags) {
        if (!coldFlags)
            Support.warmFlags(pictures, routes)
        const backend = catalogue.tab(holder, web === undefined ? true : web, routes)
        const view = make("CatalogView.qml", { m: backend, width: 1000, height: 700 })
        taps.target = view
        const list = findChild(view, "catalogList")
        if (routes.length > 0)
            tryVerify(() => list.itemAtIndex(0) !== null)
        return { backend: backend, view: view, list: list }
    }

    // The rider's settings stored; the scene's rider has no saved sign-in to store them in.
    function setRiderFtp(ftp) {
        ignoreWarning(/ignoring save for empty-email profile/)
        catalogue.setRiderFtp(ftp)
        riderChanged = true
    }

    function cardAt(tab, row) {
        return tab.list.itemAtIndex(row)
    }

    // A card made on its own for a row; its role values are whatever the test hands it.
    function cardFor(backend, row, roleRoute, properties) {
        const initial = { rlv: roleRoute, nrOfLiveRiders: 99, index: row }
        if (backend)
            initial.backend = backend
        const card = make("CatalogCard.qml", initial)
        // Outside a list a card is 0 wide: the test gives it a width.
        card.width = 900
        for (const key in properties)
            card[key] = properties[key]
        return card
    }

    function fresh(name) {
        return "https://img.velorin.invalid/Images/" + name + "-" + (++serial) + ".jpg"
    }

    function initPage() {
        const probe = make("CatalogView.qml", {})
        catalogue = PageHarness.contextValue(probe, "catalogue")
        pictures = PageHarness.contextValue(probe, "pictures")
        pictures.clear()
        catalogue.setFourKEnabled(false)
        RideScene.setImperial(false)
    }

    function cleanupPage() {
        PageHarness.speak("")
        for (const page of pages)
            page.destroy()
        pages = []
        taps.clear()
        if (riderChanged)
            setRiderFtp(0)
        riderChanged = false
    }

    // The card shows the row's route, riders and flags as the backend holds them by row,
    // also when the model's role values name another route.
    function test_rowStateComesFromTheBackendByRow() {
        const tab = listOf([Support.route(1, { name: "Alpha", favorite: true }),
                            Support.route(2, { name: "Beta", scheduled: true })])
        catalogue.setLiveRiders(tab.backend, 2, 3)
        tab.backend.applySortField(1)
        // The role values of a card that showed Alpha, now told it is row 1 (Beta).
        const stale = cardFor(tab.backend, 1, tab.backend.rlvAt(0))
        compare(stale.ride.name, "Beta")
        compare(stale.liveRiders, 3)
        compare(stale.favorite, false)
        compare(stale.scheduled, true)
        compare(findChild(stale, "nameLabel").text, "Beta")

        // A filter that moves Beta under row 0: once the revision rises, row 0 shows Beta.
        const card = cardAt(tab, 0)
        compare(card.ride.name, "Alpha")
        const revision = tab.backend.modelRevision
        tab.backend.applyNameFilter("Beta")
        tryVerify(() => tab.backend.modelRevision > revision)
        tryCompare(findChild(cardAt(tab, 0), "nameLabel"), "text", "Beta")
        compare(cardAt(tab, 0).liveRiders, 3)
        compare(cardAt(tab, 0).scheduled, true)
        compare(cardAt(tab, 0).favorite, false)
    }

    // A flag toggled in place or a rider joining re-derives the by-row state, although the
    // re-read route compares equal to the old one.
    function test_inPlaceChangesFollowTheRevision() {
        const tab = listOf([Support.route(1)])
        const card = cardAt(tab, 0)
        verify(!card.favorite && !card.scheduled)
        compare(card.liveRiders, 0)
        catalogue.setFlags(tab.backend, 1, true, true)
        tryVerify(() => card.favorite && card.scheduled)
        verify(findChild(card, "favoriteToggle").on)
        verify(findChild(card, "scheduledToggle").on)
        catalogue.setLiveRiders(tab.backend, 1, 2)
        tryCompare(card, "liveRiders", 2)
        verify(findChild(card, "liveRidersTag").visible)
        compare(findChild(card, "liveRidersText").text, "2 riding now")
        catalogue.setLiveRiders(tab.backend, 1, 0)
        tryCompare(card, "liveRiders", 0)
        verify(!findChild(card, "liveRidersTag").visible)
    }

    // New rider settings make the ride times anew: the line shows the new one, although the
    // route it is read for compares equal to the one it was read for.
    function test_rideTimeFollowsTheRidersSettings() {
        setRiderFtp(300)
        const tab = listOf([Support.route(1, { length: 30000, elevationGain: 600 })])
        // The cards have read what the list's load announced.
        tryVerify(() => tab.backend.modelRevision > 0)
        wait(0)
        const line = findChild(cardAt(tab, 0), "metricsText")
        const strong = tab.backend.etaTextFor(tab.backend.rlvAt(0))
        verify(line.text.endsWith(strong))
        setRiderFtp(100)
        const weak = tab.backend.etaTextFor(tab.backend.rlvAt(0))
        verify(weak !== strong, weak)
        tryVerify(() => line.text.endsWith(weak), 5000, line.text)
    }

    function test_rowOutsideTheModelAndNoBackend() {
        const tab = listOf([Support.route(1)])
        // Row -1 while a card is torn down: an empty route, never undefined, so no warning.
        const gone = cardFor(tab.backend, -1, tab.backend.rlvAt(0))
        verify(gone.hasRide)
        verify(!gone.ride.valid)
        compare(gone.liveRiders, 0)
        verify(!gone.favorite && !gone.scheduled)
        compare(findChild(gone, "nameLabel").text, "")
        verify(!findChild(gone, "pillRect").visible)
        // A row past the end: the backend's -1 riders read 0.
        compare(cardFor(tab.backend, 5, tab.backend.rlvAt(0)).liveRiders, 0)

        // No backend: the role value is the route; nothing by row, never tinted.
        tab.backend.selectRow(0)
        const alone = cardFor(null, 0, tab.backend.rlvAt(0))
        compare(alone.ride.name, "Route 1")
        compare(alone.liveRiders, 0)
        verify(!alone.favorite && !alone.isSelected)
        compare(alone.color, alone.surface)
        compare(findChild(alone, "metricsText").text, "")
        verify(!findChild(alone, "pillRect").visible)
        verify(!findChild(alone, "fourKTag").visible)
        // Its click only reports the tap.
        const tapped = tapsOf(alone)
        mouseClick(alone, 5, 5)
        compare(tapped.count, 1)
        compare(tab.backend.calls().filter(call => call.startsWith("selectRow")).length, 1)

        // No backend and no route: the one warning, and empty texts.
        ignoreWarning("[catalog] ghost-card: ride UNDEFINED index=7")
        const ghost = cardFor(null, 7, undefined)
        verify(!ghost.hasRide)
        compare(findChild(ghost, "nameLabel").text, "")
    }

    SignalSpy {
        id: cardTaps
        signalName: "tapped"
    }

    function tapsOf(card) {
        cardTaps.clear()
        cardTaps.target = card
        return cardTaps
    }

    function test_tints() {
        const tab = listOf(Support.routes(3))
        const first = cardAt(tab, 0)
        const second = cardAt(tab, 1)
        const third = cardAt(tab, 2)
        compare(tab.backend.currentRow, 0)
        compare(first.color, first.selectedTint)
        compare(second.color, second.surface)
        mouseMove(second, 40, 10)
        tryCompare(second, "isHovered", true)
        compare(second.color, second.surfaceHover)
        compare(third.color, third.surface)
        // A selected card keeps its tint under the pointer.
        mouseMove(first, 40, 10)
        tryCompare(second, "isHovered", false)
        verify(!first.isHovered)
        compare(first.color, first.selectedTint)
    }

    function test_selectedTintByThemeLightness_data() {
        return [{ tag: "lightness 0.5 is light", window: Qt.hsla(0.6, 0.4, 0.5, 1), alpha: 0.12 },
                { tag: "just below is dark", window: Qt.hsla(0.6, 0.4, 0.49, 1), alpha: 0.16 },
                { tag: "white", window: "white", alpha: 0.12 }]
    }

    function test_selectedTintByThemeLightness(data) {
        const tab = listOf([Support.route(1)])
        const card = cardFor(tab.backend, 0, tab.backend.rlvAt(0))
        card.palette.window = data.window
        compare(card.darkTheme, data.alpha === 0.16)
        fuzzyCompare(card.selectedTint.a, data.alpha, 0.003)
        compare(card.color, card.selectedTint)
    }

    function test_leftClickSelectsFocusesAndTapsOnce() {
        const tab = listOf(Support.routes(3))
        const elsewhere = make("CatalogView.qml", { y: 650, height: 40 })
        findChild(elsewhere, "catalogList").forceActiveFocus()
        verify(!tab.list.activeFocus)
        tab.backend.clearCalls()
        const card = cardAt(tab, 2)
        mouseClick(card, 40, 10, Qt.RightButton)
        mouseClick(card, 40, 10, Qt.MiddleButton)
        compare(tab.backend.calls(), [])
        compare(taps.count, 0)
        verify(!tab.list.activeFocus)
        mouseClick(card, 40, 10)
        compare(tab.backend.calls(), ["selectRow(2)"])
        compare(tab.backend.currentRow, 2)
        verify(tab.list.activeFocus)
        verify(findChild(tab.view, "focusRing").visible)
        compare(taps.count, 1)
        // The selected card again: selected again, tapped again.
        mouseClick(card, 40, 10)
        compare(tab.backend.calls(), ["selectRow(2)", "selectRow(2)"])
        compare(taps.count, 2)
        // Selections by the backend and by the keys move the tint and tap nothing.
        tab.backend.selectRow(0)
        compare(cardAt(tab, 0).color, cardAt(tab, 0).selectedTint)
        keyClick(Qt.Key_Down)
        compare(tab.backend.currentRow, 1)
        compare(taps.count, 2)
    }

    function test_sizes() {
        const tab = listOf([Support.route(1)])
        const card = cardAt(tab, 0)
        compare(card.width, tab.list.width - 14)
        const title = findChild(card, "titleRow")
        const body = findChild(card, "subtitleRow")
        compare(card.height, title.height + 2 * body.height + 2 + 4 + 24)
        compare(cardAt(tab, 0).height, card.implicitHeight)

        // The profile is narrower on a narrow card.
        const narrow = cardFor(tab.backend, 0, tab.backend.rlvAt(0), { width: 559 + 24 })
        fuzzyCompare(findChild(narrow, "profile").width, 156.52, 0.001)
        const wide = cardFor(tab.backend, 0, tab.backend.rlvAt(0), { width: 560 + 24 })
        compare(findChild(wide, "profile").width, 224)
        compare(findChild(wide, "profile").height, findChild(wide, "completeRect").height * 0.9)

        // One pill size for every card, measured from the widest difficulty text.
        const expected = Math.trunc(pillMetrics.advanceWidth + 20)
        compare(card.pillWidth, expected)
        compare(findChild(card, "pillRect").width, expected)
        compare(card.pillHeight, Math.trunc(pillMetrics.height + 6))
    }

    TextMetrics {
        id: pillMetrics
        font.family: "Inter"
        font.pointSize: Qt.application.font.pointSize - 1
        font.bold: true
        text: "Very Hard 9999"
    }

    // The whole address is one URI component of the provider's address; the photo comes
    // at its box's size.
    function test_photoAddressAndSize() {
        const url = "https://img.velorin.invalid/a+b/c,d.jpg?w=1&x=(y)!~*'-_." + (++serial)
        pictures.warm("rides", url, 640, 360)
        const tab = listOf([Support.route(1, { imageUrl: url })])
        const card = cardFor(tab.backend, 0, tab.backend.rlvAt(0), { height: 75 + 24 })
        const photo = findChild(card, "thumbnail")
        compare(photo.address(),
                "image://rides/https%3A%2F%2Fimg.velorin.invalid%2Fa%2Bb%2Fc%2Cd.jpg%3Fw%3D1%26x%3D(y)!~*'-_." + serial)
        // The provider gets the address back whole.
        tryVerify(() => pictures.requests("rides").filter(r => r.id === url).length > 0)
        // Never without a size: every request names at least one side of the box.
        verify(pictures.requests("rides").every(r => r.width > 0 || r.height > 0), JSON.stringify(pictures.requests("rides")))
        compare(photo.width, 119)
        compare(photo.height, 67)
        compare(photo.sourceSize, Qt.size(119, 67))
        compare(photo.x, 0)
        compare(findChild(card, "metricsColumn").x, 131)
        tryCompare(photo, "status", Image.Ready)
        // The rounded corners' layer is there only while the photo shows.
        verify(photo.layer.enabled)
    }

    function test_refreshOnItsOwnPictureOnly() {
        const mine = fresh("mine")
        const other = fresh("other")
        const third = fresh("third")
        pictures.warm("rides", third, 640, 360)
        const tab = listOf([Support.route(1, { imageUrl: mine }), Support.route(2, { imageUrl: third })])
        const photo = findChild(cardAt(tab, 0), "thumbnail")
        const asked = () => pictures.requests("rides").filter(r => r.id === mine).length
        // Cold: the provider answers with an empty picture and warns.
        ignoreWarning(new RegExp("Failed to get image from provider: image://rides/.*mine"))
        tryCompare(photo, "status", Image.Error)
        const before = asked()
        verify(before > 0)
        catalogue.announceImage(tab.backend, other)
        wait(20)
        compare(asked(), before)
        compare(photo.status, Image.Error)
        pictures.warm("rides", mine, 640, 360)
        catalogue.announceImage(tab.backend, mine)
        tryCompare(photo, "status", Image.Ready)
        compare(asked(), before + 1)
        // The binding is back: the same card shown for another row shows that row's photo.
        const card = cardAt(tab, 0)
        card.index = 1
        compare(photo.address(), "image://rides/" + encodeURIComponent(third))
        tryCompare(photo, "status", Image.Ready)
        card.index = 0
    }

    function test_localRouteEmptyImageAndEmptyCountry() {
        const local = listOf([Support.route(1, { local: true, imageUrl: fresh("local"), fourK: true })], false)
        const card = cardAt(local, 0)
        verify(!findChild(card, "thumbnail").visible)
        compare(String(findChild(card, "thumbnail").source), "")
        compare(findChild(card, "metricsColumn").x, 0)
        verify(!findChild(card, "flagButtons").visible)
        const title = findChild(card, "titleRow")
        const name = findChild(card, "nameLabel")
        compare(name.x + name.width, title.width)
        verify(!findChild(card, "flagImage").visible)
        compare(findChild(card, "subtitleLabel").text, "")

        const web = listOf([Support.route(1, { imageUrl: "", country: "" })])
        const webCard = cardAt(web, 0)
        verify(!findChild(webCard, "thumbnail").visible)
        compare(findChild(webCard, "metricsColumn").x, 0)
        verify(findChild(webCard, "flagButtons").visible)
        verify(!findChild(webCard, "flagImage").visible)
        compare(String(findChild(webCard, "flagImage").source), "")
        compare(findChild(webCard, "subtitleLabel").text, "")
        compare(findChild(webCard, "subtitleLabel").x, 0)
        compare(pictures.requests("flags").length, 0)
    }

    // A card's texts that are empty when it is made (no riders, no country) leave the list's
    // moves alone; a text that followed them would have each move walk every card.
    function test_noTextFollowsEveryMoveOfTheList() {
        const web = listOf([Support.route(1, { country: "" }), Support.route(2, { country: "Italy" })])
        const local = listOf([Support.route(3, { local: true })], false)
        for (const card of [cardAt(web, 0), cardAt(web, 1), cardAt(local, 0)]) {
            compare(findChild(card, "liveRidersText").text, "")
            compare(PageHarness.itemsFollowingEveryMove(card), [])
        }
        compare(findChild(cardAt(local, 0), "subtitleLabel").text, "")
    }

    function test_fourKTag() {
        const photo = fresh("fourk")
        pictures.warm("rides", photo, 640, 360)
        const tab = listOf([Support.route(1, { imageUrl: photo, fourK: true }),
                            Support.route(2, { imageUrl: photo }),
                            Support.route(3, { imageUrl: "", fourK: true })])
        tab.backend.applySortField(1)
        const tag = row => findChild(cardAt(tab, row), "fourKTag")
        verify(!tag(0).visible)
        // The setting is read again when the rows change.
        catalogue.setFourKEnabled(true)
        tab.backend.applyNameFilter("Route 1")
        tab.backend.applyNameFilter("")
        tryVerify(() => tab.backend.fourKEnabled)
        tryVerify(() => cardAt(tab, 0) && cardAt(tab, 1) && cardAt(tab, 2) && tag(0).visible)
        verify(!tag(1).visible)
        // No photo, no tag, whatever the videos.
        verify(!tag(2).visible)
        compare(tag(0).x, 6)
        compare(tag(0).y, 6)
        compare(findChild(cardAt(tab, 0), "fourKTag").children[0].text, "4K")
    }

    function test_togglesSizedFromTheTitleLineCallWithoutSelecting() {
        const tab = listOf(Support.routes(3))
        const card = cardAt(tab, 2)
        const title = findChild(card, "titleRow")
        const size = Math.floor(title.height * 0.8 + 0.5)
        const favorite = findChild(card, "favoriteToggle")
        compare(favorite.size, size)
        compare(favorite.width, size + 8)
        const pair = findChild(card, "flagButtons")
        compare(pair.width, 2 * (size + 8) + 2)
        const name = findChild(card, "nameLabel")
        compare(name.x + name.width, title.width - pair.width - 8)
        tab.backend.clearCalls()
        mouseClick(favorite)
        mouseClick(findChild(card, "scheduledToggle"))
        compare(tab.backend.calls(), ["toggleFavoriteAt(2)", "toggleScheduledAt(2)"])
        compare(tab.backend.currentRow, 0)
        compare(taps.count, 0)
    }

    function test_flagArrives() {
        const country = "Flagland " + (++serial)
        const tab = listOf([Support.route(1, { country: country })], true, true)
        ignoreWarning(new RegExp("Failed to get image from provider: image://flags/Flagland"))
        const card = cardAt(tab, 0)
        const flag = findChild(card, "flagImage")
        const label = findChild(card, "subtitleLabel")
        compare(String(flag.source), "image://flags/" + country)
        tryCompare(flag, "status", Image.Error)
        compare(flag.width, 0)
        compare(label.x, 6)
        catalogue.announceFlag(tab.backend, "Elsewhere")
        pictures.warm("flags", country, 30, 20)
        catalogue.announceFlag(tab.backend, country)
        tryCompare(flag, "status", Image.Ready)
        const row = findChild(card, "subtitleRow")
        compare(flag.height, row.height - 4)
        fuzzyCompare(flag.width, flag.height * 1.5, 1)
        compare(label.x, flag.width + 6)
        compare(label.text, country)
    }

    function test_longNameElided() {
        const tab = listOf([Support.route(1, { name: "A very long ride name that goes on ".repeat(6) })])
        const name = findChild(cardAt(tab, 0), "nameLabel")
        verify(name.truncated)
        verify(name.x + name.width <= findChild(cardAt(tab, 0), "flagButtons").x - 8)
    }

    // A pill raised to the country row reaches into the title row: a long name ends 8 px before
    // it; with the pill on its own row the name runs on to the toggles.
    function test_longNameEndsBeforeARaisedPill() {
        const tab = listOf([Support.route(1, { name: "A very long ride name that goes on ".repeat(6), rating: 4.5,
                                               popularity: 1234 })])
        const card = cardFor(tab.backend, 0, tab.backend.rlvAt(0))
        const name = findChild(card, "nameLabel")
        const pill = findChild(card, "pillRect")
        const row = findChild(card, "metricsRow")
        const toggles = findChild(card, "flagButtons")
        card.width = 520
        verify(row.pillUp)
        verify(name.truncated)
        const pillLeft = pill.mapToItem(name.parent, 0, 0).x
        verify(pillLeft < toggles.x, "the pill reaches left of the toggles")
        compare(name.x + name.width, pillLeft - 8)
        card.width = 1600
        verify(!row.pillUp)
        compare(name.x + name.width, toggles.x - 8)
    }

    function test_metricsLine_data() {
        const sep = "  \u00b7  "
        const star = "<font color=\"#f5c542\">\u2605</font> "
        return [
            { tag: "local route", route: { local: true, rating: 4.5, popularity: 9 }, web: false, tail: "" },
            { tag: "no rating, no rides", route: { rating: 0, popularity: 0 }, web: true, tail: "" },
            { tag: "rating 5", route: { rating: 5, popularity: 0 }, web: true, tail: sep + star + "5.0" },
            { tag: "rating 4.25 ties up", route: { rating: 4.25, popularity: 0 }, web: true, tail: sep + star + "4.3" },
            { tag: "one ride", route: { popularity: 1 }, web: true, tail: sep + "1 ride" },
            { tag: "688 rides", route: { popularity: 688 }, web: true, tail: sep + "688 rides" },
            { tag: "both", route: { rating: 3.9, popularity: 2 }, web: true, tail: sep + star + "3.9" + sep + "2 rides" },
        ]
    }

    function test_metricsLine(data) {
        const tab = listOf([Support.route(1, data.route)], data.web)
        const card = cardAt(tab, 0)
        const ride = tab.backend.rlvAt(0)
        const sep = "  \u00b7  "
        const figures = tab.backend.distanceTextFor(ride) + sep + tab.backend.elevationTextFor(ride) + sep
                      + tab.backend.etaTextFor(ride)
        compare(findChild(card, "metricsText").text, figures + data.tail)
        compare(findChild(card, "pillRect").visible, data.web)
        catalogue.setLiveRiders(tab.backend, 1, 4)
        tryCompare(card, "liveRiders", 4)
        compare(findChild(card, "liveRidersTag").visible, data.web)
    }

    // How often a route was ridden, in each language a count of times, never of rides.
    function test_timesRiddenInEachLanguage_data() {
        return [
            { tag: "de", one: "1-mal", many: "1240-mal" },
            { tag: "es", one: "1 vez", many: "1240 veces" },
            { tag: "fr", one: "1 fois", many: "1240 fois" },
            { tag: "it", one: "1 volta", many: "1240 volte" },
            { tag: "nl", one: "1 keer", many: "1240 keer" },
        ]
    }

    function test_timesRiddenInEachLanguage(data) {
        verify(PageHarness.speak(data.tag))
        const tab = listOf([Support.route(1, { popularity: 1 }), Support.route(2, { popularity: 1240 })])
        const tails = [cardAt(tab, 0), cardAt(tab, 1)].map(card => findChild(card, "metricsText").text.split("  \u00b7  ").pop())
        compare(tails.sort(), [data.one, data.many].sort())
    }

    // A line that fits keeps the pill beside it; once its natural width passes the room left
    // of the pill, the pill moves up to the country row and the line takes the whole row.
    function test_pillMovesUpAtItsBoundary() {
        const tab = listOf([Support.route(1, { rating: 4.5, popularity: 1234, difficulty: 950 })])
        const card = cardFor(tab.backend, 0, tab.backend.rlvAt(0))
        const row = findChild(card, "metricsRow")
        const line = findChild(card, "metricsText")
        const pill = findChild(card, "pillRect")
        const subtitle = findChild(card, "subtitleRow")
        const country = findChild(card, "subtitleLabel")
        compare(findChild(card, "pillLabel").text, "Hard 950")
        compare(pill.color, tab.backend.difficultyColor(tab.backend.rlvAt(0)))
        const room = () => row.width - card.pillWidth - 12
        // The line's natural width, as the text lays it out on one line.
        compare(row.naturalLineWidth, Math.ceil(line.implicitWidth))
        // The narrowest card on which the line fits beside the pill.
        card.width = 600
        while (row.naturalLineWidth > room())
            card.width += 1
        verify(!row.pillUp)
        compare(pill.y, (row.height - pill.height) / 2)
        compare(pill.x + pill.width, row.width)
        compare(line.x + line.width, pill.x - 12)
        verify(!line.truncated)
        compare(country.x + country.width, subtitle.width)
        card.width -= 1
        verify(row.naturalLineWidth > room())
        verify(row.pillUp)
        compare(pill.y, (subtitle.y - row.y) + (subtitle.height - pill.height) / 2)
        compare(pill.x + pill.width, row.width)
        compare(line.width, row.width)
        compare(country.x + country.width, subtitle.width - card.pillWidth - 12)
        // Still too long for the whole row: cut at its end.
        card.width = 360
        verify(row.pillUp)
        verify(line.truncated)
        // Back to room enough: the pill comes down again.
        card.width = 1600
        verify(!row.pillUp)
    }

    function test_labelWiderThanTheTemplateKeepsThePill() {
        const tab = listOf([Support.route(1, { difficulty: 123456789 })])
        const card = cardAt(tab, 0)
        const pill = findChild(card, "pillRect")
        const label = findChild(card, "pillLabel")
        verify(label.implicitWidth > pill.width)
        compare(pill.width, card.pillWidth)
        compare(label.text, "Extreme 123456789")
        verify(!label.clip && label.elide === Text.ElideNone)
    }
}
