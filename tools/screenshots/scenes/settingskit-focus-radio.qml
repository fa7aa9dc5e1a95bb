// The settings control kit with the keyboard's focus on the radio.
import "parts"

KitGallery {
    focusTarget: "radio"
}
