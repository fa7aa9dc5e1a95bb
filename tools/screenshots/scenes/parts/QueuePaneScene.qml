// The ride queue pane at the width of the rides page's right-hand column, on a fake queue:
// empty, or holding rides with their runs and totals, and the notice of a declined ride.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    // Maps with the queue's role names; none for an empty queue.
    property var rows: []
    property string rejection: ""

    width: 460
    height: 760
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    FakeQueueBuilder {
        id: backend
        totalDistanceText: "58.42 km"
        totalElevationText: "1 912 m"
        totalTimeText: "3 h 5 min"
    }

    QueueBuilder {
        anchors.fill: parent
        anchors.margins: 16
        q: backend
    }

    Component.onCompleted: {
        backend.setRows(scene.rows)
        if (scene.rejection.length > 0)
            backend.reject(scene.rejection)
    }
}
