// The first-run wizard's profile page in a window of its own.
import "parts"

WizardScene {
    page: 1
    card: false
}
