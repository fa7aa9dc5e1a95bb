// The first-run wizard's ridescreen page in a window of its own.
import "parts"

WizardScene {
    page: 4
    card: false
}
