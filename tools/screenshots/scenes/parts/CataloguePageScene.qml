// The rides page over the demo catalogue: the web tab (or the local one) with its rides, the
// details pane showing the selected ride and the ride queue, at the scene's size (under 520
// high, the compact layout). A scene picks the view, the mode, the queued rides and what the
// tabs hold.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property bool mapMode: false
    property bool buildQueueMode: false
    property bool localTab: false
    property bool showingDetails: false
    // The web and local tabs' rides (null: the demo's), the web import given up or not.
    property var webRoutes: null
    property var localRoutes: null
    property bool importTimedOut: false
    // Rows of the web tab: the selected one, and those queued in order.
    property int selectedRow: 2
    property var queuedRows: []
    // A filter that leaves nothing, on the tab shown.
    property bool filteredOut: false
    property QtObject page: null

    width: 1280
    height: 800

    CatalogueDemo {
        id: demo
    }

    Component.onCompleted: {
        const web = scene.webRoutes !== null ? catalogue.tab(scene, true, scene.webRoutes) : demoScenes.catalogueTab(scene, true)
        catalogue.setImportTimedOut(web, scene.importTimedOut)
        const local = scene.localRoutes !== null ? catalogue.tab(scene, false, scene.localRoutes)
                                                : demoScenes.catalogueTab(scene, false)
        const details = catalogue.detailsPane(scene)
        const queue = catalogue.queue(scene)
        web.selectRow(scene.selectedRow)
        scene.page = PageHarness.createPage(PageHarness.document("CatalogPage.qml"), scene,
                                            { width: scene.width, height: scene.height },
                                            { webBackend: web, localBackend: local, detailsBackend: details,
                                              queueBuilderBackend: queue })
        // After the page has read the stored choice: each scene shows its own.
        scene.page.mapMode = scene.mapMode
        if (scene.localTab)
            demo.find(scene.page, "tabBar").currentIndex = 1
        if (scene.filteredOut)
            (scene.localTab ? local : web).applyNameFilter("no ride is called this")
        // The rides queued as taps on their cards queue them.
        scene.page.buildQueueMode = scene.buildQueueMode
        for (const row of scene.queuedRows) {
            web.selectRow(row)
            scene.page.rideTapped()
        }
        if (scene.queuedRows.length > 0)
            web.selectRow(scene.selectedRow)
        scene.page.showingDetails = scene.showingDetails
    }
    // The stored choice goes back to a first start's, for the scenes after this one.
    Component.onDestruction: {
        if (scene.page)
            scene.page.mapMode = false
    }
}
