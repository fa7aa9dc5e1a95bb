import QtQuick
import QtTest
import velorinox.test 1.0

// Home images against a counting "rides" provider (rideImages), the shell's home backend
// (homeBackend) and an image host on 127.0.0.1 for full-size pictures (pictureHost).
PageTestCase {
    id: test
    name: "HomeImage"
    visible: true
    width: 1200
    height: 700

    Item {
        id: holder
        width: 1200
        height: 700
    }

    property var images: []
    property int serial: 0
    // What every page's context holds, read from a page of their own.
    property var rideImages: null
    property var homeBackend: null
    property var pictureHost: null

    function make(properties) {
        const image = PageHarness.createPage(PageHarness.document("HomeImage.qml"), holder, properties)
        verify(image)
        images.push(image)
        return image
    }

    // A picture address no earlier test has used: the framework's image cache keeps
    // pictures by address and size.
    function fresh(name) {
        return "https://img.velorin.invalid/Images/lowres/" + name + "-" + (++serial) + ".jpg"
    }

    function hosted(name) {
        return pictureHost.url("/pictures/" + name + "-" + (++serial) + ".png")
    }

    function requestsFor(url) {
        return rideImages.requests().filter(request => request.url === url)
    }

    function initPage() {
        const probe = make({})
        rideImages = PageHarness.contextValue(probe, "rideImages")
        homeBackend = PageHarness.contextValue(probe, "homeBackend")
        pictureHost = PageHarness.contextValue(probe, "pictureHost")
        verify(pictureHost.listening())
        rideImages.clear()
    }

    function cleanupPage() {
        for (const image of images)
            image.destroy()
        images = []
    }

    // Only a web address is a picture of the image host: one of another scheme, or a relative
    // one, from the service's answer is neither read nor asked for, at either size.
    function test_onlyWebAddresses_data() {
        return [
            { tag: "a file", url: "file:///etc/hostname", shown: false },
            { tag: "data", url: "data:text/html;base64,PHNjcmlwdD4=", shown: false },
            { tag: "ftp", url: "ftp://other-host.invalid/a.png", shown: false },
            { tag: "relative", url: "../a.png", shown: false },
            { tag: "the image host's", url: "", shown: true },
        ]
    }
    function test_onlyWebAddresses(data) {
        for (const fullSize of [false, true]) {
            const url = data.url === "" ? hosted("web") : data.url
            const image = make({ url: url, fullSize: fullSize, width: 84, height: 56 })
            compare(String(image.image.source) !== "", data.shown, "fullSize " + fullSize)
        }
    }

    // The whole address becomes one encoded component of the provider's address.
    function test_providerAddress() {
        const url = "https://img.velorin.invalid/Images/lowres/a b.jpg?w=1&x=(y)!~*'-_." + (++serial)
        const image = make({ url: url, width: 84, height: 56 })
        compare(image.providerSource(),
                "image://rides/https%3A%2F%2Fimg.velorin.invalid%2FImages%2Flowres%2Fa%20b.jpg%3Fw%3D1%26x%3D(y)!~*'-_." + serial)
        ignoreWarning(/Failed to get image from provider/)
        tryVerify(() => requestsFor(url).length === 1)
        // The provider gets the address back whole.
        compare(requestsFor(url)[0].url, url)
        // Thumbnails ask for twice the box.
        compare(requestsFor(url)[0].width, 168)
        compare(requestsFor(url)[0].height, 112)
        compare(image.image.sourceSize, Qt.size(168, 112))
        // Cold in the provider: the placeholder stays until the fetch lands.
        tryCompare(image.image, "status", Image.Error)
    }

    // Full-size pictures ask for steps of 512, 1024 and 2048 per side.
    function test_fullSizeSteps_data() {
        return [
            { tag: "200 x 120", width: 200, height: 120, size: Qt.size(512, 512) },
            { tag: "300 x 169", width: 300, height: 169, size: Qt.size(1024, 512) },
            { tag: "1100 x 300", width: 1100, height: 300, size: Qt.size(2048, 1024) },
            { tag: "256 x 512", width: 256, height: 512, size: Qt.size(512, 1024) }
        ]
    }
    function test_fullSizeSteps(data) {
        const image = make({ url: hosted("steps"), fullSize: true, width: data.width, height: data.height })
        compare(image.image.sourceSize, data.size)
        compare(String(image.image.source), image.url)
        tryCompare(image.image, "status", Image.Ready)
    }

    // A full-size picture loads again only when twice its box crosses a step.
    function test_fullSizeReloadsOnlyAcrossASteps() {
        const url = hosted("resize")
        const path = url.substring(url.indexOf("/pictures/"))
        const image = make({ url: url, fullSize: true, width: 300, height: 100 })
        tryCompare(image.image, "status", Image.Ready)
        compare(pictureHost.fetches(path), 1)
        image.width = 500
        compare(image.image.sourceSize, Qt.size(1024, 512))
        waitForRendering(image)
        compare(image.image.status, Image.Ready)
        compare(pictureHost.fetches(path), 1)
        image.width = 520
        compare(image.image.sourceSize, Qt.size(2048, 512))
        tryVerify(() => pictureHost.fetches(path) === 2)
        tryCompare(image.image, "status", Image.Ready)
    }

    // Nothing is asked for without an address, nor at full size before both sides have a size.
    function test_nothingRequested_data() {
        return [
            { tag: "empty thumbnail", url: "", fullSize: false, width: 84, height: 56 },
            { tag: "empty full size", url: "", fullSize: true, width: 300, height: 200 },
            { tag: "full size of height 0", url: "host", fullSize: true, width: 300, height: 0 }
        ]
    }
    function test_nothingRequested(data) {
        const url = data.url === "host" ? hosted("unlaid") : ""
        const image = make({ url: url, fullSize: data.fullSize, width: data.width, height: data.height })
        compare(String(image.image.source), "")
        compare(image.laidOut, data.height > 0)
        waitForRendering(holder)
        compare(rideImages.requests().length, 0)
        if (url.length > 0) {
            const path = url.substring(url.indexOf("/pictures/"))
            compare(pictureHost.fetches(path), 0)
            image.height = 100
            compare(String(image.image.source), url)
            tryVerify(() => pictureHost.fetches(path) === 1)
        }
    }

    // A landed thumbnail refreshes every thumbnail of its address, and nothing else.
    function test_refreshOnItsOwnAddressOnly() {
        const shared = fresh("shared")
        const other = fresh("other")
        ignoreWarning(/Failed to get image from provider/)
        ignoreWarning(/Failed to get image from provider/)
        ignoreWarning(/Failed to get image from provider/)
        const first = make({ url: shared, width: 84, height: 56 })
        const second = make({ url: shared, x: 100, width: 84, height: 56 })
        const unrelated = make({ url: other, x: 200, width: 84, height: 56 })
        const full = make({ url: hosted("full"), fullSize: true, x: 300, width: 200, height: 100 })
        const empty = make({ x: 600, width: 84, height: 56 })
        tryCompare(first.image, "status", Image.Error)
        tryCompare(second.image, "status", Image.Error)
        tryCompare(unrelated.image, "status", Image.Error)
        tryCompare(full.image, "status", Image.Ready)
        const fullSource = String(full.image.source)

        // Another address first: nothing moves.
        const before = requestsFor(shared).length
        verify(before >= 1)
        homeBackend.announce(fresh("elsewhere"))
        // A turn of the event loop for anything the signal might have set off.
        wait(20)
        compare(requestsFor(shared).length, before)
        rideImages.warm(shared)
        homeBackend.announce(shared)
        tryCompare(first.image, "status", Image.Ready)
        tryCompare(second.image, "status", Image.Ready)
        verify(requestsFor(shared).length > before)
        compare(requestsFor(other).length, 1)
        compare(unrelated.image.status, Image.Error)
        compare(String(full.image.source), fullSource)
        compare(full.image.status, Image.Ready)
        compare(String(empty.image.source), "")
        compare(rideImages.requests().filter(request => request.url === "").length, 0)

        // The source follows the address again after a refresh.
        const next = fresh("next")
        rideImages.warm(next)
        first.url = next
        compare(String(first.image.source), "image://rides/" + encodeURIComponent(next))
        tryCompare(first.image, "status", Image.Ready)
    }

    SystemPalette {
        id: palette
        colorGroup: SystemPalette.Active
    }

    // The placeholder and the rounding mask.
    function test_placeholderAndMask_data() {
        return [
            { tag: "square", properties: {}, radius: 4, masked: false, bottomSquared: false },
            { tag: "top corners without a radius", properties: { topCornersOnly: true }, radius: 4, masked: false, bottomSquared: true },
            { tag: "rounded", properties: { cornerRadius: 14 }, radius: 14, masked: true, bottomSquared: false },
            { tag: "top corners", properties: { cornerRadius: 16, topCornersOnly: true }, radius: 16, masked: true, bottomSquared: true },
            { tag: "page's own radius", properties: { radius: 8 }, radius: 8, masked: false, bottomSquared: false }
        ]
    }
    function test_placeholderAndMask(data) {
        const image = make(Object.assign({ width: 320, height: 180 }, data.properties))
        verify(Qt.colorEqual(image.color, Qt.rgba(0.5, 0.5, 0.5, 0.15)))
        verify(image.clip)
        compare(image.radius, data.radius)
        compare(image.layer.enabled, data.masked)
        const mask = findChild(image, "homeImageMask")
        compare(mask.layer.enabled, data.masked)
        verify(!mask.visible)
        if (data.masked) {
            compare(image.layer.effect !== null, true)
            compare(mask.children[0].radius, data.properties.cornerRadius)
            compare(mask.width, image.width)
            compare(mask.height, image.height)
            // Only with top corners alone: the lower half, which squares the bottom corners.
            const bottom = findChild(image, "homeImageMaskBottom")
            compare(bottom.height, data.bottomSquared ? 90 : 0)
            compare(bottom.y + bottom.height, 180)
            compare(bottom.width, 320)
        }
    }

    // A page's own colour replaces the placeholder; the fill mode reaches the picture.
    function test_pageSettings() {
        const image = make({ width: 56, height: 56, color: "transparent", fillMode: Image.PreserveAspectFit })
        verify(Qt.colorEqual(image.color, "transparent"))
        compare(image.image.fillMode, Image.PreserveAspectFit)
        compare(image.image.asynchronous, true)
        compare(image.image.cache, true)
        const crop = make({ width: 56, height: 56 })
        compare(crop.image.fillMode, Image.PreserveAspectCrop)
    }
}
