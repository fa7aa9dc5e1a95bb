// The past challenge opened, narrow: the board's riders on two lines each.
import "parts"

ChallengesScene {
    width: 680
    height: 1620
    challengeId: 9
}
