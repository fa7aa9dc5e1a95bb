// The profile row in "default", over a still frame, "daylight" theme.
import "parts"

ProfileRowScene {
    mode: "default"
    overVideo: true
    themeId: "daylight"
    workout: false
    imperial: false
}
