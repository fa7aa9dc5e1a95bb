// A plan that could not be loaded: the way back and the sentence that says so.
import "parts"

TrainingPlanScene {
    width: 1200
    height: 400
    load: "failed"
}
