// A plan still loading: the way back and the busy indicator alone.
import "parts"

TrainingPlanScene {
    width: 1200
    height: 500
    load: "loading"
}
