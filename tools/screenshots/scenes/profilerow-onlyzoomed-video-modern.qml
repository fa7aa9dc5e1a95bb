// The profile row in "onlyZoomed", over a still frame, "modern" theme.
import "parts"

ProfileRowScene {
    mode: "onlyZoomed"
    overVideo: true
    themeId: "modern"
    workout: false
    imperial: false
}
