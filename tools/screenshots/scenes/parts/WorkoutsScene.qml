// The workouts pane over a backend holding the demo service's workout library (or, with
// `noWorkouts`, none yet), at the scene's size; with `ranges` the ranges' popover is open.
import QtQuick
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Rectangle {
    id: scene

    property bool noWorkouts: false
    property bool ranges: false

    width: 1280
    height: 820
    color: pal.window

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // An item's objects, its popups among them, by name.
    function named(item, name) {
        const list = item.data || []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].objectName === name)
                return list[i]
            const found = named(list[i], name)
            if (found)
                return found
        }
        return null
    }

    FakeWorkoutChooser {
        id: backend
    }

    TrainingWorkoutsPane {
        id: pane
        anchors.fill: parent
        anchors.margins: 20
        t: backend
        Component.onCompleted: {
            backend.put("workouts", scene.noWorkouts ? [] : demoScenes.workouts(backend.ftp))
            if (scene.ranges)
                Qt.callLater(() => scene.named(pane, "rangesPopup").open())
        }
    }
}
