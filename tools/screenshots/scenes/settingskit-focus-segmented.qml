// The settings control kit with the keyboard's focus on the segmented.
import "parts"

KitGallery {
    focusTarget: "segmented"
}
