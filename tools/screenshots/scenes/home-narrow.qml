// The home page in a narrow window: two cards a row, the progress tiles and the challenges
// stacked over the recent rides.
import "parts"

HomeScene {
    width: 900
    height: 3400
}
