// The first-run wizard's profile page as a card over the shell.
import "parts"

WizardScene {
    page: 1
    card: true
}
