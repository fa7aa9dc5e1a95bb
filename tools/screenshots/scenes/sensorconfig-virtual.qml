// The sensor configuration dialog as a card in virtual power: only a speed sensor picked, so the
// power comes from a trainer model's curve and the wheel's size, here the rider's own.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 700
    height: 1080
    dialog: Component {
        AddSensorConfigDialog {}
    }

    SensorScene {
        id: scene
    }

    Component.onCompleted: {
        addSensorConfig.putAll(scene.found)
        addSensorConfig.putAll({ configurationName: outside.text("Fluid trainer"), saveButtonEnabled: true, speedIndex: 1,
                                 cadenceIndex: 1, simulationMode: "virtual", virtualPowerEnabled: true,
                                 virtualPowerIndex: 2, wheelControlsVisible: true, wheelOverrideEnabled: true,
                                 wheelOverride: true, customWheelSize: 2112 })
    }
}
