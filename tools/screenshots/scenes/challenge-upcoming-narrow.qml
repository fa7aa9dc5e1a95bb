// The upcoming challenge opened, narrow.
import "parts"

ChallengesScene {
    width: 820
    height: 880
    challengeId: 15
}
