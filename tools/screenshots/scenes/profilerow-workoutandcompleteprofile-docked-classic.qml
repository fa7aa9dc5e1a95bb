// The profile row in "workoutAndCompleteProfile", docked, "classic" theme.
import "parts"

ProfileRowScene {
    mode: "workoutAndCompleteProfile"
    overVideo: false
    themeId: "classic"
    workout: true
    imperial: false
}
