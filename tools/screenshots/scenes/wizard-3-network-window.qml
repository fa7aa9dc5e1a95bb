// The first-run wizard's network page in a window of its own.
import "parts"

WizardScene {
    page: 3
    card: false
}
