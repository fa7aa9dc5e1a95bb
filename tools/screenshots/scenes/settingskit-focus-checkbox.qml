// The settings control kit with the keyboard's focus on the checkbox.
import "parts"

KitGallery {
    focusTarget: "checkbox"
}
