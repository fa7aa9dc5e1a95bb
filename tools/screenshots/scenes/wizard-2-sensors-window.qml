// The first-run wizard's sensors page in a window of its own.
import "parts"

WizardScene {
    page: 2
    card: false
}
