// The Trainer pane's backend as the pane sees it: its members at a signed-in rider's values,
// which a test or a scene changes as the backend would (put), and every write of the pane in
// order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property int maxUphill: 25
    property int maxDownhill: -25
    property int difficultySetting: 100
    property int derivedErgTargetPower: 176
    property bool derivedErgTargetPowerValid: true
    property bool useUserSuppliedTargetPower: false
    property int userSuppliedTargetPower: 200
    property bool tacxNeoRoadFeelEnabled: true
    property bool bikeStudioVisible: false
    property bool wattbikeAirbrakeIndicator: false
    property int powerForElevationCorrection: 0

    // Sets members as the backend would, recording nothing.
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

    onMaxUphillChanged: note({ write: "maxUphill", value: maxUphill })
    onMaxDownhillChanged: note({ write: "maxDownhill", value: maxDownhill })
    onDifficultySettingChanged: note({ write: "difficultySetting", value: difficultySetting })
    onUseUserSuppliedTargetPowerChanged: note({ write: "useUserSuppliedTargetPower", value: useUserSuppliedTargetPower })
    onUserSuppliedTargetPowerChanged: note({ write: "userSuppliedTargetPower", value: userSuppliedTargetPower })
    onTacxNeoRoadFeelEnabledChanged: note({ write: "tacxNeoRoadFeelEnabled", value: tacxNeoRoadFeelEnabled })
    onWattbikeAirbrakeIndicatorChanged: note({ write: "wattbikeAirbrakeIndicator", value: wattbikeAirbrakeIndicator })
    onPowerForElevationCorrectionChanged: note({ write: "powerForElevationCorrection", value: powerForElevationCorrection })
}
