// My plan on a narrow window: the Today card over the plan column, the two-line schedule rows.
import "parts"

TrainingPageScene {
    width: 760
    height: 2200
}
