// The first-run wizard's network page as a card over the shell.
import "parts"

WizardScene {
    page: 3
    card: true
}
