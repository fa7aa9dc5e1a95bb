// The rides page's details pane on the page colour, over the details backend's fake filled
// from a demo ride: Col du Galibier as the web catalogue has it (its photo, flag, figures,
// its courses with the one riders shared, description and preview), or a local ride, or
// no backend at all. A scene picks the ride, the download state and the size (under 520
// high, the compact layout).
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root

    property bool web: true
    // The demo ride shown: Col du Galibier, or the Lac d'Annecy loop as a ride of the rider's own.
    property int rideId: web ? 3 : 6
    property bool withBackend: true
    // Backend values of the download row, over those of a ride never downloaded.
    property var download: ({})
    // The course chosen in the list.
    property int course: 1

    width: 520
    height: 860
    padding: 0
    palette.window: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CatalogueDemo {
        id: demo
    }

    readonly property var backend: {
        if (!root.withBackend)
            return null
        const made = catalogue.fakeDetailsPane(root)
        // The demo ride as the program imports it, and every text as the real pane tells it.
        const route = demoScenes.route(root.rideId, !root.web)
        const real = catalogue.detailsPane(root)
        real.setRlv(route)
        made.showRoute(route)
        const told = {}
        for (const name of ["distanceText", "elevationGainText", "estimatedRideTimeText", "difficultyVisible",
                            "difficultyText", "difficultyColor", "hasDescription", "descriptionHtml",
                            "selectRideEnabled", "createNewCourseEnabled", "videoPreviewEnabled", "flagsVisible",
                            "isFavorite", "isScheduled"])
            told[name] = real[name]
        made.putAll(told)
        // The pane's photo, which the real one takes from the catalogue's picture store, and
        // the download row of a web ride never downloaded, which the pre-download manager tells.
        if (root.web)
            made.putAll({ heroImageSource: "image://rides/" + encodeURIComponent(demo.picture(root.rideId)),
                          downloadRowVisible: true, downloadButtonVisible: true, downloadButtonEnabled: true,
                          downloadButtonTooltip: "Download video file to avoid video streaming when riding" })
        made.putAll(root.download)
        made.currentCourseIndex = root.course
        return made
    }

    VideoDetails {
        anchors.fill: parent
        b: root.backend
    }
}
