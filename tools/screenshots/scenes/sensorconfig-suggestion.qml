// The sensor configuration dialog as a card with its suggestion: the power meter picked is a
// smart trainer too, and the note offers to use it as one.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 700
    height: 1000
    dialog: Component {
        AddSensorConfigDialog {}
    }

    SensorScene {
        id: scene
    }

    Component.onCompleted: {
        addSensorConfig.putAll(scene.found)
        addSensorConfig.putAll({ configurationName: outside.text("Garage"), saveButtonEnabled: true, powerMeterIndex: 2,
                                 trainerSuggestionName: outside.text("KICKR CORE 5B1A"), simulationMode: "direct",
                                 directPowerEnabled: true,
                                 virtualPowerTooltip: "No virtual power needed, because a power sensor is paired." })
    }
}
