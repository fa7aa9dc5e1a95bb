// The workout library in a window lower than 520 px: the compact bar over the list.
import "parts"

WorkoutsScene {
    width: 900
    height: 500
}
