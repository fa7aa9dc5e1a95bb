// The sensor configuration dialog as a card over the shell: named, a Bluetooth smart trainer
// and an ANT+ heart-rate strap picked, so the power comes direct from the trainer.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 700
    height: 960
    dialog: Component {
        AddSensorConfigDialog {}
    }

    SensorScene {
        id: scene
    }

    Component.onCompleted: {
        addSensorConfig.putAll(scene.found)
        addSensorConfig.putAll({ configurationName: outside.text("Home trainer"), saveButtonEnabled: true, smartTrainerIndex: 2,
                                 heartRateIndex: 1, simulationMode: "direct", directPowerEnabled: true,
                                 virtualPowerTooltip: "No virtual power needed, because a power sensor is paired." })
    }
}
