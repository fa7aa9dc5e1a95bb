// The settings control kit with the keyboard's focus on the spinbox.
import "parts"

KitGallery {
    focusTarget: "spinbox"
}
