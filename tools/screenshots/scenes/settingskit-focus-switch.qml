// The settings control kit with the keyboard's focus on the switch.
import "parts"

KitGallery {
    focusTarget: "switch"
}
