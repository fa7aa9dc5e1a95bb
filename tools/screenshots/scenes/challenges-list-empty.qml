// The Challenges section after a load that brought no challenge at all.
import "parts"

ChallengesScene {
    width: 1280
    height: 240
    list: "empty"
}
