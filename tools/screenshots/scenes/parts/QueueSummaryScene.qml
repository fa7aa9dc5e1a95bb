// The "Queue complete" window's page at the size the window opens with for its rows, on a
// fake summary of a queue of demo rides.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    property bool power: true
    // How many of the queue's segments could not be saved.
    property int unsavedSegments: 0
    // The demo catalogue's rides of the queue, with the rating the rider has given each so far.
    property var rideIds: []
    property var ratings: []
    readonly property var rides: demoScenes.rides(rideIds).map((ride, i) => Object.assign(ride, { rating: ratings[i] || 0 }))
    // The rating list shown scrolled to its end, once it is laid out.
    property bool scrolledToEnd: false

    width: 480
    height: rides.length > 0 ? 384 + 40 * Math.min(rides.length, 6) : 340

    FakeQueueSummary {
        id: backend
        segments: scene.rides.length > 0 ? scene.rides.length + 1 : 2
        unsavedSegments: scene.unsavedSegments
        distanceText: "20.30 km"
        elevationText: "206 m"
        durationText: "46:40"
        avgPowerText: scene.power ? "191 W" : "0 W"
        caloriesText: scene.power ? "534 kcal" : "0 kcal"
        hasPower: scene.power
        rides: scene.rides
    }

    QueueSummaryDialog {
        id: page
        anchors.fill: parent
        m: backend
    }

    Timer {
        interval: 100
        running: scene.scrolledToEnd
        onTriggered: scene.findList(page).positionViewAtEnd()
    }

    function findList(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "rateList")
                return child
            const found = findList(child)
            if (found)
                return found
        }
        return null
    }
}
