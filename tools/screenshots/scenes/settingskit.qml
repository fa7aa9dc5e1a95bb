// The settings control kit at rest, checked or on, and disabled.
import "parts"

KitGallery {
    focusTarget: ""
}
