// The live challenge opened, wide: the hero with the rider's progress beside it and the next
// ride, the rides (one done, one not in the catalogue) and the Fastest board.
import "parts"

ChallengesScene {
    width: 1464
    height: 1120
    challengeId: 12
}
