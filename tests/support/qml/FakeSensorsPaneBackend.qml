// The Sensors pane's backend as the pane sees it: two configurations, the demo rider's sensors,
// members a test or a scene changes as the backend would (put), and every write and call of
// the pane in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property var availableConfigurations: ["Garage trainer", "Living room"]
    property string currentConfigurationName: "Garage trainer"
    property bool editDeleteEnabled: true
    property bool antChannelGroupVisible: true
    property var antChannelGroupOptions: [{ id: "default", displayName: "Default" },
                                          { id: "alt1", displayName: "Alternative 1" },
                                          { id: "alt2", displayName: "Alternative 2" }]
    property string antChannelGroup: "default"
    property string heartRateSensorLabel: "Garmin, [ANT+] 41872"
    property string cadenceSensorLabel: "-"
    property string speedSensorLabel: "-"
    property string powerSensorLabel: "[BLE] KICKR CORE 5A1B, C4:7D:2E:91:5A:1B"
    property string smartTrainerSensorLabel: "[BLE] KICKR CORE 5A1B, C4:7D:2E:91:5A:1B"
    property string simulationSettingLabel: "Power measured using power meter or smart trainer.\nRoad Speed is calculated using this power."
    property bool hasStaleSensor: false
    property string staleSensorWarning: ""

    function put(values) {
        putting = true
        for (const name in values)
            fake[name] = values[name]
        putting = false
    }
    function note(entry) {
        if (!putting)
            record.push(entry)
    }

    function createConfiguration() {
        note({ call: "createConfiguration" })
    }
    function editConfiguration() {
        note({ call: "editConfiguration" })
    }
    function deleteConfiguration() {
        note({ call: "deleteConfiguration" })
    }
    function runBleScan() {
        note({ call: "runBleScan" })
    }
    function removeStaleSensor() {
        note({ call: "removeStaleSensor" })
    }

    onCurrentConfigurationNameChanged: note({ write: "currentConfigurationName", value: currentConfigurationName })
    onAntChannelGroupChanged: note({ write: "antChannelGroup", value: antChannelGroup })
}
