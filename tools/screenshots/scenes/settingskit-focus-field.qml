// The settings control kit with the keyboard's focus on the field.
import "parts"

KitGallery {
    focusTarget: "field"
}
