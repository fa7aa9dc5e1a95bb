// A finished plan: the finished card in place of today's session, the schedule under it.
import "parts"

TrainingPageScene {
    width: 1280
    height: 1100
    finished: true
}
