// The workout library with the selected workout's panel beside the list.
import "parts"

WorkoutsScene {}
