// A plan of the demo service's catalogue opened in place: loaded, still loading, or failed;
// the rider on no plan, or on the demo rider's own plan.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

TrainingPlanView {
    id: scene

    property string slug: "mountain-ready"
    // "loaded", "loading" or "failed".
    property string load: "loaded"
    property bool riderOnPlan: false

    t: trainingBackend

    Component.onCompleted: {
        trainingScenes.openPlan(trainingBackend, slug)
        if (load === "failed")
            trainingBackend.failPlan()
        else if (load === "loaded")
            trainingScenes.answerPlan(trainingBackend, slug)
        if (riderOnPlan)
            trainingScenes.showRiderPlan(trainingBackend)
    }
}
