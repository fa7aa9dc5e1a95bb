// The Workouts section on a short window: the header without its title row, the workout
// library under it.
import "parts"

TrainingPageScene {
    width: 1100
    height: 580
    startSection: "workouts"
}
