// What the sensor configuration scenes find: ANT+ and Bluetooth devices for each role, as the
// backend lists them once the stick and the scan have heard them.
import QtQuick

QtObject {
    readonly property var found: ({
        smartTrainerOptions: ["Don't use", "Tacx - ANT+ Id: 4711 (Smart Trainer)", "[BLE] KICKR CORE 5B1A  -  C0:FF:EE:00:00:17"],
        powerMeterOptions: ["Don't use", "Tacx - ANT+ Id: 4711 (Smart Trainer)", "[BLE] KICKR CORE 5B1A  -  C0:FF:EE:00:00:17",
                            "[BLE] ASSIOMA DUO 42818  -  C0:FF:EE:00:02:11"],
        cadenceOptions: ["Don't use", "[BLE] ASSIOMA DUO 42818  -  C0:FF:EE:00:02:11"],
        speedOptions: ["Don't use", "[ANT+] 31337"],
        heartRateOptions: ["Don't use", "[ANT+] 23160", "[BLE] HRM-Pro 6A1F  -  C0:FF:EE:00:01:20"]
    })
}
