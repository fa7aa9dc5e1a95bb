// The first-run wizard's sensors page as a card over the shell.
import "parts"

WizardScene {
    page: 2
    card: true
}
