// The climbing plan opened on a wide window: the Start card beside the plan, full session
// rows with their profiles, the Markdown description.
import "parts"

TrainingPlanScene {
    width: 1464
    height: 1500
}
