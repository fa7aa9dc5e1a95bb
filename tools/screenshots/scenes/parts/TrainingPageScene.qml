// The Training section on the demo service's catalogue and workout library, with the demo rider on the plan the
// service tells for today (or on none): the section shown, the plan finished, or the plan
// settings sheet open.
import QtQuick
import QtQuick.Window
import "qrc:/qt/qml/velorinox/dadozarev"

TrainingPage {
    id: scene

    property bool riderOnPlan: true
    property bool finished: false
    property bool settingsOpen: false
    property string startSection: ""

    active: true

    Component.onCompleted: {
        trainingScenes.showCatalogue(trainingBackend)
        trainingScenes.showLibrary(trainingBackend)
        if (riderOnPlan)
            trainingScenes.showRiderPlan(trainingBackend)
        if (finished) {
            const plan = Object.assign({}, trainingBackend.myPlan)
            plan.completed = true
            plan.done = plan.total
            trainingBackend.myPlan = plan
        }
        section = startSection
    }
    // A popup opens only once the page stands in a window.
    Window.onWindowChanged: {
        if (settingsOpen && Window.window)
            Qt.callLater(openSettings)
    }
}
