// The climbing plan on a narrow window: the Start card under the figures, compact rows.
import "parts"

TrainingPlanScene {
    width: 760
    height: 2200
}
