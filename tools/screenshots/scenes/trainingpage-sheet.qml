// The plan settings sheet over My plan: the rider's training days and the missed-session
// choice.
import "parts"

TrainingPageScene {
    width: 1280
    height: 900
    settingsOpen: true
}
