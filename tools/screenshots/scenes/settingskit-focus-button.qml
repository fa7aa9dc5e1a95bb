// The settings control kit with the keyboard's focus on the button.
import "parts"

KitGallery {
    focusTarget: "button"
}
