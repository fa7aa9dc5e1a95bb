// The Challenges section loaded: a live challenge with the rider's progress, an upcoming
// one and a past one with its badge, each under its band.
import "parts"

ChallengesScene {
    width: 1280
    height: 1500
}
