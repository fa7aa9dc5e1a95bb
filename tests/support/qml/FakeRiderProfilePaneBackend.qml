// The Rider Profile pane's backend as the pane sees it: a 75 kg rider in kilograms, members a
// test or a scene changes as the backend would (put, switchUnits), and every write of the pane
// in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property real userWeight: 75.0
    property real roadBikeWeight: 8.0
    property real gravelBikeWeight: 9.0
    property real mountainBikeWeight: 12.0
    property real userWeightMin: 45.0
    property real roadBikeWeightMin: 6.8
    property real gravelBikeWeightMin: 7.5
    property real mountainBikeWeightMin: 7.5
    property string weightUnitSuffix: " kg"
    property bool mountainBikeWeightVisible: false
    property int derivedFtp: 245
    property bool derivedFtpValid: true
    property bool useUserSuppliedFtp: true
    property int userSuppliedFtp: 300
    property int pacerSlopeSliderValue: 0
    property string pacerSlopeLabel: "no adjustment"

    signal unitChanged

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
    // What the backend announces on a switch of units: each weight anew, then the unit.
    function switchUnits(imperial) {
        const factor = imperial ? 2.20462262 : 1 / 2.20462262
        put({ userWeight: userWeight * factor, roadBikeWeight: roadBikeWeight * factor,
              gravelBikeWeight: gravelBikeWeight * factor, mountainBikeWeight: mountainBikeWeight * factor })
        put({ userWeightMin: userWeightMin * factor, roadBikeWeightMin: roadBikeWeightMin * factor,
              gravelBikeWeightMin: gravelBikeWeightMin * factor, mountainBikeWeightMin: mountainBikeWeightMin * factor,
              weightUnitSuffix: imperial ? " lbs" : " kg" })
        unitChanged()
    }

    onUserWeightChanged: note({ write: "userWeight", value: userWeight })
    onRoadBikeWeightChanged: note({ write: "roadBikeWeight", value: roadBikeWeight })
    onGravelBikeWeightChanged: note({ write: "gravelBikeWeight", value: gravelBikeWeight })
    onMountainBikeWeightChanged: note({ write: "mountainBikeWeight", value: mountainBikeWeight })
    onUseUserSuppliedFtpChanged: note({ write: "useUserSuppliedFtp", value: useUserSuppliedFtp })
    onUserSuppliedFtpChanged: note({ write: "userSuppliedFtp", value: userSuppliedFtp })
    onPacerSlopeSliderValueChanged: note({ write: "pacerSlopeSliderValue", value: pacerSlopeSliderValue })
}
