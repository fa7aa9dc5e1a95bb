// The workout library in a pane narrower than 900 px: the panel under the list, the type
// column kept, no profile column.
import "parts"

WorkoutsScene {
    width: 760
    height: 1180
}
