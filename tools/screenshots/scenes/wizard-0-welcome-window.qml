// The first-run wizard's welcome page in a window of its own.
import "parts"

WizardScene {
    page: 0
    card: false
}
