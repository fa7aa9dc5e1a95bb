// The profile row in "onlyComplete", docked, "daylight" theme.
import "parts"

ProfileRowScene {
    mode: "onlyComplete"
    overVideo: false
    themeId: "daylight"
    workout: false
    imperial: false
}
