// The profile row in "default", docked, "modern" theme, imperial units.
import "parts"

ProfileRowScene {
    mode: "default"
    overVideo: false
    themeId: "modern"
    workout: false
    imperial: true
}
