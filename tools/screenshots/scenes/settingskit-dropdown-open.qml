// The settings control kit with the theme dropdown's list open.
import "parts"

KitGallery {
    openDropdown: true
}
