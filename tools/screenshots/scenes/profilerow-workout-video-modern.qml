// The profile row in "workout", over a still frame, "modern" theme.
import "parts"

ProfileRowScene {
    mode: "workout"
    overVideo: true
    themeId: "modern"
    workout: true
    imperial: false
}
