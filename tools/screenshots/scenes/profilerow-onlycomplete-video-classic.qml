// The profile row in "onlyComplete", over a still frame, "classic" theme.
import "parts"

ProfileRowScene {
    mode: "onlyComplete"
    overVideo: true
    themeId: "classic"
    workout: true
    imperial: false
}
