// The first-run wizard's done page as a card over the shell.
import "parts"

WizardScene {
    page: 5
    card: true
}
