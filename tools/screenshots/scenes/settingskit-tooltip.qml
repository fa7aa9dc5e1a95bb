// The settings control kit with a long tooltip over the theme row, in the calm style.
import "parts"

KitGallery {
    showTip: true
}
