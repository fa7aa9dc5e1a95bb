// The settings control kit with the keyboard's focus on the slider.
import "parts"

KitGallery {
    focusTarget: "slider"
}
