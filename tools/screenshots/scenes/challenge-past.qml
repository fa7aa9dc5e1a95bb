// The past challenge opened, wide: the badge earned, every ride done, the first page of a
// board of more riders than listed.
import "parts"

ChallengesScene {
    width: 1464
    height: 1440
    challengeId: 9
}
