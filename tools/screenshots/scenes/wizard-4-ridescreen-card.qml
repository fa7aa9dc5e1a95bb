// The first-run wizard's ridescreen page as a card over the shell.
import "parts"

WizardScene {
    page: 4
    card: true
}
