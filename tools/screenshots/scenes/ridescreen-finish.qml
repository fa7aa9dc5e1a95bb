// The ride screen at the finish of a race ridden fastest: the trophy in the centre message.
import QtQuick
import "parts"

RideScreenScene {
    setUp: (scene, control) => control.displayMessage(
               "<center>Finished!<br>This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br></center>")
}
