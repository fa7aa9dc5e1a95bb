// The profile row in "default", docked, "classic" theme.
import "parts"

ProfileRowScene {
    mode: "default"
    overVideo: false
    themeId: "classic"
    workout: false
    imperial: false
}
