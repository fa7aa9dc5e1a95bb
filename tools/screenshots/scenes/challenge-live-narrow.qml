// The live challenge opened, narrow: the progress panel under the challenge, the rides in
// two lines with the sort choice, the board in one line a rider.
import "parts"

ChallengesScene {
    width: 820
    height: 1340
    challengeId: 12
}
