// The workout library before any workout has come: the list's and the panel's empty texts.
import "parts"

WorkoutsScene {
    noWorkouts: true
}
