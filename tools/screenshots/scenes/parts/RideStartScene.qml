// The ride start page over the start backend's shared fake, filled from a demo ride: Passo
// dello Stelvio from the web catalogue with its photo, its recorded rides from the demo
// service in the real table model (the demo rider's own among them), or a scene's own values
// over it (a local loop of the rider's own, a workout, the coach, live riders, no backend). The page takes the
// scene's size; under 520 high it is compact.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property int rideId: 2
    property bool withBackend: true
    // Backend values over the demo ride's.
    property var values: ({})
    // Rows of the recorded table picked to race against, as shown.
    property var selectedRows: [0, 2]
    property int sortColumn: 0
    property bool sortAscending: true
    // Riders on the route now, {name, distance} in metres.
    property var liveRiders: []
    // The Live tab opened, as the backend asks when riders appear.
    property bool liveTab: false
    // The Coach tab opened.
    property bool coachTab: false
    property var page: null
    property string document: ""
    // A section of the page in place of the page (document): the section's own properties,
    // the backend among them, and what holds it as the page would (its font and colours).
    property var sectionProperties: null
    property Item pageParent: scene

    width: 1280
    height: 800

    // The backend's values of a workout of the demo library chosen, as the chooser hands it over.
    function workoutValues(workout) {
        return { workoutName: workout.name, workoutDurationSeconds: workout.durationSec,
                 workoutPowerSamples: workout.samples, workoutMaxPowerWatts: workout.maxPower, coachEnabled: false,
                 workoutInfo: { author: workout.author, typeName: workout.typeName, durationSec: workout.durationSec,
                                tss: workout.tss, ifText: workout.ifText, tags: workout.tags,
                                description: workout.description } }
    }

    CatalogueDemo {
        id: demo
    }

    readonly property FakeRideDetailsBackend backend: FakeRideDetailsBackend {
        courseName: "Complete Distance"
        heroImageSource: "image://rides/" + encodeURIComponent(demo.picture(scene.rideId))
        ftp: 250
        pacerUserWeightKg: 72
        tcxButtonVisible: false
    }

    Component.onCompleted: {
        // The demo ride as the program imports it, its figures as the details pane tells them.
        const route = demoScenes.route(scene.rideId, false)
        const details = catalogue.detailsPane(scene)
        details.setRlv(route)
        backend.rideName = route.name
        backend.courseDistanceText = details.distanceText
        backend.courseElevationText = details.elevationGainText
        backend.estimatedRideTimeText = details.estimatedRideTimeText
        backend.recordedCompetitorsModel = rideStartScenes.recordedCompetitors(scene, scene.rideId, "Demo Rider",
                                                                               scene.sortColumn, scene.sortAscending)
        backend.recordedSortColumn = scene.sortColumn
        backend.recordedSortAscending = scene.sortAscending
        backend.liveCompetitorsModel = rideStartScenes.liveCompetitors(scene, scene.liveRiders)
        backend.hasLiveCompetitors = scene.liveRiders.length > 0
        for (const row of scene.selectedRows)
            backend.toggleCompetitorSelection(row)
        for (const key in scene.values)
            backend[key] = scene.values[key]
        page = PageHarness.createPage(scene.document ? scene.document : PageHarness.document("RideDetails.qml"), scene.pageParent,
                                      Object.assign({ width: scene.width, height: scene.height },
                                                    scene.sectionProperties || {}),
                                      scene.withBackend && !scene.sectionProperties ? { backend: scene.backend } : {})
        if (scene.liveTab)
            backend.liveCompetitorsTabRequested()
        if (scene.coachTab)
            demo.find(page, "coachTabButton").clicked()
    }
}
