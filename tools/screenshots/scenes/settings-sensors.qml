// The settings page on the Sensors pane: the configuration, its sensors and the channel group.
import "parts"

SettingsScene {
    pane: "sensors"
    sensorValues: ({ hasStaleSensor: true, staleSensorWarning: "Heart rate monitor — " + outside.text("HRM-Pro") + " (F1:22:33:44:55:66) — has not connected for the last 12 rides, while your other sensors have. Velorinox keeps looking for it every time you ride." })
}
