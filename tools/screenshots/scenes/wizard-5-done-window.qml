// The first-run wizard's done page in a window of its own.
import "parts"

WizardScene {
    page: 5
    card: false
}
