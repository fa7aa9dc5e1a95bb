// The climbing plan opened by a rider already on the demo's base plan: the Start card says so
// and offers the way to My plan.
import "parts"

TrainingPlanScene {
    width: 1300
    height: 900
    riderOnPlan: true
}
