// What the sensor configuration scenes find: ANT+ and Bluetooth devices for each role, as the
// backend lists them once the stick and the scan have heard them; their names are outside texts.
import QtQuick

QtObject {
    readonly property var found: ({
        smartTrainerOptions: ["Don't use", outside.text("Tacx - ANT+ Id: 4711 (Smart Trainer)"), outside.text("[BLE] KICKR CORE 5B1A  -  C0:FF:EE:00:00:17")],
        powerMeterOptions: ["Don't use", outside.text("Tacx - ANT+ Id: 4711 (Smart Trainer)"), outside.text("[BLE] KICKR CORE 5B1A  -  C0:FF:EE:00:00:17"),
                            outside.text("[BLE] ASSIOMA DUO 42818  -  C0:FF:EE:00:02:11")],
        cadenceOptions: ["Don't use", outside.text("[BLE] ASSIOMA DUO 42818  -  C0:FF:EE:00:02:11")],
        speedOptions: ["Don't use", outside.text("[ANT+] 31337")],
        heartRateOptions: ["Don't use", outside.text("[ANT+] 23160"), outside.text("[BLE] HRM-Pro 6A1F  -  C0:FF:EE:00:01:20")]
    })
}
