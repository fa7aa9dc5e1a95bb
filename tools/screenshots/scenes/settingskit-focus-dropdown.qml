// The settings control kit with the keyboard's focus on the dropdown.
import "parts"

KitGallery {
    focusTarget: "dropdown"
}
