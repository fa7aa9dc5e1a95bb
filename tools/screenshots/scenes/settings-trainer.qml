// The settings page on the Trainer pane of a rider with the fixed-power permission: the SIM
// limits, the derived ERG power, the override at 235 W, road feel, Bike Studio, correction.
// (SettingsTrainerPane inside SettingsPage.)
import "parts"

SettingsScene {
    pane: "trainer"
    paneValues: ({ trainer: { maxUphill: 18, difficultySetting: 80, useUserSuppliedTargetPower: true,
                              userSuppliedTargetPower: 235, bikeStudioVisible: true, powerForElevationCorrection: 5 } })
}
