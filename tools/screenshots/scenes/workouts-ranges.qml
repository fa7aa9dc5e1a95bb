// The time, TSS and intensity ranges' popover open over the workout library.
import "parts"

WorkoutsScene {
    ranges: true
}
