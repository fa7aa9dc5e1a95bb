// The plans catalogue: the category chips, the category bands and the plan cards, the rider's
// own plan ringed.
import "parts"

TrainingPageScene {
    width: 1464
    height: 1600
    startSection: "plans"
}
