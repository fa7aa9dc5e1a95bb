// The terms and conditions at start-up with the program's own terms, agreed: OK in the accent.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 600
    height: 700

    TermsAndConditionsDialog {
        anchors.fill: parent
    }

    Component.onCompleted: tac.agreed = true
}
