// The Trainer pane while nobody is signed in: the derived ERG power dimmed at 0 W, no Bike Studio.
import "parts"

SettingsScene {
    width: 720
    pane: "trainer"
    paneValues: ({ trainer: { derivedErgTargetPower: 0, derivedErgTargetPowerValid: false } })
}
