// The rides page's details pane on the page colour, over the details backend's fake filled
// from a demo ride: Col du Galibier as the web catalogue has it (its photo, flag, figures,
// courses with a custom and a resume course, description and preview), or a local ride, or
// no backend at all. A scene picks the ride, the download state and the size (under 520
// high, the compact layout).
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root

    property bool web: true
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
        if (root.web) {
            made.showRide({ id: 3, name: "Col du Galibier", country: "France", length: 18000, elevationGain: 1200,
                            courses: [{ name: "Complete ride", kind: "whole", end: 18000 },
                                      { name: "From Plan Lachat to the summit", kind: "part", start: 9500, end: 18000 },
                                      { name: "Last kilometre", kind: "part", start: 17000, end: 18000 },
                                      { name: "My morning loop", kind: "custom", start: 2000, end: 7000 },
                                      { name: "Resume unfinished ride", kind: "resume", start: 6200, end: 18000 }] })
            made.putAll({ heroImageSource: "image://rides/" + encodeURIComponent(demo.picture(3)),
                          distanceText: "18.0 km", elevationGainText: "1200 m", estimatedRideTimeText: "~1:24",
                          difficultyVisible: true, difficultyText: "Hard 1300", difficultyColor: "#f76707",
                          flagsVisible: true, isFavorite: true, isScheduled: false, selectRideEnabled: true,
                          createNewCourseEnabled: true, hasDescription: true, videoPreviewEnabled: true,
                          descriptionHtml: "<span>From Valloire over the Col du Télégraphe's shoulder and up the "
                                           + "long valley to Plan Lachat, then the steep hairpins to the tunnel "
                                           + "and the old road over the top at 2642 m.</span>",
                          downloadRowVisible: true, downloadButtonVisible: true, downloadButtonEnabled: true,
                          downloadButtonTooltip: "Download video file to avoid video streaming when riding" })
        } else {
            made.showRide({ id: 40, name: "Evening loop around the reservoir", country: "France", web: false,
                            length: 26500, elevationGain: 310,
                            courses: [{ name: "Complete ride", kind: "whole", end: 26500 },
                                      { name: "The dam climb", kind: "custom", start: 8000, end: 11000 }] })
            made.putAll({ distanceText: "26.5 km", elevationGainText: "310 m", estimatedRideTimeText: "~0:58",
                          selectRideEnabled: true, createNewCourseEnabled: true })
        }
        made.putAll(root.download)
        made.currentCourseIndex = root.course
        return made
    }

    VideoDetails {
        anchors.fill: parent
        b: root.backend
    }
}
