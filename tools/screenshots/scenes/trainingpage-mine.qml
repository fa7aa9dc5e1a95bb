// The demo rider's plan on a wide window: today's session beside the plan card and this week,
// the schedule with its past weeks folded.
import "parts"

TrainingPageScene {
    width: 1464
    height: 1800
}
