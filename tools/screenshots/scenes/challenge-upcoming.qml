// The upcoming challenge opened, wide: no progress panel, its start date, its rides and an
// empty board.
import "parts"

ChallengesScene {
    width: 1464
    height: 820
    challengeId: 15
}
