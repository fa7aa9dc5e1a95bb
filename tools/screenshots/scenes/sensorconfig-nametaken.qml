// The sensor configuration dialog as a card over the shell, named after a fixed-power
// configuration this account may not ride: the note under the name says why Save is held back.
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
        addSensorConfig.putAll({ configurationName: outside.text("Studio"), saveButtonEnabled: false, heartRateIndex: 1,
                                 simulationMode: "direct",
                                 nameTakenText: "This name belongs to a configuration this account can't use. Choose another name." })
    }
}
