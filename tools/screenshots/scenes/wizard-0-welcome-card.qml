// The first-run wizard's welcome page as a card over the shell.
import "parts"

WizardScene {
    page: 0
    card: true
}
