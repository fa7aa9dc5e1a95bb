// The Challenges section when its first load failed: the notice with "Try again".
import "parts"

ChallengesScene {
    width: 1280
    height: 240
    list: "failed"
}
